// Caption trimming, ANSI upper case and the tab split.
#include "engine/caption_text.h"

namespace caption_text {
namespace {

char UpperAnsiChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return char(u - 32);
  // Accented small letters lie 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the division
  // sign: taking 32 off would turn it into the multiplication sign.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return char(u - 32);
  switch (u) {
    case 0x9A: return char(0x8A);  // s caron
    case 0x9C: return char(0x8C);  // oe
    case 0x9E: return char(0x8E);  // z caron
    case 0xFF: return char(0x9F);  // y diaeresis
    default: return c;
  }
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // A text of blanks alone must leave here, since npos as a start position makes substr throw.
  if (first == std::string_view::npos) return std::string_view();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperAnsi(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAnsiChar(c);
  return out;
}

std::string CaptionKey(std::string_view caption) { return UpperAnsi(TrimBlanks(caption)); }

// The view is good only as long as buffer is, and the next key written there overwrites it. The
// trimmed length decides the fit, so outer blanks take no room.
std::optional<std::string_view> CaptionKeyIn(std::string_view caption, std::span<char> buffer) {
  const std::string_view text = TrimBlanks(caption);
  if (text.size() > buffer.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) buffer[i] = UpperAnsiChar(text[i]);
  return std::string_view(buffer.data(), text.size());
}

std::string_view BeforeTab(std::string_view text) { return text.substr(0, text.find('\t')); }

}  // namespace caption_text
