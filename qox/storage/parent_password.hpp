#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qox {

// The parent password guards the grown-up areas. The file "parentPassword" holds a salted PBKDF2-HMAC-SHA-256 record,
// "pbkdf2-sha256$<iterations>$<salt>$<key>" in Base64, never the digits. A file of digits alone, as earlier versions
// wrote it, is still accepted and is rewritten in the hashed form once it has let someone in. The typed digits are
// never printed.
inline constexpr std::string_view kParentPasswordFile = "parentPassword";

// About a tenth of a second a check on the machines we build on: slow for a guesser, unnoticed by a parent.
inline constexpr int kPasswordIterations = 180'000;
// A stored count above this would keep the app from answering for over half a second; such a record is damage.
inline constexpr int kMaxPasswordIterations = 1'000'000;
// What the app writes is under a hundred bytes; a file far longer than that holds no password of ours.
inline constexpr std::size_t kMaxPasswordFileBytes = 1024;

// Replaces the stored password by a record made from `digits` with a fresh salt; an empty text changes nothing.
// Says whether a new record is in place.
[[nodiscard]] bool fst_setParentPassword(std::string_view digits);

// Nothing when no password is stored; otherwise the stored text, empty when the file cannot be read. Callers only ask
// whether there is one: an unreadable file still guards, and lets nobody in. Digits with blanks or line ends around
// them are those digits; a file of blanks alone is no password; a file that is neither digits nor a record we can
// check (or one far longer than we write) is set aside as "parentPassword.damaged" and is no password either, so the
// gate falls back to the grown-ups question and a parent can still get in.
std::optional<std::string> fst_getParentPassword();

bool fst_verifyParentPassword(std::string_view typed);

}  // namespace qox
