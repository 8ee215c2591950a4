#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/random.hpp"
#include "src/unit/letter_bag.hpp"
#include "src/unit/verdict.hpp"

namespace app::unit::letter_link {

// One of the six balloons: 0 to 2 the top row from the left, 3 to 5 the bottom row.
struct Balloon {
  int letter = 0;     // 1 to 26, the same for both cases.
  std::string shown;  // "A" or "a".
  bool linked = false;
};

// A judged link, from the balloon the drag started on to the one it entered.
struct Link {
  int from = 0;
  int to = 0;
  Verdict verdict = Verdict::Wrong;
  int linksMade = 0;  // In this round, after this link.
  bool roundComplete = false;
  std::array<std::string, 2> heard;  // Right: the letter in both cases, each counted as heard.
};

// The rules of linking each letter to its partner in the other case. A round deals three letters from a deck of the
// 26 (eight rounds a deck), each shown once on top and once, in the other case, below. A drag starts on an unlinked
// balloon and is judged as soon as it enters another one.
class LetterLink {
 public:
  static constexpr int kPairs = 3;
  static constexpr int kGoldPerLink = 1;

  const std::array<Balloon, 6>& deal(engine::Random& random);
  const std::array<Balloon, 6>& balloons() const { return balloons_; }

  // A touch began on a balloon; false when it is linked and so starts nothing.
  bool begin(int balloon);
  // The finger entered a balloon; a link is judged when one was started elsewhere.
  std::optional<Link> enter(int balloon);
  // The finger was lifted over the background: the start is forgotten.
  void release() { start_.reset(); }
  std::optional<int> start() const { return start_; }

 private:
  LetterBag deck_;
  std::array<Balloon, 6> balloons_;
  std::optional<int> start_;
  int linksMade_ = 0;
};

}  // namespace app::unit::letter_link
