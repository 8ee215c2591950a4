/*
 * Turns a JSON list of drawn objects into Things and judges them for stolen touches, cut texts and
 * faint texts. The list is bottom first, and from then on a higher index means drawn later, which
 * the touch checks rely on. markMoving and Pictures::findFaces fill in fields of the Things in
 * place, so they have to run before stolenTouches and cutTexts, which read them. The judges return
 * Findings whose kind and object are worded without measured amounts; those go into the figures.
 * parseList reads lines made of the same parts, which keyOf joins into one key.
 */
#include "layout/layout_core.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace layout {
namespace {

using nlohmann::json;

Box boxFrom(const json& box) {
  return {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
}

std::string fileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The letter or digit of a letter picture: "az_u_1_19.png" is S, "az_l_3_1.png" a, "num_7_4.png" 4.
char letterOf(std::string_view name) {
  int style = 0, number = 0;
  const std::string plain(name);
  if (std::sscanf(plain.c_str(), "az_u_%d_%d.png", &style, &number) == 2 && number >= 1 && number <= 26) {
    return static_cast<char>('A' + number - 1);
  }
  if (std::sscanf(plain.c_str(), "az_l_%d_%d.png", &style, &number) == 2 && number >= 1 && number <= 26) {
    return static_cast<char>('a' + number - 1);
  }
  if (std::sscanf(plain.c_str(), "num_%d_%d.png", &style, &number) == 2 && number >= 0 && number <= 9) {
    return static_cast<char>('0' + number);
  }
  return 0;
}

// Makes a one-line name from a text: its first line, trimmed, at most 40 bytes before the dots. An
// empty text gives just the two quotes, which cutTexts and faintTexts compare against to skip it.
std::string inQuotes(std::string_view text) {
  std::string line(text.substr(0, text.find('\n')));
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.erase(0, 1);
  constexpr std::size_t kLongest = 40;
  if (line.size() > kLongest) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If byte 40 is one, the cut moves back
    // to that character's first byte, so the whole character is dropped and not half of it.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xc0) == 0x80) --cut;  // Not inside a letter.
    line = line.substr(0, cut) + "...";
  }
  // A bar separates the fields in parseList and cannot be escaped there, so a name holding one
  // could never be matched by a listed line.
  std::replace(line.begin(), line.end(), '|', '/');
  return "\"" + line + "\"";
}

// How opaque the object ends up. Alpha 0.5 with a tint alpha of 0.1 gives 0.05, just enough to
// count as seen in stolenTouches.
double seen(const Thing& thing) { return thing.alpha * thing.tintAlpha; }

bool coversScreen(const Thing& thing, const Box& screen) { return thing.box.holds(screen, 1); }

std::string percent(double share) { return fmt::format("{:.0f}%", 100 * share); }

// A name for everything a touch gives to one taker: its text if it has one, or else its largest picture or shape.
std::map<int, std::string> takerNames(const std::vector<Thing>& things) {
  // Only the first taker counts, being the nearest one. A higher rank wins whatever the area, and
  // area decides between equal ranks: a small text beats a large picture, and on a full tie the
  // earlier object keeps the name.
  std::map<int, std::pair<int, double>> best;  // Taker: rank (text over picture over shape), area.
  std::map<int, std::string> names;
  for (const Thing& thing : things) {
    if (thing.takers.empty()) continue;
    const int rank = thing.isText ? 2 : thing.name.ends_with(".png") ? 1 : 0;
    const auto [at, isNew] = best.try_emplace(thing.takers.front(), rank, thing.box.area());
    if (isNew || rank > at->second.first || (rank == at->second.first && thing.box.area() > at->second.second)) {
      at->second = {rank, thing.box.area()};
      names[thing.takers.front()] = thing.name;
    }
  }
  return names;
}

// `down` is the slack at the top and the bottom: a line of text has room above and below its letters.
void addCut(std::vector<std::string>& why, const char* what, const Box& inner, const Box& outer, double across,
            double down) {
  // Each amount is positive when the inner box sticks out on that side. With an inner xMax of 105,
  // an outer one of 100 and a slack of 1, the line reads "past the screen's right by 5".
  const std::pair<const char*, double> sides[] = {{"left", outer.xMin - inner.xMin},
                                                  {"top", outer.yMin - inner.yMin},
                                                  {"right", inner.xMax - outer.xMax},
                                                  {"bottom", inner.yMax - outer.yMax}};
  for (const auto& [side, by] : sides) {
    // The first letter is enough to tell left and right from top and bottom, so these four words
    // must keep distinct initials between the two pairs.
    const bool isAcross = side[0] == 'l' || side[0] == 'r';
    if (by > (isAcross ? across : down)) why.push_back(fmt::format("past {} {} by {:.0f}", what, side, by));
  }
}

// Whether a clip's top or bottom edge at `edge` runs through the letters of a line rather than between lines.
bool throughALine(const Thing& text, double edge) {
  const double line = text.box.height() / std::max(text.lines, 1);
  // Counts in lines from the top of the text. For two lines in a box from 0 to 40, an edge at 30
  // gives 1.5, whose part 0.5 is in the letters; an edge at 22 gives 1.1, whose part 0.1 is still
  // in the space between lines.
  const double into = (edge - text.box.yMin) / line;
  const double part = into - std::floor(into);
  return part > 0.15 && part < 0.85;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts) all += (all.empty() ? "" : ", ") + part;
  return all;
}

}  // namespace

