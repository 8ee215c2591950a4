#pragma once

#include <string>
#include <string_view>

// Text helpers for words and letters; only the letters A to Z and a to z count as letters.
namespace qox::string {

// Lowered, then the first letter raised: "APPLE" gives "Apple".
std::string first_upper(std::string_view text);

// Every character equal to the one-character `character` replaced; a longer search text matches nothing.
std::string replace(std::string_view text, std::string_view character, std::string_view replacement);

bool isAlphabet(std::string_view text);  // Exactly one letter.
bool isItUpper(std::string_view text);   // Holds a capital.
bool isItLower(std::string_view text);   // Holds a small letter.

char toLower(char letter);

}  // namespace qox::string
