#pragma once

// What makes a screen hard to use, judged from the driver's `look` and from a shot of what lies behind the words:
// a touchable object whose taps another one takes, a text cut by the screen or by the board it stands on, and a
// text too faint against what is drawn behind it.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

struct Box {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  double area() const { return width() > 0 && height() > 0 ? width() * height() : 0; }
  Box meet(const Box& other) const;  // Empty (zero area) where they do not overlap.
  bool holds(const Box& other, double slack) const;
};

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0 to 1, as sRGB stores them.
};

// One object of a `look`, bottom first as drawn.
struct Thing {
  std::string name;  // A text's first line in quotes, a picture's file name, or a shape's kind.
  bool isText = false;
  char letter = 0;  // The letter or digit a letter picture shows.
  Box box;
  std::optional<Box> clip, panel;
  std::string path;  // A picture's, among the resources.
  double turn = 0;   // Degrees it is drawn turned by.
  bool isMirroredAcross = false, isMirroredDown = false;
  std::string panelImage;  // The board's picture, when it is one, and whether it is drawn mirrored.
  bool isPanelMirroredAcross = false, isPanelMirroredDown = false;
  std::optional<Box> face;  // On a framed board: the part of its face inside the wood that holds its middle.
  double alpha = 1;         // Its own and its ancestors'.
  Rgb tint;
  double tintAlpha = 1;
  int lines = 1;
  std::vector<int> takers;  // Who a touch on it is handed to, nearest first; empty when it takes none.
  bool isRoundHit = false;  // A circle that takes touches inside its outline only, not in its box's corners.
  bool isMoving = false;    // A piece in play, flying or sliding: not judged for where it stands.

  Box shown(const Box& screen) const;      // What the screen and the clips leave of it.
  bool takesAt(double x, double y) const;  // Whether a touch at the point, within what is shown, is its own.
};

std::vector<Thing> thingsOf(const nlohmann::json& objects);

// Marks what moved since `before`, a look a moment earlier: each object against the same object of the same name
// there, in order.
void markMoving(std::vector<Thing>& things, const std::vector<Thing>& before);

// The straight RGBA pixels of a picture, such as a shot of the whole screen.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Whether the picture, by its file name, is a board with a wooden frame around its face (and perhaps shelves across
// it): what stands on one belongs on its face, clear of the wood.
bool isFramedBoard(std::string_view name);

// The pictures the objects are drawn from, each read once, for where they are drawn and where see-through.
class Pictures {
 public:
  using Load = std::function<std::optional<Picture>(const std::string& path)>;
  explicit Pictures(Load load) : load_(std::move(load)) {}

  const Picture* get(const std::string& path);

  // Sets `face` on each text and letter picture that stands on a framed board: the region of one colour about its
  // middle, bounded by the frame and the dividers.
  void findFaces(std::vector<Thing>& things);

  // Whether the picture is drawn at the point: opaque there, or unknown (a shape, a text, a picture turned or not
  // read) and so taken as drawn over its whole box.
  bool drawsAt(const Thing& thing, double x, double y);

  // The box, in fractions of the picture, of the opaque region of like colour that holds the pixel at (x, y);
  // nothing on a see-through pixel.
  static std::optional<Box> regionAt(const Picture& picture, int x, int y);

 private:
  Load load_;
  std::map<std::string, std::optional<Picture>, std::less<>> pictures_;
};

// What is wrong, keyed by what does not wobble from run to run; `figures` says how much, for a person.
struct Finding {
  std::string kind;  // "touch", "cut" or "contrast".
  std::string object;
  std::string figures;
};

// A touchable object that another touchable one, drawn above it and handed touches first, covers for a tenth of
// what shows of it or more. Objects of one button count as one, and a button set wholly on a larger one (a window on
// a carriage) is that one's part; under a layer that covers the whole screen (a modal panel's shade) nothing counts,
// for nothing there is meant to be touched.
//
// Given the pictures, it judges by what is drawn instead: the share of the points where the object is seen (drawn
// and not hidden by what is drawn above it) at which a touch goes to another, such as one whose see-through corner
// lies over it. A heap of balloons whose taps each go to the balloon seen there is no finding.
std::vector<Finding> stolenTouches(const std::vector<Thing>& things, const Box& screen, Pictures* pictures = nullptr);

// A text (or a word of letter pictures) that runs past the screen's edge, past the board beneath it, or whose clip
// cuts it through a line; a text its clip hides wholly is only scrolled away.
std::vector<Finding> cutTexts(const std::vector<Thing>& things, const Box& screen);

double luminance(Rgb colour);
double contrast(Rgb one, Rgb other);

// The text's contrast against the backdrop under its box (the frame drawn without texts), blended as drawn with
// its alpha: the median over the pixels it covers. Nothing when none of it shows.
std::optional<double> textContrast(const Thing& text, const Picture& backdrop, const Box& screen);

// Texts to be read (not nearly clear) whose contrast is below 4.5:1.
std::vector<Finding> faintTexts(const std::vector<Thing>& things, const Picture& backdrop, const Box& screen);

// The list of findings accepted for now: one a line, "screen | shape | kind | object | reason"; "#" begins a remark.
struct Listed {
  std::string screen, shape, kind, object, reason;
  int line = 0;

  std::string key() const;
};
std::vector<Listed> parseList(std::string_view text, std::vector<std::string>& complaints);
std::string keyOf(std::string_view screen, std::string_view shape, std::string_view kind, std::string_view object);

}  // namespace layout