Box Box::meet(const Box& other) const {
  Box met{std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
          std::min(yMax, other.yMax)};
  // Boxes that lie apart would come out inside out: 0 to 10 against 20 to 30 gives xMin 20 and
  // xMax 10. Pulling the far edge back to 20 leaves an empty box of zero width.
  if (met.xMax < met.xMin) met.xMax = met.xMin;
  if (met.yMax < met.yMin) met.yMax = met.yMin;
  return met;
}

// Edges count as inside, and a point can be tested as a box of no size, as drawsAt does.
bool Box::holds(const Box& other, double slack) const {
  return other.xMin >= xMin - slack && other.yMin >= yMin - slack && other.xMax <= xMax + slack &&
         other.yMax <= yMax + slack;
}

Box Thing::shown(const Box& screen) const {
  const Box onScreen = box.meet(screen);
  return clip ? onScreen.meet(*clip) : onScreen;
}

// Does not check that the point lies in the box at all; the caller has done so against the shown
// part.
bool Thing::takesAt(double x, double y) const {
  // A turned oval's box is not the one it fills; it is judged by the box, as one that takes more.
  if (!isRoundHit || std::abs(turn) > 0.5 || box.area() <= 0) return true;
  const double across = (x - (box.xMin + box.xMax) / 2) / (box.width() / 2);
  const double down = (y - (box.yMin + box.yMax) / 2) / (box.height() / 2);
  // The ellipse that fills the box, scaled to a unit circle. In a box from 0 to 10 both ways, the
  // point (1, 1) becomes (-0.8, -0.8), and 1.28 is more than 1, so a touch in that corner passes
  // through.
  return across * across + down * down <= 1;
}

