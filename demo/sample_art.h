// The sample menu's pictures as pixel art: 16 rows of 16 characters each,
// one character a pixel, in the classic 16-colour toolbar palette. The one
// rule: '.' is the transparent colour (magenta), which no figure uses, so a
// bitmap drawn with magenta transparent and the icon made with a mask from
// it show the same figure.
#pragma once

#include "demo/sample_menu.h"
#include "platform/types.h"

namespace demo {

constexpr int kArtSide = 16;
constexpr COLORREF kArtTransparent = RGB(255, 0, 255);

// The palette legend; CLR_INVALID for a character it does not know.
constexpr COLORREF ArtColour(char c) {
  switch (c) {
    case '.': return kArtTransparent;
    case 'k': return RGB(0, 0, 0);        // black
    case 'w': return RGB(255, 255, 255);  // white
    case 's': return RGB(192, 192, 192);  // silver
    case 'g': return RGB(128, 128, 128);  // grey
    case 'y': return RGB(255, 255, 0);    // yellow
    case 'o': return RGB(128, 128, 0);    // olive
    case 'b': return RGB(0, 0, 255);      // blue
    case 'n': return RGB(0, 0, 128);      // navy
    case 'r': return RGB(255, 0, 0);      // red
    case 'm': return RGB(128, 0, 0);      // maroon
    case 'c': return RGB(0, 255, 255);    // cyan
    case 't': return RGB(0, 128, 128);    // teal
    case 'l': return RGB(0, 255, 0);      // lime
    case 'e': return RGB(0, 128, 0);      // green
    default: return CLR_INVALID;
  }
}

// How a picture reaches the engine: as a bitmap drawn with the transparent
// colour, or as an icon whose mask hides it.
enum class ArtKind { Bitmap, Icon };

struct SampleArt {
  UINT command;  // the menu item whose caption gets the picture
  ArtKind kind;
  const char* rows[kArtSide];
};

inline constexpr SampleArt kSampleArt[] = {
    {IDM_NEW, ArtKind::Bitmap,
     {"................",
      "..kkkkkkkk......",
      "..kwwwwwwkk.....",
      "..kwwwwwwkwk....",
      "..kwwwwwwkwwk...",
      "..kwwwwwwkkkkk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kwwwwwwwwwwk..",
      "..kkkkkkkkkkkk..",
      "................"}},
    {IDM_OPEN, ArtKind::Bitmap,
     {"................",
      "................",
      "................",
      ".kkkk...........",
      "kyyyyk..........",
      "kywyyykkkkkkk...",
      "kwyyyyyyyyyyk...",
      "kyyyyyyyyyyyk...",
      "kyyykkkkkkkkkkkk",
      "kyykoooooooooook",
      "kykoooooooooook.",
      "kkoooooooooook..",
      "kkkkkkkkkkkkk...",
      "................",
      "................",
      "................"}},
    {IDM_SAVE, ArtKind::Bitmap,
     {"................",
      ".kkkkkkkkkkkkkk.",
      ".knkwwwwwwwwknk.",
      ".knkwwwwwwwwknk.",
      ".knkwwwwwwwwknk.",
      ".knkwwwwwwwwknk.",
      ".knnkkkkkkkknnk.",
      ".knnnnnnnnnnnnk.",
      ".knnsssssssssnk.",
      ".knnsnnssssssnk.",
      ".knnsnnssssssnk.",
      ".knnsnnssssssnk.",
      ".knnsssssssssnk.",
      ".kkkkkkkkkkkkkk.",
      "................",
      "................"}},
    {IDM_UNDO, ArtKind::Bitmap,
     {"................",
      "................",
      "................",
      "....n...........",
      "...nn...........",
      "..nnnnnnnn......",
      ".nnnnnnnnnnn....",
      "..nnnnnnnnnnn...",
      "...nn.....nnn...",
      "....n......nn...",
      "...........nn...",
      "...........nn...",
      "..........nn....",
      ".........nn.....",
      "................",
      "................"}},
    {IDM_CUT, ArtKind::Bitmap,
     {"................",
      "....k......k....",
      "....k......k....",
      "....kk....kk....",
      ".....k....k.....",
      ".....kk..kk.....",
      "......k..k......",
      "......kkkk......",
      ".......kk.......",
      ".....nn..nn.....",
      "...nnnn..nnnn...",
      "..n...n..n...n..",
      "..n...n..n...n..",
      "..n...n..n...n..",
      "...nnn....nnn...",
      "................"}},
    {IDM_COPY, ArtKind::Bitmap,
     {"kkkkkkkkk.......",
      "kwwwwwwwk.......",
      "kwnnnnnwk.......",
      "kwwwwwwwk.......",
      "kwnnnnnwk.......",
      "kwwwwwkkkkkkkkkk",
      "kwnnnnkwwwwwwwwk",
      "kwwwwwkwnnnnnnwk",
      "kwnnnnkwwwwwwwwk",
      "kwwwwwkwnnnnnnwk",
      "kkkkkkkwwwwwwwwk",
      "......kwnnnnnnwk",
      "......kwwwwwwwwk",
      "......kwnnnnnnwk",
      "......kwwwwwwwwk",
      "......kkkkkkkkkk"}},
    {IDM_PASTE, ArtKind::Icon,
     {".....kkkk.......",
      ".kkkkssssskkk...",
      "kooksssssskook..",
      "kookkkkkkkkook..",
      "koooooooooooook.",
      "koooooooooooook.",
      "kooooookkkkkkkkk",
      "kooooookwwwwwwwk",
      "kooooookwnnnnnwk",
      "kooooookwwwwwwwk",
      "kooooookwnnnnnwk",
      "kooooookwwwwwwwk",
      "kooooookwnnnnwwk",
      "kooooookwwwwwwwk",
      ".kkkkkkkwwwwwwwk",
      ".......kkkkkkkkk"}},
    {IDM_TOOLBAR, ArtKind::Bitmap,
     {"................",
      "kkkkkkkkkkkkkkkk",
      "knnnnnnnnnnnnnnk",
      "kssssssssssssssk",
      "kswwgswwgswwgssk",
      "kswsgswsgswsgssk",
      "ksgggsgggsgggssk",
      "kssssssssssssssk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kkkkkkkkkkkkkkkk",
      "................"}},
    {IDM_STATUSBAR, ArtKind::Bitmap,
     {"................",
      "kkkkkkkkkkkkkkkk",
      "knnnnnnnnnnnnnnk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kwwwwwwwwwwwwwwk",
      "kssssssssssssssk",
      "ksggggggggsgggsk",
      "ksgwwwwwwwsgwwsk",
      "kssssssssssssssk",
      "kkkkkkkkkkkkkkkk",
      "................"}},
    {IDM_GRID, ArtKind::Bitmap,
     {"................",
      "..kkkkkkkkkkkkk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..ktttttttttttk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..ktttttttttttk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..kwwwtwwwtwwwk.",
      "..kkkkkkkkkkkkk.",
      "................",
      "................"}},
    {IDM_ZOOM_IN, ArtKind::Bitmap,
     {"....kkkk........",
      "..kkwwwwkk......",
      ".kwwwwwwwwk.....",
      ".kwwwwkwwwk.....",
      "kwwwwwkwwwwk....",
      "kwwwwwkwwwwk....",
      "kwwkkkkkkkwk....",
      "kwwwwwkwwwwk....",
      ".kwwwwkwwwk.....",
      ".kwwwwkwwwk.....",
      "..kkwwwwkkk.....",
      "....kkkk.kkk....",
      "..........kkk...",
      "...........kkk..",
      "............kkk.",
      ".............kk."}},
    {IDM_ZOOM_OUT, ArtKind::Bitmap,
     {"....kkkk........",
      "..kkwwwwkk......",
      ".kwwwwwwwwk.....",
      ".kwwwwwwwwk.....",
      "kwwwwwwwwwwk....",
      "kwwwwwwwwwwk....",
      "kwwkkkkkkkwk....",
      "kwwwwwwwwwwk....",
      ".kwwwwwwwwk.....",
      ".kwwwwwwwwk.....",
      "..kkwwwwkkk.....",
      "....kkkk.kkk....",
      "..........kkk...",
      "...........kkk..",
      "............kkk.",
      ".............kk."}},
    {IDM_ABOUT, ArtKind::Icon,
     {".....nnnnnn.....",
      "...nnbbbbbbnn...",
      "..nbbbbwwbbbbn..",
      ".nbbbbbwwbbbbbn.",
      ".nbbbbbbbbbbbbn.",
      "nbbbbbwwwbbbbbbn",
      "nbbbbbbwwbbbbbbn",
      "nbbbbbbwwbbbbbbn",
      "nbbbbbbwwbbbbbbn",
      "nbbbbbbwwbbbbbbn",
      ".nbbbbbwwbbbbbn.",
      ".nbbbbwwwwbbbbn.",
      "..nbbbbbbbbbbn..",
      "...nnbbbbbbnn...",
      ".....nnnnnn.....",
      "................"}},
};

// Every picture is 16 rows of 16 characters the palette knows.
constexpr bool SampleArtWellFormed() {
  for (const SampleArt& art : kSampleArt) {
    for (const char* row : art.rows) {
      if (!row) return false;
      int n = 0;
      for (; row[n]; ++n)
        if (ArtColour(row[n]) == CLR_INVALID) return false;
      if (n != kArtSide) return false;
    }
  }
  return true;
}
static_assert(SampleArtWellFormed(), "a picture row is not 16 characters of the palette");

// The art of a command's picture, or nullptr when it has none.
constexpr const SampleArt* ArtFor(UINT command) {
  for (const SampleArt& art : kSampleArt)
    if (art.command == command) return &art;
  return nullptr;
}

}  // namespace demo
