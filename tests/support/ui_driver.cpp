/*
 * Queues menu, hover, wait and callback steps on a MemoryPresenter, then pumps messages so they
 * are carried out. The action methods build script text and hand it to Line, so one parser gives
 * them their meaning; Then alone bypasses it. Queue the steps first and call Run last.
 */
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include "platform/win32.h"

namespace pvtest {

UiDriver& UiDriver::Line(const std::string& line) {
  pv::ScriptCommand cmd;
  bool isCommand = false;
  std::string error;
  // Blank or comment lines are counted too, so the number in a message can exceed the number of
  // queued commands.
  if (!pv::ParseScriptLine(line, ++line_, &cmd, &isCommand, &error))
    ADD_FAILURE() << "UiDriver: " << error;
  else if (isCommand)
    input_.PushCommand(cmd);
  return *this;
}

UiDriver& UiDriver::OpenMenu(const std::string& caption) {
  // A caption is one name: its '/' is not a path separator.
  std::string escaped;
  for (char c : caption) {
    if (c == '/' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return Line("menu " + escaped);
}

UiDriver& UiDriver::Choose(const std::string& path) { return Line("menu " + path); }
UiDriver& UiDriver::Hover(const std::string& path) { return Line("hover " + path); }
UiDriver& UiDriver::WaitPopup(uint32_t timeoutMs) { return Line("wait-popup " + std::to_string(timeoutMs)); }

UiDriver& UiDriver::Script(const std::string& lines) {
  size_t start = 0;
  // With <=, text ending in a newline passes one last empty line.
  while (start <= lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    Line(lines.substr(start, end - start));
    start = end + 1;
  }
  return *this;
}

UiDriver& UiDriver::Then(std::function<void()> f) {
  input_.PushCall(std::move(f));
  return *this;
}

void UiDriver::Run() {
  MSG msg{};
  int guard = 0;
  // The cap ends a loop whose messages keep coming.
  while (GetMessageA(&msg, 0, 0, 0) > 0 && ++guard < 1000000) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace pvtest
