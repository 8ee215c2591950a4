#include "src/prototypes/older_menus/space_home.hpp"

#include <algorithm>
#include <cmath>

#include "qox/display/text.hpp"
#include "qox/globals/var.hpp"
#include "src/prototypes/older_menus/subject_english.hpp"

namespace app {
namespace {

constexpr int kSkyCopies = 7;
constexpr double kSkyStretch = 1.71;

Shape newPicture(Group parent, std::string_view name) {
  return newImage(parent, std::string(imagesPath) + std::string(name));
}

}  // namespace

SpaceHome::SpaceHome(const SceneParams&) : PlainScene({.layerCount = 6, .backLayer = 5}) {
  buttons_.reserve(2);
  buildSky();
  buildPanOverlay();
  buildPlanets();
  buildButtons();
}

// The copies lie edge to edge; every other one is mirrored, so that each seam joins two equal edges.
void SpaceHome::buildSky() {
  for (int k = -kSkyCopies / 2; k <= kSkyCopies / 2; ++k) {
    const Shape sky = newPicture(slot(2), "bg_star_sky_2.png");
    sky.setPosition(centerX + k * sky.width(), centerY);
    sky.setScale(std::abs(k) % 2 == 1 ? -1 : 1, kSkyStretch);
  }
}

// Sees every touch first and passes it on, so that a drag anywhere pans the sky, over the buttons too.
void SpaceHome::buildPanOverlay() {
  const Shape overlay = newRect(layer(6), actualW, actualH).at(centerX, centerY).faded(0.01);
  overlay.onTouch([this](const TouchEvent& touch) { return onPanTouched(touch); });
}

void SpaceHome::buildPlanets() {
  newPicture(slot(2), "sun_3.png").at(screenLeft - 156, screenTop).scaled(3);
  const Shape grass = newPicture(slot(3), "grass_12.png").scaled(2);
  const Shape earth = newPicture(slot(3), "earth_7.png").scaled(2);
  earth.setPosition(screenRight - earth.width() * 0.7, screenBottom - earth.height() * 0.55);
  grass.setPosition(earth.x(), earth.y() - 130 - grass.height());  // Its lower edge 130 above the earth's centre.
}

void SpaceHome::buildButtons() {
  // The saucer's picture and frames are drawn small inside it; the button as a whole is shown 1.8 times.
  Button& saucer = addButton(slot(2), "ufo_3.png", "subject_1");
  saucer.view.at(screenLeft + 210, centerY + 110).scaled(1.8);
  const auto title = saucer.view.insert(newTextAfterglow({.text = "English", .size = 36}));
  title.at(0, -36);

  Button& camera = addButton(layer(5), "camera_1.png", "camera");
  camera.view.at(screenRight - 90, screenTop + 70).scaled(0.5);
}

SpaceHome::Button& SpaceHome::addButton(Group parent, std::string frameImgName, std::string idName) {
  Button& button = buttons_.emplace_back(Button{.view = newGroup(parent), .idName = std::move(idName)});
  const Group picture = newGroup(button.view);
  newPicture(picture, frameImgName);
  button.frame = setBtnFrame(picture, frameImgName);
  if (button.idName == "subject_1") picture.setScale(0.32);
  button.view.onTouch([this, &button](const TouchEvent& touch) {
    if (touch.began() && !pressed_) pressed_ = &button;
    return kConsume;
  });
  return button;
}

bool SpaceHome::onPanTouched(const TouchEvent& touch) {
  if (touch.began()) {
    previousX_ = touch.start.x;
  } else if (touch.moved() && std::abs(touch.position.x - touch.start.x) >= kPanStep) {
    if (!isLit_) pressed_ = nullptr;  // A drag is no press.
    const double step = touch.position.x < previousX_ ? -kPanStep : touch.position.x > previousX_ ? kPanStep : 0;
    slot(2).setX(std::clamp(slot(2).x() + step, -kPanLimit, kPanLimit));
    previousX_ = touch.position.x;
  } else if (touch.isOver() && pressed_ && !isLit_) {
    Button& button = *pressed_;
    isLit_ = true;
    button.frame.fun_btnFrameVisible(true);
    after(kLitTime, [this] { release(); });
    if (button.idName == "subject_1") goScene(SubjectEnglish::kName);
  }
  return kPassOn;
}

void SpaceHome::release() {
  if (pressed_) pressed_->frame.fun_btnFrameVisible(false);
  pressed_ = nullptr;
  isLit_ = false;
}

}  // namespace app
