/*
 * Runs the app without a window and steers it with one text command at a time. Opening a session
 * builds the files, lock, screen and devices first and the app last. After that a command line is
 * split into verb and rest, carried out, and answered with one line of JSON about the app's state,
 * whether it succeeded or not. Frames are stepped only by the commands that wait or settle, so a
 * touch or key changes just what the engine does at once until one of these follows.
 */
#include "drive/session.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "drive/look.hpp"
#include "engine/engine.hpp"
#include "engine/time/ambience.hpp"
#include "engine/widgets/alert.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "launch.hpp"
#include "src/frame/busy_flag.hpp"

namespace drive {
namespace {

// How soon a timer's next run must come for the app to be waiting on it. The steps of a lesson's opening follow one
// another by at most this much: the first question 600 ms after the scene is built, the balloon cards' after a
// second, a word's letters spoken a second apart, the memory cards turned up 600 ms apart.
constexpr engine::Millis kNearTimer{1000};

// Messages go to standard error, which keeps them out of the replies written to standard output.
void printLine(std::string_view line) { fmt::print(stderr, "{}\n", line); }

// The words of a command after its verb.
std::vector<std::string> wordsOf(std::string_view rest) {
  // Reading by stream treats a run of blanks as one gap, so no empty words arise.
  std::istringstream stream{std::string(rest)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::optional<double> numberOf(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12px" is refused. The words "inf" and "nan" do parse and
  // are turned away by the finite test.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Thrown wherever a command cannot be carried out and caught in run, which puts the text in the
// reply's "error". The session goes on with the next command.
struct Complaint {
  std::string text;
};

double needNumber(const std::vector<std::string>& words, std::size_t index, const char* what) {
  // The index is checked first, so a missing argument gets its own message and words is never read
  // past its end.
  if (index >= words.size()) throw Complaint{fmt::format("expected {}", what)};
  const auto value = numberOf(words[index]);
  if (!value) throw Complaint{fmt::format("{} is no number: {}", what, words[index])};
  return *value;
}

}  // namespace

// Gives back either a working session or the reason there is none. The steps depend on one
// another, and an early return lets go of what was made up to then.
std::variant<std::unique_ptr<Session>, std::string> Session::open(const platform::DesktopOptions& options) {
  auto launched = launch::launchOptions(options, options.seed);
  if (auto* complaint = std::get_if<std::string>(&launched)) return *complaint;
  auto folders = launch::openFolders(options);
  if (auto* complaint = std::get_if<std::string>(&folders)) return *complaint;
  auto lock = platform::FolderLock::take(options.dataFolder);
  if (auto* complaint = std::get_if<std::string>(&lock)) return *complaint;

  // The faults are set before the app exists, so they can already strike the reads and writes of
  // its start.
  if (options.failWrite) std::get<platform::Files>(folders).injectFault(*options.failWrite);
  if (!options.failRead.empty()) std::get<platform::Files>(folders).injectReadFault(options.failRead);
  // The devices keep a reference to the session's files, so they are made once those have their place.
  std::unique_ptr<Session> session(new Session(std::move(std::get<platform::Files>(folders)), options));
  // The session keeps the lock from here on, so the data folder stays taken as long as the session
  // lives.
  session->lock_ = std::move(std::get<std::unique_ptr<platform::FolderLock>>(lock));
  auto screen = platform::HeadlessScreen::open(session->files_, printLine, options.width, options.height);
  if (auto* complaint = std::get_if<std::string>(&screen)) return *complaint;
  session->screen_ = std::move(std::get<std::unique_ptr<platform::HeadlessScreen>>(screen));
  // The app is made last because it is handed the session's own screen, audio, files, network and
  // device.
  session->app_ =
      std::make_unique<app::App>(platform::Platform{.screenPixels = {double(options.width), double(options.height)},
                                                    .console = printLine,
                                                    .graphics = session->screen_->graphics(),
                                                    .audio = session->audio_,
                                                    .files = session->files_,
                                                    .network = session->network_,
                                                    .device = session->device_},
                                 std::get<app::LaunchOptions>(launched));
  return session;
}

// The silent device is built on the files and the recorder on the silent device, so the members
// must be declared in that order. The recorder's clock asks for the app at each play and gives 0
// while app_ is still empty, as it is during the app's own construction. A platform name that is
// not known becomes the simulator.
Session::Session(platform::Files files, const platform::DesktopOptions& options)
    : files_(std::move(files)),
      silence_(files_, printLine),
      audio_(silence_, [this] { return app_ ? app_->engine().now().count() : 0.0; }),
      device_({.system = platform::systemNamed(options.platform).value_or(platform::System::Simulator),
               .launchSeconds = static_cast<double>(options.clock)}) {}

Session::~Session() {
  // The app is missing when opening failed on the screen, and then there is nothing to count.
  // Otherwise the count is read here, while the engine still exists.
  if (onEnd && app_) onEnd(app_->engine().staleCallCount());
}

bool Session::isSeen(engine::Object owner, bool isWholeStage) {
  if (!owner) return false;
  const engine::Group view = app_->engine().scenes.currentView(), scenes = app_->engine().scenes.layer();
  // The climb ends at the first landmark met: the current view means seen, the scenes' layer means
  // another scene. The view has to be tested on the way up, before the layer that would rule the
  // object out.
  for (engine::Object in = owner; in; in = in.parent()) {
    if (in == view) return true;
    if (in == scenes) return false;  // A scene that is not current.
  }
  return isWholeStage;  // On the stage above the scenes.
}

bool Session::isSettled(bool isWholeStage) {
  engine::Engine& engine = app_->engine();
  // A scene change or a held busy flag means unsettled whatever else is going on, so the finer
  // tests below are skipped.
  if (engine.scenes.isChanging() || app::BusyFlag::isAnyHeldBy(engine.scenes.currentView())) return false;
  const auto isSeenHere = [this, isWholeStage](engine::Object object) { return isSeen(object, isWholeStage); };
  using Job = engine::Scheduler::Job;
  const bool isGliding = engine.frameListeners.anyRunning([&](const Job& job) {
    return (job.tag.matches(engine::kGlidingTag) || job.tag.matches(engine::kMotionTag)) && isSeenHere(job.owner);
  });
  // A timer that will end and runs soon is the next step of what is under way, such as a lesson's opening; one that
  // repeats for ever, runs only after a long wait (an idle hint) or keeps the screen's ambience up is left to run.
  const bool isTimerNear = engine.timers.anyRunning([&](const Job& job) {
    return job.times != engine::kForever && job.remaining <= kNearTimer && !job.tag.matches(engine::kAmbienceTag) &&
           isSeenHere(job.owner);
  });
  if (isGliding || isTimerNear) return false;
  bool isMoving = false;
  engine.tweens.forEach([&](const engine::Tweener::Job& job) {
    // The loop cannot be left early, so once a moving tween is found the remaining ones are
    // skipped here.
    if (isMoving || !job.isLive() || job.isPaused || job.tag.matches(engine::kAmbienceTag)) return;
    // Above the scenes nothing is decor but the ambience: what an effect loops there goes when the effect ends.
    const bool isDecor = job.iterationsLeft == engine::kForever || job.continuesOnTarget;
    // The two calls differ only for a target above the scenes: there the first is true and the
    // second false. An endless tween thus counts just there, and only when the whole stage is
    // asked for, while inside a scene it would otherwise keep the app from ever settling.
    isMoving =
        isDecor ? isWholeStage && isSeen(job.target, true) && !isSeen(job.target, false) : isSeenHere(job.target);
  });
  return !isMoving;
}

void Session::frames(int count) {
  engine::Engine& engine = app_->engine();
  // Quitting is checked before each frame, so an app that quits in the middle of a long wait is
  // not stepped again.
  for (int frame = 0; frame < count && !device_.hasQuit(); ++frame) {
    network_.poll();
    engine.step();
  }
}

std::string Session::run(std::string_view command) {
  // A typed text keeps its spaces to the end; every other command loses the blanks after it.
  const auto isLineEnd = [](char letter) { return letter == '\n' || letter == '\r'; };
  while (!command.empty() && isLineEnd(command.back())) command.remove_suffix(1);
  // For "type ab  " the two blanks at the end belong to the text, so only line ends were removed
  // above.
  if (!command.starts_with("type ")) {
    while (!command.empty() && std::isspace(static_cast<unsigned char>(command.back()))) command.remove_suffix(1);
  }
  const std::size_t space = command.find(' ');
  // Without a space the position is npos, and the verb becomes the whole command. A line that
  // begins with a space has an empty verb and is refused later.
  const std::string_view verb = command.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : command.substr(space + 1);
  nlohmann::json extra;
  std::optional<std::string> error;
  try {
    if (!command.starts_with('#')) extra = obey(verb, rest);  // A comment is answered and does nothing.
  } catch (const Complaint& complaint) {
    error = complaint.text;
  }
  // The state is read after the command, so the reply shows its effect. This also happens after a
  // complaint, as part of the command may already have been done.
  nlohmann::ordered_json reply = answer();
  // Commands with nothing to add return a null value, which is skipped. Keys of the same name are
  // overwritten: the "settled" of a settle for "all" replaces the general one.
  if (extra.is_object()) reply.update(extra);
  if (error) reply["error"] = *error;
  // The negative indent keeps the reply on one line, which lets a reader pair lines with commands.
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Carries out one verb and returns the extra keys for the reply, or null. Arguments are checked
// before the engine is called, so a malformed command leaves the app as it was.
nlohmann::json Session::obey(std::string_view verb, std::string_view rest) {
  engine::Engine& engine = app_->engine();
  const std::vector<std::string> words = wordsOf(rest);
  if (verb == "wait") {
    const double ms = needNumber(words, 0, "a time in milliseconds");
    if (ms < 0) throw Complaint{"a time cannot be negative"};
    // The time is rounded to whole frames, so less than half a frame steps none.
    frames(static_cast<int>(std::lround(ms / engine::kFrameTime.count())));
    return {};
  }
  if (verb == "settle") {
    const double most = words.empty() ? 10000 : needNumber(words, 0, "a time in milliseconds");
    if (most < 0) throw Complaint{"a time cannot be negative"};
    if (words.size() > 1 && words[1] != "all") throw Complaint{"a settle waits for the scene, or for \"all\""};
    const bool isWholeStage = words.size() > 1;
    const auto frameCount = std::lround(most / engine::kFrameTime.count());
    // Rest is tested before each frame, so an app already at rest is not stepped at all and one
    // that comes to rest stops early.
    for (long frame = 0; frame < frameCount && !isSettled(isWholeStage) && !device_.hasQuit(); ++frame) frames(1);
    // It is asked once more because the last frame allowed may have been the one that brought
    // rest.
    return {{"settled", isSettled(isWholeStage)}};  // Whether it came to rest in time.
  }
  if (verb == "down" || verb == "move" || verb == "up" || verb == "cancel") {
    const engine::Vec2 at{needNumber(words, 0, "x"), needNumber(words, 1, "y")};
    // Without an id the touch belongs to finger 0. Touches of several fingers need different ids,
    // and a fraction is cut off.
    const int id = words.size() > 2 ? static_cast<int>(needNumber(words, 2, "a finger id")) : 0;
    const auto phase = verb == "down"   ? engine::TouchPhase::Began
                       : verb == "move" ? engine::TouchPhase::Moved
                       : verb == "up"   ? engine::TouchPhase::Ended
                                        : engine::TouchPhase::Cancelled;
    engine.touch(phase, at, id);
    return {};
  }
  if (verb == "wheel") {
    engine.wheel({needNumber(words, 0, "x"), needNumber(words, 1, "y")}, needNumber(words, 2, "a number of notches"));
    return {};
  }
  if (verb == "key") {
    if (words.empty()) throw Complaint{"expected a key name"};
    const std::string how = words.size() > 1 ? words[1] : "both";
    // A wrong word is refused before anything is sent, so no key is left held down by a misspelt
    // command.
    if (how != "down" && how != "up" && how != "both") throw Complaint{"a key goes down or up"};
    // With "both" the two events follow each other with no frame between them. To hold a key over
    // some frames, send "down", a wait and then "up".
    if (how != "up") engine.key({.phase = engine::KeyPhase::Down, .keyName = words[0]});
    if (how != "down") engine.key({.phase = engine::KeyPhase::Up, .keyName = words[0]});
    return {};
  }
  if (verb == "type") {
    // The unsplit rest is passed on, so blanks inside the text arrive as they were typed.
    engine.textInput(rest);
    return {};
  }
  if (verb == "suspend" || verb == "resume") {
    engine.applicationEvent(verb == "suspend" ? engine::ApplicationEvent::Suspend : engine::ApplicationEvent::Resume);
    return {};
  }
  if (verb == "answer") {
    if (!engine::openAlert()) throw Complaint{"no alert is open"};
    // The label is compared as the unsplit rest too, so a button of several words can be named
    // without quotes.
    if (!engine::answerAlert(rest)) throw Complaint{fmt::format("the alert has no button \"{}\"", rest)};
    return {};
  }
  if (verb == "goto") {
    if (words.size() != 1) throw Complaint{"expected one scene name"};
    app_->go(words[0]);
    return {};
  }
  if (verb == "network") {
    if (words.size() != 1 || (words[0] != "up" && words[0] != "down")) throw Complaint{"the network is up or down"};
    network_.isUp = words[0] == "up";
    return {};
  }
  if (verb == "look") {
    const LineHeight lineHeight = [this](const engine::TextStyle& style) {
      engine::TextStyle oneLine = style;
      // Wrapping is turned off on a copy of the style, so the measured height is that of a single
      // line and the node's own style is unchanged.
      oneLine.wrapWidth = 0;
      return screen_->graphics().measureText("X", oneLine).height;
    };
    const engine::Bounds& screen = engine.screenBounds;
    return {{"objects", look(engine.tree.root(), screen, lineHeight)},
            {"screen", {screen.xMin, screen.yMin, screen.xMax, screen.yMax}}};
  }
  if (verb == "stats") {
    return {{"objectCount", engine.objectCount()},
            {"timers", engine.timerCount()},
            {"tweens", engine.tweenCount()},
            {"frameListeners", engine.frameListenerCount()},
            {"staleCalls", engine.staleCallCount()},
            {"loadedSounds", engine.mixer.loadedSounds()},
            {"textureBytes", screen_->graphics().textureBytes()}};
  }
  if (verb == "shot") {
    if (rest.empty()) throw Complaint{"expected a file name"};
    // An empty string from the screen means that the picture was made; otherwise it holds the
    // reason, which becomes the complaint.
    if (std::string why = screen_->shot(engine.drawList(), std::string(rest)); !why.empty()) throw Complaint{why};
    return {};
  }
  if (verb == "backdrop") {
    if (rest.empty()) throw Complaint{"expected a file name"};
    platform::DrawList list = engine.drawList();
    // Text items are removed from a local list, so the picture shows what lies behind the texts
    // and the app's display is not changed.
    std::erase_if(list.items, [](const platform::DrawItem& item) { return item.kind == platform::ItemKind::Text; });
    if (std::string why = screen_->shot(list, std::string(rest)); !why.empty()) throw Complaint{why};
    return {};
  }
  if (verb.empty()) throw Complaint{"an empty command"};
  throw Complaint{fmt::format("there is no command \"{}\"", verb)};
}

nlohmann::ordered_json Session::answer() {
  engine::Engine& engine = app_->engine();
  nlohmann::json alert = nullptr;
  if (const engine::Alert* open = engine::openAlert()) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const engine::AlertButton& button : open->buttons) buttons.push_back(button.label);
    alert = {{"title", open->title}, {"message", open->message}, {"buttons", buttons}};
  }
  nlohmann::json sounds = nlohmann::json::array();
  // Taking the plays empties the log, so a sound appears in one reply only. A play asked for
  // between frames, as by a touch, is reported after the next frame has closed it.
  for (const RecordingAudio::Started& play : audio_.takeStarted()) {
    sounds.push_back({{"ms", std::lround(play.ms)},
                      {"file", play.file},
                      {"pitch", play.pitch},
                      {"channel", engine.mixer.channelOf(play.voice)}});
  }
  return {{"ms", std::lround(engine.now().count())},
          {"scene", engine::scenes::currentName()},
          {"alert", alert},
          {"quit", device_.hasQuit()},
          {"settled", isSettled()},
          {"missing", engine.takeMissing()},
          {"sounds", sounds}};
}

}  // namespace drive
