/*
 * Shows a panel with six digits spelled out as words and a pad of shuffled digit keys, and closes
 * once the typed digits equal the code. The constructor draws the code and builds the prompt, the
 * entry field and the pad; from then on touches drive everything through onDigit and onBackspace.
 * Both change entry_ first and then bring the shown text and the backspace key into line with it.
 */
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"

#include <span>

#include <numeric>
#include <ranges>
#include <vector>

#include "qox/extensions/table.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/gate_parts.hpp"

namespace qox {
namespace {

// Holds each digit from 0 to 9 once in random order, so the first six taken for a code are all
// different.
std::vector<int> shuffledDigits() {
  std::vector<int> digits(10);
  std::iota(digits.begin(), digits.end(), 0);
  return table::randomSort(digits);
}

constexpr double kKeyStep = 88;
constexpr double kPadTop = 12;

}  // namespace

std::string_view digitName(int digit) {
  static constexpr std::array<std::string_view, 10> kNames = {"Zero", "One", "Two",   "Three", "Four",
                                                              "Five", "Six", "Seven", "Eight", "Nine"};
  // The digit must lie within 0 to 9; for any other, at() throws std::out_of_range.
  return kNames.at(static_cast<std::size_t>(digit));
}

GrownUpsGate::GrownUpsGate(GateOptions options) : ModalPanel(_K_.withAlpha(0.3)), options_(std::move(options)) {
  const Group panel = view();
  kit::newGateFrame(panel, "bar_17.png", "FOR GROWN UPS", 400);
  kit::newSizedWord(panel, "To access, please enter the numbers", 600, {0, -190});

  // The code and the pad come from two shuffles: were they one, the answer would always lie on keys 1 to 6 in order.
  std::string words;
  const std::vector<int> digits = shuffledDigits();
  for (const int digit : std::span(digits).first(6)) {
    // The code and its words grow in the same loop, so the prompt spells exactly what onDigit
    // compares with.
    code_ += static_cast<char>('0' + digit);
    if (!words.empty()) words += ' ';
    words += digitName(digit);
  }
  // The dark red reads on a pale plate, the white on the board itself: the plate goes and comes with the colour.
  challengePlate_ = newRoundedRect(panel, 1, 1, 14).tinted(kit::kChallengePlate).at(0, -136);
  challenge_ = kit::newSizedWord(panel, words, 600, {0, -136});
  // The plate is made before the word so as to lie behind it, and gets its size only now that the
  // word can be measured: 18 more on the left and right, 6 above and below.
  challengePlate_.setSize(challenge_.scaledSize().x + 36, challenge_.scaledSize().y + 12);
  challenge_.setFillColor(kit::kChallengeRed);
  challenge_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) {
      isChallengeWhite_ = !isChallengeWhite_;
      challenge_.setFillColor(isChallengeWhite_ ? _W_ : kit::kChallengeRed);
      challengePlate_.setVisible(!isChallengeWhite_);
    }
    return kConsume;
  });

  newRoundedRect(panel, 600, 60, 15).at(0, -72).tinted(kit::kFieldColor);
  entryText_ = newText(panel, "", {.size = 48, .font = Font::Bold}).at(0, -72);
  backspace_ = kit::newBackspaceKey(panel, {262, -72});
  backspace_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onBackspace();
    return kConsume;
  });

  if (options_.isClose) {
    kit::newCloseKey(panel, {372, -262}).onTouch([this](const TouchEvent& touch) {
      if (touch.began()) {
        if (options_.onClose) options_.onClose();
        close();
      }
      return kConsume;
    });
  }
  buildPad(panel);
}

void GrownUpsGate::buildPad(Group panel) {
  const std::vector<int> pad = shuffledDigits();
  for (int key = 1; key <= kKeys; ++key) {
    const int column = (key - 1) / 3, row = (key - 1) % 3;
    // Fifteen keys share ten digits: keys 11 to 15 repeat those of keys 1 to 5, so each digit is
    // on the pad at least once.
    const int digit = pad[static_cast<std::size_t>((key - 1) % 10)];
    keyDigits_[key - 1] = digit;
    // Keys fill columns of three from the top. Key 5 has column 1 and row 1, so it stands at x =
    // -112 and y = 12 + 88 = 100.
    const Group plate = newAnchoredGroup(panel).at((column - 2) * 112, kPadTop + row * kKeyStep);
    newRoundedRect(plate, 76, 76, 16).tinted(_GOLD_.withAlpha(0.3));
    kit::newDigitKey(plate, digit, 81);
    plate.onTouch([this, plate, digit](const TouchEvent& touch) {
      if (touch.began()) onDigit(plate, digit);
      return kConsume;
    });
  }
}

// The whole entry is compared, not its last six digits, so a wrong digit has to be taken back with
// the backspace key. Up to eight digits fit, two more than the code has; after that a key only
// shakes.
void GrownUpsGate::onDigit(Object key, int digit) {
  if (entry_.size() >= kMaxEntry) {
    shake(key);
    return;
  }
  click_effect_1(key);
  f_audioPlay();
  entry_ += static_cast<char>('0' + digit);
  entryText_.setText(entry_);
  backspace_.show();
  if (entry_ != code_) return;
  if (options_.onComplete) options_.onComplete();
  close();  // Harmless when passing has already taken the gate away with its parent.
}

void GrownUpsGate::onBackspace() {
  if (entry_.empty()) return;
  click_effect_1(backspace_);
  f_audioPlay();
  entry_.pop_back();
  entryText_.setText(entry_);
  // Hidden again with the last digit gone, as it was before anything was typed.
  backspace_.setVisible(!entry_.empty());
}

Ref<GrownUpsGate> sia_show_for_grown_ups(GateOptions options) {
  return make<GrownUpsGate>(stage(), std::move(options));
}

}  // namespace qox
