#include "platform/desktop/render/shaders.hpp"

#include <utility>
#include <vector>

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

std::variant<gl::Shader, std::string> compile(GLenum stage, const std::vector<std::string_view>& parts) {
  isCompilerHeld = true;
  std::string source;
  for (const auto part : parts) source += part;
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

std::variant<Program, std::string> link(std::string_view vertexKernel, std::string_view fragmentKernel) {
  auto vertex = compile(GL_VERTEX_SHADER, {kPrecision, kShared, kVertexHead, vertexKernel, kVertexMain});
  if (auto* error = std::get_if<std::string>(&vertex)) return *error;
  auto fragment = compile(GL_FRAGMENT_SHADER, {kPrecision, kShared, kFragmentHead, fragmentKernel, kFragmentMain});
  if (auto* error = std::get_if<std::string>(&fragment)) return *error;

  Program program{.name = gl::Program(glCreateProgram())};
  const GLuint name = program.name.get();
  glAttachShader(name, std::get<gl::Shader>(vertex).get());
  glAttachShader(name, std::get<gl::Shader>(fragment).get());
  glBindAttribLocation(name, kPosition, "a_position");
  glBindAttribLocation(name, kTexCoord, "a_texCoord");
  glBindAttribLocation(name, kColor, "a_color");
  glLinkProgram(name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[1024] = {};
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    return std::string("link: ") + log;
  }
  program.view = glGetUniformLocation(name, "u_view");
  program.time = glGetUniformLocation(name, "fw_time");
  program.texture = glGetUniformLocation(name, "fw_texture");
  program.second = glGetUniformLocation(name, "u_second");
  program.mode = glGetUniformLocation(name, "u_mode");
  glUseProgram(name);
  glUniform1i(program.texture, 0);
  if (program.second >= 0) glUniform1i(program.second, 1);
  return program;
}

}  // namespace

std::variant<Program, std::string> buildProgram(const Kernels& kernels) {
  return link(kernels.vertex.empty() ? kSamePosition : kernels.vertex,
              kernels.fragment.empty() ? kSameColor : kernels.fragment);
}

bool releaseCompiler() {
  if (!std::exchange(isCompilerHeld, false)) return false;
  glReleaseShaderCompiler();
  return true;
}

Kernels compositeKernels() { return {.fragment = kComposite}; }

LazyProgram::LazyProgram(const Kernels& kernels, Complaint complain)
    : vertex_(kernels.vertex), fragment_(kernels.fragment), complain_(std::move(complain)) {}

const Program* LazyProgram::get() {
  if (program_) return &*program_;
  if (isBroken_) return nullptr;
  auto built = buildProgram({vertex_, fragment_});
  if (auto* problem = std::get_if<std::string>(&built)) {
    isBroken_ = true;
    complain_(*problem);
    return nullptr;
  }
  return &program_.emplace(std::move(std::get<Program>(built)));
}

}  // namespace platform::render
