#pragma once

#include <string>

#include "engine/core/random.hpp"

namespace app::unit::balloon_pop {

// A balloon that carries a letter: one of three families of balloon pictures, each scaled its own way, and the
// letter in a case drawn at even chance.
struct LetterBalloon {
  int letter = 0;     // 1 to 26.
  std::string shown;  // "q" or "Q": what is spoken and counted as heard.
  int family = 1;     // 1 to 3.
  std::string picture;
};

LetterBalloon makeLetterBalloon(int letter, engine::Random& random);

}  // namespace app::unit::balloon_pop
