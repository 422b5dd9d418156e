#include "tests/support/injected_input.h"

#include <gtest/gtest.h>

#include "platform/display/script.h"

namespace pvtest {

void InjectLine(const std::string& line) {
  static POINT cursor{0, 0};
  pv::ScriptCommand cmd;
  bool isCommand = false;
  std::string error;
  if (!pv::ParseScriptLine(line, 1, &cmd, &isCommand, &error)) {
    ADD_FAILURE() << "bad input line \"" << line << "\": " << error;
    return;
  }
  for (const pv::InputEvent& ev : pv::ExpandCommand(cmd, &cursor)) pv::InjectInput(ev);
}

void InjectMouse(pv::InputEvent::Type type, POINT p) {
  pv::InputEvent e;
  e.type = type;
  e.x = p.x;
  e.y = p.y;
  pv::InjectInput(e);
}

}  // namespace pvtest
