#include "qox/globals/fun_simple_tool/language_code.hpp"

#include "qox/extensions/io.hpp"
#include "qox/qox.hpp"

namespace qox {
namespace {

constexpr std::string_view kFile = "languageCode";

bool isKnown(std::string_view code) { return code == "en" || code == "cn" || code == "tw"; }

}  // namespace

std::string fst_getLanguageCode() {
  const ReadResult read = readFile(kFile);
  if (read.ok() && isKnown(read.bytes)) return read.bytes;
  if (read.status == ReadResult::Status::Missing) {
    (void)writeFile("en", kFile);  // A default that could not be stored is asked for again, and is English still.
  } else {
    print("The file {} holds no language code; English it is.", kFile);
  }
  return "en";
}

std::string fst_setLanguageCode(std::string_view code) {
  // The choice holds for this run either way; a failed write has printed its line and the next start keeps the old one.
  (void)writeFile(code, kFile);
  return std::string(code);
}

}  // namespace qox
