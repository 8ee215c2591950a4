// The record book with every word of the picture map heard and written: the app's own time to build the book and
// its first frame (stepping and the draw list, rasterising aside), which should stay within 100 ms, and the textures
// held while the arrow turns every page and each is drawn, which should stay under 48 MiB (the counter
// "peakTextureMiB").
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "drive/session.hpp"
#include "src/list/englishWordList_v1.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kHub = "src.scene_fablewicks.scene_game_alphabet";
constexpr std::string_view kBook = "src.scene_fablewicks.scene_learn_record";

// The right-hand of the two page arrows.
std::optional<json> rightArrow(drive::Session& session) {
  std::optional<json> chosen;
  const json seen = json::parse(session.run("look"));
  for (const json& object : seen["objects"]) {
    if (object.value("image", "") != "images/share/arrow_13.png") continue;
    if (!chosen || object["box"][0].get<double>() > (*chosen)[0].get<double>()) chosen = object["box"];
  }
  return chosen;
}

std::size_t textureBytes(drive::Session& session) {
  return json::parse(session.run("stats"))["textureBytes"].get<std::size_t>();
}

void BM_OpenAFullRecordBookAndTurnEveryPage(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("fablewick-record-bench-{}", ::getpid());
  fs::create_directories(folder / "support");
  fs::create_directories(folder / "documents");
  std::ofstream(folder / "support" / "privacyPolicy") << "agree";
  auto opened = drive::Session::open({.dataFolder = folder.string(), .resourceFolder = BAKED_RESOURCES});
  auto* made = std::get_if<std::unique_ptr<drive::Session>>(&opened);
  if (!made) {
    state.SkipWithError(std::get<std::string>(opened).c_str());
    return;
  }
  drive::Session& session = **made;
  engine::Engine& engine = session.app().engine();
  session.run("wait 6000");

  json record = {{"verNum", 1}};
  const auto pictures = app::words::englishWordList().fun_getList_englishWordImageName_1to26();
  for (const auto& [word, names] : pictures) record[word] = {{"sound", 12}, {"write", 3}};
  std::ofstream(folder / "documents" / "recordWordEnglish_v1") << record.dump();

  for (auto _ : state) {
    state.PauseTiming();
    session.app().go(std::string(kHub));
    session.run("wait 1500");
    state.ResumeTiming();
    session.app().go(std::string(kBook));
    engine.step();
    engine.drawList();
  }

  session.run("wait 1500");
  const std::optional<json> arrow = rightArrow(session);
  if (!arrow) {
    state.SkipWithError("no page arrow");
    return;
  }
  const double x = ((*arrow)[0].get<double>() + (*arrow)[2].get<double>()) / 2;
  const double y = ((*arrow)[1].get<double>() + (*arrow)[3].get<double>()) / 2;
  std::size_t peak = textureBytes(session);
  for (std::size_t page = 1; page < pictures.size(); ++page) {
    session.run(fmt::format("down {} {}", x, y));
    session.run(fmt::format("up {} {}", x, y));
    session.run("wait 600");
    engine.draw();
    peak = std::max(peak, textureBytes(session));
  }
  state.counters["pages"] = static_cast<double>(pictures.size());
  state.counters["peakTextureMiB"] = static_cast<double>(peak) / (1 << 20);
  fs::remove_all(folder);
}
BENCHMARK(BM_OpenAFullRecordBookAndTurnEveryPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
