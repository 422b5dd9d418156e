// The real demo program run headless from scripts: the File menu opened by
// keyboard and by mouse, checked in the dump (items inside the popup,
// stacked without overlap, ids as built) and in the shot (the popup's 3D
// frame); the default tour, whose shots show the engine's painting in each
// selection style with pictures, checks and disabled items; and the
// program's refusal of bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "demo/sample_art.h"
#include "demo/sample_menu.h"
#include "demo/sample_window.h"
#include "platform/win32.h"
#include "tests/support/child_process.h"
#include "tests/support/json_reader.h"
#include "tests/support/png_reader.h"

using pvtest::Json;
using namespace demo;  // the sample menu's command ids

namespace {

struct Box {
  long long left, top, right, bottom;
  bool operator==(const Box&) const = default;
};
Box BoxOf(const Json& r) {
  return {r["left"].integer(), r["top"].integer(), r["right"].integer(), r["bottom"].integer()};
}
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

class HeadlessDemo : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = pvtest::MakeTempDir("pictavo-e2e"); }
  void TearDown() override {
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

  // Runs the program on a script; the exit code, output shown on failure.
  pvtest::RunResult RunScript(const std::string& script, std::vector<std::string> extra = {}) {
    const std::string path = dir_ + "/script-" + std::to_string(++runs_) + ".txt";
    std::ofstream(path) << script;
    std::vector<std::string> argv{PICTAVO_DEMO_BIN, "--headless", "--script", path, "--out", dir_};
    argv.insert(argv.end(), extra.begin(), extra.end());
    pvtest::RunResult r = pvtest::Run(argv, {}, 60000);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut) << r.output;
    return r;
  }

  Json Dump(const std::string& name) {
    Json j;
    EXPECT_TRUE(pvtest::ReadJsonFile(dir_ + "/" + name, &j)) << name;
    return j;
  }

  // The sample window's entry of a dump.
  static const Json& SampleWindow(const Json& dump) {
    for (const Json& w : dump["windows"].array)
      if (w["title"].string == demo::kSampleTitle) return w;
    ADD_FAILURE() << "no sample window in the dump";
    return dump["none"];
  }

  std::string dir_;
  int runs_ = 0;
};

// The rows of the table that make up the File popup, in order.
std::vector<demo::SampleMenuRow> FileRows() {
  std::vector<demo::SampleMenuRow> rows;
  int bar = -1;
  for (const demo::SampleMenuRow& r : demo::kSampleMenu) {
    if (r.level == 0) ++bar;
    if (bar == 0 && r.level == 1) rows.push_back(r);
  }
  return rows;
}

void ExpectFilePopupAsBuilt(const Json& popup) {
  const Box frame = BoxOf(popup["rect"]);
  const std::vector<demo::SampleMenuRow> rows = FileRows();
  ASSERT_EQ(popup["items"].size(), rows.size());
  long long lastBottom = frame.top;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Json& it = popup["items"][i];
    const Box r = BoxOf(it["rect"]);
    SCOPED_TRACE("item " + std::to_string(i) + " " + (rows[i].text ? rows[i].text : "separator"));
    EXPECT_LT(r.left, r.right);
    EXPECT_LT(r.top, r.bottom);
    EXPECT_GE(r.left, frame.left);
    EXPECT_LE(r.right, frame.right);
    EXPECT_GE(r.top, lastBottom) << "overlaps the item above";
    EXPECT_LE(r.bottom, frame.bottom);
    lastBottom = r.bottom;
    EXPECT_EQ(it["separator"].boolean, (rows[i].flags & MF_SEPARATOR) != 0);
    EXPECT_EQ(it["popup"].boolean, (rows[i].flags & MF_POPUP) != 0);
    EXPECT_EQ(it["checked"].boolean, (rows[i].flags & MF_CHECKED) != 0);
    if (rows[i].flags & (MF_SEPARATOR | MF_POPUP)) continue;
    EXPECT_EQ(it["id"].integer(), rows[i].id);
    if (!it["ownerDraw"].boolean) {
      EXPECT_EQ(it["text"].string, rows[i].text);
    }
  }
  // The frame is the window manager's: items leave its edges free.
  EXPECT_GT(BoxOf(popup["items"][0]["rect"]).top, frame.top);
  EXPECT_LT(lastBottom, frame.bottom);
}

