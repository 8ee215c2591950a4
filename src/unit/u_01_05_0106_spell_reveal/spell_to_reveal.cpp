/*
 * Shows a word's picture behind a disc of blocks and lets the player spell the word to uncover it;
 * the rules and the block order come from game_. fun_makeQuestion() draws the word, then builds
 * picture, blocks, word box and choices from it. onChoiceTouched() handles one choice at a time
 * under a hold: a wrong one drops blocks and goes, a right one flies to the word box and brings
 * new choices or wordFinished(). That pays the reward and shows the arrow that starts the next
 * question.
 */
#include "src/unit/u_01_05_0106_spell_reveal/spell_to_reveal.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/audio_words.hpp"
#include "qox/globals/fun/print.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun_simple_tool/border_frame.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/attention.hpp"
#include "qox/interfaces/effects/screen_moves.hpp"
#include "qox/interfaces/effects/touch_bursts.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/fireworks.hpp"
#include "qox/interfaces/share_interface_api/glyph_letter.hpp"
#include "qox/interfaces/share_interface_api/landscape_bg.hpp"
#include "qox/interfaces/toast.hpp"
#include "qox/storage/local_num_data.hpp"
#include "qox/storage/word_record.hpp"
#include "src/asset_paths.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/unit/chance.hpp"
#include "src/unit/word_picture.hpp"

