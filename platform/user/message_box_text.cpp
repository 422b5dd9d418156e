// The lines of a message box text: CR, LF and CR LF break lines; tabs are
// expanded to blanks.
//
// Rule: the work is bounded by what can show, never by the text's length
// beyond it: the split stops after kMaxMessageLines lines and a line keeps
// at most kMaxMessageLineChars characters.
#include "platform/user/message_box_internal.h"

namespace pv {

std::vector<std::string> SplitMessageLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (lines.size() >= kMaxMessageLines) break;
      lines.emplace_back();
      continue;
    }
    std::string& line = lines.back();
    if (line.size() >= kMaxMessageLineChars) continue;
    if (c == '\t') {
      line.append(8 - line.size() % 8, ' ');
      if (line.size() > kMaxMessageLineChars) line.resize(kMaxMessageLineChars);
    } else {
      line.push_back(c);
    }
  }
  return lines;
}

}  // namespace pv
