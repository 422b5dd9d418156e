// The message pump: GetMessageA / PeekMessageA take messages in the
// platform's order (posted, quit, input, paint, timers); when nothing is
// left, GetMessageA composes the screen, shows it and waits for the
// presenter's next event. Also the pump clock and the presenter in use.
//
// Rule: without a presenter, or when it says the input is over, a
// GetMessageA that finds its queue empty returns WM_QUIT (0), so every loop,
// nested modal loops included, comes to an end.
#include <chrono>

#include "platform/user/messages/pump_internal.h"
#include "platform/user/windows/window_ops.h"

namespace pv {
namespace {

Presenter* g_presenter = nullptr;
// The WM_QUIT last handed out meant "no more input" rather than a posted quit.
bool g_lastQuitWasEnd = false;
// The quit flag was set by WaitMessage at the end of input.
bool g_endQuitPosted = false;

bool g_virtualClock = false;
uint32_t g_virtualNow = 0;
uint32_t g_realOffset = 0;

uint32_t RealMs() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return uint32_t(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

bool FindMessage(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  if (TakePosted(out, filter, filterMin, filterMax, remove)) return true;
  if (TakeQuit(out, remove)) {
    if (remove) {
      g_lastQuitWasEnd = g_endQuitPosted;
      g_endQuitPosted = false;
    }
    return true;
  }
  if (TakeInput(out, filter, filterMin, filterMax, remove)) return true;
  if (TakePaint(out, filter, filterMin, filterMax, remove)) return true;
  return TakeTimer(out, filter, filterMin, filterMax, remove);
}

bool HasWork() {
  MSG m;
  return HasPosted() || HasPendingInput() || TakePaint(&m, 0, 0, 0, false) ||
         TakeTimer(&m, 0, 0, 0, false);
}

// Shows the screen and waits for the next event; false when no input will
// come any more.
bool WaitForInput(HWND filter) {
  Presenter* p = g_presenter;
  if (!p) return false;
  p->PresentChanges(TakeScreenChanges());
  InputEvent ev;
  switch (p->Wait(&ev, NextTimerDeadline(filter))) {
    case WaitResult::Event: InjectInput(ev); return true;
    case WaitResult::Timeout: return true;
    case WaitResult::End: return false;
  }
  return false;
}

}  // namespace

void PostEndOfInput() {
  PostQuitMessage(0);
  g_endQuitPosted = true;
}

bool InputEnded() { return g_lastQuitWasEnd; }

void RepostQuit(const MSG& quit) {
  if (quit.message == WM_QUIT && !g_lastQuitWasEnd) PostQuitMessage(int(quit.wParam));
}

void SetPresenter(Presenter* presenter) { g_presenter = presenter; }

Presenter* CurrentPresenter() { return g_presenter; }

// Unsigned arithmetic throughout: the clock wraps after 2^32 ms as
// GetTickCount's does, and never stops at its largest value.
uint32_t PumpClock() { return g_virtualClock ? g_virtualNow : RealMs() + g_realOffset; }

void AdvancePumpClock(uint32_t ms) {
  if (g_virtualClock)
    g_virtualNow += ms;
  else
    g_realOffset += ms;
}

void SetVirtualClock(bool virtualTime) {
  if (virtualTime == g_virtualClock) return;
  if (virtualTime)
    g_virtualNow = PumpClock();
  else
    g_realOffset = g_virtualNow - RealMs();
  g_virtualClock = virtualTime;
}

}  // namespace pv

using namespace pv;

DWORD GetTickCount() { return PumpClock(); }

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg || (hwnd && !LookupWindow(hwnd))) return -1;
  for (;;) {
    if (FindMessage(msg, hwnd, filterMin, filterMax, true))
      return msg->message == WM_QUIT ? FALSE : TRUE;
    // Painting may have destroyed the window the caller waits on.
    if (hwnd && !LookupWindow(hwnd)) return -1;
    if (!WaitForInput(hwnd)) {
      *msg = {0, WM_QUIT, 0, 0, GetTickCount(), CursorPos()};
      g_lastQuitWasEnd = true;
      return FALSE;
    }
  }
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg || (hwnd && !LookupWindow(hwnd))) return FALSE;
  return FindMessage(msg, hwnd, filterMin, filterMax, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WaitMessage() {
  if (HasWork()) return TRUE;
  // Loops built on PeekMessageA + WaitMessage learn of the end this way.
  if (!WaitForInput(0)) PostEndOfInput();
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

namespace {

// The character a key makes on a US keyboard; 0 for keys that make none.
int CharOfKey(UINT vk, bool shift, bool ctrl) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return int(vk - 'A' + 1);
    return shift ? int(vk) : int(vk - 'A' + 'a');
  }
  if (ctrl) return 0;
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : int(vk);
  if (vk >= 0x60 && vk <= 0x69) return int('0' + (vk - 0x60));  // numeric keypad
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    case 0xBA: return shift ? ':' : ';';
    case 0xBB: return shift ? '+' : '=';
    case 0xBC: return shift ? '<' : ',';
    case 0xBD: return shift ? '_' : '-';
    case 0xBE: return shift ? '>' : '.';
    case 0xBF: return shift ? '?' : '/';
    case 0xC0: return shift ? '~' : '`';
    case 0xDB: return shift ? '{' : '[';
    case 0xDC: return shift ? '|' : '\\';
    case 0xDD: return shift ? '}' : ']';
    case 0xDE: return shift ? '"' : '\'';
    default: return 0;
  }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool alt = (msg->lParam & (LPARAM(1) << 29)) != 0;
  const int ch = CharOfKey(msg->wParam, shift, ctrl && !alt);
  if (ch == 0) return FALSE;
  const UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  return PostMessageA(msg->hwnd, charMsg, WPARAM(ch), msg->lParam & 0x3FFFFFFF);
}
