// screen-sheet: plays the whole app as a new user would, in a fresh data folder at one screen size, takes a shot of
// every screen of the scene table and of the states that matter inside them, and lays the shots out on one labelled
// sheet for a person to look over. Not a test: nothing is judged here.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "drive/look.hpp"
#include "drive/session.hpp"
#include "src/scene_table.hpp"
#include "tests/play/consent_steps.hpp"
#include "tools/baker/surface.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kHub = "src.scene_fablewicks.scene_game_alphabet";
constexpr const char* kTracing = "src.unit.u_01_05_0101";
constexpr const char* kQuiz = "src.unit.u_01_05_0011";
constexpr const char* kShop = "src.scene_other.scene_gift_shop";
constexpr const char* kBackButton = "qox/qox_images/btn_back_3.png";

struct Shot {
  std::string scene;
  std::string moment;
  fs::path file;
};

// The app steered by touches at what `look` shows, with a shot wherever a person should look.
class Player {
 public:
  Player(platform::DesktopOptions options, fs::path folder)
      : options_(std::move(options)), folder_(std::move(folder)) {}

  // A new life of the app on the same stored files, so that no screen is seen through what an earlier one left.
  bool start() {
    session_.reset();
    auto opened = drive::Session::open(options_);
    if (const auto* complaint = std::get_if<std::string>(&opened)) {
      fmt::print(stderr, "screen-sheet: {}\n", *complaint);
      return false;
    }
    session_ = std::move(std::get<std::unique_ptr<drive::Session>>(opened));
    return true;
  }

  Json run(const std::string& command) {
    Json answer = Json::parse(session_->run(command));
    if (answer.contains("error")) fmt::print(stderr, "screen-sheet: {}: {}\n", command, answer["error"].dump());
    for (const Json& missing : answer["missing"]) fmt::print(stderr, "screen-sheet: missing {}\n", missing.dump());
    return answer;
  }
  void wait(int ms) { run(fmt::format("wait {}", ms)); }
  std::string scene() { return run("wait 0")["scene"]; }

  void shot(const std::string& moment) {
    const fs::path file = folder_ / fmt::format("{:03}.png", shots_.size() + 1);
    run("shot " + file.string());
    shots_.push_back({scene(), moment, file});
  }
  const std::vector<Shot>& shots() const { return shots_; }

  std::vector<Json> touchable() { return drive::touchableIn(run("look")); }
  // The topmost touchable object that matches.
  std::optional<Json> find(const std::function<bool(const Json&)>& matches) {
    const std::vector<Json> objects = touchable();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (matches(*it)) return *it;
    }
    return std::nullopt;
  }
  std::optional<Json> findImage(const std::string& path) {
    return find([&](const Json& object) { return object.value("image", "") == path; });
  }
  std::optional<Json> findText(const std::string& text) {
    return find([&](const Json& object) { return object.value("text", "") == text; });
  }

  static double midX(const Json& object) {
    return (object["box"][0].get<double>() + object["box"][2].get<double>()) / 2;
  }
  static double midY(const Json& object) {
    return (object["box"][1].get<double>() + object["box"][3].get<double>()) / 2;
  }
  void tapAt(double x, double y) {
    run(fmt::format("down {} {}", x, y));
    run(fmt::format("up {} {}", x, y));
  }
  void tap(const Json& object) { tapAt(midX(object), midY(object)); }

  // The board's first mode: each stroke's start marker (a nearly clear odd number) pressed once the last stroke is
  // drawn, and the nib draws it.
  void traceBoard(const std::function<void()>& afterFirstStroke) {
    for (int stroke = 1; stroke <= 8; ++stroke) {
      const std::string number = std::to_string(2 * stroke - 1);
      std::optional<Json> marker;
      for (int tries = 0; tries < 40 && !marker; ++tries) {
        marker = find([&](const Json& object) { return object.value("text", "") == number && object["alpha"] < 0.05; });
        if (!marker) wait(250);
      }
      if (!marker) return;
      tap(*marker);
      if (stroke == 1) afterFirstStroke();
    }
  }

 private:
  platform::DesktopOptions options_;
  std::unique_ptr<drive::Session> session_;
  fs::path folder_;
  std::vector<Shot> shots_;
};

