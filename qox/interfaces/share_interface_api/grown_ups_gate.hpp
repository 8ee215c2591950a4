#pragma once

#include <array>
#include <string>

#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/modal_panel.hpp"

namespace qox {

struct GateOptions {
  bool isClose = false;  // A close key; without it the gate is left only by passing it.
  Callback onClose;      // The close key was tapped; the panel goes right after.
  Callback onComplete;   // The gate was passed.
};

// Six different digits are written out as English words, and a grown-up types them as digits on a pad of shuffled
// keys: easy to read, hard to pass by tapping at random. Every gate draws a new code.
class GrownUpsGate : public ModalPanel {
 public:
  static constexpr int kKeys = 15;
  static constexpr std::size_t kMaxEntry = 8;

  explicit GrownUpsGate(GateOptions options);

  const std::string& code() const { return code_; }
  const std::string& entry() const { return entry_; }
  int keyDigit(int key) const { return keyDigits_[key - 1]; }  // Keys count from 1, down each column in turn.

 private:
  void buildPad(Group panel);
  void onDigit(Object key, int digit);
  void onBackspace();

  GateOptions options_;
  std::string code_;
  std::string entry_;
  std::array<int, kKeys> keyDigits_{};
  GlyphWord challenge_;
  Shape challengePlate_;
  bool isChallengeWhite_ = false;
  Text entryText_;
  Shape backspace_;
};

Ref<GrownUpsGate> sia_show_for_grown_ups(GateOptions options = {});

// The English name of a digit, "Zero" to "Nine".
std::string_view digitName(int digit);

}  // namespace qox
