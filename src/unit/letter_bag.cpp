/*
 * Refills the bag by numbering and shuffling it, then cuts each deal off its tail.
 */
#include "src/unit/letter_bag.hpp"

#include <algorithm>
#include <numeric>

#include "src/unit/chance.hpp"

namespace app::unit {

std::vector<int> LetterBag::deal(int count, engine::Random& random) {
  // Held to one bagful, so that a refill always covers the deal and `end() - count` stays inside
  // the list.
  count = std::clamp(count, 0, 26);
  if (left() < count) {
    letters_.resize(26);
    std::iota(letters_.begin(), letters_.end(), 1);
    shuffle(letters_, random);
  }
  std::vector<int> dealt(letters_.end() - count, letters_.end());
  std::reverse(dealt.begin(), dealt.end());  // The last letter of the bag is dealt first.
  letters_.resize(letters_.size() - static_cast<std::size_t>(count));
  return dealt;
}

}  // namespace app::unit