// The classic popup frame: raised outer and inner edges.
void ExpectPopupFrame(const pvtest::Image& shot, const Box& f, int scale) {
  const int midY = int(f.top + f.bottom) / 2 * scale, midX = int(f.left + f.right) / 2 * scale;
  struct Probe {
    int x, y;
    int color;
    const char* where;
  };
  const Probe probes[] = {
      {int(f.left + 1) * scale, midY, COLOR_3DHIGHLIGHT, "inner left edge"},
      {midX, int(f.top + 1) * scale, COLOR_3DHIGHLIGHT, "inner top edge"},
      {int(f.right - 1) * scale, midY, COLOR_3DDKSHADOW, "outer right edge"},
      {midX, int(f.bottom - 1) * scale, COLOR_3DDKSHADOW, "outer bottom edge"},
      {int(f.right - 2) * scale, midY, COLOR_3DSHADOW, "inner right edge"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(shot.at(p.x, p.y), GetSysColor(p.color)) << p.where << " at " << p.x << "," << p.y;
}

}  // namespace

TEST_F(HeadlessDemo, FileMenuByKeyboardAndByMouse) {
  pvtest::RunResult r = RunScript("dump bar.json\nkey Alt+F\ndump keyboard.json\nshot keyboard.png\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const Json bar = Dump("bar.json");
  const Json& window = SampleWindow(bar);
  EXPECT_EQ(window["class"].string, demo::kSampleClass);
  EXPECT_EQ(BoxOf(window["rect"]), (Box{demo::kSampleRect.left, demo::kSampleRect.top, demo::kSampleRect.right,
                                        demo::kSampleRect.bottom}));
  EXPECT_EQ(bar["popups"].size(), 0u);
  std::vector<std::string> barTexts;
  for (const Json& it : window["menuBar"].array) barTexts.push_back(it["text"].string);
  EXPECT_EQ(barTexts, (std::vector<std::string>{"&File", "&Edit", "&View", "&Style", "&Help"}));
  const Box file = BoxOf(window["menuBar"][0]["rect"]);

  const Json keyboard = Dump("keyboard.json");
  ASSERT_EQ(keyboard["popups"].size(), 1u);
  const Json& popup = keyboard["popups"][0];
  ExpectFilePopupAsBuilt(popup);
  const Box frame = BoxOf(popup["rect"]);
  EXPECT_EQ(frame.left, file.left) << "the popup hangs under its bar item";
  EXPECT_GE(frame.top, file.bottom - 1);
  EXPECT_LE(frame.top, file.bottom + 1);

  pvtest::Image shot;
  ASSERT_TRUE(pvtest::ReadPng(dir_ + "/keyboard.png", &shot));
  EXPECT_EQ(shot.width, keyboard["screen"]["width"].integer());
  EXPECT_EQ(shot.height, keyboard["screen"]["height"].integer());
  ExpectPopupFrame(shot, frame, 1);
  EXPECT_EQ(shot.at(shot.width - 4, shot.height - 4), GetSysColor(COLOR_DESKTOP)) << "channel order";

  // The mouse (a click on the bar item by its caption) opens the same popup
  // in the same place.
  r = RunScript("menu &File\nwait-popup\ndump mouse.json\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const Json mouse = Dump("mouse.json");
  ASSERT_EQ(mouse["popups"].size(), 1u);
  EXPECT_EQ(BoxOf(mouse["popups"][0]["rect"]), frame);
  EXPECT_EQ(mouse["popups"][0]["menu"].integer(), popup["menu"].integer());
}

TEST_F(HeadlessDemo, BadScriptLinesAreReportedAndTheRestRuns) {
  const pvtest::RunResult r = RunScript("dump first.json\nfly 1 2\nshot ../../escape.png\nkey Alt+F\ndump last.json\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("line 2: unknown command 'fly'"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("line 3: "), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir_).parent_path().parent_path() / "escape.png"));
  EXPECT_EQ(Dump("last.json")["popups"].size(), 1u);
}

// Items by caption, with and without their '&', through a submenu; the
// commands reach the program as a person's clicks.
TEST_F(HeadlessDemo, MenusByName) {
  const pvtest::RunResult r = RunScript(
      "menu View/Grid\n"                 // toggles the check
      "menu &View/&Zoom/Zoom &In\n"      // moves the zoom's check
      "hover &View/&Zoom\n"
      "dump view.json\n"
      "key Escape\nkey Escape\n"
      "menu &Help\nwait-popup 200\nmenu &File/&Open...\n"  // from one open menu to another
      "dump closed.json\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const Json view = Dump("view.json");
  ASSERT_EQ(view["popups"].size(), 2u) << "hover waits for the submenu";
  auto checked = [](const Json& popup, UINT id) {
    for (const Json& it : popup["items"].array)
      if (!it["popup"].boolean && it["id"].integer() == id) return it["checked"].boolean;
    ADD_FAILURE() << "no item " << id;
    return false;
  };
  EXPECT_TRUE(checked(view["popups"][0], IDM_GRID));
  EXPECT_TRUE(checked(view["popups"][1], IDM_ZOOM_IN));
  EXPECT_FALSE(checked(view["popups"][1], IDM_ZOOM_NORMAL));
  EXPECT_EQ(Dump("closed.json")["popups"].size(), 0u) << "choosing Open closed the menu";
}

TEST_F(HeadlessDemo, MissingNamesAndPopupsThatDoNotOpenAreErrors) {
  const pvtest::RunResult r = RunScript(
      "wait-popup 200\n"
      "menu &Fiel\n"
      "menu &File/&Opne\n"
      "menu &File/&New/More\n"
      "menu &File/Caf\xC3\xA9\n"
      "key Escape\n"
      "menu &File/" + std::string(1 << 20, 'x') + "\n"
      "key Escape\n"
      "dump last.json\n");
  EXPECT_EQ(r.exitCode, 1);
  for (const char* says : {"line 1: wait-popup: no popup opened within 200 ms",
                           "line 2: menu: no menu-bar item '&Fiel' (the bar has '&File', '&Edit'",
                           "line 3: menu: no item '&Opne' in '&File' (it has '&New', '&Open...'",
                           "line 4: menu: '&New' opens no submenu",
                           "line 5: menu: no item 'Caf\xC3\xA9' in '&File'", "line 7: menu: "})
    EXPECT_NE(r.output.find(says), std::string::npos) << says << "\n" << r.output.substr(0, 2000);
  EXPECT_LT(r.output.size(), 2000u) << "a huge name is cut in its message";
  EXPECT_EQ(Dump("last.json")["popups"].size(), 0u) << "the rest of the script ran";
}

// The program can end (here by Exit) before its script does: the run says
// where and fails.
TEST_F(HeadlessDemo, ScriptLongerThanTheProgramSaysWhereItEnded) {
  const pvtest::RunResult r =
      RunScript("dump first.json\n# the program ends here\nmenu &File/E&xit\n\nshot after.png\nkey Alt\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("the program ended at line 3 of the script; 2 lines were not run (from line 5)"),
            std::string::npos)
      << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/first.json"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/after.png"));
  // A script that ends with the program is a clean run.
  EXPECT_EQ(RunScript("menu &File/E&xit\n# done\n").exitCode, 0);
}

TEST_F(HeadlessDemo, BadArgumentsGiveUsage) {
  const std::string file = dir_ + "/not-a-folder";
  std::ofstream(file) << "x";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {{"--frobnicate"}, 2, "unknown argument '--frobnicate'"},
      {{"--headless", "--script"}, 2, "--script needs a value"},
      {{"--headless", "--out", ""}, 2, "--out needs a value"},
      {{"--out", dir_}, 2, "--out is for --headless"},
      {{"--headless", "--style", "4"}, 2, "--style takes 0, 1, 2 or 3"},
      {{"--headless", "--style", "-1"}, 2, "--style takes 0, 1, 2 or 3"},
      {{"--headless", "--script", dir_ + "/missing.txt", "--out", dir_}, 1, "cannot read the script"},
      {{"--headless", "--out", file}, 1, "cannot use"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{PICTAVO_DEMO_BIN};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const pvtest::RunResult r = pvtest::Run(argv, {"DISPLAY="}, 30000);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.says << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    if (c.exitCode == 2) {
      EXPECT_NE(r.output.find("usage:"), std::string::npos);
    }
  }
}

namespace {

// The default tour, run once for the tests that read its shots.
class HeadlessTour : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::string(pvtest::MakeTempDir("pictavo-tour"));
    run_ = new pvtest::RunResult(pvtest::Run({PICTAVO_DEMO_BIN, "--headless", "--out", *dir_}, {}, 60000));
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    if (::testing::UnitTest::GetInstance()->failed_test_count() == 0) std::filesystem::remove_all(*dir_, ec);
    delete dir_;
    delete run_;
  }
  void SetUp() override {
    ASSERT_FALSE(run_->timedOut);
    ASSERT_EQ(run_->exitCode, 0) << run_->output;
  }

  static Json Dump(const std::string& state) {
    Json j;
    EXPECT_TRUE(pvtest::ReadJsonFile(*dir_ + "/" + state + ".json", &j)) << state;
    return j;
  }
  static pvtest::Image Shot(const std::string& state) {
    pvtest::Image img;
    EXPECT_TRUE(pvtest::ReadPng(*dir_ + "/" + state + ".png", &img)) << state;
    return img;
  }

  static std::string* dir_;
  static pvtest::RunResult* run_;
};
std::string* HeadlessTour::dir_ = nullptr;
pvtest::RunResult* HeadlessTour::run_ = nullptr;

// The item of the only open popup with a command id.
Box ItemRect(const Json& dump, UINT id, bool* highlighted = nullptr) {
  const Json& popups = dump["popups"];
  if (popups.size() == 1)
    for (const Json& it : popups[0]["items"].array)
      if (!it["popup"].boolean && it["id"].integer() == id) {
        if (highlighted) *highlighted = it["highlighted"].boolean;
        return BoxOf(it["rect"]);
      }
  ADD_FAILURE() << "no item " << id << " in the one open popup";
  return {};
}

// The picture of an item stands in the 16 by 16 square one pixel inside
// its cell (menu height 19); the screen pixel of the art's (x, y).
POINT ArtPixelOnScreen(const Box& item, int x, int y) { return {LONG(item.left + 1 + x), LONG(item.top + 1 + y)}; }

COLORREF ArtAt(UINT command, int x, int y) {
  const demo::SampleArt* art = demo::ArtFor(command);
  return art ? demo::ArtColour(art->rows[y][x]) : CLR_INVALID;
}

// The greyed look of a colour: its level by the weights 0.33, 0.59, 0.11,
// rounded half to even and clamped.
COLORREF Greyed(COLORREF c) {
  const double level = GetRValue(c) * 0.33 + GetGValue(c) * 0.59 + GetBValue(c) * 0.11;
  const int v = std::min(255, int(std::nearbyint(level)));
  return RGB(BYTE(v), BYTE(v), BYTE(v));
}

}  // namespace

TEST_F(HeadlessTour, WritesEveryState) {
  struct State {
    const char* name;
    size_t popups;
  };
  for (const State& s : {State{"01-window", 0}, State{"02-file-by-mouse", 1}, State{"03-recent-submenu", 2},
                         State{"04-edit-by-alt-e", 1}, State{"05-view-by-arrows", 1}, State{"06-file-by-f10", 1},
                         State{"07-edit-at-pointer", 1}, State{"10-style-standard", 1},
                         State{"11-style-picture-only", 1}, State{"12-style-outline-picture", 1},
                         State{"13-style-outline-all", 1}, State{"14-edit-disabled", 1},
                         State{"15-view-graphical-checks", 1}}) {
    EXPECT_TRUE(std::filesystem::exists(*dir_ + "/" + s.name + ".png")) << s.name;
    EXPECT_EQ(Dump(s.name)["popups"].size(), s.popups) << s.name;
    EXPECT_NE(run_->output.find(s.name), std::string::npos) << "the run names what it wrote";
  }
}

// The File menu with "&Open..." selected, in each style: where the highlight
// lies, whether the cell or the whole item is raised, and whether pictures
// show. Probes: in the selected item's cell where its picture is clear, at
// its left and right ends, in its text part above the caption; and one dark
// pixel of the "&New" picture.
TEST_F(HeadlessTour, EachStylePaintsTheFileMenuItsWay) {
  const COLORREF menu = GetSysColor(COLOR_MENU), hi = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT), shadow = GetSysColor(COLOR_3DSHADOW);
  ASSERT_EQ(ArtAt(IDM_OPEN, 8, 1), demo::kArtTransparent);
  const COLORREF newDark = ArtAt(IDM_NEW, 2, 8);
  ASSERT_NE(newDark, demo::kArtTransparent);
  struct Case {
    const char* state;
    COLORREF cellClear, leftEnd, rightEnd, textPart, newPicture;
  };
  const Case cases[] = {
      {"10-style-standard", hi, hi, hi, hi, menu},
      {"11-style-picture-only", hi, hi, hi, hi, newDark},
      {"12-style-outline-picture", menu, light, hi, hi, newDark},
      {"13-style-outline-all", menu, light, shadow, menu, newDark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const Json dump = Dump(c.state);
    const pvtest::Image shot = Shot(c.state);
    bool selected = false;
    const Box open = ItemRect(dump, IDM_OPEN, &selected);
    EXPECT_TRUE(selected) << "the pointer rests on Open";
    const int midY = int(open.top + open.bottom) / 2;
    const POINT clear = ArtPixelOnScreen(open, 8, 1);
    EXPECT_EQ(shot.at(clear.x, clear.y), c.cellClear) << "cell where the picture is clear";
    EXPECT_EQ(shot.at(int(open.left), midY), c.leftEnd) << "left end";
    EXPECT_EQ(shot.at(int(open.right) - 1, midY), c.rightEnd) << "right end";
    EXPECT_EQ(shot.at(int(open.left) + 21, int(open.top) + 1), c.textPart) << "text part";
    const Box fresh = ItemRect(dump, IDM_NEW);
    const POINT dark = ArtPixelOnScreen(fresh, 2, 8);
    EXPECT_EQ(shot.at(dark.x, dark.y), c.newPicture) << "New's picture";
    const POINT outside = ArtPixelOnScreen(fresh, 0, 8);
    EXPECT_EQ(shot.at(outside.x, outside.y), menu) << "magenta stays transparent";
  }
}

// Undo (disabled, a bitmap) and Paste (greyed, an icon) show their pictures
// greyed and still transparent; Cut, enabled, in its own colours.
TEST_F(HeadlessTour, DisabledItemsShowGreyedPictures) {
  const Json dump = Dump("14-edit-disabled");
  const pvtest::Image shot = Shot("14-edit-disabled");
  struct Probe {
    UINT command;
    int x, y;
    bool greyed;
  };
  const Probe probes[] = {
      {IDM_UNDO, 5, 6, true}, {IDM_UNDO, 0, 0, true}, {IDM_PASTE, 2, 8, true},
      {IDM_PASTE, 10, 7, true}, {IDM_PASTE, 0, 0, true}, {IDM_CUT, 3, 11, false},
  };
  for (const Probe& p : probes) {
    const COLORREF art = ArtAt(p.command, p.x, p.y);
    const COLORREF want = art == demo::kArtTransparent ? GetSysColor(COLOR_MENU) : p.greyed ? Greyed(art) : art;
    const POINT at = ArtPixelOnScreen(ItemRect(dump, p.command), p.x, p.y);
    EXPECT_EQ(shot.at(at.x, at.y), want) << "item " << p.command << " art " << p.x << "," << p.y;
  }
}

// With graphical checks on, the checked View items show their pictures in a
// sunken cell instead of the glyph; the unchecked selected one a raised cell.
TEST_F(HeadlessTour, GraphicalChecksShowPicturesInSunkenCells) {
  const Json dump = Dump("15-view-graphical-checks");
  const pvtest::Image shot = Shot("15-view-graphical-checks");
  struct Probe {
    UINT command;
    int artX, artY;
    int edge;
  };
  for (const Probe& p : {Probe{IDM_TOOLBAR, 5, 2, COLOR_3DSHADOW}, Probe{IDM_STATUSBAR, 5, 2, COLOR_3DSHADOW},
                         Probe{IDM_GRID, 6, 5, COLOR_3DHIGHLIGHT}}) {
    const Box item = ItemRect(dump, p.command);
    const POINT at = ArtPixelOnScreen(item, p.artX, p.artY);
    EXPECT_EQ(shot.at(at.x, at.y), ArtAt(p.command, p.artX, p.artY)) << "picture of " << p.command;
    EXPECT_EQ(shot.at(int(item.left), int(item.top) + 9), GetSysColor(p.edge)) << "cell edge of " << p.command;
  }
}