namespace app {

using unit::spell_reveal::SpellReveal;

namespace {

constexpr int kExtraCopies = 2;  // A word or a letter sounds three times at once, louder.
constexpr Millis kChoiceFlight = 900ms;
constexpr Millis kRewardDelay = 1200ms;
constexpr double kBlockSpacing = 60;
constexpr Color kNightShade = Color::hex(0x1c2747);
// Shared by the city, the ring, the picture and the blocks, which must stay concentric.
double portholeY() { return centerY - 60; }

struct Planet {
  const char* name;
  const char* picture;
};

// The sun first; the one after the last is the sun again.
const std::array<Planet, 11> kPlanets = {{{"sun", ""},
                                          {"mercury", "Mercury_.png"},
                                          {"venus", "Venus_.png"},
                                          {"earth", "Earth_.png"},
                                          {"moon", "Moon_.png"},
                                          {"mars", "Mars_.png"},
                                          {"jupiter", "Jupiter_.png"},
                                          {"saturn", "Saturn_.png"},
                                          {"uranus", "Uranus_.png"},
                                          {"neptune", "Neptune_.png"},
                                          {"pluto", "Pluto_.png"}}};

// Where the choices stand, the two outer ones only on very wide screens.
const std::array<Vec2, 6> kChoiceCentres = {{{150, 150}, {810, 150}, {90, 310}, {870, 310}, {-90, 210}, {1049, 210}}};

// Where the lesson is written, told on the console whatever the debug switch: its source, that file's name and the
// scene's name.
void announceSource() {
  std::string_view source = __FILE__;
  // Cuts at the last "src/", so a build path in front of it is dropped; a path without it is
  // printed whole.
  if (const std::size_t at = source.rfind("src/"); at != std::string_view::npos) source.remove_prefix(at);
  print("info.source\t{}", source);
  print("screenFileName\t{}", f_matchFileName(source).value_or(""));
  print("sceneName\t{}", SpellToReveal::kName);
}

// Where the back button would cover the top-left letter (a narrow screen), the side rows move down below it, both
// sides alike, keeping a gap between the rows.
std::array<Vec2, 6> choiceCentres(const Bounds& backButton) {
  constexpr double kHalfWidth = 60, kHalfHeight = 75, kGap = 12;
  std::array<Vec2, 6> places = kChoiceCentres;
  // The first letter's left edge is at 150 - 60 = 90, so a button ending at 78 or less leaves the
  // table as it is.
  if (backButton.xMax + kGap <= places[0].x - kHalfWidth) return places;
  // With a button bottom at 100, the upper row moves to 100 + 12 + 75 = 187 and the lower to 187 +
  // 150 + 12 = 349. With the bottom at 60 the upper row stays at 150 and the lower moves just to
  // 312. The two outer places are not moved.
  const double top = std::max(places[0].y, backButton.yMax + kGap + kHalfHeight);
  const double lower = std::max(places[2].y, top + 2 * kHalfHeight + kGap);
  places[0].y = places[1].y = top;
  places[2].y = places[3].y = lower;
  return places;
}

// The saucer hovers in the top-left corner of a wide screen's margin. The back button stands in that corner too, and
// would hide it: there the saucer flies lower, below the button and, when six choices are shown, below the one that
// shares the margin, whole on screen and clear of both with the whole of its sway.
Vec2 ufoPlace(Vec2 size, const Bounds& backButton, int choiceCount) {
  constexpr Vec2 kCorner{-81, 39};
  constexpr double kSway = 14, kGap = 12, kChoiceHalfHeight = 75 + 15;  // A choice's backing reaches past its letter.
  // Lowered from 39 if needed, so that the top of the picture stays 12 below the screen's edge.
  Vec2 at{kCorner.x, std::max(kCorner.y, screenTop + kGap + size.y / 2)};
  // Tests whether the saucer, grown by the gap and its sway, overlaps a box. The sway is 14 to the
  // left but 7 to the right, matching the two legs it flies. `at` is captured by reference, so a
  // second call sees the position already moved.
  const auto meets = [&](double top, double bottom, double left, double right) {
    return at.y - size.y / 2 < bottom + kGap && at.y + size.y / 2 > top - kGap &&
           at.x - size.x / 2 - kSway < right + kGap && at.x + size.x / 2 + kSway / 2 > left - kGap;
  };
  if (meets(backButton.yMin, backButton.yMax, backButton.xMin, backButton.xMax)) {
    at.y = backButton.yMax + kGap + size.y / 2;
  }
  const Vec2 margin = kChoiceCentres[4];
  // Tested after the button, because moving below the button may bring the saucer down onto this
  // choice. The choice spans 120 to 300 with its backing, so the saucer's top then goes to 312.
  if (choiceCount > 4 &&
      meets(margin.y - kChoiceHalfHeight, margin.y + kChoiceHalfHeight, margin.x - 60, margin.x + 60)) {
    at.y = margin.y + kChoiceHalfHeight + kGap + size.y / 2;
  }
  return at;
}

// Moves through the legs one after another, over and over, until the object goes or the tag is cancelled.
void loopMoves(Object object, std::vector<TweenOptions> legs, std::size_t leg = 0) {
  // Needs at least one leg. The leg is copied so that its onComplete can be set here, replacing
  // one given by the caller. The callback carries its own copy of the legs and starts the next:
  // with two legs the index runs 0, 1, 0, 1.
  TweenOptions options = legs[leg];
  options.onComplete = [object, legs, leg] { loopMoves(object, legs, (leg + 1) % legs.size()); };
  tween::to(object, std::move(options));
}

}  // namespace

SpellToReveal::SpellToReveal(const SceneParams& params)
    : SceneFrame(
          TapLessonFrame{
              .readsParams = false, .alertTitle = "Title", .cancelsOwnTweens = true, .cancelsOwnTimers = true},
          params) {
  announceSource();
  const words::EnglishWordList& catalogue = words::englishWordList();
  if (auto lists = unit::LetterWords::from(catalogue.fun_getList_englishWord_1to26())) {
    // The number of choices is fixed here from the screen's width, and the saucer's place is
    // worked out from the same function, so the two agree.
    game_.emplace(std::move(*lists), SpellReveal::choiceCountFor(actualW));
  }
  // Filled before the first question, which looks up its picture here.
  pictures_ = catalogue.fun_getList_englishWordImageName_1to26();
  fun_buildContent();
}

void SpellToReveal::fun_buildContent() {
  newRect(slot(7), 1.5 * actualW, 1.5 * actualH).at(centerX, centerY).tinted(_W_);
  // Below the city, where a tall screen shows more, the night goes on in the colour of the city's lowest row.
  const double cityBottom = portholeY() + 180 * 2.1;
  // A strip 200 high centred 98 below the city's bottom edge starts 2 units above it, so no seam
  // shows between them.
  newRect(slot(9), 1.5 * actualW, 200).at(centerX, cityBottom + 100 - 2).tinted(kNightShade);
  slot(9)
      .insert(sia_make_landscapeBg(
          {.imgName = "bg_city_str_circle.png", .imagesPath = std::string(imagesPath), .xScale = 2.1, .yScale = 2.1}))
      .at(centerX, portholeY());
  // The fill is fully transparent; the circle is there for its yellow ring round the window.
  newCircle(slot(9), 256).at(centerX, portholeY()).tinted({0, 0, 0, 0}).stroked(12, _Y_.withAlpha(0.6));
  fun_makeSpaceDecor();
  // Without word lists the scene keeps its decor but asks nothing. The timer is kept for
  // onLeaving().
  if (game_) make_q_ = after(600ms, [this] { fun_makeQuestion(); });
}

void SpellToReveal::fun_makeSpaceDecor() {
  const Tag tag = ownTag();
  planets_ = newGroup(slot(10)).at(1136, 60);
  static const std::array<const char*, 4> suns = {"sun_.png", "sun_3.png", "sun_5.png", "sun_11.png"};
  const std::string sun = suns[static_cast<std::size_t>(randomInt(0, static_cast<int>(suns.size()) - 1))];
  for (std::size_t i = 0; i < kPlanets.size(); ++i) {
    // Images are added in table order, so a child's index is its planet's index. The sun's file is
    // the one drawn at random above, not the table's.
    const Shape planet = newImage(planets_, share(i == 0 ? sun : kPlanets[i].picture));
    f_objScaleToPixelSize(planet, 384);
    planet.setVisible(i == 0);
    planet.onTouch([this, i](const TouchEvent& touch) {
      if (!touch.began()) return kConsume;
      f_audioPlayWords(kPlanets[i].name, kVoice, kExtraCopies);
      // A new touch restarts the 3 seconds, so quick repeated touches say the name again but move
      // on by one planet, not several.
      changePlanetImg_.cancel();
      changePlanetImg_ = after(3000ms, [this] {
        planets_.child(planet_).hide();
        // From index 10, the last planet, this goes back to 0.
        planet_ = (planet_ + 1) % static_cast<int>(kPlanets.size());
        planets_.child(planet_).show();
      });
      return kConsume;
    });
  }
  tween::to(planets_, {.time = 36000ms, .rotation = 360, .iterations = kForever, .tag = tag});

  const Shape balloon =
      newImage(slot(10), share("hot_air_balloon_" + std::to_string(randomInt(1, 11)) + ".png")).at(1005, 580);
  balloon.setScale(1.5);
  balloon.onTouch([](const TouchEvent& touch) {
    if (touch.began()) f_audioPlayWords("balloon", kVoice, kExtraCopies);
    return kConsume;
  });
  // Drifts between y = 460 and y = 610, rising in 3 seconds and sinking in 9.
  loopMoves(balloon, {{.time = 3000ms, .y = 580 - 120, .tag = tag}, {.time = 9000ms, .y = 580 + 30, .tag = tag}});
  // The balloon and the saucer fly in a wide screen's margins; where a margin is too narrow to show one whole, it
  // stays away rather than peek in cut by the screen's edge.
  balloon.setVisible(1005 + balloon.scaledSize().x / 2 <= screenRight);

  static const std::vector<std::string> ufos = {"ufo_1.png", "ufo_green.png", "ufo_pink.png"};
  const Shape ufo = newImage(slot(10), share(unit::pick(ufos, randomSource())));
  f_objScaleToPixelSize(ufo, 192);
  // Asked for after scaling, since the place depends on the size shown.
  const Vec2 ufoAt = ufoPlace(ufo.scaledSize(), backButton().contentBounds(), SpellReveal::choiceCountFor(actualW));
  ufo.at(ufoAt);
  ufo.onTouch([](const TouchEvent& touch) {
    if (touch.began()) f_audioPlayWords("ufo", kVoice, kExtraCopies);
    return kConsume;
  });
  loopMoves(ufo, {{.time = 1000ms, .x = ufoAt.x + 7, .tag = tag}, {.time = 1000ms, .x = ufoAt.x - 14, .tag = tag}});
  // Tested at the far left of its sway, so that it does not slip past the edge in flight.
  ufo.setVisible(ufoAt.x - 14 - ufo.scaledSize().x / 2 >= screenLeft);
}

// newWord() must run before the parts are built: the blocks read its order, the word box its
// letters and the choices its first target.
void SpellToReveal::fun_makeQuestion() {
  busy().hold(BusyFlag::Reason::Dealing);
  // Keeps the picture and the word box silent until the word is spelled, so that a touch does not
  // give it away.
  wordSpeaks_ = false;
  img_question_.remove();
  img_next_.remove();
  const std::string word = game_->newWord(randomSource());
  fun_makeWordPicture(word);

  // Made hidden and turned by -90 degrees; wordFinished() shows it and swings it to 0.
  img_next_ = newImage(slot(18), share("next_1.png")).anchored(0.5, 1).hidden();
  img_next_.setScale(1, -1);
  img_next_.at(screenRight - 120, screenTop - 15).rotated(-90);
  img_next_.onTouch([this](const TouchEvent& touch) {
    if (touch.began()) onNextTouched();
    return kConsume;
  });

  fun_layBlocks();
  fun_makeWordBox(word);
  fun_makeLetterChoices();
}

void SpellToReveal::fun_makeWordPicture(const std::string& word) {
  img_question_ = unit::newWordPicture(slot(8), unit::choosePicture(pictures_, unit::keyForm(word), randomSource()));
  f_objScaleToPixelSize(img_question_, 512);
  // Hidden until the blocks have landed, or it would be seen before they cover it.
  img_question_.at(centerX, portholeY()).hide();
  img_question_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && wordSpeaks_) f_audioPlayWords(unit::keyForm(game_->word()), kVoice, kExtraCopies);
    return kConsume;
  });
}

