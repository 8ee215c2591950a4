// Makes the tracing resources from our stroke source: the stroke files and their indexes, and the letter pictures
// drawn from the same strokes.
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/letters/make.hpp"

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::filesystem::path strokes, resources;
  CLI::App app("Makes the stroke files and letter pictures from the stroke source.");
  app.add_option("--strokes", strokes, "The stroke source")->required()->check(CLI::ExistingFile);
  app.add_option("--resources", resources, "Where the app's resources go")->required();
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(strokes);
  std::stringstream text;
  text << in.rdbuf();
  letters::StrokeSource source = letters::readStrokeSource(text.str(), strokes.filename().string());
  for (const auto& error : source.errors) fmt::print(stderr, "letters: {}\n", error);
  if (!source.errors.empty()) return 1;
  auto errors = letters::makeLetters(source, resources);
  for (const auto& error : errors) fmt::print(stderr, "letters: {}\n", error);
  return errors.empty() ? 0 : 1;
}
