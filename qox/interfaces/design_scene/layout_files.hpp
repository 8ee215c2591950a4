#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "qox/globals/fun_simple_tool/scene_image_layout.hpp"
#include "qox/qox.hpp"

// The files a save of the design tools writes, each form beside the other: JSON for the app's reader, data-module
// text for `fst_read_scenesImagePoint`.
namespace qox::design {

inline constexpr std::string_view kLayoutFolder = "DS_Data/imgData";

struct HandlePoint {
  double x = 0, y = 0;
};

// Positions rounded to whole numbers and scales to two decimals, as a layout is stored.
ImageRecord storedRecord(ImageRecord record);

Json layoutJson(const SceneImageLayout& layout);
Json pointsJson(const std::vector<HandlePoint>& points);
std::string layoutText(const SceneImageLayout& layout);
std::string pointsText(const std::vector<HandlePoint>& points);

// The older tool's flat list: one record a picture, its layer in `g_momIndex`, no natural size.
Json flatLayoutJson(const std::vector<ImageRecord>& records);
std::string flatLayoutText(const std::vector<ImageRecord>& records);
std::string flatPointsText(const std::vector<HandlePoint>& points);
// Records of a flat list; nothing for anything that is not a list of records.
std::optional<std::vector<ImageRecord>> flatLayoutFrom(const Json& value);

// The four files of a save, named by the stamp, in the order points text, layout text, points JSON, layout JSON.
// Says whether all were written; each that fails leaves a console line and the others are still tried.
[[nodiscard]] bool saveLayoutFiles(std::string_view stamp, const SceneImageLayout& layout,
                                   const std::vector<HandlePoint>& points);

}  // namespace qox::design
