/*
 * Maps each screen's name to a function that builds it, and answers lookups by name for the app's
 * own scene changes and for the engine. Both ways in go through sceneMaker: goToScene binds the
 * caller's params to the maker it finds, while the catalog set by useSceneTable has no caller to
 * ask and passes default ones. The table is shared, built once and never changed, and holds makers
 * rather than scenes, so listing a screen costs nothing until someone goes there.
 */
#include "src/scene_table.hpp"

#include <map>

#include "qox/interfaces/toast.hpp"
#include "src/prototypes/older_menus/english_theme.hpp"
#include "src/prototypes/older_menus/space_home.hpp"
#include "src/prototypes/older_menus/subject_english.hpp"
#include "src/prototypes/scene_subject/subject_scenes.hpp"
#include "src/prototypes/scene_templates/scene_template.hpp"
#include "src/prototypes/u_12_34_5678_monkey/monkey_letters.hpp"
#include "src/prototypes/welcome_page/scene_welcome.hpp"
#include "src/scene_fablewicks/scene_game_alphabet.hpp"
#include "src/scene_fablewicks/scene_learn_record.hpp"
#include "src/scene_other/gift_shop/scene_gift_shop.hpp"
#include "src/scene_other/scene_eyeCare.hpp"
#include "src/scene_other/scene_setPassword.hpp"
#include "src/scene_other/scene_setting.hpp"
#include "src/scene_other/scene_testAd.hpp"
#include "src/start/consent_scene.hpp"
#include "src/start/splash_scene.hpp"
#include "src/unit/mu_01_05_0001_unit_menu/unit_menu.hpp"
#include "src/unit/u_00_00_0000_frame_alone/scene.hpp"
#include "src/unit/u_01_05_0010_word_explorer/word_explorer.hpp"
#include "src/unit/u_01_05_0011_find_the_word/find_the_word.hpp"
#include "src/unit/u_01_05_0101_alphabet_tracing/alphabet_tracing.hpp"
#include "src/unit/u_01_05_0102_letter_link/letter_link_game.hpp"
#include "src/unit/u_01_05_0103_balloon_pop/pop_the_letter.hpp"
#include "src/unit/u_01_05_0104_balloon_cards/balloon_word_cards.hpp"
#include "src/unit/u_01_05_0105_memory_pairs/picture_memory.hpp"
#include "src/unit/u_01_05_0106_spell_reveal/spell_to_reveal.hpp"
#include "src/unit/u_01_05_0107_beach_words/beach_scene.hpp"
#include "src/unit/u_01_05_0108_connect_pairs/connect_pairs.hpp"

