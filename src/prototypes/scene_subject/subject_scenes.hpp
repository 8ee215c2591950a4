#pragma once

#include <vector>

#include "src/prototypes/subject_frame.hpp"

// The subject-screen prototypes: a template and seven decorated landscapes, each opened by its scene name.
namespace app::prototypes {

// The frame alone, with no scenery; back leads to the older home.
class SubjectTemplate final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_";
  explicit SubjectTemplate(const SceneParams& ignored = {});
};

// Sky over grass with a mountain on the horizon. Opening it shows the screen reference lines for the rest of the run.
class SubjectSkyMountain final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_2";
  explicit SubjectSkyMountain(const SceneParams& ignored = {});
};

// A fairground: a turning ferris wheel whose cabins stay upright, grass rows, a beach, the sea and a list of buttons.
class SubjectFairground final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_chinese_old";
  explicit SubjectFairground(const SceneParams& ignored = {});
  Group wheel() const { return wheel_; }
  const std::vector<Shape>& cabins() const { return cabins_; }

 private:
  void buildFerrisWheel();
  void fun_make_unit_list_scroll();
  Group wheel_;
  std::vector<Shape> cabins_;
};

// The underwater world of its design layout, with swaying grass, flowers and sea anemones.
class SubjectUnderwater final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_comprehensive_old";
  explicit SubjectUnderwater(const SceneParams& ignored = {});
  int swaying() const { return swaying_; }

 private:
  int swaying_ = 0;
};

// Forty cars of which one at a time drives along a lane.
class CarGroup : public Widget {
 public:
  static constexpr int kRows = 4, kPerRow = 10;
  CarGroup();
  void fun_allCarVisibleFalse();
  void fun_showRandomCarVisibleTrue();
  int shownCount() const;
  Millis nextPass() const { return nextPass_; }
  // Drives from `from` to `to` and back to the start, for as long as the group exists.
  void drive(double from, double to);

 private:
  void pass(double from, double to);
  std::vector<Shape> cars_;  // Row by row.
  Millis nextPass_ = 3000ms;
};

// A city by the sea: six lanes of traffic, buildings, the sun crossing the sky with turning rays, and a blackboard.
class SubjectCity final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_english_old";
  explicit SubjectCity(const SceneParams& ignored = {});
  const std::vector<Ref<CarGroup>>& carGroups() const { return cars_; }
  Group sun() const { return sun_; }

 private:
  void buildLane(int lane);
  void buildSun();
  void buildBlackboard();
  std::vector<Ref<CarGroup>> cars_;
  Group sun_;
};

// A meadow of scattered grass under drifting clouds, with a blackboard and an empty list.
class SubjectMeadow final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_math_old";
  explicit SubjectMeadow(const SceneParams& ignored = {});
  const std::vector<Shape>& clouds() const { return clouds_; }

 private:
  void addCloud();
  std::vector<Shape> clouds_;
};

// A park of scattered grass, three trees, two posts, cherry branches and a list of boards.
class SubjectPark final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_social_old";
  explicit SubjectPark(const SceneParams& ignored = {});
};

// The picker's entry nearest its middle line at that content offset, from 1; the first of two equally near.
int pickerEntryAt(const std::vector<double>& initY, double offsetY, double halfHeight);

// Outer space: a planet turning with a ring of characters under sparkling stars, and a number picker of UFOs.
class SubjectSpace final : public SubjectFrame {
 public:
  static constexpr std::string_view kName = "src.scene_subject.scene_subject_science_old";
  static constexpr int kEntries = 100;
  static constexpr double kSettleStep = 375;

  explicit SubjectSpace(const SceneParams& ignored = {});
  Ref<Scroller> picker() const { return picker_; }
  Group entry(int index) const { return entries_.at(static_cast<std::size_t>(index - 1)); }  // From 1.
  Group planet() const { return planet_; }

 private:
  void buildPlanet();
  void buildStars();
  void buildPicker();
  void onPickerMoved();
  void onPickerLimit(Direction way);
  void onPickerRest();
  Group planet_;
  Ref<Scroller> picker_;
  std::vector<Group> entries_;
  std::vector<double> initY_;
  bool watchingRest_ = false;
  Vec2 lastOffset_;
};

}  // namespace app::prototypes
