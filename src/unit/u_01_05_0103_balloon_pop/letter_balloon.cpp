/*
 * Makes a letter balloon by drawing a family, a picture within it and the letter's case.
 */
#include "src/unit/u_01_05_0103_balloon_pop/letter_balloon.hpp"

#include <array>
#include <vector>

#include "src/unit/chance.hpp"

namespace app::unit::balloon_pop {
namespace {

const std::array<std::vector<std::string>, 3> kFamilies{{
    {"balloon_41.png", "balloon_45.png", "balloon_46.png", "balloon_47.png", "balloon_48.png", "balloon_49.png",
     "balloon_51.png"},
    {"balloon_53.png", "balloon_57.png", "balloon_58.png", "balloon_60.png", "balloon_62.png"},
    {"balloon_65.png", "balloon_68.png", "balloon_70.png", "balloon_72.png", "balloon_74.png"},
}};

}  // namespace

LetterBalloon makeLetterBalloon(int letter, engine::Random& random) {
  LetterBalloon balloon{.letter = letter, .family = random.between(1, 3)};
  // Families are equally likely, so one of the first family's seven pictures comes up 1 time in
  // 21, any other 1 in 15.
  balloon.picture = pick(kFamilies[static_cast<std::size_t>(balloon.family - 1)], random);
  // 'A' is 65 and 'a' is 97, so letter 17 gives "Q" or "q".
  balloon.shown = std::string(1, static_cast<char>((coinToss(random) ? 64 : 96) + letter));
  return balloon;
}

}  // namespace app::unit::balloon_pop
