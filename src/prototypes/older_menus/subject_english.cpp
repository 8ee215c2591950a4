/*
 * Lays activity bubbles over a wide sea backdrop and tells a tap on one from a drag of the whole.
 * The sea and the bubbles share slot 1, so scrolling that slot moves them together. A touch that
 * begins on a bubble sets marked_, scrolling clears it, and the end of the touch changes scene
 * only if it is still set.
 */
#include "src/prototypes/older_menus/subject_english.hpp"

#include <array>

#include "qox/globals/fun/fills.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/glyph_word.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "src/prototypes/older_menus/english_theme.hpp"

namespace app {
namespace {

struct Activity {
  std::string_view title;
  std::string_view picture;
};
// The position in this table, counted from 1, is the bubble's number: it sets the place in the sea
// and which bubble is drawn as kShadowedBubble, so reordering the rows means checking that
// constant.
constexpr std::array<Activity, 7> kActivities = {{{"LEARN", "classroom_students_1.png"},
                                                  {"WRITE", "girl_boy_learn_2.png"},
                                                  {"WORDPLAY", "kid_use_cp_2.png"},
                                                  {"MEMORY", "card_battle_all_1.png"},
                                                  {"BLOCKS", "angle_1.png"},
                                                  {"DRAW", "palette_1.png"},
                                                  {"FIND", "cat_spy_1.png"}}};
constexpr int kShadowedBubble = 5;  // Its picture is a smaller disc over a shadow of itself.

std::string picturePath(std::string_view name) { return std::string(imagesPath) + std::string(name); }

}  // namespace

SubjectEnglish::SubjectEnglish(const SceneParams&) : PlainScene({.layerCount = 7, .backLayer = 6}) {
  // Growing past this capacity would move the bubbles and leave the listeners' references and
  // marked_ pointing at old memory.
  bubbles_.reserve(kActivities.size());
  buildSea();
  for (std::size_t i = 0; i < kActivities.size(); ++i) {
    buildBubble(static_cast<int>(i) + 1, kActivities[i].title, kActivities[i].picture, EnglishTheme::kName);
  }
}

void SubjectEnglish::buildSea() {
  slot(1)
      .insert(
          sia_make_landscapeBg({.imgName = "bg_sea_5.png", .imagesPath = std::string(imagesPath), .cloneLength = 5}))
      .at(0, centerY);
  // With the shift, bubble 1 at -1200 starts at 200 on the screen and bubble 3 at 1400.
  slot(1).setX(kStartShift);
  sia_make_scrollLandscapeBg({.g_scroll = layer(7), .g_landscape = slot(1), .scrollTouchMoved = [this] {
                                marked_ = nullptr;  // A drag never opens a bubble.
                              }});
}

void SubjectEnglish::buildBubble(int number, std::string_view title, std::string_view picture,
                                 std::string_view sceneName) {
  Bubble& bubble = bubbles_.emplace_back(Bubble{.view = newGroup(slot(1)), .sceneName = std::string(sceneName)});
  // Number 1 lies at (1 - 3) * 600 = -1200 and number 7 at 2400. Odd ones sit 60 below the middle
  // and even ones 60 above.
  bubble.view.at((number - 3) * kBubbleGap, centerY + (number % 2 == 1 ? 60 : -60));
  // Made before the ring, so that whatever goes in it is drawn beneath the ring.
  const Group behind = newGroup(bubble.view);
  const Shape ring = newImage(bubble.view, picturePath("bubble_1.png")).scaled(2.5);
  if (number == kShadowedBubble) {
    newImage(behind, picturePath(picture)).at(-15, -15).scaled(0.3).tinted(_K_);
    f_fillShapeImg(newCircle(behind, 50).at(15, 15), picturePath(picture));
  } else {
    // The radius stays a little inside the ring's edge: a ring picture 100 wide is shown 250 wide,
    // and the disc's radius is 0.46 * 250 = 115 against the ring's 125.
    f_fillShapeImg(newCircle(behind, 0.46 * ring.width() * ring.xScale()), picturePath(picture));
  }
  const GlyphWord word = bubble.view.insert(sia_make_words(title));
  word.at(0, -60).scaled(0.2).tinted(_B_);
  bubble.view.onTouch([this, &bubble](const TouchEvent& touch) { return onBubbleTouched(bubble, touch); });
}

// The scene comes from the bubble that receives the end of the touch; marked_ only tells whether a
// press is still open.
bool SubjectEnglish::onBubbleTouched(const Bubble& bubble, const TouchEvent& touch) {
  if (touch.began()) {
    marked_ = &bubble;
  } else if (touch.ended() && marked_) {
    // Cleared before leaving, because this scene is kept and would otherwise come back with an old
    // press.
    marked_ = nullptr;
    goScene(bubble.sceneName);
  }
  return kConsume;
}

}  // namespace app
