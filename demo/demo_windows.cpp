// The main window's way to the colour picker and the second window.
#include "demo/demo_windows.h"

#include "demo/Form2.h"
#include "demo/resource_ids.h"
#include "platform/forms/picture_io.h"

namespace demo {

// Show, read, unload: the next press loads a fresh dialog.
bool ChooseColour(COLORREF* colour) {
  Form2 picker(forms::LoadResPicture(kColourChartId, forms::ResPictureKind::Bitmap));
  if (!picker.Show()) return false;
  const bool chosen = picker.boolCanceled == False16;
  if (chosen) *colour = picker.CurrentColor();
  picker.Unload();
  return chosen;
}

void ShowSecondWindow(FrmPictavo&) {}
void CloseSecondWindow() {}
HWND SecondWindowHandle() { return 0; }

}  // namespace demo
