/*
 * Builds the pieces the gate panels share and puts them into the group passed in. Pictures are
 * found by name in the library's image folder, and words are made of letter pictures. The keys
 * come back without a touch handler; the caller adds it.
 */
#include "qox/interfaces/share_interface_api/gate_parts.hpp"

#include <string>

#include "qox/globals/fun/scaling.hpp"
#include "qox/globals/var.hpp"
#include "qox/interfaces/share_interface_api/glyph_letter.hpp"

namespace qox::kit {
namespace {

Shape newPicture(Group parent, std::string_view name) {
  return newImage(parent, std::string(qoxImgPath) + std::string(name));
}

}  // namespace

void newGateFrame(Group panel, std::string_view bar, std::string_view title, double titleSize) {
  newPicture(panel, "frame_wood_1.png");
  // The title takes its position from the bar, so a new offset here moves both.
  const Shape plate = newPicture(panel, bar).at(0, -262);
  newSizedWord(panel, title, titleSize, plate.position());
}

Shape newDigitKey(Group parent, int digit, double size) {
  const Shape key = newImage(parent, digitImagePath(digit, 7));
  f_objScaleToPixelSize(key, size);
  return key;
}

Shape newCloseKey(Group panel, Vec2 at) {
  const Shape key = newPicture(panel, "x.png").at(at);
  f_objScaleToPixelSize(key, 96);
  return key;
}

Shape newBackspaceKey(Group panel, Vec2 at) {
  const Shape key = newPicture(panel, "arrow_1.png").at(at).rotated(-90).hidden();
  f_objScaleToPixelSize(key, 81);
  return key;
}

GlyphWord newSizedWord(Group parent, std::string_view text, double size, Vec2 at) {
  GlyphWord word = sia_make_words(text);
  // The word is made on the stage and changes parent here, so its position counts in the parent's
  // units.
  parent.insert(static_cast<Group>(word)).setPosition(at);
  f_objScaleToPixelSize(word, size);
  return word;
}

}  // namespace qox::kit
