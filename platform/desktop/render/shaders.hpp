#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/desktop/render/gl.hpp"
#include "platform/files.hpp"

namespace platform::render {

// Vertex attributes, bound to the same locations in every program.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

// The contract of a custom fill effect's kernels. Each is GLSL ES 1.00 placed at the top level of its shader, after
// these declarations, and may declare varyings of its own to pass values from one to the other:
//
//   uniform float fw_time;        // The running time in seconds.
//   varying vec2 fw_texCoord;     // 0 to 1 across the fill's box, y down; already set when effectPosition runs.
//   varying vec4 fw_color;        // The item's tint, premultiplied.
//   uniform sampler2D fw_texture; // Fragment only: the fill's picture (plain white for a solid fill).
//
// The vertex kernel defines `vec4 effectPosition(vec4 position)` (clip space in, clip space out); empty keeps the
// position. The fragment kernel defines `vec4 effectColor(vec4 texel)`, given the picture's premultiplied colour at
// the pixel; the renderer multiplies its result by fw_color. Empty passes the texel on.
struct Kernels {
  std::string_view vertex;
  std::string_view fragment;
};

// A linked program with the locations the renderer sets.
struct Program {
  gl::Program name;
  GLint view = -1;  // vec4: pixels to clip space, as scale x, scale y, offset x, offset y.
  GLint time = -1;
  GLint texture = -1;
  GLint second = -1;  // Composite only: the second picture and how it is combined.
  GLint mode = -1;
  GLint veil = -1, veilByAlpha = -1;  // A veiled program's only: what the veils over it make of its colours.
};

// Two pictures blended: mode 0 adds the second's colour to the first's, 1 multiplies, 2 takes it away.
Kernels compositeKernels();

// Linked programs kept from one run to the next in the support folder, so that a start which finds them there builds
// nothing: a software GL spends ten milliseconds and megabytes setting up its compiler before the first build. What
// the GL no longer takes, from another driver or damaged, is built again and written over. Without files, or with a GL
// that cannot hand its programs out, every build compiles.
class ProgramStore {
 public:
  explicit ProgramStore(const Files* files);

  // The program, from the store when it holds it, else compiled and kept there; or the compiler's complaint. A veiled
  // program draws what lies under veils of one colour over the whole screen as they would have made it, which saves
  // drawing the veils themselves.
  std::variant<Program, std::string> build(const Kernels& kernels, bool isVeiled = false);
  bool isKeeping() const;  // Whether it keeps programs at all.

 private:
  using LoadBinary = void (*)(GLuint program, GLenum format, const void* binary, GLint length);
  using SaveBinary = void (*)(GLuint program, GLsizei size, GLsizei* length, GLenum* format, void* binary);

  const Files* files_;
  LoadBinary load_ = nullptr;
  SaveBinary save_ = nullptr;
};

// Lets the GL's shader compiler give back what it keeps between builds (a software GL holds megabytes of built-in
// functions) when a program has been built since the last call; the next build takes it up again. Says whether it did.
bool releaseCompiler();

// A program built when it is first drawn with. A screen uses few of the renderer's programs, and a software GL
// spends a mebibyte and more on each that is linked, and start-up time; those never drawn cost neither.
class LazyProgram {
 public:
  using Complaint = std::function<void(const std::string& problem)>;
  // Keeps copies of the kernels; `complain` hears, once, why they do not build.
  LazyProgram(const Kernels& kernels, Complaint complain);

  // The program, plain or veiled, built now if it was not yet; null when it does not build. It stays at one address.
  const Program* get(ProgramStore& store, bool isVeiled = false);

 private:
  struct Built {
    std::optional<Program> program;
    bool isBroken = false;
  };
  std::string vertex_, fragment_;
  Complaint complain_;
  Built plain_, veiled_;
};

}  // namespace platform::render
