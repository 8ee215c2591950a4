#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw_list.hpp"
#include "platform/text_style.hpp"

namespace platform {

struct Extent {
  double width = 0;
  double height = 0;
};

// A custom fill: GLSL kernels that may read the running time. See the renderer for what they are given.
struct FillEffect {
  std::string name;
  std::string vertexKernel;
  std::string fragmentKernel;
  bool isTimed = false;
};

// Begins a picture path that names a file of the documents folder, where the developer tools find what they saved;
// every other picture path names one among the resources.
inline constexpr std::string_view kDocumentsPicture = "documents:";

// Pictures, letters and the screen they are drawn on.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // The natural size of a picture among the resources, in content units, read from its header. A picture that has an
  // "@2x" sibling keeps the size of the plain one. A path that begins with kDocumentsPicture names a picture of the
  // documents folder instead; it has no sibling.
  virtual std::optional<Extent> imageSize(std::string_view path) = 0;
  virtual Extent measureText(std::string_view text, const TextStyle& style) = 0;

  virtual bool registerEffect(const FillEffect& effect) = 0;

  // Draws a frame onto the screen.
  virtual void draw(const DrawList& list) = 0;

  // Draws the given area of a list into a PNG file at `pixelsPerUnit`, on a clear background. Says whether it worked.
  [[nodiscard]] virtual bool capture(const DrawList& list, Area area, double pixelsPerUnit,
                                     const std::string& file) = 0;

  // The bytes held by textures now.
  virtual std::size_t textureBytes() const = 0;
};

}  // namespace platform
