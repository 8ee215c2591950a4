#pragma once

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

// The three folders that the app reaches. A relative path that would lead outside its folder ("..", an absolute
// path) reaches nothing. Resources are read only.
class Files {
 public:
  Files(std::string documents, std::string support, std::string resources);

  ReadResult read(Folder folder, std::string_view path) const;

  // Writes a temporary file, syncs it and renames it over the old one, so that a failure leaves the old file whole.
  // Says whether the new bytes are in place.
  bool write(Folder folder, std::string_view path, std::string_view bytes) const;

  bool exists(Folder folder, std::string_view path) const;
  bool remove(Folder folder, std::string_view path) const;
  bool rename(Folder folder, std::string_view from, std::string_view to) const;
  bool makeFolder(Folder folder, std::string_view path) const;
  // Names, sorted, without the temporaries of writes; empty when none. An empty path lists the folder itself.
  std::vector<std::string> list(Folder folder, std::string_view path) const;

  // The absolute path, or nothing when `path` leads outside the folder.
  std::optional<std::string> locate(Folder folder, std::string_view path) const;

 private:
  std::string roots_[3];
};

}  // namespace platform