// Keeps the order of the input, which is the drawing order. "box" and "tint" are read without
// asking whether they are there, so each object must carry both; the other keys fall back to
// defaults.
std::vector<Thing> thingsOf(const json& objects) {
  std::vector<Thing> things;
  for (const json& object : objects) {
    Thing thing;
    if (object.contains("text")) {
      thing.isText = true;
      thing.name = inQuotes(object["text"].get<std::string>());
      thing.lines = object.value("lines", 1);
    } else if (object.contains("image")) {
      thing.path = object["image"].get<std::string>();
      thing.name = fileName(thing.path);
      thing.letter = letterOf(thing.name);
    } else {
      thing.name = object.value("shape", "shape");
    }
    thing.box = boxFrom(object["box"]);
    if (object.contains("clip")) thing.clip = boxFrom(object["clip"]);
    if (object.contains("panel")) thing.panel = boxFrom(object["panel"]);
    thing.turn = object.value("turn", 0.0);
    if (object.contains("mirrored")) {
      thing.isMirroredAcross = object["mirrored"][0].get<bool>();
      thing.isMirroredDown = object["mirrored"][1].get<bool>();
    }
    thing.panelImage = object.value("panelImage", "");
    if (object.contains("panelMirrored")) {
      thing.isPanelMirroredAcross = object["panelMirrored"][0].get<bool>();
      thing.isPanelMirroredDown = object["panelMirrored"][1].get<bool>();
    }
    thing.alpha = object.value("alpha", 1.0);
    const json& tint = object["tint"];
    thing.tint = {tint[0].get<double>(), tint[1].get<double>(), tint[2].get<double>()};
    thing.tintAlpha = tint[3].get<double>();
    if (object.contains("takers")) thing.takers = object["takers"].get<std::vector<int>>();
    thing.isRoundHit = object.value("roundHit", false);
    things.push_back(std::move(thing));
  }
  return things;
}

bool isFramedBoard(std::string_view name) {
  // The password screen's board with its two shelves, and the grown-ups' gates' frame.
  static const std::set<std::string, std::less<>> framed = {"bg_simple_wood_8.png", "frame_wood_1.png"};
  // Compares the file name only, so a full resource path works too.
  return framed.contains(fileName(name));
}

// Flood fill from the pixel through its four neighbours, without diagonals, keeping the outermost
// columns and rows it reaches.
std::optional<Box> Pictures::regionAt(const Picture& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return std::nullopt;
  const auto at = [&](int px, int py) {
    return &picture.rgba[4 * (static_cast<std::size_t>(py) * picture.width + px)];
  };
  constexpr int kOpaque = 200, kLike = 28;  // A face's shading stays within this of the colour at the point.
  const std::uint8_t* seed = at(x, y);
  if (seed[3] < kOpaque) return std::nullopt;
  // Compares with the starting pixel and not with the neighbour just left. Otherwise a slow change
  // of shade could lead the fill step by step out of the face and into the frame.
  const auto isLike = [&](const std::uint8_t* pixel) {
    return pixel[3] >= kOpaque && std::abs(pixel[0] - seed[0]) <= kLike && std::abs(pixel[1] - seed[1]) <= kLike &&
           std::abs(pixel[2] - seed[2]) <= kLike;
  };
  std::vector<bool> met(static_cast<std::size_t>(picture.width) * picture.height);
  std::vector<std::pair<int, int>> next{{x, y}};
  met[static_cast<std::size_t>(y) * picture.width + x] = true;
  int left = x, right = x, top = y, bottom = y;
  while (!next.empty()) {
    const auto [px, py] = next.back();
    next.pop_back();
    left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = px + dx, ny = py + dy;
      if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
      const std::size_t index = static_cast<std::size_t>(ny) * picture.width + nx;
      if (met[index] || !isLike(at(nx, ny))) continue;
      // Marked when queued and not when taken out, so a pixel with several neighbours in the
      // region is queued once.
      met[index] = true;
      next.emplace_back(nx, ny);
    }
  }
  // The far edges are one past the last pixel, so a region has a size even if it is one pixel:
  // column 3 of a picture 10 wide gives 0.3 to 0.4.
  return Box{static_cast<double>(left) / picture.width, static_cast<double>(top) / picture.height,
             static_cast<double>(right + 1) / picture.width, static_cast<double>(bottom + 1) / picture.height};
}

// A failed load is stored as an empty entry, so it is not tried again. The returned pointer stays
// good while other pictures are added, because a map does not move its entries.
const Picture* Pictures::get(const std::string& path) {
  auto known = pictures_.find(path);
  if (known == pictures_.end()) known = pictures_.emplace(path, load_(path)).first;
  const std::optional<Picture>& picture = known->second;
  return picture && picture->width > 0 && picture->height > 0 ? &*picture : nullptr;
}

