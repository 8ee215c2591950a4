#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace baker {

// The installed emoji set: one JSON file of icon bodies. Parsing its 25 MB takes a moment, so it is read on the
// first request only, which a bake with nothing to do never makes. Safe to call from many threads.
class EmojiSet {
 public:
  explicit EmojiSet(std::filesystem::path package);

  // The package's version, from its package.json: part of every emoji picture's stamp.
  const std::string& version() const { return version_; }

  // A whole SVG document for the icon, aliases followed; nothing when the set has no such icon.
  std::optional<std::string> document(const std::string& name);

  // Our drawing with each piece of the set it names, `<svg data-noto="NAME" x=".." y=".." width=".." height=".."/>`,
  // drawn in that box; the pieces' ids are made unique. Nothing when a piece is unknown, and `missing` names it.
  std::optional<std::string> compose(const std::string& svg, std::string& missing);

  // Why the set could not be read, when it could not.
  const std::string& problem() const { return problem_; }

 private:
  void load();

  std::filesystem::path package_;
  std::string version_;
  std::string problem_;
  std::once_flag loaded_;
  nlohmann::json icons_;
};

}  // namespace baker
