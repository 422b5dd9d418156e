// The headless dump: the window manager's visible state as JSON, for tests
// and for people reading a scripted run.
//
// {"screen": {"width", "height"}, "clock": ms,
//  "windows": [{"hwnd", "class", "title", "name", "rect", "active", "menuBar": [item],
//               "client": rect, "children": [child], "controls": [control]}],
//  "popups":  [{"menu", "window", "rect", "items": [item]}]}
// item: {"rect", "id", "text", "state", "ownerDraw", "separator", "popup",
//        "highlighted", "checked", "grayed", "disabled",
//        "accessible": {"name", "role", "checked", "disabled", "shortcut"}}
// accessible: what an accessibility client reads of the item (its name and
// shortcut from its text or, owner-drawn, from its MSAAMENUINFO; role
// "menu item", "separator" or "submenu").
// child: {"hwnd", "class", "name", "index", "id", "text", "rect", "enabled",
//         "visible", "checked", "default", "focused", "children": [child]};
//         name and index are the toolkit's ("" and -1 where it gave none).
// name: the window's toolkit's name for it (a form's name), "" for none.
// control: {"class", "name", "index", "hwnd", "windowless", "text", "rect",
//           "enabled", "visible"}, as the window's toolkit describes them
//           (windowless controls have hwnd 0; index -1 outside an array).
// rect: {"left", "top", "right", "bottom"} in screen pixels. Handles and ids
// are unsigned 32-bit numbers. Texts are converted from Windows-1252 to
// UTF-8 and escaped, so any caption gives valid JSON.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pv {

// A JSON string literal (quotes included) of a Windows-1252 text.
std::string JsonString(std::string_view cp1252);

std::string ScreenDumpJson();
// False when the file cannot be written (nothing is left behind then).
bool WriteScreenDump(const std::string& path);
// Writes the dump to an open file (left open); false when it cannot.
bool WriteScreenDump(std::FILE* f);

}  // namespace pv