// What a new user meets first: the splash, the policy, agreeing, and the hub with its scenery going by.
void playStart(Player& player) {
  player.wait(1200);
  player.shot("the maker's mark");
  player.wait(3000);
  player.shot("the policy");
  const play::RunCommand run = [&](const std::string& command) { return player.run(command); };
  for (int push = 0; push < 20 && !play::agreeButton(run); ++push) play::pushPolicy(run);
  if (const std::optional<Json> agree = play::agreeButton(run)) {
    if (const std::optional<Json> tick = play::tickBoxBeside(run, *agree)) player.tap(*tick);
    player.shot("the policy read to its end");
    player.tap(*agree);
  }
  player.wait(1500);
  // The longest pass of the hub's scenery is 40 s: eight looks a pass see every join of its copies go by.
  for (int look = 0; look < 8; ++look) {
    player.shot(fmt::format("{} s", 5 * look));
    player.wait(5000);
  }
}

// The letter board, a letter opened, traced and celebrated.
void playTracing(Player& player) {
  player.wait(4000);
  player.shot("the letter tiles");
  if (const auto tile = player.findImage("qox/qox_images/az_u_6_1.png")) {
    player.tap(*tile);
    player.wait(3500);
    player.shot("the letter A to trace");
    player.traceBoard([&] {
      player.wait(1000);
      player.shot("the nib drawing its first stroke");
    });
    player.wait(600);
    player.shot("the letter traced");
    player.wait(3000);
    player.shot("after the celebration");
  }
}

// The quiz: a question asked, and the next.
void playQuiz(Player& player) {
  player.wait(5000);
  player.shot("the question");
  player.wait(4000);
  player.shot("later");
}

// The shop's three tabs, a sticker and a monster opened.
void playShop(Player& player) {
  player.wait(1500);
  player.shot("gold");
  for (const char* tab : {"STICKER", "MONSTER"}) {
    const auto found = player.findText(tab);
    if (!found) continue;
    player.tap(*found);
    player.wait(1500);
    player.shot(std::string(tab) == "STICKER" ? "stickers" : "monsters");
  }
  const auto monster = player.find([](const Json& object) {
    const std::string image = object.value("image", "");
    return image.find("monster") != std::string::npos && std::abs(Player::midX(object) - 480) < 120 &&
           Player::midY(object) > 140;
  });
  if (monster) {
    player.tap(*monster);
    player.wait(1500);
    player.shot("a monster opened");
  }
}

// Any other screen: as it opens, a while later, and after a tap on the piece nearest the middle.
void playAny(Player& player) {
  player.wait(1500);
  player.shot("start");
  player.wait(5000);
  player.shot("middle");
  const std::string here = player.scene();
  const auto pieces = player.touchable();
  const Json* nearest = nullptr;
  double best = 1e9;
  for (const Json& piece : pieces) {
    if (piece.value("image", "") == kBackButton) continue;
    const double width = piece["box"][2].get<double>() - piece["box"][0].get<double>();
    if (width > 700) continue;  // A backdrop or a whole layer.
    const double distance = std::hypot(Player::midX(piece) - 480, Player::midY(piece) - 360);
    if (distance < best) best = distance, nearest = &piece;
  }
  if (nearest) {
    player.tap(*nearest);
    player.wait(2500);
    player.shot(player.scene() == here ? "after a tap" : "a tap led on");
  }
}

