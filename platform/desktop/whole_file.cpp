#include "platform/desktop/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/desktop/descriptor.hpp"

namespace platform {
namespace {

bool writeAll(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(handle, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable. The new file is in place whatever this says, so its outcome is not the write's.
void syncFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.isOpen()) ::fsync(handle.get());
}

}  // namespace

ReadResult readWholeFile(const std::string& path) {
  // Non-blocking, so that a pipe at the path is refused below instead of waiting for a writer.
  const Descriptor handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!handle.isOpen()) {
    const bool isAbsent = errno == ENOENT || errno == ENOTDIR;
    return {.status = isAbsent ? ReadResult::Status::Missing : ReadResult::Status::Failed};
  }
  struct stat info {};
  if (::fstat(handle.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {.status = ReadResult::Status::Failed};

  ReadResult result{.status = ReadResult::Status::Ok};
  char buffer[1 << 14];
  for (;;) {
    const ssize_t count = ::read(handle.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {.status = ReadResult::Status::Failed};
    if (count == 0) return result;
    result.bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

bool replaceWholeFile(const std::string& path, std::string_view bytes, bool isDiskFull) {
  const std::string temporary = path + std::string(kWritingSuffix);
  // What an interrupted write left there goes first; a link planted there is removed, never written through.
  ::unlink(temporary.c_str());
  Descriptor handle(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!handle.isOpen()) return false;
  bool isWritten = false;
  if (isDiskFull) {
    writeAll(handle.get(), bytes.substr(0, bytes.size() / 2));
    errno = ENOSPC;
  } else {
    isWritten = writeAll(handle.get(), bytes) && ::fsync(handle.get()) == 0;
  }
  if (!handle.close() || !isWritten || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace platform
