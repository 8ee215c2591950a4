#include "qox/interfaces/share_interface_api/consent_panel.hpp"

#include <algorithm>
#include <string>

#include "config.hpp"
#include "engine/display/node.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/bounds.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"

namespace qox {
namespace {

constexpr double kColumnWidth = 640;
constexpr double kTextWidth = 620;
// Rows inside the frame, from the panel's centre: the heading with Agree, the strip, then the column, which keeps a
// gap below "The following:" and above the frame's wood (the board's face ends at 248).
constexpr double kHeadingY = -230;
constexpr double kStripY = -186;
constexpr double kColumnTop = -128;
constexpr double kColumnBottom = 236;
// The board's two tones under the dimming, so that the column's edges fade into the board: lines slide in and out
// softly instead of being cut through.
constexpr Color kBoardTop = Color::hex(0x126168) * Color::grey(0.4);
constexpr Color kBoardBottom = Color::hex(0x105a60) * Color::grey(0.4);
constexpr double kFade = 26;
// The bar at the column's right that shows how much there is and where the reader is.
constexpr double kBarX = kColumnWidth / 2 + 18;
constexpr double kBarWidth = 8;

PolicyAddresses orSettings(PolicyAddresses addresses) {
  if (addresses.contact.empty()) addresses.contact = config::settings().contactAddress;
  if (addresses.web.empty()) addresses.web = config::settings().webAddress;
  return addresses;
}

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "";
}

}  // namespace

ConsentPanel::ConsentPanel(ConsentPanelOptions options)
    : ModalPanel(_K_.withAlpha(0.01)), addresses_(orSettings(std::move(options.addresses))) {
  const bool isFirst = options.form == ConsentForm::First;
  isFirst ? buildFirstBackground() : buildCurrentBackground();

  // The first form's two-line title stands over its column at the screen's top.
  Text firstTitle;
  if (isFirst) firstTitle = newText(view(), "Privacy Policy\nThe following:", {.size = 48});
  const double titleTop = -actualH / 2 + 12;
  const double firstColumnTop = titleTop + firstTitle.height() + 8;

  // The column fills the frame below the heading, so no line runs past the frame or off the screen.
  const double columnHeight = isFirst      ? actualH / 2 - 20 - firstColumnTop
                              : isPortrait ? 520
                                           : kColumnBottom - kColumnTop;
  const double columnY = isFirst      ? firstColumnTop + columnHeight / 2
                         : isPortrait ? 60
                                      : (kColumnTop + kColumnBottom) / 2;
  std::vector<Object> blocks;
  // Room above the first line and below the last, so that neither is read through the column's fading edges.
  const auto room = [&blocks](double height) { blocks.push_back(newRect(stage(), kTextWidth, height).faded(0)); };
  if (!isFirst) room(5);
  for (const std::string& block :
       isFirst ? privacyPolicyBlocksFirstForm(addresses_) : privacyPolicyBlocks(addresses_)) {
    blocks.push_back(newText(stage(), block, {.size = isFirst ? 36.0 : 24.0, .wrapWidth = kTextWidth}));
  }
  if (!isFirst) room(17);
  column_ = view().insert(mScrollView(
      {.x = 0,
       .y = columnY,
       .svW = kColumnWidth,
       .svH = columnHeight,
       .t_children = blocks,
       .gapPixel_children = 15,
       .isOrientation = Orientation::Vertical,
       .hideBackground = true,
       .isBounceEnabled = true,
       .fun_touchTarget =
           [this](const TouchEvent&) { f_print("sv touch", column_->touchTarget().extra<ScrollItem>().index); },
       .fun_reachedTopLimit = [] { f_print("sv fun_reachedTopLimit"); },
       .fun_reachedBottomLimit =
           [this] {
             agree_.show();
             checkBox_.show();
           }}));
  for (const Object& block : blocks) block.setX(block.width() / 2);
  if (!isFirst) buildColumnEdges(columnY, columnHeight);

  const double left = -kColumnWidth / 2, right = kColumnWidth / 2;
  const double top = isFirst ? titleTop + 45 : isPortrait ? -285 : kHeadingY;
  if (isFirst) {
    firstTitle.setPosition(left + firstTitle.width() / 2, titleTop + firstTitle.height() / 2);
  } else {
    buildHeading(left, top);
  }
  buildControls(right, top);
  if (isFirst) {
    tick_.setFillColor(_R_);
    tickedText_ = _Y_;
    tickedPlate_ = _DARKGREY_;
  }
}

// A wooden frame over the screen, a thin strip under the heading, and the dimming that the text stands on. The
// backdrop is all but clear and notes each touch it swallows.
void ConsentPanel::buildCurrentBackground() {
  backdrop().removeTouchListeners();
  backdrop().onTouch([](const TouchEvent& touch) {
    f_print("privacy policy backdrop", phaseName(touch.phase));
    return kConsume;
  });
  const Shape frame = newImage(view(), std::string(qoxImgPath) + "frame_wood_1.png");
  const Vec2 frameSize = isPortrait ? Vec2{actualW - 40, actualH * 0.7} : Vec2{882, 600};
  if (frame.width() > 0) frame.setScale(frameSize.x / frame.width(), frameSize.y / frame.height());
  newRect(view(), 630, 15).at(0, kStripY).tinted(_My_1_R2_);
  newRect(view(), actualW, actualH).tinted(_K_.withAlpha(0.6)).setTouchable(false);
}

