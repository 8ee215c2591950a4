#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "platform/files.hpp"

// Whole small files, named without a path and kept in the documents folder unless another is given: their bytes,
// their lines, the numbers stored in them and the JSON documents they hold. Every other stored file's code in this
// folder reads and writes through these.
namespace qox::storage {

using platform::Folder;
using platform::ReadResult;

bool exists(std::string_view name, Folder folder = Folder::Documents);

// Missing, or failed when something is there that cannot be read: a caller then changes nothing.
ReadResult readFile(std::string_view name, Folder folder = Folder::Documents);

// Replaces the file at once, or leaves the old one whole and prints one line; says which.
[[nodiscard]] bool writeFile(std::string_view text, std::string_view name, Folder folder = Folder::Documents);

// Adds to the end of the file, creating it; the whole file is replaced at once, as by `writeFile`. A file that
// cannot be read is left as it is.
[[nodiscard]] bool appendFile(std::string_view text, std::string_view name, Folder folder = Folder::Documents);

// The file's lines without their line ends; none when it is missing or cannot be read.
std::vector<std::string> readFileTable(std::string_view name, Folder folder = Folder::Documents);

// Copies a file between folders. Nothing when the source is missing, or when the target exists and `overwrite` is
// not set; false when the source cannot be read or the target not written; true after a copy.
[[nodiscard]] std::optional<bool> copyFile(std::string_view sourceName, Folder sourceFolder,
                                           std::string_view targetName, Folder targetFolder, bool overwrite);

// How a number is stored: its shortest decimal text, a whole number without a point.
std::string storedNumber(double number);

// The text as a stored number, spaces around it allowed; nothing for anything else.
std::optional<double> readNumber(std::string_view text);

// A stored JSON file as it was found. Unreadable and undecodable files are told apart from missing ones so that no
// caller overwrites what it could not read.
struct JsonFile {
  enum class Status { Ok, Missing, Unreadable, Undecodable };
  Status status = Status::Missing;
  engine::Json value;

  bool ok() const { return status == Status::Ok; }
};

JsonFile loadJson(std::string_view name, Folder folder = Folder::Documents);

// Replaces the file with the value's JSON at once, or leaves it whole and prints one line; says which.
[[nodiscard]] bool saveJson(const engine::Json& value, std::string_view name, Folder folder = Folder::Documents);

}  // namespace qox::storage
