#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"

// Whole small files, named without a path and kept in the documents folder unless another is given.
namespace qox {

using platform::Folder;
using platform::ReadResult;

bool exists(std::string_view name, Folder folder = Folder::Documents);

// Missing, or failed when something is there that cannot be read: a caller then changes nothing.
ReadResult readFile(std::string_view name, Folder folder = Folder::Documents);

// Replaces the file at once, or leaves the old one whole and prints one line; says which.
bool writeFile(std::string_view text, std::string_view name, Folder folder = Folder::Documents);

// How a number is stored: its shortest decimal text, a whole number without a point.
std::string storedNumber(double number);

// The text as a stored number, spaces around it allowed; nothing for anything else.
std::optional<double> readNumber(std::string_view text);

}  // namespace qox