namespace app {
namespace {

// Wraps the construction of one scene type in a common signature, so that unrelated classes fit in
// one map. Neither stage() nor the constructor runs until the maker is called, and each call
// builds a new scene.
template <class ThisScene>
SceneMaker maker() {
  return [](const SceneParams& params) -> Ref<Scene> { return make<ThisScene>(stage(), params); };
}

// Every screen of the app by its name. Each scene adds its line here as it is written.
const std::map<std::string, SceneMaker, std::less<>>& table() {
  // Built on the first call and kept for the run. The transparent std::less<> lets find take a
  // string_view without making a string first. Names must differ: of two lines with the same name
  // the map silently keeps one.
  static const std::map<std::string, SceneMaker, std::less<>> scenes = {
      {std::string(kSplashScene), maker<SplashScene>()},
      {std::string(kConsentScene), maker<ConsentScene>()},
      {std::string(SceneGameAlphabet::kName), maker<SceneGameAlphabet>()},
      {std::string(FrameAlone::kName), maker<FrameAlone>()},
      {std::string(SceneTestAd::kName), maker<SceneTestAd>()},
      {std::string(UnitMenu::kName), maker<UnitMenu>()},
      {std::string(FindTheWord::kName), maker<FindTheWord>()},
      {std::string(AlphabetTracing::kName), maker<AlphabetTracing>()},
      {std::string(LetterLinkGame::kName), maker<LetterLinkGame>()},
      {std::string(BeachWordBuilder::kName), maker<BeachWordBuilder>()},
      {std::string(ConnectPairs::kName), maker<ConnectPairs>()},
      {std::string(SceneSetting::kName), maker<SceneSetting>()},
      {std::string(SceneSetPassword::kName), maker<SceneSetPassword>()},
      {std::string(SceneEyeCare::kName), maker<SceneEyeCare>()},
      {std::string(SceneLearnRecord::kName), maker<SceneLearnRecord>()},
      {std::string(SceneGiftShop::kName), maker<SceneGiftShop>()},
      {std::string(WordExplorer::kName), maker<WordExplorer>()},
      {std::string(PictureMemory::kName), maker<PictureMemory>()},
      {std::string(SpellToReveal::kName), maker<SpellToReveal>()},
      {std::string(PopTheLetter::kName), maker<PopTheLetter>()},
      {std::string(BalloonWordCards::kName), maker<BalloonWordCards>()},
      {std::string(SceneWelcome::kName), maker<SceneWelcome>()},
      {std::string(SpaceHome::kName), maker<SpaceHome>()},
      {std::string(SubjectEnglish::kName), maker<SubjectEnglish>()},
      {std::string(EnglishTheme::kName), maker<EnglishTheme>()},
      {std::string(SceneTemplate::kName), maker<SceneTemplate>()},
      {std::string(SceneTemplateOld::kName), maker<SceneTemplateOld>()},
      {std::string(prototypes::SubjectTemplate::kName), maker<prototypes::SubjectTemplate>()},
      {std::string(prototypes::SubjectSkyMountain::kName), maker<prototypes::SubjectSkyMountain>()},
      {std::string(prototypes::SubjectFairground::kName), maker<prototypes::SubjectFairground>()},
      {std::string(prototypes::SubjectUnderwater::kName), maker<prototypes::SubjectUnderwater>()},
      {std::string(prototypes::SubjectCity::kName), maker<prototypes::SubjectCity>()},
      {std::string(prototypes::SubjectMeadow::kName), maker<prototypes::SubjectMeadow>()},
      {std::string(prototypes::SubjectSpace::kName), maker<prototypes::SubjectSpace>()},
      {std::string(prototypes::SubjectPark::kName), maker<prototypes::SubjectPark>()},
      {std::string(prototypes::MonkeyLetters::kName), maker<prototypes::MonkeyLetters>()},
  };
  return scenes;
}

}  // namespace

SceneMaker sceneMaker(std::string_view name) {
  const auto found = table().find(name);
  // Returned by value, so goToScene may move from its copy without emptying the table's entry.
  return found == table().end() ? SceneMaker{} : found->second;
}

void goToScene(std::string_view name, SceneParams params, Millis time) {
  SceneMaker maker = sceneMaker(name);
  // Memory is asked only about names the table lacks. Such a scene can still be shown, but with an
  // empty factory, and the params are then dropped.
  if (!maker && !scenes::exists(name)) {
    Toast::show("Temporary closed!");
    return;
  }
  SceneFactory create;  // A scene still in memory is shown as it is.
  // The engine's factory takes no arguments, so maker and params travel inside it, owned by the
  // lambda and valid after this call has returned. They are passed on without being moved out, so
  // the factory could run more than once.
  if (maker) create = [maker = std::move(maker), params = std::move(params)] { return maker(params); };
  scenes::go({.name = std::string(name), .create = std::move(create), .time = time});
}

void useSceneTable() {
  scenes::setCatalog([](std::string_view name) -> SceneFactory {
    SceneMaker maker = sceneMaker(name);
    // An unknown name gives an empty factory here, without the toast that goToScene shows.
    if (!maker) return {};
    // Default params mean empty strings: a splash made this way has no homeScene and stays where
    // it is after its name is shown.
    return [maker = std::move(maker)] { return maker({}); };
  });
}

// The order is the map's own, by character code, so capitals come before small letters:
// "scene_setPassword" precedes "scene_setting".
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : table()) names.push_back(name);
  return names;
}

}  // namespace app
