#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// Owns one open file descriptor: a file, a folder or a socket.
class Descriptor {
 public:
  explicit Descriptor(int handle) : handle_(handle) {}
  ~Descriptor() {
    if (handle_ >= 0) ::close(handle_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return handle_; }
  bool isOpen() const { return handle_ >= 0; }
  // Closing can report a failed write-back, so a writer asks for the outcome.
  bool close() { return ::close(std::exchange(handle_, -1)) == 0; }

 private:
  int handle_;
};

}  // namespace platform