bool Pictures::drawsAt(const Thing& thing, double x, double y) {
  if (!thing.box.holds(Box{x, y, x, y}, 0)) return false;
  if (thing.path.empty() || std::abs(thing.turn) > 0.5 || thing.box.area() <= 0) return true;
  const Picture* picture = get(thing.path);
  if (!picture) return true;
  double u = (x - thing.box.xMin) / thing.box.width(), v = (y - thing.box.yMin) / thing.box.height();
  if (thing.isMirroredAcross) u = 1 - u;
  if (thing.isMirroredDown) v = 1 - v;
  // A point on the far edge gives u = 1 and so a column equal to the width, one too many; the
  // clamp brings it back to the last column. The same goes for rows.
  const int px = std::clamp(static_cast<int>(u * picture->width), 0, picture->width - 1);
  const int py = std::clamp(static_cast<int>(v * picture->height), 0, picture->height - 1);
  return picture->rgba[4 * (static_cast<std::size_t>(py) * picture->width + px) + 3] >= 128;
}

// Takes the middle of each text or letter to a pixel of its board's picture, finds the region of
// like colour there, and scales that region back to the screen. Where this fails, `face` stays
// unset and cutTexts measures against the whole panel.
void Pictures::findFaces(std::vector<Thing>& things) {
  for (Thing& thing : things) {
    if ((!thing.isText && !thing.letter) || !thing.panel || !isFramedBoard(thing.panelImage)) continue;
    const Picture* picture = get(thing.panelImage);
    const Box& board = *thing.panel;
    if (!picture || board.area() <= 0) continue;
    double u = ((thing.box.xMin + thing.box.xMax) / 2 - board.xMin) / board.width();
    double v = ((thing.box.yMin + thing.box.yMax) / 2 - board.yMin) / board.height();
    if (thing.isPanelMirroredAcross) u = 1 - u;
    if (thing.isPanelMirroredDown) v = 1 - v;
    // Rounded down because a plain cast rounds towards zero: a middle just left of the board, at
    // -0.3, would become column 0 and count as on it. As -1 it is turned away by regionAt.
    const auto region = regionAt(*picture, static_cast<int>(std::floor(u * picture->width)),
                                 static_cast<int>(std::floor(v * picture->height)));
    if (!region) continue;
    Box face{board.xMin + region->xMin * board.width(), board.yMin + region->yMin * board.height(),
             board.xMin + region->xMax * board.width(), board.yMin + region->yMax * board.height()};
    // Mirroring swaps the two edges as well as moving them: a region from 0.1 to 0.4 of the
    // picture is drawn from 0.6 to 0.9 of the board.
    if (thing.isPanelMirroredAcross) {
      face.xMin = board.xMin + (1 - region->xMax) * board.width();
      face.xMax = board.xMin + (1 - region->xMin) * board.width();
    }
    if (thing.isPanelMirroredDown) {
      face.yMin = board.yMin + (1 - region->yMax) * board.height();
      face.yMax = board.yMin + (1 - region->yMin) * board.height();
    }
    thing.face = face;
  }
}

// Pairs the first object of a name with the first of that name before, the second with the second,
// and so on. An object with no partner keeps its isMoving as it was. All four edges are compared,
// so one that grows in place counts as moving too.
void markMoving(std::vector<Thing>& things, const std::vector<Thing>& before) {
  std::map<std::string, std::vector<const Thing*>> earlier;
  for (const Thing& thing : before) earlier[thing.name].push_back(&thing);
  std::map<std::string, std::size_t> met;
  for (Thing& thing : things) {
    const std::vector<const Thing*>& same = earlier[thing.name];
    const std::size_t index = met[thing.name]++;
    if (index >= same.size()) continue;
    const Box& was = same[index]->box;
    thing.isMoving = std::abs(was.xMin - thing.box.xMin) > 0.5 || std::abs(was.yMin - thing.box.yMin) > 0.5 ||
                     std::abs(was.xMax - thing.box.xMax) > 0.5 || std::abs(was.yMax - thing.box.yMax) > 0.5;
  }
}

