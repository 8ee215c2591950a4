/*
 * Stores the parent password as a salted, slowly derived key and checks typed text against it.
 * Reading goes through stored(), which trims the file's text, sorts it into one of four kinds and
 * moves aside what fits none, so even asking whether a password exists can rename the file.
 * Verifying derives a key again from the typed text with the salt and count of the record; a file
 * of plain digits is compared directly and rewritten as a record on a match.
 */
#include "qox/storage/parent_password.hpp"

#include <charconv>
#include <vector>

#include "engine/core/console.hpp"
#include "platform/crypto.hpp"
#include "qox/extensions/io.hpp"
#include "qox/globals/device.hpp"
#include "qox/globals/fun_simple_tool/base64.hpp"
#include "qox/storage/set_aside.hpp"

namespace qox {
namespace {

constexpr std::string_view kConstruction = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kMaxKeyBytes = 64;  // A longer stored key would make each check slower still.

struct Record {
  int iterations = 0;
  platform::Bytes salt;
  platform::Bytes key;
};

// Splits at each $, keeping empty parts, so there is one part more than there are separators: a$$b
// gives a, nothing and b. At the last part `end` is npos, and substr cuts the oversized length at
// the end of the text.
std::vector<std::string_view> fields(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('$', start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<Record> parse(std::string_view text) {
  const std::vector<std::string_view> parts = fields(text);
  if (parts.size() != 4 || parts[0] != kConstruction) return std::nullopt;
  Record record;
  const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), record.iterations);
  // from_chars stops without an error at the first character after the number, so the end is
  // compared too: 180000x is refused. A minus sign is accepted, which the range test below
  // catches.
  if (error != std::errc() || end != parts[1].data() + parts[1].size()) return std::nullopt;
  if (record.iterations < 1 || record.iterations > kMaxPasswordIterations) return std::nullopt;
  auto salt = fromBase64(parts[2]);
  auto key = fromBase64(parts[3]);
  // An empty key has to be refused: a derivation of zero bytes could match it whatever was typed.
  if (!salt || !key || salt->empty() || key->empty() || key->size() > kMaxKeyBytes) return std::nullopt;
  record.salt = std::move(*salt);
  record.key = std::move(*key);
  return record;
}

bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

platform::Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void setAside() {
  if (const std::optional<std::string> aside = storage::setAside(kParentPasswordFile)) {
    engine::print("The parent password file holds no password; it was set aside as {}.", *aside);
  } else {
    engine::print("The parent password file holds no password and could not be set aside.");
  }
}

// What the file holds: nothing, the digits of the older form, a record, or something that cannot be read.
struct Stored {
  enum class Kind { None, Digits, Record, Unreadable };
  Kind kind = Kind::None;
  std::string text;  // Without the blanks around it.
};

Stored stored() {
  const ReadResult read = readFile(kParentPasswordFile);
  if (read.status == ReadResult::Status::Missing) return {};
  if (!read.ok()) return {.kind = Stored::Kind::Unreadable};
  const std::string_view text = trimmed(read.bytes);
  if (text.empty()) return {};
  // The limit applies to the file as read, blanks included; a file of 1234 and a line end passes
  // and gives Digits with the text 1234.
  if (read.bytes.size() <= kMaxPasswordFileBytes) {
    if (isDigits(text)) return {.kind = Stored::Kind::Digits, .text = std::string(text)};
    if (parse(text)) return {.kind = Stored::Kind::Record, .text = std::string(text)};
  }
  setAside();
  return {};
}

}  // namespace

bool fst_setParentPassword(std::string_view digits) {
  if (digits.empty()) return false;
  const platform::Bytes salt = platform::secureRandomBytes(kSaltBytes);
  if (salt.size() != kSaltBytes) return false;  // No secret salt, no record: the old one stays.
  const platform::Bytes key = platform::pbkdf2Sha256(digits, salt, kPasswordIterations, kKeyBytes);
  const std::string record = std::string(kConstruction) + '$' + std::to_string(kPasswordIterations) + '$' +
                             toBase64(salt) + '$' + toBase64(key);
  return writeFile(record, kParentPasswordFile);
}

std::optional<std::string> fst_getParentPassword() {
  Stored password = stored();
  if (password.kind == Stored::Kind::None) return std::nullopt;
  // For an unreadable file this is an empty string, which still differs from nothing.
  return std::move(password.text);
}

bool fst_verifyParentPassword(std::string_view typed) {
  const Stored password = stored();
  if (typed.empty()) return false;
  if (password.kind == Stored::Kind::Digits) {
    const bool isSame = platform::sameBytes(bytesOf(typed), bytesOf(password.text));
    if (isSame) (void)fst_setParentPassword(typed);  // Upgrades the older form; a failure leaves it working as it was.
    return isSame;
  }
  if (password.kind != Stored::Kind::Record) return false;
  // Not tested before use, because stored() gives the kind Record just when this same text has
  // parsed.
  const std::optional<Record> record = parse(password.text);
  // The stored count and key length are used, since a record may differ in both from what this
  // code now writes.
  return platform::sameBytes(platform::pbkdf2Sha256(typed, record->salt, record->iterations, record->key.size()),
                             record->key);
}

}  // namespace qox
