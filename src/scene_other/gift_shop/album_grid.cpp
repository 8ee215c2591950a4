#include "src/scene_other/gift_shop/album_grid.hpp"

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"

namespace app {

// Answers a press on a picture with a sound, one round of the click effect and a burst that starts
// at the touched point, not the picture's centre.
void fun_tapBurst(Object picture, const TouchEvent& began) {
  f_audioPlay();
  click_effect_1(picture, {.iterations = 1});
  touch_effect_1(
      picture,
      {.x = began.position.x, .y = began.position.y, .amount = 3, .length = 360, .lengthRange = 180, .t_color = {}});
}

}  // namespace app
