// kit-shots: draws the shared kit's panels with the real renderer, at each screen shape the app must fill, into PNG
// files for a person to look at. Not a test: nothing is judged here.
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/desktop/headless.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/autoplay_button.hpp"
#include "qox/interfaces/share_interface_api/back_button.hpp"
#include "qox/interfaces/share_interface_api/consent_panel.hpp"
#include "qox/interfaces/share_interface_api/eye_care_check.hpp"
#include "qox/interfaces/share_interface_api/finger_guide.hpp"
#include "qox/interfaces/share_interface_api/grown_ups_gate.hpp"
#include "qox/interfaces/share_interface_api/language_chooser.hpp"
#include "qox/interfaces/share_interface_api/level_chooser.hpp"
#include "qox/interfaces/share_interface_api/logo.hpp"
#include "qox/interfaces/share_interface_api/multi_select_panel.hpp"
#include "qox/interfaces/share_interface_api/password_pad.hpp"
#include "qox/interfaces/share_interface_api/progress_row.hpp"
#include "qox/interfaces/share_interface_api/settings_panel.hpp"
#include "qox/interfaces/share_interface_api/touch_setters.hpp"
#include "qox/interfaces/share_interface_api/widget_progress_view.hpp"
#include "qox/interfaces/share_interface_api/word_card.hpp"
#include "qox/load_qox.hpp"
#include "qox/storage/parent_password.hpp"
#include "support/fake_platform.hpp"

namespace {

using namespace qox;

// One screen in pixels. It sizes the headless screen, the engine's own screen and the file name
// alike, so the three can't drift apart.
struct Size {
  int width;
  int height;
};

struct Shot {
  const char* name;
  std::function<void(engine::Engine&, testing_support::FakePlatform&)> build;
};

// A shot's stored setup: a shot drawn without it would show the wrong panel, so the program stops instead.
void mustStore(bool isStored, std::string_view what) {
  if (isStored) return;
  std::fprintf(stderr, "kit-shots: could not store %.*s\n", static_cast<int>(what.size()), what.data());
  std::exit(1);
}

// Advances the engine by whole steps with no waiting in between. Counts given inside a shot come
// on top of the main loop's 30: a shot that asks for 40 is pictured after 70.
void frames(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) engine.step();
}

// Both phases go in at the same point with no step between them, so the touch has no movement and
// no frame sees the finger held down.
void tap(engine::Engine& engine, Vec2 at) {
  engine.touch(TouchPhase::Began, at);
  engine.touch(TouchPhase::Ended, at);
}

// Writes the record that the rest panels are built from, so it must run before
// `sia_check_eyeCareOnOrOff`. Both times are relative to the fake device's clock: with `now` at
// 1000.7 and an offset of -10, the play record is 995 and the rest end 990.
void storeEyeCare(testing_support::FakePlatform& fake, long long restEndFromNow) {
  const double now = fake.device.launchSeconds();
  // Zero is a marker, not an offset: it is stored as a plain 0 and doesn't become the present
  // moment.
  const long long restEnd = restEndFromNow == 0 ? 0 : static_cast<long long>(now) + restEndFromNow;
  mustStore(
      fake.files.write(platform::Folder::Documents, "eyeCare",
                       fmt::format(R"({{"isOnOrOff": "on", "playTime": 600, "restTime": 600, "playRecordOsTime": {},
                               "restRecordOsTime": {}}})",
                                   static_cast<long long>(now) - 5, restEnd)),
      "the eye-care record");
}

