#include "src/unit/u_01_05_0102_letter_link/letter_link.hpp"

#include <vector>

#include "src/unit/chance.hpp"

namespace app::unit::letter_link {
namespace {

std::string shown(int letter, bool upper) { return std::string(1, static_cast<char>((upper ? 64 : 96) + letter)); }

}  // namespace

const std::array<Balloon, 6>& LetterLink::deal(engine::Random& random) {
  std::vector<Balloon> partners;
  int top = 0;
  for (const int letter : deck_.deal(kPairs, random)) {
    const bool upperOnTop = coinToss(random);  // Each pair has its own toss.
    balloons_[static_cast<std::size_t>(top++)] = {.letter = letter, .shown = shown(letter, upperOnTop)};
    partners.push_back({.letter = letter, .shown = shown(letter, !upperOnTop)});
  }
  shuffle(partners, random);  // The top row keeps its order; the bottom row is shuffled.
  for (std::size_t i = 0; i < partners.size(); ++i) balloons_[kPairs + i] = partners[i];
  start_.reset();
  linksMade_ = 0;
  return balloons_;
}

bool LetterLink::begin(int balloon) {
  if (balloons_.at(static_cast<std::size_t>(balloon)).linked) return false;
  start_ = balloon;
  return true;
}

std::optional<Link> LetterLink::enter(int balloon) {
  if (!start_ || *start_ == balloon) return std::nullopt;
  const int from = *start_;
  start_.reset();
  Balloon& a = balloons_.at(static_cast<std::size_t>(from));
  Balloon& b = balloons_.at(static_cast<std::size_t>(balloon));
  // A linked balloon can still end a drag, and then it is a miss.
  if (b.linked || a.letter != b.letter) return Link{.from = from, .to = balloon, .linksMade = linksMade_};
  a.linked = b.linked = true;
  ++linksMade_;
  return Link{.from = from,
              .to = balloon,
              .verdict = Verdict::Right,
              .linksMade = linksMade_,
              .roundComplete = linksMade_ == kPairs,
              .heard = {shown(b.letter, true), shown(b.letter, false)}};
}

}  // namespace app::unit::letter_link
