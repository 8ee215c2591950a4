#include "platform/desktop/render/shaders.hpp"

#include <GLES2/gl2ext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace platform::render {
namespace {

constexpr std::string_view kPrecision = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr std::string_view kShared = R"(uniform float fw_time;
varying vec2 fw_texCoord;
varying vec4 fw_color;
)";

constexpr std::string_view kVertexHead = R"(attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_view;
)";

constexpr std::string_view kVertexMain = R"(
void main() {
  fw_texCoord = a_texCoord;
  fw_color = a_color;
  gl_Position = effectPosition(vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0));
}
)";

constexpr std::string_view kFragmentHead = "uniform sampler2D fw_texture;\n";
constexpr std::string_view kFragmentMain = R"(
void main() { gl_FragColor = effectColor(texture2D(fw_texture, fw_texCoord)) * fw_color; }
)";
// Under veils: each colour is taken to what the veils over it would have made of it, by keeping `x` of it and adding
// `yzw`, weighed by its alpha where what it covers is kept by one less its alpha.
constexpr std::string_view kVeiledFragmentMain = R"(
uniform vec4 fw_veil;
uniform float fw_veilByAlpha;
void main() {
  vec4 colour = effectColor(texture2D(fw_texture, fw_texCoord)) * fw_color;
  gl_FragColor = vec4(colour.rgb * fw_veil.x + fw_veil.yzw * mix(1.0, colour.a, fw_veilByAlpha), colour.a);
}
)";

constexpr std::string_view kSamePosition = "vec4 effectPosition(vec4 position) { return position; }\n";
constexpr std::string_view kSameColor = "vec4 effectColor(vec4 texel) { return texel; }\n";

// A blend of colours, as in a paint program: where the second picture is opaque its colour is added to, multiplies or
// is taken from the first's; the first picture decides what is covered.
constexpr std::string_view kComposite = R"(uniform sampler2D u_second;
uniform float u_mode;
vec3 straight(vec4 colour) { return colour.a > 0.0 ? colour.rgb / colour.a : vec3(0.0); }
vec4 effectColor(vec4 first) {
  vec4 second = texture2D(u_second, fw_texCoord);
  vec3 base = straight(first), over = straight(second);
  vec3 blended = u_mode < 0.5 ? base + over : u_mode < 1.5 ? base * over : base - over;
  return vec4(mix(base, clamp(blended, 0.0, 1.0), second.a) * first.a, first.a);
}
)";

bool isCompilerHeld = false;  // Since the last release. One compiler serves every context of the process.

std::variant<gl::Shader, std::string> compile(GLenum stage, const std::string& source) {
  isCompilerHeld = true;
  gl::Shader shader(glCreateShader(stage));
  const char* text = source.c_str();
  glShaderSource(shader.get(), 1, &text, nullptr);
  glCompileShader(shader.get());
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader.get(), sizeof log, nullptr, log);
  return std::string(stage == GL_VERTEX_SHADER ? "vertex kernel: " : "fragment kernel: ") + log;
}

// The whole sources of a program's two stages.
struct Sources {
  std::string vertex, fragment;
};

Sources sourcesOf(const Kernels& kernels, bool isVeiled) {
  const auto join = [](std::initializer_list<std::string_view> parts) {
    std::string source;
    for (const auto part : parts) source += part;
    return source;
  };
  const std::string_view vertex = kernels.vertex.empty() ? kSamePosition : kernels.vertex;
  const std::string_view fragment = kernels.fragment.empty() ? kSameColor : kernels.fragment;
  return {join({kPrecision, kShared, kVertexHead, vertex, kVertexMain}),
          join({kPrecision, kShared, kFragmentHead, fragment, isVeiled ? kVeiledFragmentMain : kFragmentMain})};
}

