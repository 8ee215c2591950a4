#pragma once

#include <string_view>

namespace baker {

// The glyph builder stands each letter picture on the line by a point at a fraction of its height from the top: the
// bottom edge for most, higher for the few whose tail hangs below the line. Every glyph picture, from the font or
// from the strokes, is padded so that its baseline falls exactly there.
inline double baselineFraction(std::string_view text) {
  struct Anchor {
    std::string_view text;
    double fraction;
  };
  constexpr Anchor kRaised[] = {{"Q", 0.83}, {"b", 0.95}, {"g", 0.7}, {"j", 0.77}, {"p", 0.7}, {"q", 0.7}, {"y", 0.7}};
  for (const Anchor& anchor : kRaised)
    if (anchor.text == text) return anchor.fraction;
  return 1;
}

struct Span {
  double top = 0, bottom = 0;  // y grows downwards.
};

// Grows the ink's vertical extent until `baseline` lies at `fraction` of it from the top. A picture anchored by its
// bottom edge reaches down at least to the baseline, so that a dash floats at its height.
inline Span anchoredSpan(Span ink, double baseline, double fraction) {
  Span span = ink;
  if (span.bottom < baseline) span.bottom = baseline;
  if (fraction >= 1) return span;
  const double above = baseline - span.top, below = span.bottom - baseline;
  if (above / (above + below) > fraction)
    span.bottom = baseline + above * (1 - fraction) / fraction;
  else
    span.top = baseline - below * fraction / (1 - fraction);
  return span;
}

}  // namespace baker
