/*
 * Fills the shared globals from the device and the screen: it empties the three state holders,
 * reads the platform into its flags and text, derives centre, size, edges and orientation from the
 * content area and the visible bounds, then prints the metrics. The values do not follow later
 * changes; they hold until loadVar runs again.
 */
#include "qox/globals/var.hpp"

#include <string>

#include "config.hpp"
#include "qox/globals/device.hpp"

namespace qox {
namespace {

std::string platformText(platform::System system) {
  switch (system) {
    case platform::System::Android: return "android";
    case platform::System::Ios: return "ios";
    case platform::System::Simulator: break;
  }
  return "linux";  // The desktop the simulator runs on.
}

void setPlatform() {
  const platform::System system = device().system();
  onSimulator = system == platform::System::Simulator;
  oniOS = system == platform::System::Ios;
  onAndroid = system == platform::System::Android;
  onOSX = false;
  onWin = false;
  onPlatform = platformText(system);
  print("onPlatform\t{}", onPlatform);
}

void setScreen() {
  const Bounds content = contentArea();
  const Bounds screen = screenBounds();
  centerX = (content.xMin + content.xMax) / 2;
  centerY = (content.yMin + content.yMax) / 2;
  w = content.xMax - content.xMin;
  h = content.yMax - content.yMin;
  actualW = screen.xMax - screen.xMin;
  actualH = screen.yMax - screen.yMin;
  screenLeft = screen.xMin;
  screenTop = screen.yMin;
  // Taken from the left margin, not from screen.xMax: with w at 320 and screenLeft at -20, the
  // right edge is 340.
  screenRight = w - screenLeft;
  screenBottom = h - screenTop;
  isLandscape = w > h;
  isPortrait = w < h;
  // A square content area sets neither flag, yet counts as portrait here.
  orientation = isLandscape ? "landscape" : "portrait";
}

void printMetrics() {
  // Round brackets give 48 dashes; braces would make a string of two characters.
  const std::string rule(48, '-');
  const auto emptyLines = [] { printLine(""), printLine(""); };
  emptyLines();
  printLine(rule);
  print("-- deviceScreenData() {}", now().count());
  const struct {
    std::string_view name;
    double value;
  } lines[] = {{"centerX\t\t", centerX},
               {"centerY\t\t", centerY},
               {"w\t\t\t", w},
               {"h\t\t\t", h},
               {"actualW\t\t", actualW},
               {"actualH\t\t", actualH},
               {"screenLeft\t\t", screenLeft},
               {"screenTop\t\t", screenTop},
               {"screenRight\t\t", screenRight},
               {"screenBottom\t", screenBottom}};
  for (const auto& line : lines) print("{}= {}", line.name, line.value);
  printLine(rule);
  emptyLines();
}

}  // namespace

void loadVar() {
  gV = {};
  gTH = {};
  gCurrentBackBtn = {};
  setPlatform();
  setScreen();
  // Reads onSimulator and the screen values, so it comes after both setters.
  if (config::settings().isDebug || onSimulator) printMetrics();
}

}  // namespace qox
