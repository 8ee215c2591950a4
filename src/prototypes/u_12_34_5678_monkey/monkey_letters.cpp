/*
 * Runs a small scene in which arrow touches move a monkey while letters cross on a timer. The
 * constructor builds the arrows and the monkey first, then starts the timer, the frame step and
 * the contact listener. Touches set orientationKey_ and downKey_, which onFrame reads to walk the
 * monkey or lay it down; a jump instead runs as a tween and holds upKey_ until it lands. Tweens
 * and the frame step do the moving, while the physics bodies serve to report contacts, which go to
 * the console.
 */
#include "src/prototypes/u_12_34_5678_monkey/monkey_letters.hpp"

#include <algorithm>
#include <array>

#include "engine/core/console.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/share_interface_api/glyph_letter.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace app::prototypes {
namespace {

constexpr Millis kLetterEvery = 2000ms;
constexpr Millis kCrossing = 6000ms;
constexpr Millis kJumpLeg = 600ms;
// Added once per frame, so the pace follows the frame rate: 600 units a second at 60 frames.
constexpr double kStep = 10;  // A frame's walk.
constexpr double kJumpHeight = 300;
const Tag kJumpTag("tag_monkey_up");

}  // namespace

MonkeyLetters::MonkeyLetters(const SceneParams& params)
    : SceneFrame({.readsParams = false, .layerCount = 7, .backKind = BackKind::Tap, .staysWhenOwnHome = false},
                 params) {
  bodies_ = make<PhysicsBodies>(layer(7), layer(7));  // Debug outlines over everything but the back button.
  bodies_->setGravity({0, 0});
  // Taller where the screen is taller than the content, so that no black band shows above or below.
  const double yScale = 2 * std::max(1.0, actualH / h);
  slot(1)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_beach_sky_.png", .imagesPath = std::string(imagesPath), .xScale = 1.2, .yScale = yScale}))
      .at(centerX, centerY);
  buildArrows();
  buildMonkey();
  makeLetter_ = every(kLetterEvery, [this] { makeLetter(); });
  eachFrame([this] { onFrame(); });
  bodies_->onContact([](const BodyContact& contact) {
    // Only the start of a contact counts, not its end; the next test drops contacts in which
    // neither body is the monkey, such as two letters meeting.
    if (contact.phase != platform::ContactPhase::Began) return;
    if (contact.firstName != "monkey" && contact.secondName != "monkey") return;
    print("contact: {} {} {} {}", contact.firstName, contact.firstLetter, contact.secondName, contact.secondLetter);
  });
  // A sensor reports overlaps without pushing. The outline is 133 wide and 300 high, reaching
  // farther left of its origin than right.
  platform::BodyOptions monkeyBody{
      .density = 10, .isSensor = true, .outline = {{-100, -150}, {33, -150}, {33, 150}, {-100, 150}}};
  bodies_->addBody(monkey_, monkeyBody, "monkey");
}

void MonkeyLetters::buildArrows() {
  struct Arrow {
    const char* key;
    double x, rotation;
  };
  const double y = screenBottom - 150;
  const std::array<Arrow, 4> arrows = {{{"left", screenLeft + 60, -90},
                                        {"right", screenLeft + 175, 90},
                                        {"up", screenRight - 175, 0},
                                        {"down", screenRight - 60, 180}}};
  for (const Arrow& arrow : arrows) {
    const std::string key = arrow.key;
    newImage(layer(6), std::string(imagesPath) + "arrow_10.png")
        .at(arrow.x, y)
        .rotated(arrow.rotation)
        .onTouch([this, key](const TouchEvent& touch) { return onArrowTouched(key, touch); });
  }
}

void MonkeyLetters::buildMonkey() {
  monkey_ = newAnchoredGroup(slot(9));
  const Shape picture = newImage(monkey_, std::string(imagesPath) + "monkey_fighting_1.png");
  // Falls back to 200 by 300 when the image gives no shape, so the rectangle below still gets a
  // size.
  const Vec2 size = picture ? picture.size() : Vec2{200, 300};
  newRect(monkey_, size.x / 2, size.y).at(-30, 0).faded(0.6);
  monkey_.setAnchor(0.38, 0.9);
  rest_ = {centerX, centerY + 210};
  monkey_.setPosition(rest_);
}

