// The words on the skin's pictures. A skin whose folder holds wordfree.txt
// (the generator writes one) has pictures that carry no words: the program
// writes them on in the player's language, in the colours that file names.
// Any other skin keeps the words its pictures carry, and gets none written.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/surface.h"
#include "present/items.h"

// The colours wordfree.txt may name, one line each ("button 226 234 255").
enum class TInk {
  Button,   // a button's word
  Lit,      // a lit button's word
  Shadow,   // under every word (a fourth number: its opacity)
  Text,     // the panels' words
  Dim,      // headings
  Accent,   // titles
  Head,     // the square card's title
  Body,     // the square card's lines
  Caption,  // words on the tiles
  Start,    // the Start tile's word
  Danger,   // the go-to-jail tile's word
  Port,     // the starport tile's word
  Tagline,  // the line under the game's name on the title
  Warning,  // the line under the bankrupt stamp
};

// Reads the skin SkinName's wordfree.txt; without one (or unreadable) the
// skin's pictures keep their own words.
void ReadSkinWords(TGame& g);
bool SkinIsWordFree();
plat::TRgb Ink(TInk ink);
int ShadowAlpha();

// After the skin's pictures are loaded: each picture that needs words gets
// them, in the player's language, when the skin is word-free.
void WriteSkinWords(TGame& g);
// The New game button's face before its word was written (a word-free
// skin's): the title's further buttons take their words on it.
const TScreenItem& BlankTitleFace(bool lit);
// The cards name squares: their faces are written anew when a name changed
// (a loaded game's own names).
void RefreshCardWords(TGame& g);

// With "Planet names" on: each square's name over the top of its tile,
// centred, outlined rather than boxed, within the rows no building uses.
void DrawSquareNames(TGame& g);

// A word in a box of a picture in the skin's colours: `ink` over its shadow.
plat::TPictureText SkinText(plat::TRect box, const std::string& text, int pixelSize, TInk ink,
                            bool bold = true, int align = 0);
// The item's picture with these texts on it, made once and kept while it is
// drawn (the texts of the square card change with the square).
const plat::TPicture& Labelled(const TScreenItem& item, const std::vector<plat::TPictureText>& texts);
void DrawLabelled(const TScreenItem& item, int x, int y,
                  const std::vector<plat::TPictureText>& texts);
