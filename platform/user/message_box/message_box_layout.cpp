// The geometry of a message box: icon at the top left, the text beside it,
// the row of push buttons centred below, the window sized to fit them and
// the title.
//
// Rule: the window is at most two thirds of the screen wide and the screen
// high; what gives way is the text (wrapped to the width, lines dropped at
// the bottom), never the buttons.
#include <algorithm>

#include "platform/user/message_box/message_box_internal.h"

namespace pv {

namespace {

int ButtonsWidth(const MessageBoxMeasures& m) {
  const int buttons = int(std::clamp<size_t>(m.buttonCount, 1, 16));
  return buttons * kButtonWidth + (buttons - 1) * kButtonGap;
}

int TextLeft(const MessageBoxMeasures& m) {
  return kBoxMargin + (m.icon ? kIconSize + kIconTextGap : 0);
}

// Two thirds of the screen, but always room for the buttons.
int MaxClientWidth(const MessageBoxMeasures& m) {
  return std::max(ButtonsWidth(m) + 2 * kBoxMargin,
                  int(m.screen.cx * 2 / 3 - std::max<LONG>(0, m.frame.cx)));
}

}  // namespace

int MaxMessageTextWidth(const MessageBoxMeasures& m) {
  return std::max(1, MaxClientWidth(m) - TextLeft(m) - kBoxMargin);
}

size_t MaxMessageTextLines(const MessageBoxMeasures& m) {
  const int fixedHeight = kBoxMargin + kTextButtonGap + kButtonHeight + kBoxMargin;
  const int roomForText = std::max(0, int(m.screen.cy - m.frame.cy) - fixedHeight);
  return size_t(roomForText / std::max(1, m.lineHeight));
}

MessageBoxLayout LayoutMessageBox(const MessageBoxMeasures& m) {
  MessageBoxLayout l;
  const int lineHeight = std::max(1, m.lineHeight);
  const int buttons = int(std::clamp<size_t>(m.buttonCount, 1, 16));
  const int buttonsWidth = ButtonsWidth(m);
  const int textLeft = TextLeft(m);
  int textWidth = 0;
  for (int w : m.lineWidths) textWidth = std::max(textWidth, w);

  // Width: text, buttons and title, within the maximum.
  const int minClientWidth = buttonsWidth + 2 * kBoxMargin;
  int clientWidth = std::max({minClientWidth, textLeft + textWidth + kBoxMargin,
                              m.captionWidth - int(m.frame.cx)});
  clientWidth = std::min(clientWidth, MaxClientWidth(m));

  // Height: as many lines as fit on the screen with the buttons below them.
  l.visibleLines = std::min(m.lineWidths.size(), MaxMessageTextLines(m));
  const int textHeight = int(l.visibleLines) * lineHeight;
  const int contentHeight = std::max(m.icon ? kIconSize : 0, textHeight);

  int textTop = kBoxMargin;
  if (m.icon) {
    l.icon = {kBoxMargin, kBoxMargin, kBoxMargin + kIconSize, kBoxMargin + kIconSize};
    // A short text stands beside the middle of the icon.
    if (textHeight < kIconSize) textTop += (kIconSize - textHeight) / 2;
  }
  l.text = {textLeft, textTop, std::max(textLeft, clientWidth - kBoxMargin), textTop + textHeight};

  const int buttonsTop = kBoxMargin + contentHeight + kTextButtonGap;
  const int clientHeight = buttonsTop + kButtonHeight + kBoxMargin;
  int x = (clientWidth - buttonsWidth) / 2;
  for (int i = 0; i < buttons; ++i, x += kButtonWidth + kButtonGap)
    l.buttons.push_back({x, buttonsTop, x + kButtonWidth, buttonsTop + kButtonHeight});

  l.window = {clientWidth + m.frame.cx, clientHeight + m.frame.cy};
  return l;
}

}  // namespace pv