namespace {

// Two objects are of one button when the nearest taker of either is among the takers of the other.
// Both lists must have an entry, since front() is read on each.
bool isNestedIn(const Thing& one, const Thing& other) {
  return std::ranges::find(one.takers, other.takers.front()) != one.takers.end() ||
         std::ranges::find(other.takers, one.takers.front()) != other.takers.end();
}

// Point by point on a grid: who is seen there and who a touch there goes to.
std::map<std::pair<int, int>, double> stolenByWhatIsDrawn(const std::vector<Thing>& things, const Box& screen,
                                                          std::size_t lastLayer, Pictures& pictures) {
  constexpr double kStep = 4;
  std::vector<Box> shown(things.size());
  // The entries below lastLayer stay empty; the loops never read them.
  for (std::size_t i = lastLayer; i < things.size(); ++i) shown[i] = things[i].shown(screen);
  std::map<std::size_t, int> seenAt;                          // Each object: the points where it is seen.
  std::map<std::pair<std::size_t, std::size_t>, int> stolen;  // Seen, taker: where a touch goes to the other.
  for (double y = screen.yMin + kStep / 2; y < screen.yMax; y += kStep) {
    for (double x = screen.xMin + kStep / 2; x < screen.xMax; x += kStep) {
      const Box point{x, y, x, y};
      std::optional<std::size_t> hit, seen;
      // From the topmost object down. The test comes before the decrement, so with three things
      // and lastLayer 0 this visits 2, 1 and 0 and the unsigned index never wraps.
      for (std::size_t i = things.size(); i-- > lastLayer;) {
        const Thing& thing = things[i];
        if (shown[i].area() <= 0 || !shown[i].holds(point, 0) || coversScreen(thing, screen)) continue;
        // Who gets the touch and who is seen are looked for separately, as a see-through picture
        // can take a touch where the one beneath it shows.
        if (!hit && !thing.takers.empty() && thing.takesAt(x, y)) hit = i;
        if (!seen && layout::seen(thing) >= 0.05 && pictures.drawsAt(thing, x, y)) seen = i;
        if (hit && seen) break;
      }
      // What is seen here takes no touches, so nothing can be stolen from it at this point.
      if (!seen || things[*seen].takers.empty()) continue;
      ++seenAt[*seen];
      if (hit && *hit != *seen) ++stolen[{*seen, *hit}];
    }
  }
  std::map<std::pair<int, int>, double> covered;
  for (const auto& [pair, count] : stolen) {
    const Thing& under = things[pair.first];
    const Thing& over = things[pair.second];
    if (under.isMoving || over.isMoving || isNestedIn(under, over)) continue;
    // The order matters because the taker can also be the lower of the two, when the point is in a
    // corner that a round object does not take. Only a smaller one on top is part of the larger.
    if (shown[pair.first].holds(shown[pair.second], 1) && pair.second > pair.first) continue;  // A window.
    // Measured against the points where the object is seen, not its whole box: seen at 40 points
    // with 10 going elsewhere gives 0.25.
    const double share = static_cast<double>(count) / seenAt[pair.first];
    if (share < 0.1) continue;
    double& most = covered[{under.takers.front(), over.takers.front()}];
    most = std::max(most, share);
  }
  return covered;
}

}  // namespace

