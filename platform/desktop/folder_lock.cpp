#include "platform/desktop/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

std::variant<std::unique_ptr<FolderLock>, std::string> FolderLock::take(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // Only ever locked, never written; a link in its place is refused rather than followed, and a program started from
  // the app does not inherit it.
  const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (handle < 0) return "cannot make the lock file " + path + ": " + std::strerror(errno);
  std::unique_ptr<FolderLock> lock(new FolderLock(handle));
  int locked = 0;
  while ((locked = ::flock(handle, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked == 0) return lock;
  if (errno == EWOULDBLOCK) {
    return "the data folder " + folder + " is already in use by another copy of the app; close that one first";
  }
  return "cannot lock " + path + ": " + std::strerror(errno);
}

}  // namespace platform
