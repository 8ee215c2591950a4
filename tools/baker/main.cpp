// The resource baker: turns assets/ into the files under the build's resources/ that the app loads.
#include <chrono>
#include <cstdio>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/baker/bake.hpp"
#include "tools/baker/manifest.hpp"

// Run by the build: a failure to read or write a file ends it with the library's own message, which fails the build.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  baker::BakeOptions options;
  CLI::App app("Bakes the pictures named by assets/manifest/ and copies the other resources.");
  app.add_option("--assets", options.assets, "The assets folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("--emoji", options.emoji, "The installed emoji package's folder")->required();
  app.add_option("--resources", options.resources, "Where the app's resources go")->required();
  app.add_option("--stamps", options.stamps, "The stamp book of the last bake")->required();
  app.add_option("--jobs", options.jobs, "Threads; one a core when 0");
  CLI11_PARSE(app, argc, argv);

  auto start = std::chrono::steady_clock::now();
  baker::Manifest manifest = baker::readManifestFolder(options.assets);
  baker::BakeReport report;
  // A wrong entry stops the build before anything is baked, naming every wrong entry at once.
  if (manifest.errors.empty()) report = baker::bake(manifest, options);
  for (const auto& error : manifest.errors) fmt::print(stderr, "baker: {}\n", error);
  for (const auto& error : report.errors) fmt::print(stderr, "baker: {}\n", error);
  if (!manifest.errors.empty() || !report.errors.empty()) return 1;

  if (report.baked || report.copied || report.removed) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("baker: {} pictures baked, {} current, {} files copied, {} removed in {:.1f} s\n", report.baked,
               report.current, report.copied, report.removed, seconds);
  }
  return 0;
}