// With pictures it samples points; without them it compares boxes pair by pair. Both ways fill the
// same map, keyed by nearest takers, so the naming below serves either.
std::vector<Finding> stolenTouches(const std::vector<Thing>& things, const Box& screen, Pictures* pictures) {
  std::size_t lastLayer = 0;  // Everything beneath the topmost layer that covers the screen is out of reach.
  for (std::size_t i = 0; i < things.size(); ++i) {
    if (coversScreen(things[i], screen)) lastLayer = i;
  }
  std::map<std::pair<int, int>, double> covered;  // Under, over: the largest share of one of its objects.
  if (pictures) covered = stolenByWhatIsDrawn(things, screen, lastLayer, *pictures);
  for (std::size_t i = lastLayer; !pictures && i < things.size(); ++i) {
    const Thing& under = things[i];
    if (under.takers.empty() || under.isMoving || seen(under) < 0.05 || coversScreen(under, screen)) continue;
    const Box shown = under.shown(screen);
    if (shown.area() <= 0) continue;
    for (std::size_t j = i + 1; j < things.size(); ++j) {
      const Thing& over = things[j];
      // The alpha of the upper one is not asked, unlike that of the lower: a clear object still
      // takes touches.
      if (over.takers.empty() || over.isMoving || coversScreen(over, screen)) continue;
      const bool isNested = std::ranges::find(over.takers, under.takers.front()) != over.takers.end() ||
                            std::ranges::find(under.takers, over.takers.front()) != under.takers.end();
      if (isNested) continue;
      const Box top = over.shown(screen);
      if (shown.holds(top, 1)) continue;  // A button set on a larger one, as a window on a carriage.
      // If the lower one shows 100 by 100 and the upper one overlaps a strip of 20 by 100, the
      // share is 0.2 and the finding says "covers 20% of it".
      const double share = shown.meet(top).area() / shown.area();
      if (share < 0.1) continue;
      double& most = covered[{under.takers.front(), over.takers.front()}];
      most = std::max(most, share);
    }
  }
  const std::map<int, std::string> names = takerNames(things);
  std::set<std::string> said;
  std::vector<Finding> found;
  for (const auto& [pair, share] : covered) {
    // Both lookups succeed, since the numbers are first takers of objects in `things` and
    // takerNames names each of those.
    const std::string object = names.at(pair.first) + " under " + names.at(pair.second);
    const std::string figures = (pictures ? "takes the taps of " : "covers ") + percent(share) + " of it";
    // Different takers can have the same names, as in a row of like buttons. They make one
    // finding, with the figures of the first pair in the map's order.
    if (said.insert(object).second) found.push_back({"touch", object, figures});
  }
  return found;
}

