#include <memory>

#include "engine/time/ambience.hpp"
#include "qox/globals/fun/audio_play.hpp"
#include "qox/globals/fun/audio_random.hpp"
#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/fun/vectors.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/effects/click.hpp"
#include "qox/interfaces/effects/fly_in.hpp"
#include "qox/interfaces/effects_animation/add_gold.hpp"
#include "qox/interfaces/effects_feedback/pass_celebration.hpp"
#include "qox/interfaces/effects_particles/particle_presets.hpp"
#include "qox/storage/local_num_data.hpp"
#include "src/asset_paths.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/connect_pairs.hpp"

// What follows a connected pair: its picture running along the path, the gold, the end of a cleared board, and the
// hearts that mark a pair when the child has found none for a while.
namespace app {
namespace {

constexpr double kStep = 18;  // Units a frame, whatever the frame rate.
constexpr Millis kNoteGap = 100ms;

// One point a frame: every 18 units of each straight step, the step's own end opening the next.
std::vector<Vec2> denseRun(const std::vector<Vec2>& points) {
  std::vector<Vec2> dense;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::vector<Vec2> run = f_everyPointBetweenTwoPoints(points[i], points[i + 1], kStep);
    dense.insert(dense.end(), run.begin(), run.end());
  }
  return dense;
}

}  // namespace

// The pair's cells are empty already, so later searches may run through them while the picture is still on its way.
// Everything the run makes lies in the scene's top layer, so leaving ends it and pays nothing more.
void ConnectPairs::fun_pairCorrectConnect(const unit::connect_pairs::Touch& pair) {
  std::vector<Vec2> points;
  for (const Cell cell : pair.path) points.push_back(cellPoint(cell));
  const CardView& first = card(pair.first);
  first.view.hide();

  struct Run {
    std::vector<Vec2> points;
    std::size_t next = 0;
    int note = 0;
    Millis lastNote{0};
    Shape picture;
    Emitter trail;
    Timer listener;
  };
  auto run = std::make_shared<Run>(Run{.points = denseRun(points)});
  run->picture = newImage(layer(8), first.picturePath);
  f_objScaleToPixelSize(run->picture, 180);
  if (first.tint) run->picture.setFillColor(*first.tint);
  run->picture.setPosition(run->points.front());
  run->trail = effect_particle_follow_launch_1(
      {.overrides = {.maxParticles = 300, .rotationEnd = 720, .rotationEndVariance = 360}});
  if (run->trail) {
    layer(8).insert(run->trail);
    run->trail.start();
  }

  std::erase_if(connectRuns_, [](Object object) { return !object; });
  connectRuns_.push_back(run->picture);
  connectRuns_.push_back(run->trail);

  const Group second = card(pair.second).view;
  const char mark = pair.mark;
  run->listener = run->picture.eachFrame(
      [this, run, second, mark] {
        static constexpr const char* kScale[] = {"C", "D", "E", "F", "G", "A", "B", "C2"};
        if (now() - run->lastNote > kNoteGap) {
          f_audioPlayDoReMi_30(kScale[run->note]);
          run->note = (run->note + 1) % 8;
          run->lastNote = now();
        }
        const Vec2 at = run->points[run->next];
        for (const Object moving : {Object(run->picture), Object(run->trail)}) {
          moving.setPosition(at);
          moving.toFront();
        }
        if (++run->next < run->points.size()) return;

        // Ending the listener ends this call's captures, so what the end needs is taken first.
        ConnectPairs* const scene = this;
        const std::shared_ptr<Run> ended = run;  // NOLINT(performance-unnecessary-copy-initialization): keeps it alive
        const Group secondCard = second;
        const char pairMark = mark;
        ended->listener.cancel();
        secondCard.hide();
        effect_flash_1(ended->picture, {.iterations = 3, .onComplete = [ended] {
                                          ended->picture.remove();
                                          ended->trail.stop();
                                          ended->trail.remove();
                                        }});
        scene->fun_onCompleteConnect(pairMark);
      },
      kMotionTag);
}

// A scene on its way out finishes no run and pays for none; the end of a board waits no more either.
void ConnectPairs::willHide() {
  fun_stopConnectRuns();
  timer::cancel(ownTag());
  tween::cancelTag(ownTag());
  SceneFrame::willHide();
}

