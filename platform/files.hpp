#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Folder { Documents, Support, Resources };

// Missing: nothing is there. Failed: something is there that could not be read, or the path reaches nothing; a caller
// then changes nothing, since the file it would replace may be whole.
struct ReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;

  bool ok() const { return status == Status::Ok; }
};

// For tests of how the app takes a failed write, never set by a user: from the `nth` write on (counting every write of
// these folders from 1), `count` writes fail, as on a full disk (the temporary begun, cut short and removed) or in a
// folder that refuses to be written (nothing touched; when every write from then on is refused, so are renames,
// removals and new folders, as in a folder that is read only).
struct WriteFault {
  enum class Kind { Full, Refused };
  long nth = 1;
  long count = 1;  // Or kEvery.
  Kind kind = Kind::Full;

  static constexpr long kEvery = -1;
};

// "N", "N:full", "N:refused", "N+:refused" (that write and every one after): nothing when the text is none of these.
std::optional<WriteFault> parseWriteFault(std::string_view text);

// The three folders that the app reaches. A relative path that would lead outside its folder ("..", an absolute
// path) reaches nothing. Resources are read only.
class Files {
 public:
  Files(std::string documents, std::string support, std::string resources);

  ReadResult read(Folder folder, std::string_view path) const;

  // Writes a temporary file, syncs it and renames it over the old one, so that a failure leaves the old file whole.
  // Says whether the new bytes are in place.
  [[nodiscard]] bool write(Folder folder, std::string_view path, std::string_view bytes) const;

  bool exists(Folder folder, std::string_view path) const;
  [[nodiscard]] bool remove(Folder folder, std::string_view path) const;
  [[nodiscard]] bool rename(Folder folder, std::string_view from, std::string_view to) const;
  [[nodiscard]] bool makeFolder(Folder folder, std::string_view path) const;
  // Names, sorted, without the temporaries of writes; empty when none. An empty path lists the folder itself.
  std::vector<std::string> list(Folder folder, std::string_view path) const;

  // The absolute path, or nothing when `path` leads outside the folder.
  std::optional<std::string> locate(Folder folder, std::string_view path) const;

  // Shared with every copy of these files.
  void injectFault(WriteFault fault);
  // How many writes the injected fault has failed so far.
  long faultsInjected() const { return faults_ ? faults_->injected.load() : 0; }
  // For tests as well: from now on every read of `path` in the documents or support folder fails, as that of a file
  // that is there but cannot be read would. Shared like the write fault, and kept beside it.
  void injectReadFault(std::string path);
  // How many reads it has failed so far.
  long readFaultsInjected() const { return readFaults_ ? readFaults_->injected.load() : 0; }

 private:
  struct Faults {
    WriteFault fault;
    std::atomic<long> writes{0}, injected{0};
  };
  // The fault that hits this write, if any.
  std::optional<WriteFault::Kind> nextWriteFails() const;
  bool isRefusing() const;

  struct ReadFaults {
    std::string path;
    std::atomic<long> injected{0};
  };

  std::string roots_[3];
  std::shared_ptr<Faults> faults_;
  std::shared_ptr<ReadFaults> readFaults_;
};

}  // namespace platform
