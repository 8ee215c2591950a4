#include "platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A path stays inside its folder when it is relative and no part of it climbs.
bool isInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (const fs::path& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (handle < 0) return false;
  const bool synced = ::fsync(handle) == 0;
  ::close(handle);
  return synced;
}

bool writeWhole(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(handle, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Files::Files(std::string documents, std::string support, std::string resources)
    : roots_{std::move(documents), std::move(support), std::move(resources)} {}

std::optional<std::string> Files::locate(Folder folder, std::string_view path) const {
  if (!isInside(path)) return std::nullopt;
  return (fs::path(roots_[static_cast<int>(folder)]) / path).string();
}

ReadResult Files::read(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  if (!located) return {.status = ReadResult::Status::Failed};
  std::error_code error;
  if (!fs::exists(*located, error)) return {.status = error ? ReadResult::Status::Failed : ReadResult::Status::Missing};
  if (fs::is_directory(*located, error)) return {.status = ReadResult::Status::Failed};
  std::ifstream stream(*located, std::ios::binary);
  if (!stream) return {.status = ReadResult::Status::Failed};
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  if (stream.bad()) return {.status = ReadResult::Status::Failed};
  return {.status = ReadResult::Status::Ok, .bytes = std::move(bytes).str()};
}

bool Files::write(Folder folder, std::string_view path, std::string_view bytes) const {
  if (folder == Folder::Resources) return false;
  const auto located = locate(folder, path);
  if (!located) return false;
  const fs::path target(*located);
  const fs::path temporary = target.string() + ".writing";
  const int handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) return false;
  const bool isWritten = writeWhole(handle, bytes) && ::fsync(handle) == 0;
  const bool isClosed = ::close(handle) == 0;
  if (!isWritten || !isClosed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

bool Files::exists(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  std::error_code error;
  return located && fs::exists(*located, error);
}

bool Files::remove(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  std::error_code error;
  return folder != Folder::Resources && located && fs::remove(*located, error);
}

bool Files::rename(Folder folder, std::string_view from, std::string_view to) const {
  const auto source = locate(folder, from);
  const auto target = locate(folder, to);
  if (folder == Folder::Resources || !source || !target) return false;
  std::error_code error;
  fs::rename(*source, *target, error);
  return !error;
}

bool Files::makeFolder(Folder folder, std::string_view path) const {
  const auto located = locate(folder, path);
  std::error_code error;
  if (folder == Folder::Resources || !located) return false;
  fs::create_directories(*located, error);
  return !error && fs::is_directory(*located, error);
}

std::vector<std::string> Files::list(Folder folder, std::string_view path) const {
  std::vector<std::string> names;
  const auto located = path.empty() ? std::optional(roots_[static_cast<int>(folder)]) : locate(folder, path);
  if (!located) return names;
  std::error_code error;
  for (fs::directory_iterator entry(*located, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