void SpellToReveal::fun_layBlocks() {
  static const std::array<std::string, 2> flights = {se("anime_flying_m_1.mp3"), se("anime_flying_m_2.mp3")};
  f_audioPlayRandom(flights);
  // Clears what is left of the last board; blocks_ is then refilled in discCells() order, so a
  // block index from the game picks the view of that cell.
  for (const Shape& block : blocks_) block.remove();
  blocks_.clear();
  for (const unit::spell_reveal::BlockCell& cell : unit::spell_reveal::discCells()) {
    const Shape block = newImage(slot(8), share("block_" + std::to_string(randomInt(1, 17)) + ".png"));
    // A size of 90 for cells 60 apart, so that neighbouring blocks leave no gap.
    f_objScaleToPixelSize(block, 1.5 * kBlockSpacing);
    // Round the porthole's middle, where the hidden picture is, so that the disc of blocks covers the whole window.
    block.at(centerX + (cell.column - 5.5) * kBlockSpacing, portholeY() + (cell.row - 5.5) * kBlockSpacing);
    blocks_.push_back(block);
  }
  const std::vector<int>& order = game_->blocks();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool last = i + 1 == order.size();
    easyGoInScreen(blocks_[static_cast<std::size_t>(order[i])],
                   {.delay = Millis(15 * static_cast<int>(i + 1)),
                    .time = 900ms,
                    .plusMinusAngle = static_cast<double>(randomInt(1, 360)),
                    .tag = ownTag()});
    if (last) {
      // One timer, for the last block, set to the moment it lands: with 76 blocks that is 1140 +
      // 900 = 2040 ms. The first batch falls at once, so part of the picture shows before any
      // choice is made.
      after(
          Millis(15 * static_cast<int>(i + 1)) + 900ms,
          [this] {
            img_question_.show();
            busy().release(BusyFlag::Reason::Dealing);
            fun_dropBlocks(game_->fall());
          },
          ownTag());
    }
  }
}

