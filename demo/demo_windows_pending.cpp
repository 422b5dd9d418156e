// Stand-ins for the colour picker and the second window until their own
// files join the demo: the picker is cancelled at once and the second
// window does not open.
#include "demo/demo_windows.h"

namespace demo {

bool PickColour(COLORREF*) { return false; }
void ShowSecondWindow(FrmPictavo&) {}
void CloseSecondWindow() {}
HWND SecondWindowHandle() { return 0; }

}  // namespace demo