void ConnectPairs::fun_stopConnectRuns() {
  for (const Object object : connectRuns_) object.remove();
  connectRuns_.clear();
}

void ConnectPairs::fun_onCompleteConnect(char mark) {
  const unit::connect_pairs::Payment paid = board_->connectFinished(mark);
  if (paid.gold == 0) return;
  if (paid.boardCleared)
    after(
        900ms, [this] { fun_onCompleteAllConnect(); }, ownTag());
  fun_sendCoin(2);
  fst_addLocalNumData(kGoldInTheGame, paid.gold, 0, kGoldMax);
}

void ConnectPairs::fun_sendCoin(int coins) {
  effect_anim_addGold(view(),
                      {.severalTimes = coins, .x = randomInt(240, 720), .y = screenBottom, .eachOnStart = [](int) {
                         f_audioPlay(se("coin05.mp3"));
                       }});
}

void ConnectPairs::fun_onCompleteAllConnect() {
  for (auto& row : cells_) {
    for (CardView& cell : row) {
      cell.view.remove();
      cell = {};
    }
  }
  for (int i = 1; i <= 18; ++i)
    after(
        Millis(300 * (i - 1)), [this] { fun_sendCoin(1); }, ownTag());
  fst_addLocalNumData(kGoldInTheGame, unit::connect_pairs::Board::kClearedGold, 0, kGoldMax);

  std::vector<std::string> characters;
  for (const char* name : {"role_happy_1", "role_happy_5", "rabbit_fighting_2", "rabbit_fighting_3",
                           "squirrel_fighting_1", "squirrel_fighting_2"}) {
    characters.push_back(share(std::string(name) + ".png"));
  }
  effectsFeedback_pass_4(
      view(), {.amount = 12,
               .t_imgPathName = characters,
               .pixelSize = 256,
               .eachTime = 900ms,
               .fun_delayExe = [](int, Millis) -> std::optional<Millis> { return std::nullopt; },
               .severalTimesOfFireworks = 12,
               .baseNumOfFireworks = 3,
               .rateNumOfFireworks = 1.5,
               .t_imgPathNameFlyOut = {share("love_128_26.png"), share("love_128_27.png"), share("love_128_28.png"),
                                       share("love_128_29.png")},
               .t_se_flyOut = {se("jump02.mp3"), se("jump08.mp3"), se("jump12.mp3"), se("jump13.mp3")},
               .imgPathNamePraise = share("nice_1.png"),
               .bgmPathName = se("bgm_m_funenotabi_1.mp3"),
               .onComplete = whileAlive([this] { fun_beganGame(); })});
}

// Every second; after fifteen without a connected pair, the first pair of the hint's list that is still on the
// board gets hearts, though no path may join it yet.
void ConnectPairs::fun_promptPairCorrect() {
  hintCountdown_.cancel();
  hintCountdown_ = every(
      1000ms,
      [this] {
        const auto pair = board_->hintTick();
        if (!pair) return;
        for (const Cell cell : *pair) fun_showHearts(cellPoint(cell));
      },
      ownTag());
}

void ConnectPairs::fun_showHearts(Vec2 at) {
  std::vector<std::string> pieces;
  for (const char* heart : {"love_128_26.png", "love_128_27.png", "love_128_28.png", "love_128_29.png"}) {
    pieces.push_back(std::string(qoxImgPath) + "transparent_32.png");
    pieces.push_back(share(heart));
  }
  const Group burst = effect_group_flyIn(
      view(), {.x = at.x,
               .y = at.y,
               .amount = 18,
               .isSquare = true,
               .delay = 0ms,
               .time = 3000ms,
               .transition = easing::outElastic,
               .insideLength = 60,
               .xScale = 0.3,
               .yScale = 0.3,
               .t_imgName = pieces,
               .onCompleteTransition = [](Object piece, Callback finish) {
                 piece.setRotation(0);
                 tween::to(piece, {.time = 900ms, .rotation = -720, .alpha = 0.3, .onComplete = std::move(finish)});
               }});
  tween::to(burst, {.time = 1000ms, .rotation = 720});
}

}  // namespace app