void SpellToReveal::fun_makeWordBox(const std::string& word) {
  // Starts hidden with its letters hidden too. The box appears when the first right letter takes
  // off, and the letters one by one as they arrive.
  g_word_box_.remove();
  g_word_box_ = newGroup(slot(10)).at(centerX, centerY + 171).hidden();
  word_ = sia_make_words(word, 1, 1, 6);
  for (const GlyphLetter& letter : word_.t_g_letter) letter.hide();
  const double w = word_.width(), h = word_.height();
  newRoundedRect(g_word_box_, w + 45, h + 45, 60).tinted(_K_.withAlpha(0.3));
  g_word_box_.insert(word_).at(0, 0);
  g_word_box_.insert(
      fst_border(w, h,
                 {.borderSize = 45,
                  .color = _W_.withAlpha(0),
                  .t_totemImagePathName = {share("star_72.png"), share("love_24.png"), share("star_68.png"),
                                           share("love_128_26.png"), share("star_35.png"), share("love_25.png"),
                                           share("ribbon_love_6.png")}}));
  // Divides by the diagonal, not the width: a word of 960 by 280 has a diagonal of 1000, so it is
  // scaled by 0.72 and ends about 691 wide.
  if (w >= 720) g_word_box_.setScale(720 / std::hypot(w, h));  // A long word shrinks with its box.
  g_word_box_.onTouch([this](const TouchEvent& touch) {
    if (touch.began() && wordSpeaks_) f_audioPlayWords(unit::keyForm(game_->word()), kVoice, kExtraCopies);
    return kConsume;
  });
}

