#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"

// Folders, for the developer tools: paths are relative to the base folder, and an empty path is the folder itself.
namespace qox {

using platform::Folder;

// The names in the folder, sorted; none when it cannot be listed.
std::vector<std::string> listFolder(std::string_view path, Folder folder = Folder::Documents);

// Those whose name holds "png", "txt" or "json" after its first character.
std::vector<std::string> listFolderPng(std::string_view path, Folder folder = Folder::Documents);
std::vector<std::string> listFolderTxt(std::string_view path, Folder folder = Folder::Documents);
std::vector<std::string> listFolderJson(std::string_view path, Folder folder = Folder::Documents);

// Whether the parent holds an entry of that name. Without a name: a complaint, and nothing.
std::optional<bool> existsFolder(std::string_view parent, std::string_view name, Folder folder = Folder::Documents);

// Makes each missing level of "a/b/c" inside the parent; gives the path of the last level it made, or nothing when
// every level was there. Without a name: a complaint, and nothing.
std::optional<std::string> newFolder(std::string_view parent, std::string_view name, Folder folder = Folder::Documents);

struct CopyOutcome {
  int copied = 0;
  int kept = 0;    // A copy was there already.
  int failed = 0;  // Each with its console line.
};

// On the simulator only: copies the pictures of a resource folder into a documents folder, which it makes, each as
// "<name>.txt" so that a file-sharing view shows them. Existing copies are kept. Nothing off the simulator.
[[nodiscard]] std::optional<CopyOutcome> copyResourcesImgToDocumentsImgTxt(std::string_view source,
                                                                           std::string_view target);

}  // namespace qox
