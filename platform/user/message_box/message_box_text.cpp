// The lines of a message box text: CR, LF and CR LF break lines, tabs are
// expanded to blanks, and lines too wide for the box are word-wrapped.
//
// Rule: the work is bounded by what can show, never by the text's length
// beyond it: the split stops after kMaxMessageLines lines, a line keeps at
// most kMaxMessageLineChars characters, and wrapping stops at the number of
// lines the box can show.
#include "platform/user/message_box/message_box_internal.h"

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

namespace {

int Width(HDC hdc, const std::string& s, size_t n) {
  SIZE sz{0, 0};
  return GetTextExtentPoint32A(hdc, s.data(), int(n), &sz) ? int(sz.cx) : 0;
}

}  // namespace

std::vector<std::string> WrapMessageLines(HDC hdc, const std::vector<std::string>& lines,
                                          int maxWidth, size_t maxLines) {
  std::vector<std::string> out;
  for (const std::string& whole : lines) {
    std::string line = whole;
    while (out.size() < maxLines && line.size() > 1 && Width(hdc, line, line.size()) > maxWidth) {
      // The longest prefix that fits (at least one character).
      size_t lo = 1, hi = line.size() - 1;
      while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (Width(hdc, line, mid) <= maxWidth)
          lo = mid;
        else
          hi = mid - 1;
      }
      // Break at the last blank of it; a blank at the break goes.
      size_t cut = lo, next = lo;
      if (line[lo] != ' ') {
        const size_t blank = line.rfind(' ', lo - 1);
        if (blank != std::string::npos && blank > 0) cut = blank, next = blank + 1;
      } else {
        next = lo + 1;
      }
      out.push_back(line.substr(0, cut));
      line.erase(0, next);
    }
    if (out.size() >= maxLines) break;
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace pv
