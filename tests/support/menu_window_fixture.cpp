/*
 * Builds menus and windows for the tests and observes what happens to them. Windows created here
 * start with one recording procedure, whose calls, answers, handlers and hook are process-wide and
 * carry over from one test to the next until ResetRecorder. RunningEngine puts an engine in a
 * global slot and starts it on such a window, and MenuEventLog collects menu events through the
 * engine's listener.
 */
#include "tests/support/menu_window_fixture.h"

#include <map>

#include "platform/message_params.h"

namespace pvtest {

HMENU BuildMenuBar(const std::vector<MenuRow>& rows) {
  const HMENU bar = CreateMenu();
  std::vector<HMENU> menus{bar};  // menus[d]: where rows of depth d go
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& r = rows[i];
    // A row deeper than the popups now open has no parent and is skipped: a depth 2 row straight
    // after a depth 0 one is dropped, though the depth 0 row still gets its popup.
    if (r.depth < 0 || size_t(r.depth) >= menus.size()) continue;
    // Closes the deeper popups: "&Edit" at depth 0 cuts the list back to the bar, so it does not
    // land in the File popup.
    menus.resize(size_t(r.depth) + 1);
    const HMENU parent = menus.back();
    const bool opener = i + 1 < rows.size() && rows[i + 1].depth > r.depth;
    if (opener) {
      const HMENU popup = CreatePopupMenu();
      AppendMenuA(parent, MF_POPUP | MF_STRING | r.flags, popup, r.text.c_str());
      menus.push_back(popup);
    } else if (r.text == "-") {
      AppendMenuA(parent, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuA(parent, MF_STRING | r.flags, r.id, r.text.c_str());
    }
  }
  return bar;
}

std::vector<MenuRow> FileEditRows() {
  return {
      {0, "&File"}, {1, "&New", 101}, {1, "&Open", 102}, {1, "-"}, {1, "E&xit", 103},
      {0, "&Edit"}, {1, "&Undo", 201}, {1, "&Copy\tCtrl+C", 202},
  };
}

namespace {

std::map<UINT, LRESULT>& Answers() {
  static std::map<UINT, LRESULT> answers;
  return answers;
}

std::map<UINT, Handler>& Handlers() {
  static std::map<UINT, Handler> handlers;
  return handlers;
}

CallHook& Hook() {
  static CallHook hook;
  return hook;
}

LRESULT Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ProcCall call{hwnd, msg, wParam, lParam};
  if (msg == WM_MEASUREITEM)
    if (const auto* mis = static_cast<const MEASUREITEMSTRUCT*>(pv::PointerFromParam(lParam, sizeof(MEASUREITEMSTRUCT))))
      call.measure = *mis;
  if (msg == WM_DRAWITEM)
    if (const auto* dis = static_cast<const DRAWITEMSTRUCT*>(pv::PointerFromParam(lParam, sizeof(DRAWITEMSTRUCT))))
      call.draw = *dis;
  RecordedCalls().push_back(call);
  if (Hook()) Hook()(hwnd, msg, wParam, lParam);
  const auto it = Answers().find(msg);
  // Looked up by presence, so an answer of 0 counts, and it wins over a handler for the same
  // message.
  if (it != Answers().end()) return it->second;
  // A copy: the handler may replace itself.
  if (const auto h = Handlers().find(msg); h != Handlers().end() && h->second) {
    const Handler handler = h->second;
    return handler(hwnd, msg, wParam, lParam);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

WNDPROC RecordingProc() {
  static const WNDPROC proc = RegisterWindowProc(&Record);
  return proc;
}

std::vector<ProcCall>& RecordedCalls() {
  static std::vector<ProcCall> calls;
  return calls;
}

void SetAnswer(UINT msg, LRESULT value) { Answers()[msg] = value; }
void ClearAnswers() { Answers().clear(); }
void SetHandler(UINT msg, Handler handler) { Handlers()[msg] = std::move(handler); }
void SetCallHook(CallHook hook) { Hook() = std::move(hook); }

void ResetRecorder() {
  RecordedCalls().clear();
  Answers().clear();
  Handlers().clear();
  Hook() = nullptr;
}

bool CalledInOrder(const std::vector<std::pair<HWND, UINT>>& want) {
  // i counts the matches so far and moves on only at the next wanted pair: want {A, B} fits the
  // calls A, C, B but not B, A. An empty want holds.
  size_t i = 0;
  for (const ProcCall& c : RecordedCalls())
    if (i < want.size() && c.hwnd == want[i].first && c.msg == want[i].second) ++i;
  return i == want.size();
}

std::vector<ProcCall> CallsOf(HWND hwnd, UINT msg) {
  std::vector<ProcCall> out;
  for (const ProcCall& c : RecordedCalls())
    if (c.hwnd == hwnd && c.msg == msg) out.push_back(c);
  return out;
}

MenuWindow::MenuWindow(const std::vector<MenuRow>& rows, const char* title) {
  const HMENU bar = rows.empty() ? 0 : BuildMenuBar(rows);
  hwnd_ = CreateWindowExA(0, "EngineTestWindow", title, WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, 0,
                          bar, RecordingProc());
}

MenuWindow::~MenuWindow() { DestroyWindow(hwnd_); }

RunningEngine::RunningEngine(const MenuWindow& window, Slot slot)
    : slot_(slot == Slot::Main ? modPictavo::gEngineMain : modPictavo::gEngineForm1),
      engine_(std::make_shared<cPictavo>()) {
  // The slot is filled before attaching, so it already holds this engine while the engine starts;
  // START_MENUS is skipped when attaching fails.
  slot_ = engine_;
  started_ = engine_->Form_Attach(window.object()) && engine_->START_MENUS();
}

RunningEngine::~RunningEngine() {
  engine_->Form_Detach();
  // A slot given to another engine meanwhile is left alone.
  if (slot_ == engine_) slot_.reset();
}

MenuEventLog::MenuEventLog() : entries_(std::make_shared<std::vector<MenuEventEntry>>()) {
  // The listener shares ownership of the vector, so it stays valid for as long as the listener is
  // kept.
  auto entries = entries_;
  modPictavo::SetMenuEventListener(
      [entries](HWND hwnd, modPictavo::MenuEvent code, const modPictavo::MenuEventValue& v1,
                const modPictavo::MenuEventValue& v2, const modPictavo::MenuEventValue& v3) {
        entries->push_back({hwnd, code, v1, v2, v3});
      });
}

MenuEventLog::~MenuEventLog() { modPictavo::SetMenuEventListener(nullptr); }

std::vector<MenuEventEntry> MenuEventLog::Of(modPictavo::MenuEvent code) const {
  std::vector<MenuEventEntry> out;
  for (const MenuEventEntry& e : *entries_)
    if (e.code == code) out.push_back(e);
  return out;
}

MEASUREITEMSTRUCT SendMeasureItem(HWND hwnd, UINT itemID) {
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, itemID, 0, 0, 0};
  // The window procedure gets the struct through this token, which Record turns back with
  // PointerFromParam; lent stays alive across the send.
  pv::LentPointer lent(&mis, sizeof mis);
  SendMessageA(hwnd, WM_MEASUREITEM, 0, lent.token());
  return mis;
}

LRESULT SendMenuSelect(HWND hwnd, HMENU menu, int pos, UINT flags) {
  // Position in the low word, flags in the high word: pos 2 with flags 0x10 gives 0x00100002.
  return SendMessageA(hwnd, WM_MENUSELECT, MAKELONG(WORD(pos), WORD(flags)), LPARAM(menu));
}

}  // namespace pvtest
