// Numbers of the demo's resources in demo/pictavo.rc.in: the program icon,
// the menu pictures as bitmaps and as icons (picture k of both sets under
// the same k), and the colour picker's chart.
#pragma once

namespace demo {

constexpr int kMenuPictureCount = 19;
constexpr int kProgramIconId = 1;
constexpr int kFirstBitmapId = 101;  // bitmap k is 101 + k
constexpr int kFirstIconId = 201;    // icon k is 201 + k
constexpr int kColourChartId = 301;

}  // namespace demo
