// Windows with a menu tree built from a short table, a window procedure
// that records what reaches it (the one recorder of the window, menu and
// engine tests), and a log of the engine's menu events: what the tests
// attach to and observe.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cPictavo.h"
#include "engine/window_object.h"
#include "platform/win32.h"

namespace pvtest {

// One row of a menu tree: depth 0 is a menu-bar item, depth 1 an item of its
// popup and so on; a row followed by a deeper one opens a popup. The text
// "-" makes a separator.
struct MenuRow {
  int depth;
  std::string text;
  UINT id = 0;
  UINT flags = 0;  // MF_CHECKED, MF_GRAYED, MF_DISABLED
};

// A menu bar holding the rows' tree.
HMENU BuildMenuBar(const std::vector<MenuRow>& rows);

// File (New, Open, separator, Exit) and Edit (Undo, "&Copy\tCtrl+C").
std::vector<MenuRow> FileEditRows();

// What reached the recording procedure. The item structures that
// WM_MEASUREITEM and WM_DRAWITEM lend are copied as they arrived, since the
// pointer in lParam is valid only while the message is handled.
struct ProcCall {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  std::optional<MEASUREITEMSTRUCT> measure = std::nullopt;
  std::optional<DRAWITEMSTRUCT> draw = std::nullopt;
};

// The procedure every MenuWindow starts with (and any test window may use):
// records each message and answers Answer(msg) when one was set, else what
// the message's handler returns, else DefWindowProcA's answer.
WNDPROC RecordingProc();
std::vector<ProcCall>& RecordedCalls();
void SetAnswer(UINT msg, LRESULT value);
void ClearAnswers();
// A test's own handling of a message (painting, measuring, a step at each
// WM_ENTERIDLE); it may call DefWindowProcA itself.
using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
void SetHandler(UINT msg, Handler handler);
// Forgets the calls, answers, handlers and the hook.
void ResetRecorder();
// Called by the recording procedure for every message, before it answers,
// so a test can look at what the message points to while it is lent.
using CallHook = std::function<void(HWND, UINT, WPARAM, LPARAM)>;
void SetCallHook(CallHook hook);
// Calls of one window with one message.
std::vector<ProcCall> CallsOf(HWND hwnd, UINT msg);
// Whether want appears among the calls in this order (others may come
// between).
bool CalledInOrder(const std::vector<std::pair<HWND, UINT>>& want);

// A top-level window with a menu bar from rows (none when rows is empty).
class MenuWindow {
 public:
  explicit MenuWindow(const std::vector<MenuRow>& rows, const char* title = "Engine test");
  ~MenuWindow();
  MenuWindow(const MenuWindow&) = delete;
  MenuWindow& operator=(const MenuWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  HMENU bar() const { return GetMenu(hwnd_); }
  // The n-th popup of the bar.
  HMENU popup(int n) const { return GetSubMenu(bar(), n); }
  std::shared_ptr<WindowObject> object() const { return std::make_shared<HwndWindow>(hwnd_); }

 private:
  HWND hwnd_ = 0;
};

// An engine in a slot, attached and running on a window; empties the slot
// (which detaches and releases the engine) on destruction.
class RunningEngine {
 public:
  enum class Slot { Main, Form1 };
  RunningEngine(const MenuWindow& window, Slot slot = Slot::Main);
  ~RunningEngine();
  RunningEngine(const RunningEngine&) = delete;
  RunningEngine& operator=(const RunningEngine&) = delete;
  cPictavo& engine() const { return *engine_; }
  bool started() const { return started_; }

 private:
  std::shared_ptr<cPictavo>& slot_;
  std::shared_ptr<cPictavo> engine_;
  bool started_ = false;
};

// Every menu event raised while it exists.
struct MenuEventEntry {
  HWND hwnd;
  modPictavo::MenuEvent code;
  modPictavo::MenuEventValue v1, v2, v3;
};
class MenuEventLog {
 public:
  MenuEventLog();
  ~MenuEventLog();
  const std::vector<MenuEventEntry>& entries() const { return *entries_; }
  std::vector<MenuEventEntry> Of(modPictavo::MenuEvent code) const;
  void Clear() { entries_->clear(); }

 private:
  std::shared_ptr<std::vector<MenuEventEntry>> entries_;
};

// WM_MEASUREITEM for an item id, through the window's current procedure.
MEASUREITEMSTRUCT SendMeasureItem(HWND hwnd, UINT itemID);
// WM_MENUSELECT as the menu loop sends it for position pos of menu.
LRESULT SendMenuSelect(HWND hwnd, HMENU menu, int pos, UINT flags);

}  // namespace pvtest
