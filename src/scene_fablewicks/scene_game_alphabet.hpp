#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/emitter.hpp"
#include "qox/display/mScrollView.hpp"
#include "qox/interfaces/effects/confetti_rain.hpp"
#include "src/frame/scene_frame.hpp"
#include "src/list/englishWordList_v1.hpp"
#include "src/scene_fablewicks/hub_menu.hpp"
#include "src/unit/letter_bag.hpp"

namespace app {

// The home of the app: a countryside that scrolls by for ever and, across it, a train whose cars open the lessons
// and carry bubbles of words to hear. It is built once a run and kept: leaving pauses its loops, coming back resumes
// them. A menu in the top right corner opens the record book and, behind the parent gate, the grown-ups' screens.
class SceneGameAlphabet final : public SceneFrame {
 public:
  static constexpr std::string_view kName = kHubScene;
  static constexpr int kMusicChannel = 1;
  static constexpr Millis kNetworkWatch = 300000ms;
  static constexpr Millis kWordTick = 1000ms;
  static constexpr int kTicksPerWord = 9;
  static constexpr int kTicksAfterTap = 3;  // A heard bubble's next word comes sooner.

  explicit SceneGameAlphabet(const SceneParams& params);

  void didShow() override;
  void willHide() override;

 private:
  // A locomotive or a car; a car names its lesson.
  struct TrainUnit {
    Group view;
    Shape rect_frame;  // The tap highlight.
    std::string sceneName;
    int index = 0;  // 1 for the locomotive.
  };
  struct WordBubble {
    Group view;
    Shape ring;
    Object img_;
    std::string word;
    int i = 0;  // Its car's index.
    Timer timer;
    int myCount = 0;
  };

  void fun_audioPlayBGM();
  void buildTrain();
  void addUnit(Group train, int index, std::string_view body, std::string_view icon);
  void addBubble(Group train, const TrainUnit& car);
  void addWheels(Group train, const TrainUnit& unit);
  void drawWord(WordBubble& bubble);
  void buildStrip(Group train);
  void buildArrows();
  void startSoapBubbles();
  void makeSoapBubble() const;
  void buildFireflies();
  void watchNetwork();
  void checkStoreVersion();

  void onTrainTapped();
  void onUnitTapped(TrainUnit& unit);
  void onBubbleTapped(WordBubble& bubble);
  void onArrow(int index, Object arrow);
  void goBack() override;
  void leaveFor(std::string_view scene);

  void fun_showFall();
  void destroyFall();

  std::vector<words::WordList> tt_words;
  words::WordPictureMap tt_wordsImgName;
  int bgm_channel = 0;
  Ref<ConfettiRain> effect_manyObjSpinMirroringFall_;
  std::deque<TrainUnit> units_;  // Stable places: the listeners hold them.
  std::deque<WordBubble> bubbles_;
  Object currentTouchBtn;  // The unit or bubble that the current touch began on.
  unit::LetterBag t_totalWordIndex;
  Ref<ScrollView> strip_;
  double all_unit_width = 0;
  Vec2 bubblePointDifference;
  Timer bubble_;
  Emitter emitter_firefly;
  std::optional<HubMenu> menu_;
};

}  // namespace app
