/*
 * Keeps two strips in step: choosing a chip in the upper one refills the lower one with cards for
 * that shape, and a tap on a card turns it to a picture or a pattern. Taps and the walk both
 * choose through fun_touchTarget_sv_shapes_word, which moves chosenChild_, the cover and the cards
 * together. Child numbers count the upper strip's entries from 1, the leading spacer being 1, so a
 * chip's index in chips_ is its child number less 2. Spellings and walk steps run under
 * host().tag, which is cancelled here only outside autoplay.
 */
#include "src/unit/u_01_05_0010_word_explorer/shape_view.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/globals/var_palette.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/share_interface_api/play_word_letter.hpp"
#include "src/unit/u_01_05_0010_word_explorer/view_panel.hpp"

namespace app::unit::word_explorer {
namespace {

constexpr double kCardSize = 384;
constexpr Millis kWalkStep = 2000ms;
constexpr Color kCardGrey = Color::grey(0.9);
constexpr std::array<std::string_view, 11> kShapeWords = {
    "circle", "triangle", "square", "rectangle", "pentagon", "hexagon", "rhombus", "oval", "heart", "star", "sector"};

const std::vector<ShapeThing>& allThings() {
  static const std::vector<ShapeThing> kThings = {
      {"circle", "ball", {"ball_.png", "ball_1.png", "ball_2.png"}},
      {"circle", "soccer", {"football_1.png"}},
      {"circle", "basketball", {"basketball_1.png"}},
      {"circle", "baseball", {"baseball_1.png"}},
      {"triangle", "onigiri", {"onigiri_1.png", "onigiri_2.png", "onigiri_3.png"}},
      {"triangle", "warning_sign", {"triangular_warning_rack_1.png"}},
      {"triangle", "triangle", {"triangle_iron_1.png"}},
      {"square", "box", {"wooden_box_1.png", "wooden_box_2.png"}},
      {"square", "gift", {"gift_9.png", "gift_10.png"}},
      {"square", "toast", {"toast_1.png"}},
      {"rectangle", "fire_truck", {"fire_truck_.png"}},
      {"rectangle", "ambulance", {"ambulance_.png"}},
      {"rectangle", "book", {"book_10.png", "book_14.png"}},
  };
  return kThings;
}

std::string pathOf(std::string_view picture) { return std::string(imagesPath) + std::string(picture); }

}  // namespace

std::span<const std::string_view> shapeWords() { return kShapeWords; }

// Returns copies in table order, so the caller can shuffle them without touching the table. A
// shape with no entry, such as "star", gives an empty list.
std::vector<ShapeThing> thingsOf(std::string_view shape) {
  std::vector<ShapeThing> things;
  std::ranges::copy_if(allThings(), std::back_inserter(things), [&](const ShapeThing& t) { return t.shape == shape; });
  return things;
}

ShapeView::ShapeView(ViewHost viewHost) : ExplorerView("SHAPES", std::move(viewHost)) {
  fun_makeViewPanel(view());
  sv_shapes_word_t_children_.push_back(spacer(view(), 150));
  for (std::size_t i = 0; i < kShapeWords.size(); ++i) {
    const Color* colour = rainbowColorsGroup[i % rainbowColorsGroup.size()];
    Group chip = newAnchoredGroup(view());
    qox::GlyphWord word = qox::sia_make_words(kShapeWords[i]);
    word.setScale(0.6, 0.6);
    if (word.contentBounds().height() > 90) qox::f_objScaleToHeightSize(word, 90);
    const Bounds box = word.contentBounds();
    const double w = 1.2 * box.width();
    newRoundedRect(chip, w, 100, 15).tinted(colour->withAlpha(0.6));
    chip.insert(word);
    // Added last so that it lies over the word and dims the whole chip; it is hidden on the chosen
    // chip, at first the circle.
    Shape cover = newRoundedRect(chip, w, 100, 15).tinted({0, 0, 0, 0.6});
    cover.setVisible(i != 0);
    chips_.push_back({chip, word, std::string(kShapeWords[i]), colour, cover});
    sv_shapes_word_t_children_.push_back(chip);
  }
  sv_shapes_word_t_children_.push_back(spacer(view(), 150));
  sv_shapes_word_ = qox::mScrollView({.x = 0,
                                      .y = -220,
                                      .svW = 960,
                                      .svH = 120,
                                      .t_children = sv_shapes_word_t_children_,
                                      .gapPixel_children = 30,
                                      .isOrientation = qox::Orientation::Horizontal,
                                      .backgroundColor = {0, 0, 0, 0},
                                      .isBounceEnabled = true,
                                      .fun_touchTarget = [this](const TouchEvent&) { chipTapped(); }});
  view().insert(sv_shapes_word_);
  sv_shapes_ = qox::mScrollView({.x = 0,
                                 .y = 60,
                                 .svW = 960,
                                 .svH = 440,
                                 .t_children = std::vector<Object>{},
                                 .gapPixel_children = 15,
                                 .isOrientation = qox::Orientation::Horizontal,
                                 .backgroundColor = {0, 0, 0, 0},
                                 .isBounceEnabled = true,
                                 .fun_touchTarget = [this](const TouchEvent&) {
                                   // A card tapped during autoplay still turns, but leaves the
                                   // walk's timer running.
                                   if (!host().isAutoPlay()) {
                                     chips_[chosenChild_ - 2].g_word.tinted(_W_);
                                     timer::cancel(host().tag);
                                   }
                                   const auto card =
                                       std::ranges::find(cards_, sv_shapes_->touchTarget(), &ShapeCard::card);
                                   if (card != cards_.end()) turnCard(*card, true);
                                 }});
  view().insert(sv_shapes_);
  refillCards(chips_.front());
  traceButton(view(), -90, [this] {
    if (host().isAutoPlay()) return host().refuseDuringAutoplay();
    chips_[chosenChild_ - 2].g_word.tinted(_W_);
    timer::cancel(host().tag);
    host().trace(chips_[chosenChild_ - 2].word);
  });
}

// With eleven chips, children 2 to 12 are chips; the spacers at 1 and 13, and the 14 that
// chipTapped gets when nothing matches, give null.
const ShapeView::Chip* ShapeView::chipAt(std::size_t child) const {
  return child >= 2 && child <= chips_.size() + 1 ? &chips_[child - 2] : nullptr;
}

void ShapeView::chipTapped() {
  const auto found = std::ranges::find(sv_shapes_word_t_children_, sv_shapes_word_->touchTarget());
  const auto child = static_cast<std::size_t>(found - sv_shapes_word_t_children_.begin()) + 1;
  const Chip* chip = chipAt(child);
  if (!chip) return;
  // The first tap on a chip chooses it; a tap on the chip already chosen spells its word, though
  // not during autoplay.
  if (child != chosenChild_) return fun_touchTarget_sv_shapes_word(child);
  if (host().isAutoPlay()) return;
  qox::sia_playWordLetter({.target = chip->g_word, .tag = host().tag, .onComplete = [this, child] {
                             qox::click_effect_scale_1(chips_[child - 2].g_word, {.time = 150ms, .tag = host().tag});
                           }});
}

// The child must belong to a chip, as chips_ is indexed unchecked; both callers go through chipAt
// first.
void ShapeView::fun_touchTarget_sv_shapes_word(std::size_t child) {
  if (!host().isAutoPlay()) {
    // Must come before chosenChild_ changes: it resets the word of the chip being left, whose
    // spelling the cancel may cut short.
    chips_[chosenChild_ - 2].g_word.tinted(_W_);
    timer::cancel(host().tag);
  }
  chosenChild_ = child;
  // Unlike chosenChild_, this stays empty until the first choice, which lets the walk begin with
  // the first chip.
  current_sv_shapes_word_touchTargetIndex_ = child;
  const Chip& chip = chips_[child - 2];
  qox::f_audioPlayWords(chip.word, qox::kVoice, 2);
  for (const Chip& other : chips_) other.fg.setVisible(true);
  chip.fg.setVisible(false);
  refillCards(chip);
}

void ShapeView::refillCards(const Chip& chip) {
  sv_shapes_->fun_removeSvData();
  cards_.clear();
  sv_shapes_t_children_.clear();
  std::vector<ShapeThing> things = thingsOf(chip.word);
  // A shuffle from the back: with three things, the one at index 2 swaps with one of 0 to 2, then
  // the one at index 1 with 0 or 1.
  for (std::size_t i = things.size(); i > 1; --i) {
    std::swap(things[i - 1], things[static_cast<std::size_t>(randomInt(0, static_cast<int>(i) - 1))]);
  }
  // A shape without things still gets one card, with no picture, which turnCard fills with a
  // pattern.
  if (things.empty()) things.push_back({chip.word, {}, {}});
  sv_shapes_t_children_.push_back(spacer(view(), 273));
  for (const ShapeThing& thing : things) {
    Group card = newAnchoredGroup(view());
    newRect(card, kCardSize, kCardSize).setVisible(false);
    qox::NamedShape shape = qox::sia_make_shpaes({.shapeName = chip.word, .pixelSize = kCardSize});
    card.insert(shape);
    shape.shape.tinted(kCardGrey);
    shape.shape.stroked(chip.word == "heart" ? 18 : 3, *chip._color_bg);
    Shape picture;
    if (!thing.pictures.empty()) {
      picture = newImage(
          card,
          pathOf(thing.pictures[static_cast<std::size_t>(randomInt(0, static_cast<int>(thing.pictures.size()) - 1))]));
      qox::f_objScaleToPixelSize(picture, kCardSize);
      picture.setVisible(false);
    }
    cards_.push_back({card, shape, picture, std::string(thing.thing), chip._color_bg});
    sv_shapes_t_children_.push_back(card);
    sv_shapes_t_children_.push_back(spacer(view(), 60));
  }
  sv_shapes_t_children_.push_back(spacer(view(), 320));
  sv_shapes_->fun_insertSvData(sv_shapes_t_children_);
}

// A card does not turn back: another tap repeats the word and the effect, and a card without a
// picture draws its pattern anew.
void ShapeView::turnCard(const ShapeCard& card, bool speak) {
  if (card.picture) {
    card.shape.setVisible(false);
    card.picture.setVisible(true);
    if (speak) qox::f_audioPlayWords(card.shapeImgWord, qox::kVoice, 2);
  } else {
    // A patterned shape is outlined by the bare one just behind it, a little larger: a pattern's own outline would
    // follow its picture's box.
    if (card.shape.shape.strokeWidth() > 0) {
      const double width = card.shape.shape.strokeWidth();
      qox::NamedShape behind = qox::sia_make_shpaes({.shapeName = card.shape.shapeName, .pixelSize = kCardSize});
      // Index 0 holds the invisible square, so 1 is just below the shape.
      card.card.insertAt(1, behind);
      // The copy grows by the stroke on both sides: a stroke of 18 gives 420 / 384, a stroke of 3
      // gives 390 / 384.
      behind.setScale((kCardSize + 2 * width) / kCardSize);
      behind.shape.tinted(*card.outline);
      // A zero width also marks the outline as made, so turning the card again adds no second copy
      // behind it.
      card.shape.shape.setStrokeWidth(0);
    }
    card.shape.shape.setFill(ImageFill{fmt::format("{}diamond_{}.png", imagesPath, randomInt(71, 79))});
    if (speak) qox::f_audioPlayWords(card.shape.shapeName, qox::kVoice, 2);
  }
  qox::click_effect_1(card.card, {.tag = host().tag, .iterations = 1});
}

void ShapeView::startWalk() { walkStep(); }

void ShapeView::walkStep() {
  // During autoplay fun_touchTarget_sv_shapes_word leaves the old word's tint alone, so the walk
  // resets it here.
  chips_[chosenChild_ - 2].g_word.tinted(_W_);
  // Nothing chosen yet gives 1 + 1 = 2, the first chip; after the last, 12 + 1 = 13 has no chip
  // and becomes 2.
  std::size_t child = current_sv_shapes_word_touchTargetIndex_.value_or(1) + 1;
  if (!chipAt(child)) child = 2;
  fun_touchTarget_sv_shapes_word(child);
  sv_shapes_word_->scrollToPosition({480 - chips_[child - 2].chip.x(), 0}, 600ms);
  // These are the new shape's cards, refilled by the call above. They turn silently because the
  // shape's own word has just been started.
  for (const ShapeCard& card : cards_) turnCard(card, false);
  after(
      kWalkStep, [this] { walkStep(); }, host().tag);
}

}  // namespace app::unit::word_explorer
