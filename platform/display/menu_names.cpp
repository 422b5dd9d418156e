/*
 * Turns menu captions and control names into screen points and the mouse input to give there.
 * StepOfCommand handles one name of a script command: PlanMenuAction chooses the point and action
 * for a menu, FindNamedControl gives the point for a control, and ExpandCommand makes the events.
 * Windows and popups are looked up afresh on each call, so a path must be walked one index at a
 * time, with the popups of one step open before the next is planned. The caption source is the
 * only state kept between calls.
 */
#include "platform/display/menu_names.h"

#include "platform/display/control_names.h"

#include "platform/display/cp1252.h"
#include "platform/display/script.h"
#include "platform/user.h"

namespace pv {
namespace {

// Built on first use, so a source can be set even while other files' static objects are being
// constructed.
CaptionSource& Source() {
  static CaptionSource source;
  return source;
}

// The caption as shown: '&' before a character dropped, "&&" kept as one.
std::string WithoutMnemonics(std::string_view s) {
  // "&Save && E&xit" becomes "Save & Exit"; a lone '&' at the very end is dropped too.
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}

// A Windows-1252 caption or name quoted in a message, which is UTF-8.
std::string QuoteCaption(std::string_view cp1252) { return QuoteForMessage(Cp1252ToUtf8(cp1252)); }

// The item named in items, by position; -1 when none.
int FindNamed(HMENU menu, const std::vector<PopupItemInfo>& items, std::string_view name) {
  // Separators never match but still count, so the result is the item's real position in the menu.
  // Of two items with the same caption the first wins.
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].separator && CaptionMatches(ItemCaption(menu, int(i), items[i]), name)) return int(i);
  return -1;
}

// The captions of items, for an error message, cut to a readable length.
std::string Listed(HMENU menu, const std::vector<PopupItemInfo>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].separator) continue;
    const std::string c = ItemCaption(menu, int(i), items[i]);
    if (c.empty()) continue;
    const std::string quoted = QuoteCaption(c.substr(0, c.find('\t')));
    // The length is tested before a caption is added, so the list ends after a whole caption.
    if (out.size() + quoted.size() > kScriptQuoteLength * 2) return out + ", ...";
    out += (out.empty() ? "" : ", ") + quoted;
  }
  return out.empty() ? "none" : out;
}

}  // namespace

// Replaces the earlier source; an empty function turns the lookup off, because ItemCaption tests
// for one.
void SetCaptionSource(CaptionSource source) { Source() = std::move(source); }

std::string ItemCaption(HMENU menu, int position, const PopupItemInfo& info) {
  // Stored text wins even for an owner-drawn item. The source is asked only when there is no text,
  // the item is owner-drawn and a source is set.
  if (!info.text.empty() || !info.ownerDraw || !Source()) return info.text;
  return Source()(menu, position);
}

bool CaptionMatches(std::string_view caption, std::string_view name) {
  // "Open\tCtrl+O" is compared as "Open". The name is not cut, so a name holding a tab matches
  // nothing.
  caption = caption.substr(0, caption.find('\t'));
  if (caption == name) return true;
  // Both sides are stripped, so "&File" and "File" find each other. An empty caption matches only
  // an empty name, through the exact test above.
  return !caption.empty() && WithoutMnemonics(caption) == WithoutMnemonics(name);
}

POINT CentreOf(const RECT& r) {
  // The sum is taken in 64 bits so that large coordinates cannot overflow; edges 10 and 21 give
  // 15.
  return {LONG((int64_t(r.left) + r.right) / 2), LONG((int64_t(r.top) + r.bottom) / 2)};
}