void drawLabel(cairo_t* context, const std::string& text, double left, double baseline, double width, double size) {
  cairo_select_font_face(context, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_text_extents_t extents;
  for (;; size -= 0.5) {
    cairo_set_font_size(context, size);
    cairo_text_extents(context, text.c_str(), &extents);
    if (extents.x_advance < width - 8 || size <= 8) break;
  }
  cairo_move_to(context, left + 4, baseline);
  cairo_show_text(context, text.c_str());
}

bool writeSheet(const std::vector<Shot>& shots, const std::string& title, int width, int height, const fs::path& out) {
  constexpr int kColumns = 4, kCellWidth = 480, kLabel = 40, kGap = 12, kTitle = 56;
  const int thumbHeight = kCellWidth * height / width;
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  const int cellHeight = thumbHeight + kLabel + kGap;
  baker::Surface sheet = baker::newSurface(kColumns * (kCellWidth + kGap) + kGap, kTitle + rows * cellHeight);
  baker::Context context = baker::drawOn(sheet);
  cairo_t* draw = context.get();
  cairo_set_source_rgb(draw, 0.16, 0.18, 0.22);
  cairo_paint(draw);
  cairo_set_source_rgb(draw, 1, 1, 1);
  drawLabel(draw, title, kGap, 38, 4 * kCellWidth, 28);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const int left = kGap + static_cast<int>(i % kColumns) * (kCellWidth + kGap);
    const int top = kTitle + static_cast<int>(i / kColumns) * cellHeight;
    baker::Surface picture(cairo_image_surface_create_from_png(shots[i].file.c_str()));
    if (cairo_surface_status(picture.get()) == CAIRO_STATUS_SUCCESS) {
      const double scale = static_cast<double>(kCellWidth) / cairo_image_surface_get_width(picture.get());
      cairo_save(draw);
      cairo_translate(draw, left, top);
      cairo_scale(draw, scale, scale);
      cairo_set_source_surface(draw, picture.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(draw), CAIRO_FILTER_GOOD);
      cairo_paint(draw);
      cairo_restore(draw);
    } else {
      cairo_set_source_rgb(draw, 0.9, 0.2, 0.2);
      cairo_rectangle(draw, left, top, kCellWidth, thumbHeight);
      cairo_fill(draw);
    }
    cairo_set_source_rgb(draw, 1, 1, 1);
    drawLabel(draw, fmt::format("{}  {}", shots[i].scene, shots[i].moment), left, top + thumbHeight + 19, kCellWidth,
              16);
    cairo_set_source_rgb(draw, 0.7, 0.75, 0.8);
    drawLabel(draw, shots[i].file.filename().string(), left, top + thumbHeight + 36, kCellWidth, 12);
  }
  return baker::writePng(sheet, out.string());
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::string size = "960x640";
  fs::path out = "screens.png";
  CLI::App cli("Plays every screen as a new user would and lays a shot of each on one labelled sheet.");
  cli.add_option("--size", size, "The screen in pixels, WxH");
  cli.add_option("--out", out, "The sheet; the single shots go into a folder of the same name beside it");
  CLI11_PARSE(cli, argc, argv);
  int width = 0, height = 0;
  if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
    return fmt::print(stderr, "screen-sheet: a size is WxH, as 960x640\n"), 2;
  }
  const char* resources = std::getenv("FABLEWICK_RESOURCES");
  if (!resources) return fmt::print(stderr, "screen-sheet: FABLEWICK_RESOURCES names the baked resources\n"), 2;

  const fs::path shots = fs::path(out).replace_extension("");
  const fs::path data = shots / "data";
  fs::remove_all(shots);
  fs::create_directories(data);
  Player player({.dataFolder = data.string(), .resourceFolder = resources, .width = width, .height = height}, shots);
  if (!player.start()) return 1;
  playStart(player);
  const std::map<std::string, std::function<void(Player&)>> plays = {
      {kTracing, playTracing}, {kQuiz, playQuiz}, {kShop, playShop}};
  for (const std::string& name : app::sceneNames()) {
    if (name == kHub || name == "src.scene_brandedSplashScreen" || name == "src.scene_privacyPolicy") continue;
    if (!player.start()) return 1;
    player.wait(5000);  // The splash, and home.
    player.run("goto " + name);
    const auto special = plays.find(name);
    (special == plays.end() ? playAny : special->second)(player);
  }

  fs::remove_all(data);
  if (!writeSheet(player.shots(), fmt::format("Fablewick at {}", size), width, height, out)) {
    return fmt::print(stderr, "screen-sheet: cannot write {}\n", out.string()), 1;
  }
  for (const Shot& shot : player.shots())
    fmt::print("{}  {}  {}\n", shot.file.filename().string(), shot.scene, shot.moment);
  fmt::print("{}: {} shots, each in {}\n", out.string(), player.shots().size(), shots.string());
  return 0;
}
