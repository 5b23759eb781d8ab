// The picture lists of the main window, the board geometry file and the skin
// loader. Paths are relative to AppDir, with backslashes, in any letter case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/state.h"
#include "present/items.h"

extern TPictureList ILDice;      // die faces 1..6 at 0..5
extern TPictureList ILMisc;      // backgrounds, logo, big square pictures, overlays
extern TPictureList ILF;         // 0 mortgage mask, 1..6 flags by token
extern TPictureList ILP;         // 1..6 tokens
extern TPictureList ILPCard;     // 0 bank, 1..6 player cards
extern TPictureList ILBack;      // small square-card pictures by square kind
extern TPictureList ILButtons;   // board and title buttons, normal and highlighted
extern TPictureList ILCC;        // chest cards 1..10
extern TPictureList ILChance;    // Chance cards 1..10
extern TPictureList IL_Land;     // the forty tiles at their board places
extern TPictureList IL_House;    // buildings by count 0..5
extern TPictureList IL_Buttons;  // trade and build screen buttons
extern TPictureList ILMoney;     // trade screen money and controls
extern TPictureList ILCRent;     // 0 the skin's house picture, 1.. rent tables
extern TPictureList ILCPrice;    // price panels
extern TPictureList ILCRent2;    // rent headers
extern TPictureList IL_Trade_1;  // squares offered by side 1 (the trade screen fills it)
extern TPictureList IL_Trade_2;  // squares offered by side 2

// The board places in grid units of 30 pixels: a square's 60 x 60 tile lies
// wholly on the 800 x 600 surface.
inline constexpr int32_t kBoardMaxX = 24;
inline constexpr int32_t kBoardMaxY = 18;

// The 40 places of coordinates.txt's lines (two integers each, the rest of a
// line ignored) into `out`; returns "" then, else what is wrong, naming the
// line, and `out` is unchanged.
std::string ParseBoardCoords(const std::vector<std::string>& lines, TBoardCoord (&out)[40]);

// Reads AppDir\coordinates.txt into BoardCoords. Throws TFileError naming the
// file (and the line at fault); BoardCoords is unchanged then.
void ReadBoardCoords(TGame& g);

// The IL_Land items at BoardCoords x 30.
void PlaceBoardTiles(TGame& g);
// Every list with its count and transparency, IL_Land at BoardCoords x 30,
// the fixed places of IL_House and IL_Buttons, and the square-card panels
// (unless panelsNow is false: then the first card painted makes them).
void CreatePictureLists(TGame& g, bool panelsNow = true);
// The trade screen's places of the ILMoney items.
void SetTradePositions();

// The active skin's folder, relative to AppDir: "Skins\<SkinName>".
std::string SkinDir(TGame& g);

// The skin picture (relative to SkinDir, without .bmp) of a square's board
// tile, by its kind: also what the trade screen shows of an offered square.
std::string LandPicture(int square);

// Loads and prepares every skin picture, in a fixed order. A missing or
// unreadable picture throws TFileError naming it; pictures loaded before it
// keep the new skin, the rest keep what they had.
// Begins decoding the pictures of the skin SkinName on other threads, for
// the LoadSkin that follows; nothing else changes.
void StartSkinDecoding(TGame& g);
void LoadSkin(TGame& g);
