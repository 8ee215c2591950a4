#include "qox/globals/fun_simple_tool/storage_paths.hpp"

#include <algorithm>
#include <string_view>

#include "qox/globals/device.hpp"
#include "qox/globals/var.hpp"
#include "qox/qox.hpp"

namespace qox {
namespace {

// In the order they are tried; a few are relative, as devices have been found to name them.
constexpr std::string_view kSdFolders[] = {
    "/storage/emulated/0",     "/mnt/external_sd",       "/mnt/sdcard-ext",
    "/mnt/external1",          "/mnt/extSdCard",         "/mnt/extsd",
    "/mnt/sdcard/external_sd", "/mnt/sdcard/bpemmctest", "/mnt/sdcard/_ExternalSD",
    "/mnt/Removable/MicroSD",  "/mnt/extsd/extsd",       "/sdcard/sd",
    "/Removable/MicroSD",      "storage/sdcard1",        "/storage/extsd",
    "/storage/extSdCard",      "/storage/external_SD",   "storage/5245-3352",
    "storage/7583-3E41",       "storage/14E3-35B2",
};

constexpr std::string_view kCardFields[] = {"name", "date", "type", "serial", "oemid", "manfid", "cid", "csd"};

}  // namespace

std::optional<std::string> fst_getSdPath() {
  if (!onAndroid) {
    print("fst_getSdPath only run on Android!!!");
    return std::nullopt;
  }
  for (const std::string_view folder : kSdFolders) {
    if (!device().canOpenFolder(folder)) continue;
    std::string path = std::string(folder) + "/";
    print("fst_getSdPath path >>> {}", path);
    return path;
  }
  return std::nullopt;
}

std::vector<StorageCard> fst_getCatSysBlock() {
  std::vector<StorageCard> cards;
  if (!onAndroid) return cards;
  for (int card = 0; card < 4; ++card) {
    const std::string folder = "/sys/block/mmcblk" + std::to_string(card) + "/device/";
    StorageCard fields;
    for (const std::string_view field : kCardFields) {
      platform::ReadResult file = device().readSystemFile(folder + std::string(field));
      std::erase_if(file.bytes, [](char letter) { return letter == '\n' || letter == '\r'; });
      if (file.ok() && !file.bytes.empty()) fields.emplace_back(field, std::move(file.bytes));
    }
    if (fields.size() > 1) cards.push_back(std::move(fields));
  }
  return cards;
}

}  // namespace qox
