// Conversion between the platform's ANSI code page (Windows-1252) and UTF-8,
// the encoding of scripts, SDL text input and the JSON dump.
#pragma once

#include <string>
#include <string_view>

namespace pv {

// Every byte has a meaning: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// value, as the platform's own conversion does.
std::string Cp1252ToUtf8(std::string_view text);

// False when the text is not valid UTF-8 or holds a character that
// Windows-1252 cannot show; *out is then left unspecified.
bool Utf8ToCp1252(std::string_view text, std::string* out);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void AppendUtf8(std::string* out, char32_t cp);

}  // namespace pv
