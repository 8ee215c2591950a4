// The screens no road of a normal run leads to, each opened by its name as a developer opens them: each is played
// with its controls, shows every resource it names, and leaves nothing running but what is meant to stay.
#include <functional>
#include <regex>

#include "tests/play/lesson_play.hpp"

namespace {

class PrototypesPlay : public LessonPlay {
 public:  // For each screen's own play in the table below.
  using LessonPlay::takeSounds;
  // Every answer since the last look at them named no missing resource.
  Json checked(const std::string& command) {
    Json answer = run(command);
    EXPECT_TRUE(answer["missing"].empty()) << command << ": " << answer["missing"].dump();
    return answer;
  }
  // As `settle`, and nothing that shows meanwhile is missing.
  void checkedSettle() {
    checked("wait 17");
    EXPECT_TRUE(checked("settle 10000")["settled"].get<bool>()) << "the app never settled";
  }
  void drag(double x, double y, double dx, double dy) {
    checked("down " + std::to_string(x) + " " + std::to_string(y));
    for (int step = 1; step <= 10; ++step) {
      checked("move " + std::to_string(x + dx * step / 10) + " " + std::to_string(y + dy * step / 10));
      checked("wait 16");
    }
    checked("up " + std::to_string(x + dx) + " " + std::to_string(y + dy));
  }
  int countImages(const std::string& pattern) {
    const std::regex matches(pattern);
    int count = 0;
    const Json shown = run("look");
    for (const Json& object : shown["objects"]) count += std::regex_match(object.value("image", ""), matches);
    return count;
  }
  void press(const char* at, int finger, int ms) {
    checked(std::string("down ") + at + " " + std::to_string(finger));
    checked("wait " + std::to_string(ms));
    checked(std::string("up ") + at + " " + std::to_string(finger));
  }
  bool played(const std::string& file) {
    const std::vector<std::string> heard = takeSounds();
    return std::find(heard.begin(), heard.end(), file) != heard.end();
  }
};

struct Prototype {
  const char* scene;
  std::function<void(PrototypesPlay&)> play;  // With its controls.
  bool backLeaves = false;                    // Its back target is a scene the app has.
  bool keepsReferenceLines = false;
};

const std::vector<Prototype>& prototypes() {
  static const std::vector<Prototype> all = {
      {"src.scene_subject.scene_subject_", [](PrototypesPlay&) {}},
      {"src.scene_subject.scene_subject_2", [](PrototypesPlay& p) { p.drag(160, 500, 0, -200); }, false, true},
      {"src.scene_subject.scene_subject_chinese_old",
       [](PrototypesPlay& p) {
         EXPECT_EQ(p.countImages("images/share/cockpit_[1-4]\\.png"), 8);
         p.drag(160, 300, 0, -150);
       }},
      {"src.scene_subject.scene_subject_comprehensive_old",
       [](PrototypesPlay& p) {
         EXPECT_GT(p.countImages("images/share/(grass_seaweed|sea_anemone|flowers_coral)_[0-9]\\.png"), 6);
         p.drag(160, 400, 0, 150);
       }},
      {"src.scene_subject.scene_subject_english_old",
       [](PrototypesPlay& p) {
         // The far lanes' buildings show above the screen's bottom, the near ones stand below it.
         EXPECT_GE(p.countImages("images/share/building_[0-9]+\\.png|images/share/goddess_of_liberty_1\\.png"), 6);
         p.drag(160, 400, 0, -300);
       }},
      {"src.scene_subject.scene_subject_math_old",
       [](PrototypesPlay& p) { EXPECT_EQ(p.countImages("images/share/grass_[0-9]\\.png"), 180); }},
      {"src.scene_subject.scene_subject_science_old",
       [](PrototypesPlay& p) {
         p.drag(480, 400, 0, -250);
         p.checkedSettle();
       }},
      {"src.scene_subject.scene_subject_social_old",
       [](PrototypesPlay& p) { EXPECT_EQ(p.countImages("images/share/grass_[0-9]\\.png"), 400); }},
      {"src.unit.u_12_34_5678",
       [](PrototypesPlay& p) {
         p.checked("wait 2500");  // Its letters fall on a clock of their own and never rest: a time into the first.
         EXPECT_GE(p.countImages("qox/qox_images/az_[ul]_1_[0-9]+\\.png"), 1);  // A letter on its way.
         p.takeSounds();
         p.press("175 490", 1, 400);  // Right.
         EXPECT_TRUE(p.played("sounds/se/poka01.mp3"));
         p.press("900 490", 2, 100);  // Down.
         EXPECT_TRUE(p.played("sounds/se/stamp.mp3"));
         p.press("785 490", 3, 1300);  // Up: a jump.
         const std::vector<std::string> heard = p.takeSounds();
         EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                                 [](const std::string& file) { return file.starts_with("sounds/se/jump0"); }),
                   1);
         p.checked("wait 8000");  // Letters go on falling, and those it made have landed.
       },
       true},
  };
  return all;
}

// A prototype's way back may lead through the hub, whose last petals land over the next screen.
constexpr int kPetalsLand = 12000;

TEST_F(PrototypesPlay, EachOpensByNamePlaysAndLeavesNothingRunning) {
  enter("src.scene_home");  // Where the templates lead back to; once built, it stays in memory for the run.
  for (const Prototype& prototype : prototypes()) {
    SCOPED_TRACE(prototype.scene);
    enter(kAside);
    wait(kPetalsLand);
    const Json before = running();
    checked(std::string("goto ") + prototype.scene);
    checkedSettle();
    ASSERT_EQ(scene(), prototype.scene);
    prototype.play(*this);

    back();
    checkedSettle();
    if (prototype.backLeaves) {
      EXPECT_NE(scene(), prototype.scene);
    } else {
      // Its way home is not written yet, or not on this branch.
      EXPECT_TRUE(scene() != prototype.scene || showsText("Temporary closed!")) << scene();
    }
    enter(kAside);
    wait(kPetalsLand);
    const Json after = running();
    if (prototype.keepsReferenceLines) {
      EXPECT_GT(after[0], before[0]);  // The lines stay in front of every later screen.
      EXPECT_EQ(after[1], before[1]);
      EXPECT_EQ(after[2], before[2]);
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

TEST_F(PrototypesPlay, TheBackKeyOffersToExitSinceNoneIsPublished) {
  enter(kAside);
  checked("goto src.scene_subject.scene_subject_science_old");
  checkedSettle();
  const Json answer = run("key back");
  ASSERT_TRUE(answer["alert"].is_object()) << answer.dump();
  EXPECT_EQ(answer["alert"]["message"], "Exit App?");
  run("answer NO");
  EXPECT_EQ(scene(), "src.scene_subject.scene_subject_science_old");
}

}  // namespace