std::vector<Finding> cutTexts(const std::vector<Thing>& things, const Box& screen) {
  std::vector<Finding> found;
  std::set<std::string> said;
  // A name is marked as said only when there is something to report, so a sound text does not
  // silence a cut one of the same name. Texts and letter words share the set.
  const auto report = [&](const std::string& object, const std::vector<std::string>& why) {
    if (!why.empty() && said.insert(object).second) found.push_back({"cut", object, joined(why)});
  };
  for (const Thing& text : things) {
    if (!text.isText || text.isMoving || seen(text) < 0.1 || text.name == "\"\"" || text.box.area() <= 0) continue;
    if (text.clip && text.box.meet(*text.clip).area() <= 0) continue;  // Scrolled away.
    std::vector<std::string> why;
    // Measured after clipping, so a long text in a scrolling list is not blamed for running past
    // the screen where its clip hides it anyway.
    const Box drawn = text.clip ? text.box.meet(*text.clip) : text.box;  // A clip decides what is left of it.
    // Fifteen hundredths of one line's height: a box 40 high with two lines gives 3.
    const double room = 0.15 * text.box.height() / std::max(text.lines, 1);
    addCut(why, "the screen's", drawn, screen, 1, std::max(1.0, room));
    if (text.face) {
      addCut(why, "its board's face", drawn, *text.face, 2, std::max(2.0, room));
    } else if (text.panel) {
      addCut(why, "its board's", drawn, *text.panel, 2, std::max(2.0, room));
    }
    if (const auto& clip = text.clip) {
      if (text.box.xMin < clip->xMin - 1 || text.box.xMax > clip->xMax + 1) why.push_back("its clip cuts it across");
      for (const double edge : {clip->yMin, clip->yMax}) {
        if (edge > text.box.yMin + 1 && edge < text.box.yMax - 1 && throughALine(text, edge)) {
          why.push_back(fmt::format("its clip cuts line {} of {}",
                                    1 + static_cast<int>((edge - text.box.yMin) / text.box.height() * text.lines),
                                    text.lines));
        }
      }
    }
    report(text.name, why);
  }

  // Words of letter pictures: letters side by side on one line, under the same clip.
  std::vector<const Thing*> letters;
  for (const Thing& thing : things) {
    // A letter drawn turned is scenery, as the letters strewn over a wall, and no word to read.
    if (thing.letter && !thing.isMoving && std::abs(thing.turn) <= 5 && seen(thing) >= 0.1 && thing.box.area() > 0) {
      letters.push_back(&thing);
    }
  }
  // The words below are gathered in one pass from left to right, which works only if the letters
  // come in that order.
  std::ranges::stable_sort(letters, [](const Thing* a, const Thing* b) { return a->box.xMin < b->box.xMin; });
  std::vector<bool> taken(letters.size());
  for (std::size_t first = 0; first < letters.size(); ++first) {
    if (taken[first]) continue;
    std::vector<const Thing*> word{letters[first]};
    taken[first] = true;
    for (std::size_t next = first + 1; next < letters.size(); ++next) {
      // Each candidate is measured against the last letter joined, not the first, so a word can
      // grow to any length.
      const Thing& last = *word.back();
      const Thing& letter = *letters[next];
      const double height = std::max(last.box.height(), letter.box.height());
      const bool sameClip =
          last.clip.has_value() == letter.clip.has_value() &&
          (!last.clip || (last.clip->holds(*letter.clip, 0.5) && letter.clip->holds(*last.clip, 0.5)));
      // On one line, as tall as a letter of the same word may be, and no further on than a letter's spacing.
      const double shorter = std::min(last.box.height(), letter.box.height());
      // Negative when the letters overlap. At a height of 100 the gap may run from -25 to 35. The
      // last test below is for narrow letters: two copies 20 wide at one spot have a gap of only
      // -20, but the second does not start half a width further on, so they are not read as two
      // letters.
      const double gap = letter.box.xMin - last.box.xMax;
      if (!taken[next] && sameClip && std::abs(letter.box.yMax - last.box.yMax) < 0.15 * height &&
          shorter >= 0.55 * height && gap < 0.35 * height && gap > -0.25 * height &&
          letter.box.xMin >= last.box.xMin + 0.5 * last.box.width()) {
        word.push_back(&letter);
        taken[next] = true;
      }
    }
    std::string spelled;
    bool isShown = false;
    std::vector<std::string> why;
    for (const Thing* letter : word) {
      spelled += letter->letter;
      // One letter in view is enough for the whole word to be judged; a word with none in view is
      // dropped below.
      isShown = isShown || letter->shown(screen).area() > 0;
      std::vector<std::string> own;
      const Box drawn = letter->clip ? letter->box.meet(*letter->clip) : letter->box;
      addCut(own, "the screen's", drawn, screen, 1, 1);
      if (letter->face) {
        addCut(own, "its board's face", drawn, *letter->face, 2, 2);
      } else if (letter->panel) {
        addCut(own, "its board's", drawn, *letter->panel, 2, 2);
      }
      if (letter->clip && !letter->clip->holds(letter->box, 1)) own.push_back("its clip cuts it");
      for (const std::string& one : own) {
        const std::string said = fmt::format("{} {}", letter->letter, one);
        // Two like letters with the same trouble, such as both O's cut by the clip, are told once.
        if (std::ranges::find(why, said) == why.end()) why.push_back(said);
      }
    }
    if (isShown) report(inQuotes(spelled), why);
  }
  return found;
}