bool PlanMenuAction(const std::vector<std::string>& names, size_t index, bool pointOnly, MenuAction* out,
                    std::string* error) {
  // The comma form used for errors here stores the message and then returns false; *out stays
  // untouched.
  if (index >= names.size()) return *error = "no such step of the path", false;
  const bool last = index + 1 == names.size();
  const std::string& name = names[index];
  const std::vector<PopupInfo> popups = OpenPopups();
  PopupItemInfo item{};
  if (index == 0) {
    // The topmost window whose bar has the item: the one a person sees.
    const std::vector<WindowInfo> windows = VisibleWindows();
    // The item list of the first non-empty bar without a match, so the error shows the topmost
    // such bar.
    std::string seen;
    bool found = false;
    for (auto w = windows.rbegin(); w != windows.rend() && !found; ++w) {
      const std::vector<PopupItemInfo> bar = MenuBarItems(w->hwnd);
      const int at = FindNamed(GetMenu(w->hwnd), bar, name);
      if (at >= 0) item = bar[size_t(at)], found = true;
      else if (!bar.empty() && seen.empty()) seen = Listed(GetMenu(w->hwnd), bar);
    }
    if (!found)
      return *error = "no menu-bar item " + QuoteCaption(name) + (seen.empty() ? "" : " (the bar has " + seen + ")"),
             false;
  } else {
    // Popups are taken as ordered from the outermost in: name n is looked up in popups[n - 1], so
    // index 2 needs two of them open.
    if (popups.size() < index)
      return *error = "no popup open for " + QuoteCaption(name), false;
    const PopupInfo& p = popups[index - 1];
    const int at = FindNamed(p.menu, p.items, name);
    if (at < 0)
      return *error = "no item " + QuoteCaption(name) + " in " + QuoteCaption(names[index - 1]) + " (it has " +
                      Listed(p.menu, p.items) + ")",
             false;
    item = p.items[size_t(at)];
  }
  if (!last && !item.popup) return *error = QuoteCaption(name) + " opens no submenu", false;
  MenuAction a;
  a.at = CentreOf(item.rect);
  // What the item opens is open already when the next level shows its menu;
  // a click on an open bar item would close it again.
  const bool open = item.popup && popups.size() > index && popups[index].menu == HMENU(item.id);
  // With a bar popup dropped, the pointer reaching another bar item opens
  // that one; a click there as well would close it again.
  const bool slide = index == 0 && item.popup && !popups.empty();
  // A bar item is never just rested on, even for a hover: with no popup dropped it takes a click
  // to open it.
  const bool rest = last && pointOnly && index > 0;
  // The rest is tested before open, so a hover moves the pointer even onto an opener whose submenu
  // already shows.
  a.what = rest || (slide && !open) ? MenuAction::Do::Move
           : open                   ? MenuAction::Do::Nothing
                                    : MenuAction::Do::Click;
  // For File, Recent, a.txt the counts are 1, 2 and 0, as the last click waits for nothing. A
  // hover ending on an opener at index 1 asks for 2.
  if (item.popup && (!last || pointOnly)) a.popupsOpen = index + 1;
  a.waitMs = kScriptDefaultPopupWaitMs;
  if (a.what == MenuAction::Do::Move && index > 0) {
    // A submenu opens on a rest only after the show delay.
    UINT delay = 0;
    // The delay stays 0 if the call fails, leaving the default wait.
    SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0);
    a.waitMs += delay;
  }
  *out = a;
  return true;
}

bool StepOfCommand(const ScriptCommand& cmd, size_t index, POINT* cursor, NamedStep* out, std::string* error) {
  const bool control = cmd.kind == ScriptCommand::Kind::ClickControl ||
                       cmd.kind == ScriptCommand::Kind::DoubleClickControl;
  if (control) {
    // The whole FORM.NAME at the first name; the second adds no step.
    *out = NamedStep();
    // Callers walk every index of cmd.path, so the control's name arrives again as index 1; an
    // empty step lets that walk end without a second click.
    if (index > 0 || cmd.path.size() < 2) return true;
    POINT at{0, 0};
    std::string why;
    if (!FindNamedControl(cmd.path[0], cmd.path[1], &at, &why)) {
      *error = CommandError(cmd, why);
      return false;
    }
    ScriptCommand input;
    input.kind = cmd.kind == ScriptCommand::Kind::ClickControl ? ScriptCommand::Kind::Click
                                                                : ScriptCommand::Kind::DoubleClick;
    input.x = at.x, input.y = at.y;
    out->events = ExpandCommand(input, cursor);
    return true;
  }
  MenuAction a;
  std::string why;
  if (!PlanMenuAction(cmd.path, index, cmd.kind == ScriptCommand::Kind::Hover, &a, &why)) {
    *error = CommandError(cmd, why);
    return false;
  }
  NamedStep step;
  // With nothing to do, the step has no events but keeps its popup count, which is already met, so
  // the caller's wait can end at once.
  if (a.what != MenuAction::Do::Nothing) {
    ScriptCommand input;
    input.kind = a.what == MenuAction::Do::Click ? ScriptCommand::Kind::Click : ScriptCommand::Kind::Move;
    input.x = a.at.x, input.y = a.at.y;
    step.events = ExpandCommand(input, cursor);
  }
  step.popupsOpen = a.popupsOpen;
  step.waitMs = a.waitMs;
  *out = std::move(step);
  return true;
}

std::string CommandError(const ScriptCommand& cmd, const std::string& why) {
  // Any kind not listed is reported as wait-popup. A line of 0 means the command has no script
  // line, and the prefix is left out.
  const char* name = cmd.kind == ScriptCommand::Kind::Menu                 ? "menu"
                     : cmd.kind == ScriptCommand::Kind::Hover              ? "hover"
                     : cmd.kind == ScriptCommand::Kind::ClickControl       ? "click-control"
                     : cmd.kind == ScriptCommand::Kind::DoubleClickControl ? "dblclick-control"
                                                                           : "wait-popup";
  return (cmd.line ? "line " + std::to_string(cmd.line) + ": " : std::string()) + name + ": " + why;
}

std::string PopupWaitError(const ScriptCommand& cmd, size_t popups, uint32_t ms) {
  // popups counts from one, so with the path File, Recent a count of 2 blames "Recent". A
  // wait-popup, or a count outside the path, has no name to blame and gets the general message.
  if (cmd.kind == ScriptCommand::Kind::WaitPopup || popups == 0 || popups > cmd.path.size())
    return CommandError(cmd, "no popup opened within " + std::to_string(ms) + " ms");
  return CommandError(cmd, "what " + QuoteCaption(cmd.path[popups - 1]) + " opens did not open within " +
                               std::to_string(ms) + " ms");
}

}  // namespace pv
