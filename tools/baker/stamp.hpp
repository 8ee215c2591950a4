#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "tools/baker/manifest.hpp"

namespace baker {

using Stamp = std::uint64_t;

// What an output was made from: its source's bytes (or, for an emoji, the set's version and the icon's name), every
// option of its entry, and the version of the drawing code, so that a change to any of them bakes it again.
Stamp stampOf(std::string_view source, const Picture& picture);

// The stamps of the last bake, one line per output ("hex output"). Kept beside resources/, not in it. The bake
// threads record into it at once; it is saved when they are done.
class StampBook {
 public:
  explicit StampBook(std::filesystem::path file);

  bool isCurrent(const std::string& output, Stamp stamp) const;
  void record(const std::string& output, Stamp stamp);
  void forget(const std::string& output);

  // Outputs stamped before that `keep` does not name.
  template <class Keep>
  std::vector<std::string> stale(Keep keep) const {
    std::vector<std::string> found;
    for (const auto& [output, stamp] : stamps_)
      if (!keep(output)) found.push_back(output);
    return found;
  }

  [[nodiscard]] bool save() const;

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, Stamp> stamps_;
};

}  // namespace baker