void MonkeyLetters::makeLetter() {
  // Counted before the glyph is made, so a character without one is skipped rather than tried
  // again each time. The sequence has ten characters: n = 10 wraps round to G, under the key
  // "letter G 11".
  const int n = lettersMade_++;
  const std::string character(1, kSequence[static_cast<std::size_t>(n) % kSequence.size()]);
  std::optional<GlyphLetter> made = sia_make_letter(character);
  if (!made) return;
  const Group letter = slot(9).insert(static_cast<Group>(*made));
  letter.setFillColor(_R_);
  newRect(letter, letter.width(), letter.height()).faded(0.001);
  const std::string key = fmt::format("letter {} {}", character, n + 1);

  const bool rightward = randomInt(1, 2) == 1;
  constexpr std::array<double, 3> kHeights = {480, 240, 80};
  const double y = kHeights[static_cast<std::size_t>(randomInt(0, 2))];
  const double from = rightward ? screenLeft - 150 : screenRight + 150;
  const double to = rightward ? screenRight + 150 : screenLeft - 150;
  letter.setPosition(from, y);
  letters_[key] = letter;
  // A crossing lasts three times the making interval, so about three letters are on their way at
  // once.
  tween::to(letter,
            {.time = kCrossing,
             .x = to,
             .onStart = [this, letter,
                         character] { bodies_->addBody(letter, {.density = 0, .radius = 30}, "letter", character); },
             .onComplete =
                 [this, key, letter] {
                   // The callback holds its own handle, so the letter can still be removed after
                   // its map entry is gone.
                   letters_.erase(key);
                   letter.remove();
                 }});
}

void MonkeyLetters::onFrame() {
  const double half = monkey_.width() * monkey_.xScale() / 2;
  if (orientationKey_ == "left") monkey_.setX(std::max(screenLeft + half, monkey_.x() - kStep));
  if (orientationKey_ == "right") monkey_.setX(std::min(screenRight - half, monkey_.x() + kStep));
  if (!downKey_) {
    monkey_.setRotation(0);
  } else if (monkey_.rotation() != 90 && monkey_.rotation() != -90) {
    // Chosen once, on going down: the rotation test above keeps a random side from being drawn
    // again each frame.
    const bool toLeft = orientationKey_ ? *orientationKey_ == "left" : randomInt(1, 2) == 1;
    monkey_.setRotation(toLeft ? 90 : -90);
  }
}

bool MonkeyLetters::onArrowTouched(const std::string& key, const TouchEvent& touch) {
  if (touch.began()) {
    if (key == "left" || key == "right") {
      orientationKey_ = key;
      f_audioPlay();
    } else if (key == "up" && !upKey_) {
      // While upKey_ is set, further presses do nothing, so jumps don't stack.
      jump();
    } else if (key == "down") {
      downKey_ = true;
      f_audioPlay(std::string(sePath) + "stamp.mp3");
    }
  } else if (touch.ended()) {
    orientationKey_.reset();  // Any arrow's release stops the walk.
    if (key == "down") downKey_ = false;
  }
  return kConsume;
}

void MonkeyLetters::jump() {
  static const std::array<std::string, 3> kJumps = {
      std::string(sePath) + "jump01.mp3", std::string(sePath) + "jump02.mp3", std::string(sePath) + "jump08.mp3"};
  f_audioPlayRandom(kJumps);
  upKey_ = true;
  // Only y is tweened, so onFrame can still walk the monkey in the air. It rises 300 in 600 ms and
  // takes as long to fall; the end of the second leg is what allows another jump.
  tween::to(monkey_, {.time = kJumpLeg, .y = rest_.y - kJumpHeight, .tag = kJumpTag, .onComplete = [this] {
                        tween::to(monkey_, {.time = kJumpLeg, .y = rest_.y, .tag = kJumpTag, .onComplete = [this] {
                                              upKey_ = false;
                                            }});
                      }});
}

}  // namespace app::prototypes
