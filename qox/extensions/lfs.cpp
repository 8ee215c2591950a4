/*
 * Lists, checks and makes folders below a base folder, and copies resource pictures into the
 * documents. Everything that asks about a folder goes through `listFolder`: the filtered lists
 * narrow its result, and `existsFolder` searches it. `newFolder` uses that check at each level of
 * a path, and the picture copy uses both before it touches a file.
 */
#include "qox/extensions/lfs.hpp"

#include <algorithm>

#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

namespace qox {
namespace {

std::vector<std::string> holding(std::string_view path, Folder folder, std::string_view part) {
  std::vector<std::string> names = listFolder(path, folder);
  // The search starts at the second character and looks for a part, not an ending: ".png" and
  // "a.png.txt" stay in a "png" list, while "png1" drops out.
  std::erase_if(names, [&](const std::string& name) { return name.find(part, 1) == std::string::npos; });
  return names;
}

// An empty parent adds no slash, so the path stays relative to the base folder.
std::string joined(std::string_view parent, std::string_view name) {
  return parent.empty() ? std::string(name) : std::string(parent) + '/' + std::string(name);
}

}  // namespace

std::vector<std::string> listFolder(std::string_view path, Folder folder) { return files().list(folder, path); }

std::vector<std::string> listFolderPng(std::string_view path, Folder folder) { return holding(path, folder, "png"); }
std::vector<std::string> listFolderTxt(std::string_view path, Folder folder) { return holding(path, folder, "txt"); }
std::vector<std::string> listFolderJson(std::string_view path, Folder folder) { return holding(path, folder, "json"); }

std::optional<bool> existsFolder(std::string_view parent, std::string_view name, Folder folder) {
  if (name.empty()) {
    print("folderName is nil!!!");
    return std::nullopt;
  }
  const std::vector<std::string> names = listFolder(parent, folder);
  // Files count too: the list is searched by name alone.
  return std::ranges::find(names, name) != names.end();
}

std::optional<std::string> newFolder(std::string_view parent, std::string_view name, Folder folder) {
  if (name.empty()) {
    print("folderName is nil!!!");
    return std::nullopt;
  }
  std::optional<std::string> made;
  std::string level(parent);
  for (std::size_t start = 0; start <= name.size();) {
    // Without a further slash `find` gives npos, which `min` cuts to the end of the name; `start`
    // then passes the size and the loop ends. For "a//b/" the parts are "a", "", "b" and "", and
    // the empty ones are skipped.
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    // `part` is not empty here, so `existsFolder` returns a value and can be dereferenced.
    if (!*existsFolder(level, part, folder) && files().makeFolder(folder, joined(level, part))) {
      made = joined(level, part);
    }
    level = joined(level, part);
  }
  return made;
}

std::optional<CopyOutcome> copyResourcesImgToDocumentsImgTxt(std::string_view source, std::string_view target) {
  if (!onSimulator) return std::nullopt;
  while (source.ends_with('/')) source.remove_suffix(1);
  const std::vector<std::string> pictures = listFolderPng(source, Folder::Resources);
  CopyOutcome outcome;
  newFolder("", target);
  // The result of `newFolder` cannot tell a folder that was there from one that could not be made,
  // so the folder is looked up afterwards. Comparing with true also catches the empty answer for
  // an empty target.
  if (existsFolder("", target) != true) {
    print("Cannot make the folder {} for the pictures of {}.", target, source);
    outcome.failed = static_cast<int>(pictures.size());
    return outcome;
  }
  for (const std::string& name : pictures) {
    const std::string from = joined(source, name);
    const std::string to = joined(target, name + ".txt");
    const std::optional<bool> copied = copyFile(from, Folder::Resources, to, Folder::Documents, false);
    if (!copied) {
      ++outcome.kept;
    } else if (*copied) {
      ++outcome.copied;
    } else {
      ++outcome.failed;
      print("Cannot copy {} to {}.", from, to);
    }
  }
  return outcome;
}

}  // namespace qox