void SpellToReveal::fun_makeLetterChoices() {
  const std::vector<unit::spell_reveal::Choice> choices = game_->makeChoices(randomSource());
  const std::array<Vec2, 6> places = choiceCentres(backButton().contentBounds());
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const unit::spell_reveal::Choice& choice = choices[i];
    // Number 3 gives 67, 'C', or 99, 'c'. A space has to be handled apart, as its number is
    // already a character code.
    const char character =
        choice.index == SpellReveal::kSpace ? ' ' : static_cast<char>((choice.upper ? 64 : 96) + choice.index);
    const auto glyph = sia_make_letter(std::string(1, character), 1);
    if (!glyph) continue;
    const Group view = newGroup(slot(10)).at(places[i]);
    const double w = glyph->width(), h = glyph->height();
    const Shape backing = newRoundedRect(view, w + 30, h + 30, 30).tinted(_K_.withAlpha(0.3));
    view.insert(static_cast<Group>(*glyph)).at(0, 0);
    // A letter stands on its baseline and a tail hangs below it: centre the ink on the backing instead.
    const Bounds ink = glyph->contentBounds(), around = backing.contentBounds();
    // Measured before the fly-in starts to move the group. With the backing from -50 to 50 and the
    // ink from -40 to 20, the letter moves down by 10.
    glyph->setY(0.5 * (around.yMin + around.yMax) - 0.5 * (ink.yMin + ink.yMax));
    easyGoInScreen(view, {.delay = Millis(15 * static_cast<int>(i + 1)),
                          .time = 600ms,
                          .plusMinusAngle = static_cast<double>(randomInt(1, 360)),
                          .tag = ownTag()});
    // Only the letter pulses, not its backing, so the scaling does not meddle with the group's own
    // flight or shake. The timer belongs to the group and starts the pulse as the fly-in ends.
    const Group pulsing = *glyph;
    view.after(Millis(15 * static_cast<int>(i + 1)) + 600ms, [pulsing, tag = ownTag()] {
      loopMoves(pulsing, {{.time = 900ms, .scale = 1.1, .tag = tag}, {.time = 900ms, .scale = 1, .tag = tag}});
    });
    view.onTouch(
        [this, view, index = choice.index](const TouchEvent& touch) { return onChoiceTouched(view, index, touch); });
    // Listed so that a right choice can clear the others, itself included.
    t_g_btn_letter_.push_back(view);
  }
}

// Blocks leave 30 ms apart, the last of 33 starting at 990 ms. Their entries stay in blocks_ after
// removal, because taking them out would shift the indexes the game still uses.
void SpellToReveal::fun_dropBlocks(const std::vector<int>& fallen) {
  for (std::size_t i = 0; i < fallen.size(); ++i) {
    const Shape block = blocks_[static_cast<std::size_t>(fallen[i])];
    easyGoOutScreen(
        block, {.delay = Millis(30 * static_cast<int>(i + 1)), .time = 600ms, .tag = ownTag(), .onComplete = [block] {
                  block.remove();
                }});
  }
}

