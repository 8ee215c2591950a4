/*
 * Turns picture records and handle points into two forms of the same data, JSON values and
 * data-module text, and writes both below the layout folder. The layered form nests the records by
 * layer and carries initW and initH; the flat form is one list without them, and the flat JSON can
 * also be read back into records. The text builders share recordText and pointLines, which give
 * fragments that their callers complete. Nothing is kept between calls.
 */
#include "qox/interfaces/design_scene/layout_files.hpp"

#include <cmath>

#include <fmt/format.h>

#include "qox/extensions/io.hpp"
#include "qox/globals/fun/number_format.hpp"

namespace qox::design {
namespace {

std::string number(double value) { return storedNumber(value); }

// Goes through the "%.2f" format, so 1.23456 becomes 1.23; a value for which the formatting gives
// no result is kept as it came.
double twoDecimals(double value) { return numberFormat(value, "%.2f").value_or(value); }

Json recordJson(const ImageRecord& record, bool withSize) {
  Json json = {{"kindName", record.kindName},
               {"imgName", record.imgName},
               {"g_momIndex", record.g_momIndex},
               {"x", record.x},
               {"y", record.y},
               {"xScale", record.xScale},
               {"yScale", record.yScale},
               {"rotation", record.rotation},
               {"anchorX", record.anchorX},
               {"anchorY", record.anchorY}};
  if (withSize) {
    json["initW"] = record.initW;
    json["initH"] = record.initH;
  }
  return json;
}

// One record as the data-module text has it: every field on its own line at `indent`, only y beside x.
std::string recordText(const ImageRecord& record, std::string_view indent, bool withSize) {
  const auto line = [&](std::string_view name, const std::string& value) {
    return fmt::format("\n{}{} = {}", indent, name, value);
  };
  const auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  std::string text = fmt::format("\n{}{{", indent);
  text += line("kindName", quoted(record.kindName)) + ",";
  text += line("imgName", quoted(record.imgName)) + ",";
  text += line("g_momIndex", number(record.g_momIndex)) + ",";
  text += line("x", number(record.x)) + ", y = " + number(record.y) + ",";
  text += line("xScale", number(record.xScale)) + ",";
  text += line("yScale", number(record.yScale)) + ",";
  text += line("rotation", number(record.rotation)) + ",";
  text += line("anchorX", number(record.anchorX)) + ",";
  // No comma here: the size lines bring their own in front and the closing line adds the last one,
  // so with or without a size exactly one comma precedes the brace.
  text += line("anchorY", number(record.anchorY));
  if (withSize) {
    text += "," + line("initW", number(record.initW));
    text += "," + line("initH", number(record.initH));
  }
  return text + fmt::format(",\n{}}}, ", indent);
}

// Closes the table but does not open it: the callers put the brace in front, with or without a
// return. An empty list therefore still gives a complete, empty table.
std::string pointLines(const std::vector<HandlePoint>& points) {
  std::string text;
  for (const HandlePoint& point : points)
    text += fmt::format("\n\t{{ x = {}, y = {} }}, ", number(point.x), number(point.y));
  return text + "\n};";
}

bool write(const std::string& text, std::string_view name) {
  return writeFile(text, std::string(kLayoutFolder) + "/" + std::string(name));
}

}  // namespace

// Works on its own copy, so the caller's record stays as it was. Halves round away from zero: x =
// 2.5 becomes 3 and -2.5 becomes -3. Rotation, anchors and size pass through untouched. The
// writers below do not call this, so a caller that wants rounded files must round first.
ImageRecord storedRecord(ImageRecord record) {
  record.x = std::round(record.x);
  record.y = std::round(record.y);
  record.xScale = twoDecimals(record.xScale);
  record.yScale = twoDecimals(record.yScale);
  return record;
}

// A layer without records still adds an empty array, so a layer's place in the list stays its
// index: layers of one, none and two records give arrays of one, none and two.
Json layoutJson(const SceneImageLayout& layout) {
  Json layers = Json::array();
  for (const auto& layer : layout) {
    Json records = Json::array();
    for (const ImageRecord& record : layer) records.push_back(recordJson(record, true));
    layers.push_back(std::move(records));
  }
  return layers;
}

Json pointsJson(const std::vector<HandlePoint>& points) {
  Json list = Json::array();
  for (const HandlePoint& point : points) list.push_back({{"x", point.x}, {"y", point.y}});
  return list;
}

std::string layoutText(const SceneImageLayout& layout) {
  std::string text = "return\n{";
  for (const auto& layer : layout) {
    text += "\n\t{";
    for (const ImageRecord& record : layer) text += recordText(record, "\t\t", true);
    text += "\n\t},";
  }
  return text + "\n};";
}

std::string pointsText(const std::vector<HandlePoint>& points) { return "return\n{" + pointLines(points); }

Json flatLayoutJson(const std::vector<ImageRecord>& records) {
  Json list = Json::array();
  for (const ImageRecord& record : records) list.push_back(recordJson(record, false));
  return list;
}

std::string flatLayoutText(const std::vector<ImageRecord>& records) {
  std::string text = "return\n{";
  for (const ImageRecord& record : records) text += recordText(record, "\t", false);
  return text + "\n};";
}

std::string flatPointsText(const std::vector<HandlePoint>& points) { return "{" + pointLines(points); }

// Only imgName is required, and one item without it rejects the whole list rather than dropping
// that item. Other fields fall back to the defaults given here, so {"imgName": "a.png"} alone
// lands at 0, 0 with scale 1 and layer 9. An empty array is a valid, empty result, distinct from
// nullopt.
std::optional<std::vector<ImageRecord>> flatLayoutFrom(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<ImageRecord> records;
  for (const Json& item : value) {
    const auto imgName = jsonField<std::string>(item, "imgName");
    if (!imgName) return std::nullopt;
    ImageRecord record{.imgName = *imgName};
    record.kindName = jsonField<std::string>(item, "kindName").value_or("");
    record.g_momIndex = jsonField<int>(item, "g_momIndex").value_or(9);
    record.x = jsonField<double>(item, "x").value_or(0);
    record.y = jsonField<double>(item, "y").value_or(0);
    record.xScale = jsonField<double>(item, "xScale").value_or(1);
    record.yScale = jsonField<double>(item, "yScale").value_or(1);
    record.rotation = jsonField<double>(item, "rotation").value_or(0);
    record.anchorX = jsonField<double>(item, "anchorX").value_or(0.5);
    record.anchorY = jsonField<double>(item, "anchorY").value_or(1);
    records.push_back(std::move(record));
  }
  return records;
}

bool saveLayoutFiles(std::string_view stamp, const SceneImageLayout& layout, const std::vector<HandlePoint>& points) {
  // A stamp of "7" gives ds_7_.txt, ds_7_imgData_.txt, ds_7_.json and ds_7_imgData_.json.
  const std::string base = "ds_" + std::string(stamp) + "_";
  bool ok = write(pointsText(points), base + ".txt");
  // The write stands left of && so that it runs even when ok is already false; with the operands
  // swapped, the first failure would skip the remaining files.
  ok = write(layoutText(layout), base + "imgData_.txt") && ok;
  ok = write(toJson(pointsJson(points)), base + ".json") && ok;
  return write(toJson(layoutJson(layout)), base + "imgData_.json") && ok;
}

}  // namespace qox::design
