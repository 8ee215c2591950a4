/*
 * Bakes the manifest's pictures into the resources folder on several threads, then copies plain
 * files there. A picture comes from a drawing, an emoji icon or a font glyph, and its stamp covers
 * what it is made from. When the stamp matches and the files exist the picture is skipped;
 * otherwise each scale is rendered and written, and only then is the stamp recorded. Stale
 * pictures go before the threads start, and the copies and the saving of the stamp book wait until
 * they have ended.
 */
#include "tools/baker/bake.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "tools/baker/copy.hpp"
#include "tools/baker/emoji_set.hpp"
#include "tools/baker/glyph.hpp"
#include "tools/baker/render.hpp"
#include "tools/baker/stamp.hpp"

namespace baker {
namespace fs = std::filesystem;
namespace {

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Shared by the bake threads; each picture is one thread's from start to end.
struct Bakery {
  // Held by reference, so the caller's options must outlive the threads.
  const BakeOptions& options;
  EmojiSet emoji;
  GlyphFont font;
  StampBook book;
  std::mutex mutex;  // Guards the report.
  BakeReport report;

  // The stamp is dropped with the report, so that a picture that failed is not taken for current
  // by the next bake.
  void fail(const Picture& picture, const std::string& reason) {
    book.forget(picture.output);
    std::lock_guard lock(mutex);
    report.errors.push_back(fmt::format("{}: {}: {}", picture.where, picture.output, reason));
  }

  // Takes the counter as a pointer to member, so one locked function serves the threads' different
  // totals.
  void count(int BakeReport::*counter, int amount = 1) {
    std::lock_guard lock(mutex);
    report.*counter += amount;
  }

  // A glyph is drawn from the font, in a look of ours, at each scale.
  Rendering renderGlyphOf(const Picture& picture, int scale) {
    const std::string& name = picture.source.name;
    // Splits at the first colon, look before and text after, so "x:a:b" gives the look "x" and the
    // text "a:b".
    const size_t colon = name.find(':');
    return renderGlyph(font, *glyphLook(name.substr(0, colon)), name.substr(colon + 1), picture.size, scale);
  }

  void bake(const Picture& picture) {
    bool isEmoji = picture.source.kind == Source::Kind::Emoji;
    bool isGlyph = picture.source.kind == Source::Kind::Glyph;
    // An emoji or glyph name is no path, so no file is read for it.
    std::string drawing = isEmoji || isGlyph ? "" : readFile(options.assets / picture.source.name);
    // A drawing made with pieces of the emoji set changes when the set does.
    bool hasPieces = !isEmoji && !isGlyph && drawing.find("data-noto=") != std::string::npos;
    // The emoji version comes from the small package.json, so working out a stamp never parses the
    // icons.
    Stamp stamp = stampOf(isEmoji   ? fmt::format("noto@{}:{}", emoji.version(), picture.source.name)
                          : isGlyph ? fmt::format("glyph@{}.{}:{}", font.version(), kGlyphVersion, picture.source.name)
                          : hasPieces ? fmt::format("noto@{}:{}", emoji.version(), drawing)
                                      : drawing,
                          picture);
    std::vector<std::pair<fs::path, int>> files{{options.resources / picture.output, 1}};
    if (picture.treatment.retina) files.emplace_back(options.resources / retinaName(picture.output), 2);
    // A deleted @2x file alone is enough to bake the picture again, whatever its stamp says.
    bool present = std::all_of(files.begin(), files.end(), [](const auto& file) { return fs::exists(file.first); });
    if (present && book.isCurrent(picture.output, stamp)) return count(&BakeReport::current);

    if (isGlyph && !font.problem().empty()) return fail(picture, font.problem());
    std::string svg = drawing;
    if (isEmoji) {
      auto document = emoji.document(picture.source.name);
      if (!document)
        return fail(picture, emoji.problem().empty()
                                 ? fmt::format("no icon \"{}\" in the emoji set", picture.source.name)
                                 : emoji.problem());
      svg = std::move(*document);
    } else if (hasPieces) {
      std::string missing;
      auto composed = emoji.compose(drawing, missing);
      if (!composed)
        return fail(picture, emoji.problem().empty() ? fmt::format("no icon \"{}\" in the emoji set", missing)
                                                     : emoji.problem());
      svg = std::move(*composed);
    }
    // Each scale is rendered anew from the source, not enlarged from the first file. A failure at
    // the second leaves the first in place, but without a stamp.
    for (const auto& [file, scale] : files) {
      Rendering rendering =
          isGlyph ? renderGlyphOf(picture, scale) : render(svg, picture.size, picture.treatment, scale);
      if (!rendering.picture) return fail(picture, rendering.error);
      std::error_code error;
      fs::create_directories(file.parent_path(), error);
      if (!writePng(rendering.picture, file.string())) return fail(picture, "cannot write " + file.string());
    }
    book.record(picture.output, stamp);
    // Counts files, so a picture with an @2x twin adds 2 here but only 1 when it is current.
    count(&BakeReport::baked, static_cast<int>(files.size()));
  }

  // Runs before the threads exist, so it changes the report without the lock.
  void removeStale(const Manifest& manifest) {
    std::set<std::string> named;
    for (const Picture& picture : manifest.pictures) named.insert(picture.output);
    for (const std::string& output : book.stale([&](const std::string& name) { return named.contains(name); })) {
      std::error_code error;
      fs::remove(options.resources / output, error);
      // Tried for every stale picture: removing a file that is not there is no error.
      fs::remove(options.resources / retinaName(output), error);
      book.forget(output);
      ++report.removed;
    }
  }
};

}  // namespace

// Cuts four characters without looking at them, so the name must end in ".png".
std::string retinaName(const std::string& output) { return output.substr(0, output.size() - 4) + "@2x.png"; }

BakeReport bake(const Manifest& manifest, const BakeOptions& options) {
  Bakery bakery{.options = options,
                .emoji = EmojiSet(options.emoji),
                .font = GlyphFont(options.font),
                .book = StampBook(options.stamps)};
  bakery.removeStale(manifest);

  std::atomic<size_t> next = 0;
  // hardware_concurrency may give 0 when it cannot tell, hence at least one thread.
  unsigned jobs = options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  {
    // A jthread joins when destroyed, so the end of this block waits for all of them and the
    // report needs no lock after it.
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < jobs; ++i)
      threads.emplace_back([&] {
        // The atomic step hands out each index once. With two threads and three pictures, 0, 1 and
        // 2 are baked, and 3 and 4 end the loops.
        for (size_t at = next++; at < manifest.pictures.size(); at = next++) bakery.bake(manifest.pictures[at]);
      });
  }
  for (const Copy& copy : manifest.copies) {
    CopyResult result = copyOver(copy, options.assets, options.resources);
    bakery.report.copied += result.copied;
    if (!result.error.empty())
      bakery.report.errors.push_back(fmt::format("{}: copy {}: {}", copy.where, copy.from, result.error));
  }
  if (!bakery.book.save()) bakery.report.errors.push_back("cannot write the stamp book " + options.stamps.string());
  // A member of a local is not moved by itself; without the move the error strings would be
  // copied.
  return std::move(bakery.report);
}

}  // namespace baker
