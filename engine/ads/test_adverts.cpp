/*
 * Draws the labelled test adverts out of plain shapes and text: a banner strip, and two covers
 * that share their backdrop, lines of text and close button. Each function builds one group and
 * returns it, and taking that group down is left to the caller. The close button only calls
 * `onClose`; it removes nothing itself.
 */
#include "engine/ads/test_adverts.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/tap_listener.hpp"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::hex(0x1f2a44);
constexpr Color kBadge = Color::hex(0xffc83d);
constexpr Color kInk = Color::grey(0.95);
constexpr Color kSoftInk = Color::grey(0.72);

constexpr double kBannerHeight = 100;

const char* yesNo(bool value) { return value ? "yes" : "no"; }

std::string audienceLine(const platform::AdAudience& audience) {
  // Reads, for example, "child-safe: yes · for families: no · consent: yes".
  return fmt::format("child-safe: {} · for families: {} · consent: {}", yesNo(audience.isChildSafe),
                     yesNo(audience.isDesignedForFamilies), yesNo(audience.hasUserConsent));
}

void addBadge(Group parent, Vec2 at) {
  newRoundedRect(parent, 150, 44, 10).at(at).tinted(kBadge);
  newText(parent, "TEST AD", {.size = 26, .font = Font::Bold}).at(at).tinted(kBackdrop);
}

// The screen under a cover of the backdrop's colour that keeps every touch from the app.
Group newCover(Group parent) {
  const Group cover = newGroup(parent);
  const Bounds screen = screenBounds();
  // Sized by the screen and not by the content area, so the letterbox margins are covered and take
  // no touches either.
  newRect(cover, screen.width(), screen.height()).at(screen.center()).tinted(kBackdrop).swallowTouches();
  return cover;
}

// Gives back the last line, the one under the others, so that the video can rewrite it as its
// countdown; the interstitial has no use for it.
Text addLines(Group cover, const TestAdvert& advert, const std::string& kindName, const std::string& extra) {
  const Vec2 center = contentArea().center();
  addBadge(cover, center + Vec2{0, -170});
  newText(cover, "Test advert: " + kindName, {.size = 48, .font = Font::Bold}).at(center + Vec2{0, -95}).tinted(kInk);
  newText(cover, "unit " + advert.unitId, {.size = 26}).at(center + Vec2{0, -30}).tinted(kSoftInk);
  newText(cover, audienceLine(advert.audience), {.size = 26}).at(center + Vec2{0, 10}).tinted(kSoftInk);
  return newText(cover, extra, {.size = 34, .font = Font::Bold}).at(center + Vec2{0, 90}).tinted(kInk);
}

void addCloseButton(Group cover, Callback onClose) {
  const Bounds content = contentArea();
  // Positions are centres: a button 160 wide, 100 in from the right, leaves 20 to the content's
  // edge, and 64 high, 60 down, leaves 28 above it.
  const Vec2 at{content.xMax - 100, content.yMin + 60};
  const Shape button = newRoundedRect(cover, 160, 64, 32).at(at).tinted(Color::grey(1, 0.16));
  newText(cover, "Close", {.size = 30, .font = Font::Bold}).at(at).tinted(kInk);
  button.onTouch(tapListener(std::move(onClose)));
}

}  // namespace

Group drawBanner(Group parent, const TestAdvert& advert, platform::BannerEdge edge) {
  const Group banner = newGroup(parent);
  const Bounds screen = screenBounds();
  const Bounds content = contentArea();
  // Half the height in from the screen's edge, so the strip lies flush with it: at the top its
  // centre is at `yMin` + 50 and it reaches down to `yMin` + 100. Height goes by the screen but
  // width by the content, so on a taller screen the strip moves out into the margin.
  const double y =
      edge == platform::BannerEdge::Top ? screen.yMin + kBannerHeight / 2 : screen.yMax - kBannerHeight / 2;
  newRect(banner, content.width(), kBannerHeight).at(content.center().x, y).tinted(kBackdrop).swallowTouches();
  addBadge(banner, {content.xMin + 100, y});
  newText(banner, "Test advert: banner", {.size = 32, .font = Font::Bold}).at(content.center().x, y - 16).tinted(kInk);
  newText(banner, "unit " + advert.unitId, {.size = 22}).at(content.center().x, y + 22).tinted(kSoftInk);
  return banner;
}

Group drawInterstitial(Group parent, const TestAdvert& advert, Callback onClose) {
  const Group cover = newCover(parent);
  addLines(cover, advert, "interstitial", "Close it to go back to the app.");
  addCloseButton(cover, std::move(onClose));
  return cover;
}

Group drawRewardedVideo(Group parent, const TestAdvert& advert, Millis length, Callback onReward, Callback onClose) {
  const Group cover = newCover(parent);
  // Whole seconds, as the countdown changes once a second; the 5s of `kVideoTime` gives 5.
  const int seconds = static_cast<int>(std::ceil(length / 1s));
  // Takes `seconds` by value, because the copy inside the timer below outlives this call.
  const auto countdown = [seconds](int passed) { return fmt::format("Reward in {} s", seconds - passed); };
  const std::string sound = fmt::format("sound at {:.0f} %", advert.videoVolume * 100);
  const Text status = addLines(cover, advert, "rewarded video", countdown(0));
  newText(cover, sound, {.size = 26}).at(contentArea().center() + Vec2{0, 150}).tinted(kSoftInk);
  // For 5 seconds the line starts at "Reward in 5 s", run 1 makes it "Reward in 4 s", and run 5,
  // the last, earns the reward. The timer is the cover's own, so it goes when the cover is
  // removed: closing early brings no reward.
  cover.repeat(1s, seconds, [status, seconds, countdown, onReward = std::move(onReward)](int run) {
    if (run < seconds) {
      status.setText(countdown(run));
      return;
    }
    status.setText("Reward earned");
    call(onReward);
  });
  // There from the start, not just once the reward is earned, so `onClose` can come without
  // `onReward` before it.
  addCloseButton(cover, std::move(onClose));
  return cover;
}

}  // namespace engine
