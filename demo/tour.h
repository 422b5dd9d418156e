// The default headless tour: opens the sample window's menus by mouse and by
// keyboard, then shows the File menu in each of the engine's selection
// styles, the Edit menu's disabled items and the View menu's graphical
// checks, taking a shot and a dump of each state. It goes by the captions a
// person reads (the script's menu and hover commands).
#pragma once

#include <string>

#include "platform/display/headless_presenter.h"

namespace demo {

// Queues the tour for the window. Items are found by caption when each
// command runs, so the tour follows any layout.
void AppendTour(pv::HeadlessPresenter& runner, HWND window);

// The caption the engine keeps for an item it draws (the window manager
// holds no text for owner-drawn items): the script's by-name commands read
// it through pv::SetCaptionSource. Empty for an item the engine does not own.
std::string EngineItemCaption(HMENU menu, int position);

}  // namespace demo
