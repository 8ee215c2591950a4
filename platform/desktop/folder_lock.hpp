#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/desktop/descriptor.hpp"

namespace platform {

// Keeps one app at a time on a data folder, so that two never write the same stored files over each other. The lock
// is the kernel's, on a file in the folder, held while this lives: a crash or a kill drops it, so nothing is left
// stuck. It is taken through a descriptor of its own, so a second taker is refused in this process as in any other.
class FolderLock {
 public:
  // The lock, or why not in words: the folder is in use, or the lock file cannot be made.
  static std::variant<std::unique_ptr<FolderLock>, std::string> take(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = "in-use.lock";

 private:
  explicit FolderLock(int handle) : file_(handle) {}

  Descriptor file_;
};

}  // namespace platform
