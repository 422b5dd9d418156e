// Form1's window as the form toolkit builds it: caption, frame, size,
// position, icon and the menu tree. No controls besides the menu.
#include "demo/Form1.h"

namespace demo {

forms::FormDescription Form1Description(PictureRef icon) {
  forms::FormDescription d;
  d.name = "Form1";
  d.caption = "Form1";
  d.border = forms::BorderStyle::Sizable;  // with the minimise and maximise boxes
  d.controlBox = true;
  d.clientWidth = 3135;
  d.clientHeight = 1440;
  d.centred = true;
  d.icon = std::move(icon);
  // Unlike the main window's, Save is enabled and the Edit items carry no
  // access key.
  d.menus = {
      forms::Menu("mnuFile", "&File")
          .Items({forms::Menu("mnuNew", "&New").Shortcut("Ctrl+N"),
                  forms::Menu("mnuOpen", "&Open").Shortcut("Ctrl+O"),
                  forms::Menu("mnuSave", "&Save").Shortcut("Ctrl+S")}),
      forms::Menu("mnuEdit", "&Edit")
          .Items({forms::Menu("mnuCut", "Cut"), forms::Menu("mnuCopy", "Copy").Checked(),
                  forms::Menu("mnuPaste", "Paste")}),
  };
  return d;
}

}  // namespace demo
