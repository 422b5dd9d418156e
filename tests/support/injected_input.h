// Input as a person gives it, for tests that drive the window manager
// without a presenter: a headless script line ("click 10 20", "key Alt+F")
// or one mouse event, put straight into the input queue.
#pragma once

#include <string>

#include "platform/presenter.h"

namespace pvtest {

// The events of one script line; a line that does not parse fails the test.
// The pointer position carries over from line to line, as in a script.
void InjectLine(const std::string& line);

// One mouse event at a screen point.
void InjectMouse(pv::InputEvent::Type type, POINT p);

}  // namespace pvtest
