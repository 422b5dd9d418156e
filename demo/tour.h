// The built-in headless tour of the demo (stand-in only): every menu of
// the main window in each selection style, graphical checks, the bitmap
// set with and without transparency, the File menu in the dark and
// high-contrast schemes and with keyboard cues off (by mouse and by
// keyboard), the colour picker and a colour it chose, the second window
// beside the main one and the right-click popup, a shot and a dump of each. It acts as a person does: by captions and
// control names, and at points worked out when each step runs.
#pragma once

#include <string>

#include "platform/display/headless_presenter.h"

namespace demo {

class FrmPictavo;

// Queues the tour for the main window (and the windows it opens), which
// must outlive the run.
void AppendTour(pv::HeadlessPresenter& runner, FrmPictavo& main);

// The caption an engine keeps for an item it draws (the window manager
// holds no text for owner-drawn items), from whichever of the two engines
// owns the menu: the script's by-name commands read it through
// pv::SetCaptionSource. Empty for an item no engine owns.
std::string EngineItemCaption(HMENU menu, int position);

}  // namespace demo
