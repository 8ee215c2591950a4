/*
 * Checks that linked GL programs kept in a support folder spare a later start the compiler, that
 * damaged files are replaced, and that stored programs draw the same pixels as new ones. Builds go
 * through a new ProgramStore or a new Renderer over the test's own Files, so what one build hands
 * to the next is what lies in the folder. The probe is releaseCompiler, whose result tells whether
 * the compiler was needed since it was last let go. A measurement therefore needs a release before
 * it, or earlier work would count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/render/renderer.hpp"
#include "platform/desktop/render/shaders.hpp"
#include "render_fixture.hpp"

namespace testing_support {
namespace {

using platform::Folder;
using platform::render::Kernels;
using platform::render::Program;
using platform::render::ProgramStore;
using platform::render::releaseCompiler;

const Kernels kGlow{.fragment = "vec4 effectColor(vec4 t) { return vec4(t.rgb + 0.25 * t.a, t.a); }\n"};

// Each test keeps its programs in a support folder of its own, beside the suite's resources.
class ProgramStoreTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // GTEST_SKIP returns only from the function it stands in, so a skip in the base's SetUp still
    // comes back here; without this check the code below would go on without a screen.
    if (IsSkipped()) return;
    // The tests count the files in the support folder, so a folder shared between tests would
    // spoil the counts.
    const auto folder = scratch() / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder / "support");
    // The resources stay the suite's, so that a renderer made over these files finds what
    // writePicture wrote.
    files.emplace((folder / "documents").string(), (folder / "support").string(), resources().string());
    if (!ProgramStore(&*files).isKeeping()) GTEST_SKIP() << "This GL cannot hand out its linked programs";
    releaseCompiler();  // What the suite built before is not this test's.
  }

  // Builds through a store of its own, as a new start would; says whether the compiler was needed.
  bool buildCompiles(const Kernels& kernels) {
    ProgramStore store(&*files);
    const auto built = store.build(kernels);
    EXPECT_TRUE(std::holds_alternative<Program>(built));
    // Letting the compiler go also resets the answer: the next call reports on its own build
    // alone.
    return releaseCompiler();
  }

  // Optional because the paths hold the test's name and are only put together in SetUp.
  std::optional<platform::Files> files;
};

// The same kernels twice leave one file and compile once; empty kernels must not be served from
// that file, so they compile and add a second.
TEST_F(ProgramStoreTest, AStartThatFindsItsProgramsCompilesNothing) {
  EXPECT_TRUE(buildCompiles(kGlow));
  ASSERT_EQ(files->list(Folder::Support, "").size(), 1u);
  EXPECT_FALSE(buildCompiles(kGlow));
  EXPECT_TRUE(buildCompiles({})) << "other kernels are a program of their own";
  EXPECT_EQ(files->list(Folder::Support, "").size(), 2u);
}

TEST_F(ProgramStoreTest, WhatTheGlDoesNotTakeIsBuiltAgainAndWrittenOver) {
  ASSERT_TRUE(buildCompiles(kGlow));
  const std::string file = files->list(Folder::Support, "").at(0);
  const std::string whole = files->read(Folder::Support, file).bytes;
  // Nothing, a few bytes, the first four, the first half, and the full length with wrong content:
  // the last cannot be told from a good file by its size.
  const std::string damaged[] = {"", "abc", whole.substr(0, 4), whole.substr(0, whole.size() / 2),
                                 std::string(whole.size(), 'x')};
  for (const auto& bytes : damaged) {
    ASSERT_TRUE(files->write(Folder::Support, file, bytes));
    // The first build shows that the damaged file was refused, the second that a usable one was
    // put in its place.
    EXPECT_TRUE(buildCompiles(kGlow)) << bytes.size() << " bytes";
    EXPECT_FALSE(buildCompiles(kGlow)) << "written over after " << bytes.size() << " bytes";
  }
  // The loop's last build left a good file, so the compile that follows comes from the failed read
  // and not from the content.
  files->injectReadFault(file);
  EXPECT_TRUE(buildCompiles(kGlow)) << "a store that cannot be read only costs a build";
}

TEST_F(ProgramStoreTest, KernelsThatDoNotCompileAreToldAndNotKept) {
  ProgramStore store(&*files);
  // A failed build holds the message in place of a program, and the message has to name the kernel
  // at fault.
  const auto built = store.build({.fragment = "vec4 effectColor(vec4 t) { oops }"});
  ASSERT_TRUE(std::holds_alternative<std::string>(built));
  EXPECT_NE(std::get<std::string>(built).find("fragment kernel"), std::string::npos);
  EXPECT_TRUE(files->list(Folder::Support, "").empty());
}

// Stored programs come back without the values set on them, which are the renderer's to set again: the samplers of a
// composite and the time of an effect.
TEST_F(ProgramStoreTest, ARendererOnStoredProgramsDrawsTheSame) {
  writePicture("first.png", 8, 8, Rgba8{200, 100, 50, 255});
  writePicture("second.png", 8, 8, Rgba8{100, 200, 100, 255});
  const platform::FillEffect glow{.name = "glow",
                                  .vertexKernel =
                                      "varying float lift;\n"
                                      "vec4 effectPosition(vec4 p) { lift = fw_time * 0.25; return p; }\n",
                                  .fragmentKernel =
                                      "varying float lift;\n"
                                      "vec4 effectColor(vec4 t) { return vec4(t.rgb + lift, t.a); }\n",
                                  .isTimed = true};
  const platform::Fill composite =
      platform::CompositeFill{"first.png", "second.png", platform::CompositeMode::Multiply};
  const platform::Fill picture = platform::ImageFill{"second.png"};
  auto list = screenList();
  // At one second the effect's lift is 1 * 0.25, which a stored program shows only if the renderer
  // sets the time again.
  list.seconds = 1;
  list.items.push_back(rectItem(0, 0, 40, 40, {1, 1, 1, 1}));
  list.items.back().fill = &composite;
  list.items.push_back(rectItem(50, 0, 40, 40, {1, 1, 1, 1}));
  list.items.back().fill = &picture;
  list.items.back().effect = "glow";

  // Each call makes a renderer from nothing, so no program set up by the call before can be reused
  // from memory.
  const auto drawn = [&] {
    auto made = platform::render::Renderer::make({.files = *files});
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<platform::render::Renderer>>(made));
    auto& renderer = *std::get<std::unique_ptr<platform::render::Renderer>>(made);
    EXPECT_TRUE(renderer.registerEffect(glow));
    EXPECT_TRUE(renderer.setScreen(kWidth, kHeight));
    renderer.draw(list);
    return renderer.readScreen().rgba;
  };
  const auto compiled = drawn();
  EXPECT_EQ(files->list(Folder::Support, "").size(), 3u) << "the plain program, the composite's and the effect's";
  // Forgets the compiling of the first drawing, so that the check after the second speaks for that
  // one only.
  releaseCompiler();
  const auto stored = drawn();
  EXPECT_FALSE(releaseCompiler()) << "every program came from the store";
  EXPECT_TRUE(stored == compiled) << "the same pixels";
  const auto texel = [&](const std::vector<std::uint8_t>& pixels, int x, int y) {
    return &pixels[(std::size_t(y) * kWidth + x) * 4];
  };
  // Multiply gives 200 * 100 / 255, about 78, in red; a sampler left on the wrong picture would
  // give another value.
  EXPECT_NEAR(texel(compiled, 20, 20)[0], 78, 2) << "the composite's two pictures";
  // The second picture's red of 100 plus 0.25 * 255 makes about 164.
  EXPECT_NEAR(texel(compiled, 70, 20)[0], 164, 2) << "the effect's time";

  // Under a veil, each is drawn by its veiled twin, stored beside it.
  list.items.push_back(rectItem(0, 0, kWidth, kHeight, {0, 0, 0, 0.5}));
  const auto veiled = drawn();
  // Three more files join the first three, which the unveiled drawing had already stored.
  EXPECT_EQ(files->list(Folder::Support, "").size(), 6u);
  releaseCompiler();
  EXPECT_TRUE(drawn() == veiled);
  EXPECT_FALSE(releaseCompiler()) << "every program came from the store";
  // Black at half alpha halves what lies beneath: 78 becomes 39, and 164 becomes 82 below.
  EXPECT_NEAR(texel(veiled, 20, 20)[0], 39, 2) << "the composite's two pictures, at half";
  EXPECT_NEAR(texel(veiled, 70, 20)[0], 82, 2) << "the effect's time, at half";
}

}  // namespace
}  // namespace testing_support
