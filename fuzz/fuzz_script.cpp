// Fuzzes the headless script: the input is a script text, parsed as the
// demo's runner parses a --script file, every command expanded into the
// events it makes, and the commands carried out by the headless runner
// (without a window) with a private temporary folder as its output folder.
//
// Checked besides crashes: every accepted command holds arguments inside
// the documented limits (paths of names included), an output name stays
// inside the output folder, error messages stay on one short line, and the
// runner writes nothing outside its folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/diagnostics.h"
#include "platform/display/headless_presenter.h"
#include "platform/display/script.h"
#include "platform/win32.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_script: %s %s\n", what, detail.c_str());
  std::abort();
}

// The output folder, made once per process and removed when it ends.
const fs::path& OutDir() {
  static const fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "pictavo-fuzz-script-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) Fail("cannot make a temporary folder");
    static const fs::path made = tmpl;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(made, ec);
    });
    return made;
  }();
  return dir;
}

// Decided on the names alone: the folder is fresh and holds no links, and a
// name may be too long for the file system to look at.
bool Inside(const fs::path& file, const fs::path& dir) {
  const fs::path rel = file.lexically_normal().lexically_relative(dir.lexically_normal());
  return !rel.empty() && *rel.begin() != ".." && *rel.begin() != "." && rel.is_relative();
}

void CheckCommand(const pv::ScriptCommand& c, int lines) {
  using K = pv::ScriptCommand::Kind;
  if (c.line < 1 || c.line > lines) Fail("command line number out of range", std::to_string(c.line));
  std::string error;
  switch (c.kind) {
    case K::Move:
    case K::Click:
    case K::DoubleClick:
      if (c.x < -pv::kScriptMaxCoordinate || c.x > pv::kScriptMaxCoordinate ||
          c.y < -pv::kScriptMaxCoordinate || c.y > pv::kScriptMaxCoordinate)
        Fail("coordinate out of range");
      break;
    case K::Wait:
    case K::WaitPopup:
      if (c.ms > pv::kScriptMaxWaitMs) Fail("wait out of range");
      break;
    case K::Menu:
    case K::Hover:
      if (c.path.empty() || c.path.size() > pv::kScriptMaxPathNames) Fail("path of a bad length");
      for (const std::string& n : c.path)
        if (n.empty() || n.size() > pv::kScriptMaxNameLength) Fail("name of a bad length");
      break;
    case K::ClickControl:
    case K::DoubleClickControl:
      if (c.path.size() != 2) Fail("control path of a bad length");
      for (const std::string& n : c.path)
        if (n.empty() || n.size() > pv::kScriptMaxNameLength) Fail("name of a bad length");
      break;
    case K::Key:
      if (c.key.vk == 0) Fail("key without a key");
      break;
    case K::Type:
      if (c.text.empty()) Fail("type without text");
      for (char ch : c.text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) Fail("type with a control character");
      break;
    case K::Shot:
    case K::Dump:
      if (!pv::CheckOutputName(c.text, c.kind == K::Shot ? ".png" : ".json", &error))
        Fail("accepted output name refused later", error);
      if (!Inside(OutDir() / c.text, OutDir())) Fail("output name leaves the folder", c.text);
      break;
    default:
      break;
  }
}

// A window with a small menu bar, so names in menu and hover commands have
// captions to be matched against (nothing pumps its messages: the clicks
// only go into the runner's queue).
void MakeMenuWindow() {
  const HMENU recent = CreatePopupMenu();
  AppendMenuA(recent, MF_STRING, 11, "&One");
  const HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 10, "&Open...\tCtrl+O");
  AppendMenuA(file, MF_POPUP, recent, "&Recent");
  const HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, file, "&File");
  AppendMenuA(bar, MF_STRING, 20, "&Go");
  CreateWindowExA(0, "FuzzScript", "fuzz", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60, 40, 0, bar,
                  RegisterWindowProc(DefWindowProcA));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pv::SetScreenSize(64, 48);  // shots stay small and quick
  MakeMenuWindow();
  OutDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (size_t start = 0; start < text.size(); ++lines) {
    const size_t nl = text.find('\n', start);
    start = nl == std::string_view::npos ? text.size() : nl + 1;
  }

  const pv::ParsedScript parsed = pv::ParseScript(text);
  if (parsed.commands.size() + parsed.errors.size() > size_t(lines)) Fail("more results than lines");
  int previous = 0;
  for (const pv::ScriptCommand& c : parsed.commands) {
    CheckCommand(c, lines);
    if (c.line <= previous) Fail("commands out of line order");
    previous = c.line;
  }
  // Error messages stay on one short line, however long the names quoted.
  for (const std::string& e : parsed.errors)
    if (e.rfind("line ", 0) != 0 || e.find_first_of("\r\n") != std::string::npos || e.size() > 400)
      Fail("error message", e.substr(0, 500));

  POINT cursor{0, 0};
  for (const pv::ScriptCommand& c : parsed.commands) {
    for (const pv::InputEvent& ev : pv::ExpandCommand(c, &cursor)) {
      const bool mouse = ev.type == pv::InputEvent::Type::MouseMove || ev.type == pv::InputEvent::Type::MouseDown ||
                         ev.type == pv::InputEvent::Type::MouseUp ||
                         ev.type == pv::InputEvent::Type::MouseDoubleClick;
      if (mouse && (ev.x != cursor.x || ev.y != cursor.y)) Fail("mouse event away from the cursor");
      if (ev.type == pv::InputEvent::Type::Char && ev.ch < 0x20) Fail("control character event");
    }
  }

  // The runner, asked for input the way the pump asks: sometimes with no
  // timer, sometimes with a deadline a little ahead.
  {
    pv::HeadlessPresenter runner(OutDir().string());
    runner.Append(parsed.commands);
    pv::InputEvent ev;
    for (uint32_t i = 0; i < 100000; ++i) {
      const uint32_t deadline = i % 3 ? UINT32_MAX : pv::PumpClock() + (i * 37) % 1000;
      if (runner.Wait(&ev, deadline) == pv::WaitResult::End) break;
    }
    for (const std::string& f : runner.written())
      if (!Inside(f, OutDir())) Fail("written outside the output folder", f);
    for (const std::string& e : runner.errors())
      if (e.find_first_of("\r\n") != std::string::npos || e.size() > 600) Fail("runner message", e.substr(0, 700));
  }
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(OutDir(), ec)) fs::remove_all(e.path(), ec);
  return 0;
}