bool SpellToReveal::onChoiceTouched(Group choice, int index, const TouchEvent& touch) {
  if (busy().refuses(touch, BusyFlag::Reason::Dealing)) return kConsume;
  if (!touch.began()) return kConsume;
  // Comes after the busy check because it already moves the game on or takes blocks away; a
  // refused touch must not count.
  const auto pick = game_->choose(index);
  if (!pick) return kConsume;
  // Released when the shaken letter is removed, or when the right one has landed in the word box.
  busy().hold();  // Until this choice is resolved.
  const bool right = pick->verdict == unit::Verdict::Right;
  f_audioPlayLetter(index, kVoice, kExtraCopies);
  touch_effect_2(view(), {.x = touch.position.x,
                          .y = touch.position.y,
                          .amount = 3,
                          .length = 150,
                          .lengthRange = 90,
                          .t_imgPathName = {"love_128_26.png", "star_72.png", "star_51.png"},
                          .t_color = {},
                          .severalLayers = right ? 3 : 1});
  f_audioPlay(se(right ? "flashing.mp3" : "stamp.mp3"));

  if (!right) {
    fun_dropBlocks(pick->fallen);
    // The wrong letter goes after its shake and the rest stay, so the player picks again from
    // fewer choices for the same place.
    shake(choice, [this, choice] {
      busy().release();
      std::erase(t_g_btn_letter_, choice);
      choice.remove();
    });
    return kConsume;
  }
  const bool finished = pick->finished;
  shake2(choice, [this, choice, finished] {
    static const std::array<std::string, 3> lasers = {se("laser1.mp3"), se("laser2.mp3"), se("laser4.mp3")};
    f_audioPlayRandom(lasers);
    g_word_box_.show();
    // The letter and the word box both stand in slot 10, so the box's position can serve as the
    // target unchanged.
    tween::to(choice, {.time = kChoiceFlight,
                       .position = g_word_box_.position(),
                       .transition = easing::outBack,
                       .tag = ownTag(),
                       .onComplete = [this, finished] {
                         // choose() has already counted this letter and the hold lets no other in,
                         // so its glyph is at placed - 1. The range check covers a word whose
                         // glyphs are fewer than its characters.
                         const int placed = game_->lettersPlaced();
                         if (placed >= 1 && placed <= static_cast<int>(word_.t_g_letter.size())) {
                           word_.t_g_letter[static_cast<std::size_t>(placed - 1)].show();
                         }
                         for (const Group& other : t_g_btn_letter_) other.remove();
                         t_g_btn_letter_.clear();
                         // Released before the next step, so that new choices can be touched as
                         // soon as they exist.
                         busy().release();
                         if (finished) {
                           wordFinished();
                         } else {
                           fun_makeLetterChoices();
                         }
                       }});
  });
  return kConsume;
}

void SpellToReveal::wordFinished() {
  // Copied, because the reward runs 1200 ms later and must record the word that was spelled.
  const std::string word = game_->word();
  f_audioPlayWords(unit::keyForm(word), kVoice, kExtraCopies);
  after(
      kRewardDelay,
      [this, word] {
        fst_setEnglishWordRecord(kWordRecordFile, word, RecordKind::Sound);
        f_audioPlay(se("coin05.mp3"));
        effect_anim_addGold(view(), {.severalTimes = 1, .x = centerX, .y = screenBottom});
        fst_addLocalNumData(kGoldInTheGame, 1, 0, kGoldMax);
        f_audioPlay(se("crrect_answer3.mp3"));
        // Gives just the blocks that have not fallen. A three-letter word spelled without a
        // mistake still has 76 - 33 = 43.
        for (const int cell : game_->clearBlocks()) {
          const Shape block = blocks_[static_cast<std::size_t>(cell)];
          easyGoOutScreen(block, {.time = 600ms, .tag = ownTag(), .onComplete = [block] { block.remove(); }});
        }
        img_next_.show();
        tween::to(img_next_, {.time = 600ms, .rotation = 0, .transition = easing::outBack, .tag = ownTag()});
        // From now until the next question, touching the picture or the box says the word.
        wordSpeaks_ = true;
      },
      ownTag());
}

void SpellToReveal::onNextTouched() {
  // One burst at each of three points across the screen, each with its own colour: red and blue
  // from 0.6 to 1, green from 0 to 0.6.
  for (const double x : {0.0, 480.0, 960.0}) {
    effectsFeedback_fireworks_2(view(), {.look = {.maxParticles = 12000,
                                                  .startParticleSize = 45,
                                                  .finishColorRed = randomInt(6, 10) / 10.0,
                                                  .finishColorGreen = randomInt(0, 6) / 10.0,
                                                  .finishColorBlue = randomInt(6, 10) / 10.0},
                                         .isLiftOff = true,
                                         .fireworksQuantitiy = 2,
                                         .fireworksIntervalTime = 100ms,
                                         .fireworksRangeIndex = 24,
                                         .startX = x,
                                         .endX = x,
                                         .endY = 100});
  }
  // Does not wait for the fireworks. It removes the arrow at once, so the same arrow cannot be
  // used to skip a second word.
  fun_makeQuestion();
}

// These two timers were started without ownTag(), unlike the landing and reward timers, so they
// are cancelled by their handles.
void SpellToReveal::onLeaving() {
  make_q_.cancel();
  changePlanetImg_.cancel();
}

}  // namespace app
