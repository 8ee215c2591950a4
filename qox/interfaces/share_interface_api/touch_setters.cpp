/*
 * Adds touch behaviour to groups by laying screen-sized rectangles in them, and builds a button
 * that opens an alert with the credits.
 */
#include "qox/interfaces/share_interface_api/touch_setters.hpp"

#include "engine/widgets/alert.hpp"
#include "qox/interfaces/effects/fly_out.hpp"

namespace qox {

void sia_set_bg_touch(Group group, const Color& color) {
  newRect(group, actualW, actualH).at(centerX, centerY).tinted(color).swallowTouches();
}

Group sia_set_layerTouchEffect(Group g_layer) {
  if (!g_layer) return {};
  // Added last, the sheet lies over what the layer holds by now.
  newRect(g_layer, actualW, actualH)
      .at(centerX, centerY)
      .tinted(_K_.withAlpha(0.01))
      .onTouch([g_layer](const TouchEvent& touch) {
        if (touch.began()) effect_group_flyOut(g_layer, {.x = touch.position.x, .y = touch.position.y});
        // Passed on in every phase, so the burst never takes a touch from the things below.
        return kPassOn;
      });
  return g_layer;
}

Group sia_make_btn_infoSource(const InfoButtonOptions& options) {
  const Group button = newAnchoredGroup(stage());
  newImage(button, options.imgPath + options.imgFileName).scaled(options.img_xScale, options.img_yScale).faded(0.6);
  // Measured once the scaled picture is inside, so that half of it sets the button flush with the
  // screen's corner.
  const Vec2 size = button.size();
  button.setPosition(options.x.value_or(screenRight - size.x / 2), options.y.value_or(screenTop + size.y / 2));
  button.onTouch([](const TouchEvent& touch) {
    if (touch.began()) {
      showAlert({.message = "Pictures: Noto Emoji by Google (Apache License 2.0), and our own.\n"
                            "Sounds and voices: made for Fablewick.\n\t\t\t",
                 .buttons = {{.label = "OK"}}});
    }
    return kConsume;
  });
  return button;
}

}  // namespace qox