// The relative luminance of WCAG: each sRGB channel is made linear first, then weighted. The
// weights add up to 1, so white gives 1 and black 0.
double luminance(Rgb colour) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(Rgb one, Rgb other) {
  const double a = luminance(one), b = luminance(other);
  // The lighter one goes on top, so the order of the arguments does not matter and the result is
  // at least 1. White on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::optional<double> textContrast(const Thing& text, const Picture& backdrop, const Box& screen) {
  const Box shown = text.shown(screen);
  if (shown.area() <= 0 || backdrop.width <= 0 || backdrop.height <= 0) return std::nullopt;
  // The shot may have another resolution than the screen's units. With a screen 100 wide and a
  // shot of 200, a text from 10 to 20.5 covers columns 20 up to, but not including, 41. The
  // divisors are not zero here, as a text shown within the screen has an area.
  const double across = backdrop.width / screen.width(), down = backdrop.height / screen.height();
  const int left = std::max(0, static_cast<int>(std::floor((shown.xMin - screen.xMin) * across)));
  const int right = std::min(backdrop.width, static_cast<int>(std::ceil((shown.xMax - screen.xMin) * across)));
  const int top = std::max(0, static_cast<int>(std::floor((shown.yMin - screen.yMin) * down)));
  const int bottom = std::min(backdrop.height, static_cast<int>(std::ceil((shown.yMax - screen.yMin) * down)));
  const double alpha = std::clamp(seen(text), 0.0, 1.0);
  std::vector<double> ratios;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint8_t* pixel = &backdrop.rgba[4 * (static_cast<std::size_t>(y) * backdrop.width + x)];
      const Rgb behind{pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
      // The colour the eye gets is the text's blended over this pixel, so a fading text nears its
      // backdrop and its contrast nears 1.
      const Rgb drawn{alpha * text.tint.r + (1 - alpha) * behind.r, alpha * text.tint.g + (1 - alpha) * behind.g,
                      alpha * text.tint.b + (1 - alpha) * behind.b};
      ratios.push_back(contrast(drawn, behind));
    }
  }
  if (ratios.empty()) return std::nullopt;
  const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
  // Puts only the middle value in its place, which is all that is needed. With an even count it is
  // the upper of the two middle ones.
  std::nth_element(ratios.begin(), middle, ratios.end());
  return *middle;
}

std::vector<Finding> faintTexts(const std::vector<Thing>& things, const Picture& backdrop, const Box& screen) {
  std::vector<Finding> found;
  std::set<std::string> said;
  for (const Thing& text : things) {
    if (!text.isText || seen(text) < 0.1 || text.name == "\"\"") continue;
    const std::optional<double> ratio = textContrast(text, backdrop, screen);
    // The name is entered last, once the text is known to be faint, so a readable text does not
    // hide a faint one of the same name further on.
    if (!ratio || *ratio >= 4.5 || !said.insert(text.name).second) continue;
    const auto byte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    found.push_back({"contrast", text.name,
                     fmt::format("{:.1f}:1, #{:02x}{:02x}{:02x} at alpha {:.2f}", *ratio, byte(text.tint.r),
                                 byte(text.tint.g), byte(text.tint.b), seen(text))});
  }
  return found;
}

// The one place where the key's form is set; a key built elsewhere must go through it to match
// Listed::key.
std::string keyOf(std::string_view screen, std::string_view shape, std::string_view kind, std::string_view object) {
  return fmt::format("{} | {} | {} | {}", screen, shape, kind, object);
}

// The reason and the line number are left out, so rewording a reason or moving a line does not
// change what it matches.
std::string Listed::key() const { return keyOf(screen, shape, kind, object); }

// A malformed line adds a complaint and is skipped, and the lines after it are still read.
// Complaints are appended to what the caller's vector already holds.
std::vector<Listed> parseList(std::string_view text, std::vector<std::string>& complaints) {
  std::vector<Listed> listed;
  const auto trim = [](std::string_view part) {
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    return std::string(part);
  };
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and remarks are skipped, so the number is that of the line in the
    // text, starting from 1.
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find('|', start);
      // Parts are trimmed, so columns may be lined up with extra spaces and still give the same
      // key. A bar at the end of a line yields one more, empty part, which the check below turns
      // down.
      parts.push_back(trim(std::string_view(line).substr(start, bar == std::string::npos ? bar : bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (parts.size() != 5 || std::ranges::any_of(parts, [](const std::string& part) { return part.empty(); })) {
      complaints.push_back(fmt::format("line {}: not \"screen | shape | kind | object | reason\": {}", number, line));
      continue;
    }
    listed.push_back({parts[0], parts[1], parts[2], parts[3], parts[4], number});
  }
  return listed;
}

}  // namespace layout
