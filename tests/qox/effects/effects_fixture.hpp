/*
 * Gives the fake graphics a size for the pictures and particle textures that the effect tests
 * draw, before the test body runs. Tests use it under an alias or derive from it to add
 * parameters.
 */
#pragma once

#include <string>

#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/confetti_rain.hpp"
#include "qox/interfaces/effects/fly_in.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"
#include "qox/interfaces/effects_animation/image_changer.hpp"
#include "qox/interfaces/effects_feedback/image_fireworks.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/qox_fixture.hpp"

namespace qox {

// The library on the fake platform, with every picture and particle texture the effects ask for. The particle
// parameter files are the app's own, read from the baked resources.
class EffectsTest : public QoxTest {
 protected:
  EffectsTest() {
    // These paths come from the library's own lists and defaults, so a picture added to one of
    // them is registered without a change here. The braces need lists of one and the same type.
    for (const auto& list : {defaultBurstPictures(), touchStars(), rainPictures(), celebrationCharacters(),
                             numberPictures(), ImageFireworksOptions{}.t_imgPathName}) {
      for (const std::string& path : list) fake.graphics.images[path] = {64, 64};
    }
    // Written out by hand: another picture that an effect loads by name has to be added here.
    for (const char* name : {"star_2.png", "snowflake_8.png", "star_5.png", "rabbit_2.png", "bear_2.png", "gift_5.png",
                             "gift_7.png", "ribbon_8.png", "ribbon_9.png", "ribbon_10.png", "ribbon_11.png"}) {
      fake.graphics.images[std::string(qoxImgPath) + name] = {64, 64};
    }
    for (const char* name : {"_s_stars.png", "_s_fire.png", "_s_snow.png", "1f_star.png", "glimra_air_stars.png",
                             "glimra_im_seeing_stars.png"}) {
      fake.graphics.images[std::string("particle/") + name] = {64, 64};
    }
    fake.graphics.images[std::string(imagesPath) + "coin_13.png"] = {128, 128};
    fake.graphics.images[std::string(qoxImgPath) + "good_3.png"] = {256, 256};
    fake.graphics.images["images/card.png"] = {200, 100};
  }
};

}  // namespace qox
