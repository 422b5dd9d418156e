// What tests and tools may see of MessageBoxA beyond its result: a log of
// every call, a responder that answers calls without showing a window, and
// the buttons of a box that is showing.
//
// Rule: the log records every call as the box shows it (a null text as "",
// a null title as "Error"), whether a window showed or the responder
// answered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pv {

struct MessageBoxCall {
  HWND owner;  // as the caller passed it
  std::string text, caption;
  UINT type;
};

// When set, MessageBoxA records the call and returns the responder's answer
// without showing a window; an empty responder brings the window back.
using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxResponder(MessageBoxResponder r);

// Calls oldest first; past kMaxMessageBoxLog entries the oldest are dropped.
constexpr size_t kMaxMessageBoxLog = 10000;
const std::vector<MessageBoxCall>& MessageBoxLog();
void ClearMessageBoxLog();

// The push buttons of a message box window that is running, left to right;
// empty for any other window.
struct MessageBoxButtonInfo {
  HWND hwnd;
  int id;             // IDOK, IDNO, ...
  std::string label;  // with its "&" mnemonic marker, as "&No"
  RECT rect;          // screen coordinates
};
std::vector<MessageBoxButtonInfo> MessageBoxButtons(HWND box);

}  // namespace pv
