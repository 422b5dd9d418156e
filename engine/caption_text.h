// How the engine compares and splits captions: blanks trimmed at both ends,
// upper case in the ANSI code page (Windows-1252), the first tab separating
// the caption from its shortcut text.
//
// Rule: two captions match when their trimmed, upper-cased texts are equal;
// every caption lookup of the engine goes through CaptionKey.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace caption_text {

// The text without leading and trailing blanks (spaces only): a view into
// the text passed, so trimming allocates nothing.
std::string_view TrimBlanks(std::string_view text);
// Upper case in Windows-1252.
std::string UpperAnsi(std::string_view text);
// What captions are matched by: trimmed, then upper-cased.
std::string CaptionKey(std::string_view caption);
// The same key written into buffer, with nothing allocated: a view of it,
// or nothing when the key is longer than the buffer.
std::optional<std::string_view> CaptionKeyIn(std::string_view caption, std::span<char> buffer);

// Hashes keys as strings and as views alike, so a view finds a string key.
struct KeyHash {
  using is_transparent = void;
  // The hash of the key's characters, whatever holds them.
  size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// The text up to, not including, its first tab (all of it without a tab).
std::string_view BeforeTab(std::string_view text);

}  // namespace caption_text
