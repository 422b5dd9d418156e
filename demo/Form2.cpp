// Form2, the colour picker: its window described in twips and its four
// handlers (pointer over the chart, click on the chart, OK, Cancel).
#include "demo/Form2.h"

#include <utility>

namespace demo {

namespace {

constexpr Bool16 Not16(Bool16 b) { return b ? False16 : True16; }

}  // namespace

forms::FormDescription Form2Description(PictureRef chart) {
  forms::FormDescription d;
  d.name = "Form2";
  d.caption.clear();
  // A dialog frame with no control box and no caption shows no title bar.
  d.border = forms::BorderStyle::FixedDialog;
  d.controlBox = false;
  d.showInTaskbar = false;
  d.clientWidth = 3135;
  d.clientHeight = 4335;
  d.centred = true;
  d.controls = {
      forms::Label("Label2", "Click to lock the current color", {105, 0, 2070, 195}).AutoSize(),
      forms::Label("Label3", "Click again to unlock the current color", {105, 180, 2685, 195})
          .AutoSize(),
      // 197 by 191 pixels outside: the 2-pixel sunken border around the
      // chart's 193 by 187.
      forms::PictureBox("picColor", {105, 420, 2955, 2865})
          .Border()
          .TabStop(false)  // the keyboard only goes between the two buttons
          .Shows(std::move(chart)),
      forms::Label("Label1", "Current Color:", {105, 3360, 960, 195}).AutoSize(),
      forms::Label("lblCurColor", "", {1155, 3360, 1905, 225}).BackColor(kStartColour).Border(),
      forms::CommandButton("cmdOK", "&OK", {105, 3780, 1275, 435}).Default().TabIndex(0),
      forms::CommandButton("cmdCancel", "&Cancel", {1785, 3780, 1275, 435}).Cancel().TabIndex(1),
  };
  return d;
}

Form2::Form2(PictureRef chart) : form_(Form2Description(std::move(chart))) {
  // Fresh state at every load; the label's white comes from the description.
  form_.On().Load = [this](forms::Event&) {
    boolCanceled = False16;
    boolLocked = False16;
  };
  // Closed by the window system (it offers no close box): taken as Cancel,
  // and the dialog stays loaded for the caller to read, as after the buttons.
  form_.On().Unload = [this](forms::Event& e) {
    if (unloading_) return;
    boolCanceled = True16;
    e.cancel = true;
    form_.Hide();
  };
  form_.On("picColor").MouseMove = [this](forms::Event& e) { OnChartMove(e); };
  form_.On("picColor").Click = [this](forms::Event&) { boolLocked = Not16(boolLocked); };
  form_.On("cmdOK").Click = [this](forms::Event&) { Leave(False16); };
  form_.On("cmdCancel").Click = [this](forms::Event&) { Leave(True16); };
}

Form2::~Form2() { Unload(); }

forms::Result Form2::Show() { return form_.Show(forms::ShowMode::Modal); }

void Form2::Unload() {
  unloading_ = true;
  form_.Unload(true);
  unloading_ = false;
}

COLORREF Form2::CurrentColor() {
  forms::Control label = form_.Get("lblCurColor");
  return label.Exists() ? label.BackColor() : kStartColour;
}

void Form2::OnChartMove(const forms::Event& e) {
  if (boolLocked) return;
  // Positions outside the chart (a button pressed on it and held while the
  // pointer leaves) have no colour: the current one stays.
  const COLORREF colour = form_.Get("picColor").Point(e.x, e.y);
  if (colour == CLR_INVALID) return;
  form_.Get("lblCurColor").SetBackColor(colour);
}

void Form2::Leave(Bool16 canceled) {
  boolCanceled = canceled;
  form_.Hide();
}

std::optional<COLORREF> PickColour(PictureRef chart) {
  Form2 dialog(std::move(chart));
  if (!dialog.Show()) return std::nullopt;
  std::optional<COLORREF> chosen;
  if (!dialog.boolCanceled) chosen = dialog.CurrentColor();
  dialog.Unload();
  return chosen;
}

}  // namespace demo