// Sixteen shots, drawn in this order at each of the four sizes, which makes 64 files for a full
// run.
const std::vector<Shot> kShots = {
    {"gate",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       const auto gate = sia_show_for_grown_ups({.isClose = true});
       // The first three digits typed, as a grown-up halfway through.
       for (int i = 0; i < 3; ++i) {
         // The tap needs the key that carries the wanted digit, so the keys are searched by
         // `keyDigit` instead of assuming a fixed layout. `code()` holds characters, hence the `-
         // '0'`.
         for (int key = 1; key <= GrownUpsGate::kKeys; ++key) {
           if (gate->keyDigit(key) != gate->code()[i] - '0') continue;
           // Keys run down the columns, three to each. Key 5 gives column 1, row 1, and so a tap
           // at centerX - 112, centerY + 100. These spacings must follow the gate's own layout or
           // the taps will miss.
           const int column = (key - 1) / 3, row = (key - 1) % 3;
           tap(engine, {centerX + (column - 2) * 112, centerY + 12 + row * 88});
           break;
         }
       }
     }},
    {"password",
     [](engine::Engine&, testing_support::FakePlatform&) {
       // The password is stored before the panel opens, and a failed store ends the program.
       mustStore(fst_setParentPassword("1234"), "the password");
       gV.languageCode = "cn";
       sia_show_inputNumPassword();
     }},
    {"password-en",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       sia_show_inputNumPassword();
       // Two taps at fixed offsets, 100 units apart; moving the pad's keys means changing these
       // numbers too.
       tap(engine, {centerX - 250, centerY + 182});
       tap(engine, {centerX - 150, centerY + 182});
     }},
    {"consent", [](engine::Engine&, testing_support::FakePlatform&) { sia_show_privacyPolicy_2(); }},
    {"consent-first", [](engine::Engine&, testing_support::FakePlatform&) { sia_show_privacyPolicy(); }},
    {"consent-end",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       sia_show_privacyPolicy_2();
       // Eight upward drags of 400 units each, 3200 of finger travel in all, to bring the text to
       // its end. A longer text may need more.
       for (int push = 0; push < 8; ++push) {
         engine.touch(TouchPhase::Began, {centerX, centerY + 200});
         for (int step = 1; step <= 10; ++step) {
           // Ten moves of 40 units with a step after each, so the engine sees a drag spread over
           // frames and not one jump. The last lands on centerY - 200, where the finger is then
           // lifted.
           engine.touch(TouchPhase::Moved, {centerX, centerY + 200 - 40.0 * step});
           engine.step();
         }
         engine.touch(TouchPhase::Ended, {centerX, centerY - 200});
         // Time for any motion left after the release to run before the next push begins.
         frames(engine, 90);
       }
     }},
    {"rest",
     [](engine::Engine&, testing_support::FakePlatform& fake) {
       storeEyeCare(fake, 0);
       sia_check_eyeCareOnOrOff();
     }},
    {"rest-over",
     [](engine::Engine& engine, testing_support::FakePlatform& fake) {
       // The rest ended ten seconds ago, unlike the shot above, which stores no end at all.
       storeEyeCare(fake, -10);
       sia_check_eyeCareOnOrOff();
       frames(engine, 40);
     }},
    {"rest-gate",
     [](engine::Engine& engine, testing_support::FakePlatform& fake) {
       storeEyeCare(fake, 0);
       sia_check_eyeCareOnOrOff();
       tap(engine, {screenRight - 100, centerY});
     }},
    {"back-slide",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       sia_make_btn_back_2();
       // The finger goes down, stays 40 frames, then slides 81 units right and is never lifted, so
       // the picture catches the button in mid-slide.
       engine.touch(TouchPhase::Began, {screenLeft + 99, screenTop + 66});
       frames(engine, 40);
       engine.touch(TouchPhase::Moved, {screenLeft + 180, screenTop + 66});
     }},
    {"settings",
     [](engine::Engine& engine, testing_support::FakePlatform& fake) {
       // The file name must match the `fileNameDataSet` passed below. Default indexes count from
       // 1: Sound has two items and a default of 2, which is "On".
       mustStore(fake.files.write(platform::Folder::Documents, "dataSet_u_01_05_0010",
                                  R"({"verNum": 1, "Word_Trace_Level": {"title": "Word Trace Level", "isVisible": true,
                            "t_itemStr": ["E", "D", "C", "B", "A"], "t_itemValue": [1, 2, 3, 4, 5],
                            "defaultItemIndex": 3}, "Sound": {"title": "Sound", "t_itemStr": ["Off", "On"],
                            "t_itemValue": [0, 1], "defaultItemIndex": 2, "t_itemImagePath": ["", ""]}})"),
                 "the settings");
       sia_show_settingSV({.fileNameDataSet = "dataSet_u_01_05_0010"});
       frames(engine, 30);
     }},
    {"settings-pictures",
     [](engine::Engine& engine, testing_support::FakePlatform& fake) {
       // Same file name and levels as the shot above, but the title is spelled with underscores
       // and there is no Sound entry.
       mustStore(fake.files.write(platform::Folder::Documents, "dataSet_u_01_05_0010",
                                  R"({"verNum": 1, "Word_Trace_Level": {"title": "Word_Trace_Level", "isVisible": true,
                            "t_itemStr": ["E", "D", "C", "B", "A"], "t_itemValue": [1, 2, 3, 4, 5],
                            "defaultItemIndex": 3}})"),
                 "the settings");
       sia_show_settingSV({.fileNameDataSet = "dataSet_u_01_05_0010"});
       frames(engine, 30);
     }},
    {"levels", [](engine::Engine&,
                  testing_support::FakePlatform&) { sia_show_easyNormalHard({.optionsAmount = 4, .isClose = true}); }},
    {"topics",
     [](engine::Engine&, testing_support::FakePlatform&) {
       std::vector<MultiSelectItem> items;
       for (const char* word : {"apple", "cat", "bus", "ball", "bee", "dog"}) {
         items.push_back({word, std::string(imagesPath) + word + "_.png"});
       }
       // Added separately because its picture doesn't follow the `<word>_.png` pattern. Going in
       // at the front, it moves "apple" from index 0 to 1.
       items.insert(items.begin(), {"ALPHABETS", std::string(imagesPath) + "alphabet_1.png"});
       const auto panel = sia_show_sv_checkBox({.tt_children_data = items});
       panel->cards()[1]->setState(true);
     }},
    {"word-card",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       const auto card = sia_make_imgWordView({.word = "cat"});
       card->backdrop().setFillColor(Color::grey(0, 0.6));
       frames(engine, 80);
       // The bounds are read after the 80 frames, so the tap aims at where the word is by then, at
       // the middle of its box.
       const Bounds word = card->g_word().contentBounds();
       tap(engine, {(word.xMin + word.xMax) / 2, (word.yMin + word.yMax) / 2});
       frames(engine, 70);
     }},
    {"bits",
     [](engine::Engine& engine, testing_support::FakePlatform&) {
       sia_make_btn_back();
       sia_make_btn_autoplay()->fun_autoplayOn();
       sia_make_btn_infoSource({.y = screenTop + 150});
       const auto row = sia_make_progressView({.maxSize = 600});
       row.setPosition(centerX, centerY - 150);
       // Four answers, of which the third is passed as false, so the row shows both kinds of mark.
       for (int answer = 0; answer < 4; ++answer) row->setProgress({}, answer != 2);
       const auto plain = sia_make_widgetProgressView({.height = 24}).at(centerX - 180, screenBottom - 150);
       plain->setProgress(0.6);
       const auto skinned =
           sia_make_widgetProgressView({.imgPathName = std::string(qoxImgPath) + "progress_sheet_1.png"});
       skinned.setPosition(centerX - 180, screenBottom - 100);
       skinned->setProgress(0.35);
       sia_make_language_checkBox({.defaultIndex = 2, .pixelSize = 72}).at(centerX, centerY);
       const auto guide = sia_fingerGuide({.x = centerX + 200, .y = centerY + 150});
       // The guide goes 50 units left, gets 20 frames there, then returns to where it began.
       guide->fun_moved({centerX + 150, centerY + 150});
       frames(engine, 20);
       guide->fun_moved({centerX + 200, centerY + 150});
       sia_show_logo_icon().at(centerX - 250, centerY + 160).scaled(0.3);
       frames(engine, 200);
     }},
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "kit-shots";
  std::filesystem::create_directories(out);
  const std::vector<Size> sizes = {{960, 640}, {1136, 640}, {1386, 640}, {960, 720}};
  for (const Size size : sizes) {
    // Declared before `opened`, so the files handed to the screen outlive it.
    testing_support::FakePlatform opener;
    const auto print = [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); };
    auto opened = platform::HeadlessScreen::open(opener.files, print, size.width, size.height);
    if (auto* problem = std::get_if<std::string>(&opened)) {
      std::fprintf(stderr, "kit-shots: %s\n", problem->c_str());
      return 1;
    }
    // A reference into `opened`, which keeps ownership; one screen serves all the shots of this
    // size.
    auto& screen = *std::get<std::unique_ptr<platform::HeadlessScreen>>(opened);
    for (const Shot& scene : kShots) {
      // A new platform for each shot keeps one shot's stored files out of the next. It comes
      // before the engine, which is built on its parts and must be destroyed first.
      testing_support::FakePlatform fake;
      engine::Engine engine({.screenPixels = {double(size.width), double(size.height)},
                             .console = print,
                             .graphics = screen.graphics(),
                             .audio = fake.audio,
                             .files = fake.files,
                             .network = fake.network,
                             .device = fake.device},
                            {});
      loadQOX();
      // A stand-in for the screen underneath, to see how a panel dims and covers it.
      newRect(stage(), actualW, actualH).at(centerX, centerY).tinted(Color::hex(0x7cc8f0));
      // Centred 80 above the bottom edge with a height of 160, so it ends exactly at the screen's
      // edge.
      newRect(stage(), actualW, 160).at(centerX, screenBottom - 80).tinted(Color::hex(0x6cc24a));
      newCircle(stage(), 60).at(screenLeft + 90, screenTop + 90).tinted(Color::hex(0xffd23f));
      scene.build(engine, fake);
      frames(engine, 30);
      // For example `kit-shots/gate-960x640.png`.
      const std::string file = (out / fmt::format("{}-{}x{}.png", scene.name, size.width, size.height)).string();
      // An empty string means the file was written. The first failure ends the whole run, leaving
      // the pictures already made in place.
      if (const std::string problem = screen.shot(engine.drawList(), file); !problem.empty()) {
        std::fprintf(stderr, "kit-shots: %s\n", problem.c_str());
        return 1;
      }
    }
  }
  return 0;
}