// The first form stood on the brand's landscape over an opaque black that takes no touches.
void ConsentPanel::buildFirstBackground() {
  backdrop().removeTouchListeners();
  backdrop().setFillColor(_K_);
  backdrop().setTouchable(false);
  view().insert(static_cast<Group>(sia_make_landscapeBg({.imgName = "bg_sorvanta.png", .xScale = 1.8, .yScale = 1.8})));
  newRect(view(), actualW, actualH).tinted(_K_.withAlpha(0.6)).setTouchable(false);
}

// Fades over the column's top and bottom edges, and a bar whose thumb follows the reading.
void ConsentPanel::buildColumnEdges(double columnY, double columnHeight) {
  const double top = columnY - columnHeight / 2, bottom = columnY + columnHeight / 2;
  const auto fade = [this](double y, const Color& board, Direction inwards) {
    const Shape edge = newRect(view(), kColumnWidth, kFade).at(0, y);
    edge.setFill(GradientFill{board, board.withAlpha(0), inwards});
    edge.setTouchable(false);
  };
  fade(top + kFade / 2, kBoardTop, Direction::Down);
  fade(bottom - kFade / 2, kBoardBottom, Direction::Up);

  const Node* content = column_->content().node();
  const std::optional<Bounds> box = content ? content->box() : std::nullopt;
  const double contentHeight = box ? box->yMax : columnHeight;
  if (contentHeight <= columnHeight) return;
  newRoundedRect(view(), kBarWidth, columnHeight, kBarWidth / 2).at(kBarX, columnY).tinted(_W_.withAlpha(0.18));
  const double thumbHeight = std::max(40.0, columnHeight * columnHeight / contentHeight);
  const Shape thumb =
      newRoundedRect(view(), kBarWidth, thumbHeight, kBarWidth / 2).tinted(_W_.withAlpha(0.85)).at(kBarX, top);
  const double travel = columnHeight - thumbHeight, far = contentHeight - columnHeight;
  const auto follow = [this, thumb, top, thumbHeight, travel, far] {
    const double read = std::clamp(-column_->contentPosition().y / far, 0.0, 1.0);
    thumb.setY(top + thumbHeight / 2 + read * travel);
  };
  follow();
  eachFrame(follow);
}

void ConsentPanel::buildHeading(double left, double top) {
  const Group heading = newAnchoredGroup(view());
  const Text title = newText(heading, "PRIVACY POLICY", {.size = 36, .font = Font::Bold}).tinted(_B_);
  newRoundedRect(heading, title.width() + 30, title.height() + 8, 12).toBack();
  heading.setPosition(left + heading.width() / 2, top);
  // Opens only for a touch that began and ended on the plate, so a slip off it opens nothing. The plate holds the
  // finger that came down on it, to hear where it lifts.
  heading.onTouch([this, heading](const TouchEvent& touch) {
    if (touch.began()) {
      isHeadingPressed_ = true;
      heading.takeFocus(touch.id);
    } else if (touch.isOver() && isHeadingPressed_) {
      isHeadingPressed_ = false;
      heading.releaseFocus();
      if (touch.ended() && isObjPointInsideBounds(touch.position, heading)) {
        device().openUrl(addresses_.web + "/privacy");
      }
    }
    return kConsume;
  });
  const Text following = newText(view(), "The following:", {.size = 30});
  following.setPosition(left + following.width() / 2, kStripY + 28);
}

void ConsentPanel::buildControls(double right, double top) {
  agree_ = newAnchoredGroup(view()).hidden();
  agreeText_ = newText(agree_, "Agree", {.size = 44});
  agreePlate_ = newRoundedRect(agree_, agreeText_.width() + 36, 70, 26).tinted(_DARKGREY_);
  agreePlate_.toBack();
  agree_.setPosition(right - agree_.width() / 2, top);
  agree_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onAgree();
    return kConsume;
  });

  checkBox_ = newGroup(view()).hidden().at(agree_.x() - agree_.width() * 0.8, agree_.y());
  box_ = newRoundedRect(checkBox_, 56, 56, 10).tinted(_W_.withAlpha(0.02)).stroked(9, _W_);
  // A bold tick, centred inside the box's stroke.
  tick_ = newPolygon(checkBox_, {{-18, -1}, {-11, -8}, {-5, -2}, {11, -18}, {18, -11}, {-5, 13}})
              .tinted(_G_)
              .at(0, 0)
              .hidden();
  checkBox_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onTick();
    return kConsume;
  });
}

void ConsentPanel::onTick() {
  setTicked(!isTicked_);
  f_audioPlay(std::string(sePath) + "poka01.mp3");
}

void ConsentPanel::setTicked(bool isTicked) {
  isTicked_ = isTicked;
  box_.setStrokeColor(isTicked ? _Y_ : _W_);
  agreeText_.setFillColor(isTicked ? tickedText_ : _W_);
  agreePlate_.setFillColor(isTicked ? tickedPlate_ : _DARKGREY_);
  tick_.setVisible(isTicked);
}

void ConsentPanel::onAgree() {
  if (!isTicked_) {
    f_audioPlay(std::string(sePath) + "select03.mp3");
    shake(agree_);
    effect_scale_1(checkBox_);
    return;
  }
  if (hasAgreed_) return;
  hasAgreed_ = true;
  f_audioPlayWords("agree");
  shake2(agree_);
  // The hook first: it moves the app on, and a failed write only means the policy is shown again next time.
  if (fun_agree) fun_agree();
  (void)writeFile("agree", kConsentFile, Folder::Support);
}

Ref<ConsentPanel> sia_show_privacyPolicy_2(ConsentPanelOptions options) {
  return make<ConsentPanel>(stage(), std::move(options));
}

Ref<ConsentPanel> sia_show_privacyPolicy(ConsentPanelOptions options) {
  options.form = ConsentForm::First;
  return make<ConsentPanel>(stage(), std::move(options));
}

}  // namespace qox
