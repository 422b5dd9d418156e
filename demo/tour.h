// The default headless tour: opens the sample window's menus by mouse and by
// keyboard and takes a shot and a dump of each state.
#pragma once

#include "platform/display/headless_presenter.h"

namespace demo {

// Queues the tour for the window. Steps aim at the bar and menu items where
// the window manager reports them when the step runs, so the tour follows
// any layout.
void AppendTour(pv::HeadlessPresenter& runner, HWND window);

}  // namespace demo
