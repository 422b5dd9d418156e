// The default headless tour: opens the sample window's menus by mouse and by
// keyboard, then shows the File menu in each of the engine's selection
// styles, the Edit menu's disabled items and the View menu's graphical
// checks, taking a shot and a dump of each state.
#pragma once

#include "platform/display/headless_presenter.h"

namespace demo {

// Queues the tour for the window. Steps aim at the bar and menu items where
// the window manager reports them when the step runs, so the tour follows
// any layout.
void AppendTour(pv::HeadlessPresenter& runner, HWND window);

}  // namespace demo
