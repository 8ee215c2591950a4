/*
 * Turns bare file names into full picture and sound paths for a board whose options leave them
 * out. Picture lists are built afresh on each call and handed back, leaving the caller to decide
 * whether to use them. Sound lists are written straight into the options, and only where they are
 * empty. The one thing kept between calls is the constant table of stamps by letter.
 */
#include "qox/makeWritingWords/makeTraceWords/trace_defaults.hpp"

#include <algorithm>
#include <array>

namespace qox::trace_defaults {
namespace {

// Nothing is put between folder and name, so the folder must end in its own separator.
std::vector<std::string> inFolder(std::string_view folder, std::initializer_list<std::string_view> names) {
  std::vector<std::string> paths;
  for (const std::string_view name : names) paths.push_back(std::string(folder) + std::string(name));
  return paths;
}

// Empty is the only sign of a list left out. A list with a single sound is kept as it is, not
// topped up, and an empty one cannot be used to ask for silence.
void orDefault(std::vector<std::string>& list, std::initializer_list<std::string_view> names) {
  if (list.empty()) list = inFolder(sePath, names);
}

}  // namespace

std::vector<std::string> nibs() {
  return inFolder(imagesPath, {"rocket_3.png", "rocket_4.png", "rocket_5.png", "rocket_6.png", "drone_8.png",
                               "drone_7.png", "drone_6.png", "drone_2.png", "ufo_1.png", "ufo_2.png", "ufo_3.png"});
}

// Rows hold from two to four pictures, so a caller must go by the size of the result. Empty text
// counts as the letter a.
std::vector<std::string> stamps(std::string_view text) {
  // The lookup goes by position alone: the rows must stay in order from a to z, for one out of
  // place gives other letters the wrong pictures.
  static const std::array<std::initializer_list<std::string_view>, 26> rows{{
      {"apple_2.png", "green_apple_c_.png", "airplane_.png"},
      {"banana_2.png", "icon_bear_1_1.png", "ball_2.png"},
      {"icon_cat_1_1.png", "car_13.png", "icon_cow_1_1.png"},
      {"icon_dog_1_3.png", "icon_duck_1_1.png", "diamond_18.png"},
      {"icon_elephant_1_1.png", "elephant_2.png"},
      {"icon_fox_1_1.png", "a_star_fruit_.png", "frog_6.png"},
      {"icon_giraffe_1_1.png", "icon_goat_1_1.png", "grape_c_.png"},
      {"icon_hippo_1_1.png", "icon_horse_1_1.png", "hermit_crab_1.png"},
      {"ice_cream_18.png", "insect_.png", "insect_1.png"},
      {"juice_3.png", "jupiter_11.png", "juice_6.png"},
      {"kiwi_4.png", "icon_koala_1_1.png", "kangaroo_.png"},
      {"icon_lion_1_1.png", "laddybug_.png", "love_9.png"},
      {"icon_monkey_1_1.png", "icon_mouse_1_1.png", "mango_c_.png"},
      {"nest_2.png", "neptune_11.png"},
      {"orange_6.png", "icon_orangutan_1_1.png"},
      {"icon_pig_1_1.png", "icon_panda_1_1.png", "honey_peach_7.png"},
      {"quack_.png", "quince_1.png"},
      {"icon_rabbit_1_1.png", "icon_rhinoceros_1_1.png", "raspberry_2.png"},
      {"icon_sheep_1_1.png", "icon_squirrel_1_1.png", "strawberry_c_.png"},
      {"icon_tiger_1_1.png", "tomato_.png", "truck_5.png"},
      {"uranus_11.png", "unicorn_3.png", "ufo_1.png"},
      {"venus_11.png", "volleyball_1.png", "vase_.png"},
      {"wagon_1.png", "wolf_.png", "water_melon_3.png"},
      {"xeme_.png", "xylophone_.png"},
      {"yoyo_2.png", "yogurt_2.png", "yacht_.png"},
      {"zebra_.png", "icon_zebra_2_1.png", "icon_zebra_1.png", "icon_zebra_2.png"},
  }};
  // The first byte in lower case picks the row; digits and marks fall to the first or last.
  int byte = text.empty() ? 'a' : static_cast<unsigned char>(text.front());
  // Only the 26 capitals are shifted, so B, 66, becomes 98, the code of b.
  if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  // For c, 99 - 96 gives 3 and so rows[2]. The digit 7 is 55, gives -41 and is raised to 1, the
  // row of a; a byte of 195 gives 99 and is lowered to 26, the row of z.
  return inFolder(imagesPath, rows[std::clamp(byte - 96, 1, 26) - 1]);
}

// The three bursts belong to pressing the start, uncovering a stamp and completing a stroke.
std::vector<std::string> startBurst() { return {"petals_3.png", "petals_4.png", "petals_5.png"}; }
std::vector<std::string> tracingBurst() { return {"star_71.png", "star_81.png", "star_70.png"}; }
std::vector<std::string> completionBurst() {
  return {"snowflake_2.png", "petals_26.png", "love_9.png", "star_9.png", "star_8.png"};
}

// Has to run before a sound is picked from these lists. A second call changes nothing, as no list
// is empty by then.
void fillSounds(TraceAlphabetOptions& options) {
  orDefault(options.t_sounds_create, {"cat_like1a.mp3", "cat_like2a.mp3", "cat_like3a.mp3", "cat_like4a.mp3"});
  orDefault(options.t_sounds_btn_start, {"button01a.mp3", "button02a.mp3", "button03a.mp3", "button04a.mp3"});
  orDefault(options.t_sounds_btn_end, {"button01b.mp3", "button02b.mp3", "button03b.mp3", "button04b.mp3"});
  orDefault(options.t_sounds_btn_induction_moved,
            {"pianoC_30.mp3", "pianoD_30.mp3", "pianoE_30.mp3", "pianoF_30.mp3", "pianoG_30.mp3", "pianoA_30.mp3",
             "pianoB_30.mp3", "pianoC2_30.mp3"});
  // Heard on top of the stroke's own end sound, when the last stroke is done.
  orDefault(options.t_sounds_btn_lastOneEnd, {"chorus_of_angels1.mp3", "chorus_of_angels2.mp3", "blackout_piano1.mp3"});
}

}  // namespace qox::trace_defaults
