// What a message box type value asks for: the button set with its default
// and escape answers, the icon and the placement flags.
//
// Rule: every value of the 32 bits gives a usable box; bits this stand-in
// does not know are ignored.
#include "platform/user/message_box/message_box_internal.h"

namespace pv {
namespace {

constexpr MessageBoxButtonSpec kOk{IDOK, "OK"};
constexpr MessageBoxButtonSpec kCancel{IDCANCEL, "Cancel"};
constexpr MessageBoxButtonSpec kAbort{IDABORT, "&Abort"};
constexpr MessageBoxButtonSpec kRetry{IDRETRY, "&Retry"};
constexpr MessageBoxButtonSpec kIgnore{IDIGNORE, "&Ignore"};
constexpr MessageBoxButtonSpec kYes{IDYES, "&Yes"};
constexpr MessageBoxButtonSpec kNo{IDNO, "&No"};
constexpr MessageBoxButtonSpec kTryAgain{IDTRYAGAIN, "&Try Again"};
constexpr MessageBoxButtonSpec kContinue{IDCONTINUE, "&Continue"};

bool HasButton(const MessageBoxSpec& s, int id) {
  for (const MessageBoxButtonSpec& b : s.buttons)
    if (b.id == id) return true;
  return false;
}

}  // namespace

MessageBoxSpec DescribeMessageBox(UINT type) {
  MessageBoxSpec s;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: s.buttons = {kOk, kCancel}; break;
    case MB_ABORTRETRYIGNORE: s.buttons = {kAbort, kRetry, kIgnore}; break;
    case MB_YESNOCANCEL: s.buttons = {kYes, kNo, kCancel}; break;
    case MB_YESNO: s.buttons = {kYes, kNo}; break;
    case MB_RETRYCANCEL: s.buttons = {kRetry, kCancel}; break;
    case MB_CANCELTRYCONTINUE: s.buttons = {kCancel, kTryAgain, kContinue}; break;
    default: s.buttons = {kOk}; break;
  }
  const size_t def = (type & MB_DEFMASK) >> 8;
  s.defaultIndex = def < s.buttons.size() ? def : 0;

  // Esc answers Cancel, or OK when OK is all there is.
  if (HasButton(s, IDCANCEL))
    s.escapeId = IDCANCEL;
  else if (s.buttons.size() == 1)
    s.escapeId = s.buttons[0].id;
  s.unansweredId = s.escapeId            ? s.escapeId
                   : HasButton(s, IDNO)  ? IDNO
                   : HasButton(s, IDABORT) ? IDABORT
                                           : s.buttons[s.defaultIndex].id;

  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: s.icon = MessageBoxIcon::Hand; break;
    case MB_ICONQUESTION: s.icon = MessageBoxIcon::Question; break;
    case MB_ICONEXCLAMATION: s.icon = MessageBoxIcon::Exclamation; break;
    case MB_ICONASTERISK: s.icon = MessageBoxIcon::Asterisk; break;
    default: s.icon = MessageBoxIcon::None; break;
  }
  s.rightAligned = (type & MB_RIGHT) != 0;
  s.topmost = (type & (MB_TOPMOST | MB_SYSTEMMODAL)) != 0;
  return s;
}

}  // namespace pv