bool isLinked(GLuint name) {
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

// Finds the locations the renderer sets in a linked program and points its samplers at their texture units.
Program located(gl::Program name) {
  Program program{.name = std::move(name)};
  const GLuint id = program.name.get();
  program.view = glGetUniformLocation(id, "u_view");
  program.time = glGetUniformLocation(id, "fw_time");
  program.texture = glGetUniformLocation(id, "fw_texture");
  program.second = glGetUniformLocation(id, "u_second");
  program.mode = glGetUniformLocation(id, "u_mode");
  program.veil = glGetUniformLocation(id, "fw_veil");
  program.veilByAlpha = glGetUniformLocation(id, "fw_veilByAlpha");
  glUseProgram(id);
  glUniform1i(program.texture, 0);
  if (program.second >= 0) glUniform1i(program.second, 1);
  return program;
}

std::variant<Program, std::string> link(const Sources& sources) {
  auto vertex = compile(GL_VERTEX_SHADER, sources.vertex);
  if (auto* error = std::get_if<std::string>(&vertex)) return *error;
  auto fragment = compile(GL_FRAGMENT_SHADER, sources.fragment);
  if (auto* error = std::get_if<std::string>(&fragment)) return *error;

  gl::Program program(glCreateProgram());
  const GLuint name = program.get();
  glAttachShader(name, std::get<gl::Shader>(vertex).get());
  glAttachShader(name, std::get<gl::Shader>(fragment).get());
  glBindAttribLocation(name, kPosition, "a_position");
  glBindAttribLocation(name, kTexCoord, "a_texCoord");
  glBindAttribLocation(name, kColor, "a_color");
  glLinkProgram(name);
  if (!isLinked(name)) {
    char log[1024] = {};
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    return std::string("link: ") + log;
  }
  return located(std::move(program));
}

// FNV-1a over the sources and the GL that builds them.
std::string keyOf(const Sources& sources) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto add = [&](std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    hash = (hash ^ 0xff) * 1099511628211ULL;  // Ends each part, so that parts cannot run into each other.
  };
  add(sources.vertex), add(sources.fragment);
  for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    add(text ? text : "");
  }
  char hex[17] = {};
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("program-") + hex + ".bin";
}

}  // namespace

ProgramStore::ProgramStore(const Files* files) : files_(files) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
  // An extension's entry points are not among the library's own: the window's GL hands them out.
  if (files_ && formats > 0) {
    load_ = reinterpret_cast<LoadBinary>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
    save_ = reinterpret_cast<SaveBinary>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
  }
}

bool ProgramStore::isKeeping() const { return load_ && save_; }

std::variant<Program, std::string> ProgramStore::build(const Kernels& kernels, bool isVeiled) {
  const Sources sources = sourcesOf(kernels, isVeiled);
  if (!isKeeping()) return link(sources);
  const std::string file = keyOf(sources);
  // A format word, then the GL's own bytes. Bytes that the GL does not take, from another driver or damaged, are
  // built afresh and written over.
  const ReadResult stored = files_->read(Folder::Support, file);
  if (stored.ok() && stored.bytes.size() > sizeof(std::uint32_t)) {
    std::uint32_t format = 0;
    std::memcpy(&format, stored.bytes.data(), sizeof format);
    gl::Program program(glCreateProgram());
    load_(program.get(), format, stored.bytes.data() + sizeof format,
          static_cast<GLint>(stored.bytes.size() - sizeof format));
    if (isLinked(program.get())) return located(std::move(program));
  }
  auto built = link(sources);
  if (auto* program = std::get_if<Program>(&built)) {
    GLint length = 0;
    glGetProgramiv(program->name.get(), GL_PROGRAM_BINARY_LENGTH_OES, &length);
    std::string bytes(sizeof(std::uint32_t) + std::size_t(std::max(0, length)), '\0');
    GLenum format = 0;
    GLsizei written = 0;
    save_(program->name.get(), length, &written, &format, bytes.data() + sizeof(std::uint32_t));
    const auto word = static_cast<std::uint32_t>(format);
    std::memcpy(bytes.data(), &word, sizeof word);
    // Kept for the next start when it can be; a start that cannot keep it only builds it again.
    if (written > 0)
      (void)files_->write(Folder::Support, file, std::string_view(bytes).substr(0, sizeof word + written));
  }
  return built;
}

bool releaseCompiler() {
  if (!std::exchange(isCompilerHeld, false)) return false;
  glReleaseShaderCompiler();
  return true;
}

Kernels compositeKernels() { return {.fragment = kComposite}; }

LazyProgram::LazyProgram(const Kernels& kernels, Complaint complain)
    : vertex_(kernels.vertex), fragment_(kernels.fragment), complain_(std::move(complain)) {}

const Program* LazyProgram::get(ProgramStore& store, bool isVeiled) {
  Built& built = isVeiled ? veiled_ : plain_;
  if (built.program) return &*built.program;
  if (built.isBroken) return nullptr;
  auto made = store.build({vertex_, fragment_}, isVeiled);
  if (auto* problem = std::get_if<std::string>(&made)) {
    built.isBroken = true;
    complain_(*problem);
    return nullptr;
  }
  return &built.program.emplace(std::move(std::get<Program>(made)));
}

}  // namespace platform::render
