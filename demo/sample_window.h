// The sample window the demo shows until its own windows exist: a top-level
// window with the menu tree of sample_menu.h.
//
// Exit, the close box or closing the desktop ends the program: the window
// posts the quit message and the caller, once its message loop is over,
// releases the engine and destroys the window, so that no engine code is
// running while the engine goes away.
#pragma once

#include "engine/menu_select_type.h"
#include "platform/user.h"

namespace demo {

constexpr const char* kSampleTitle = "Pictavo sample";
constexpr const char* kSampleClass = "PictavoSample";
constexpr RECT kSampleRect{40, 40, 40 + 480, 40 + 320};

// Creates and shows the window with an engine attached (in the main engine
// slot) that owner-draws the popup command items with the sample pictures,
// magenta transparent, in the given selection style; 0 when the window
// manager refuses.
HWND CreateSampleWindow(Int32 selectStyle = msOutlinePicture);
// Detaches and releases the engine, then destroys the window if it is
// still there.
void CloseSampleWindow(HWND hwnd);

// Builds the menu bar from the table; 0 on failure (nothing left behind).
HMENU BuildSampleMenu();

}  // namespace demo
