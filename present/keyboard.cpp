#include "present/keyboard.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "loop/keys.h"
#include "platform/display.h"
#include "present/lists.h"
#include "present/title.h"

namespace {

using plat::TRect;
using plat::TRgb;

// Recorded, as every drawing call: a frame like the last one shows nothing new.
void Fill(TRect r, TRgb colour) { plat::FillRect(plat::BackBuffer(), r, plat::ToRgb565(colour)); }

// Seven eighths darker, so the text on it reads in either skin.
void Darken(TRect r) { plat::Darken(plat::BackBuffer(), r); }

void Frame(TRect r, int width, TRgb colour) {
  Fill({r.Left, r.Top, r.Right, r.Top + width}, colour);
  Fill({r.Left, r.Bottom - width, r.Right, r.Bottom}, colour);
  Fill({r.Left, r.Top, r.Left + width, r.Bottom}, colour);
  Fill({r.Right - width, r.Top, r.Right, r.Bottom}, colour);
}

// A thick light frame between dark lines: seen on any tile, and a shape, not a colour.
void FocusFrame(int square) {
  const TScreenItem& land = IL_Land[square];
  const TRect r{land.Left, land.Top, land.Left + 60, land.Top + 60};
  Frame(r, 1, plat::kBlack);
  Frame({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, 3, plat::kYellow);
  Frame({r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4}, 1, plat::kBlack);
}

void Help() {
  const TRect box{30, 24, 770, 476};
  Darken(box);
  Frame(box, 2, plat::kWhite);
  int y = box.Top + 10;
  for (const std::string& line : HelpLines()) {
    if (!line.empty()) DrawText(box.Left + 14, y, line, plat::kWhite, plat::kBlack);
    y += 17;
  }
}

void PauseBanner() {
  const std::string text = BoardWord("Paused: press H or Pause to go on");
  const plat::TTextSize size = plat::TextSize(text);
  const int w = std::max(size.W, 200) + 40, h = std::max(size.H, 14) + 24;
  const TRect r{400 - w / 2, 240 - h / 2, 400 + w / 2, 240 + h / 2};
  Fill(r, plat::kBlack);
  Frame(r, 2, plat::kYellow);
  DrawText(r.Left + 20, r.Top + 12, text, plat::kYellow, plat::kBlack);
}

[[maybe_unused]] const char* const kWords[] = {
    QT_TRANSLATE_NOOP("Board", "Paused: press H or Pause to go on"),
    QT_TRANSLATE_NOOP("Board", "Continue"), QT_TRANSLATE_NOOP("Board", "Network")};

}  // namespace

namespace {

// The help as paragraphs: translated whole, then wrapped to the box. Key
// lists are broken only between their four-space gaps; `Indented` ones
// go on a line under the one before.
struct TParagraph {
  const char* Text;
  bool Indented;
};
const TParagraph kHelp[] = {
    {QT_TRANSLATE_NOOP("Board", "Keys (F1 or Escape closes this list)"), false},
    {QT_TRANSLATE_NOOP("Board", "Board:  Space throw the dice    B buy    N or Enter next player    "
                                "P pay    W wait    C use the card    K OK on a card    T trade    "
                                "O options    Escape exit"),
     false},
    {QT_TRANSLATE_NOOP("Board", "Arrows move a frame over the squares; the card shows that square. "
                                "While the frame shows, Enter opens its build screen and Escape hides "
                                "the frame."),
     true},
    {QT_TRANSLATE_NOOP("Board", "F fast-forwards the computer's turns    H or Pause pauses the game    "
                                "S speaks the events (on or off)    D more or less of them"),
     true},
    {QT_TRANSLATE_NOOP("Board", "Trade:  Arrows and Space pick a square    1-6 your money    Q-Y the "
                                "partner's money    PageUp / PageDown the partner    M mortgage list    "
                                "U buy-back list    Enter or K OK    Escape cancel"),
     false},
    {QT_TRANSLATE_NOOP("Board", "Minus switches the money keys and buttons between adding and taking back."),
     true},
    {QT_TRANSLATE_NOOP("Board", "Build:  0-5 the number of buildings (5 a station)    Arrows and Enter "
                                "another street    Escape cancel"),
     false},
    {"", false},
    {QT_TRANSLATE_NOOP("Board", "How to play"), false},
    {QT_TRANSLATE_NOOP("Board", "Build: own every street of a colour group, then click one of its "
                                "streets (or frame it and press Enter) and pick how many buildings it "
                                "holds. Each costs the street's building price; selling one gives half "
                                "of it back."),
     false},
    {QT_TRANSLATE_NOOP("Board", "Mortgage: press Trade and choose the bank as partner (PageUp / "
                                "PageDown). The mortgage list shows your squares: pick them and OK for "
                                "half their price. The buy-back list takes them back for the same half. "
                                "A group with buildings on it can be neither mortgaged nor traded."),
     false},
    {QT_TRANSLATE_NOOP("Board", "Trade: press Trade, choose a player as partner, pick squares and money "
                                "on both sides and OK. A computer partner answers whether it takes the "
                                "offer."),
     false},
};

constexpr int kHelpWidth = 740 - 28;
const std::string kGap = "    ";
const std::string kIndent = "   ";

bool Fits(const std::string& line) { return plat::TextSize(line).W <= kHelpWidth; }

// Greedy: as many pieces on a line as fit, joined by `glue`.
void Wrap(const std::vector<std::string>& pieces, const std::string& glue, const std::string& lead,
          std::vector<std::string>& out) {
  std::string line = lead;
  bool empty = true;
  for (const std::string& piece : pieces) {
    const std::string longer = empty ? line + piece : line + glue + piece;
    if (!empty && !Fits(longer)) {
      out.push_back(line);
      line = kIndent + piece;
    } else {
      line = longer;
    }
    empty = false;
  }
  out.push_back(line);
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (true) {
    const size_t next = text.find(by, at);
    parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return parts;
    at = next + by.size();
  }
}

}  // namespace

std::vector<std::string> HelpLines() {
  std::vector<std::string> lines;
  for (const TParagraph& p : kHelp) {
    const std::string text = p.Text[0] ? BoardWord(p.Text) : std::string();
    const std::string lead = p.Indented ? kIndent : std::string();
    const std::vector<std::string> items = Split(text, kGap);
    // A key list breaks between its items; prose between its words.
    if (items.size() > 1) Wrap(items, kGap, lead, lines);
    else Wrap(Split(text, " "), " ", lead, lines);
  }
  return lines;
}

void PaintKeyboardOverlay(int32_t screen) {
  const TKeyState& k = ShownKeyState();
  if (screen != kTitleScreen && k.Focus >= 0 && k.Focus < 40) FocusFrame(k.Focus);
  if (k.Help) Help();
  if (k.Paused) PauseBanner();
}

TRect ContinueButtonRect() {
  const TTitleButton& last = kTitleButtons[std::size(kTitleButtons) - 1];
  const int step = kTitleButtons[1].Y - kTitleButtons[0].Y;
  const TScreenItem& face = ILButtons[last.Picture];
  const int w = Width(face) > 0 ? Width(face) : 200, h = Height(face) > 0 ? Height(face) : 60;
  return {kTitleButtonX, last.Y + step, kTitleButtonX + w, last.Y + step + h};
}

TRect NetworkButtonRect() {
  const TRect c = ContinueButtonRect();
  const int step = kTitleButtons[1].Y - kTitleButtons[0].Y;
  return {c.Left, c.Top + step, c.Right, c.Bottom + step};
}

namespace {

// The New game button's face with its label wiped row by row with the
// colour at the face's left, then our own word on it: the skin's look, in
// either skin, with no picture of its own. Made once per face and word, and
// drawn as a picture, so a frame that shows it again changes nothing.
const plat::TPicture& WordButton(const TRect r, const char* word, bool lit) {
  const TScreenItem& face = ILButtons[kTitleButtons[0].Picture + (lit ? 1 : 0)];
  const std::string text = BoardWord(word);
  struct TMade {
    plat::TPicture face;  // held, so that its buffer names this face alone
    std::string text;
    int w, h;
    plat::TPicture picture;
  };
  static std::vector<TMade> made;
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  for (const TMade& m : made)
    if (m.face.Buffer() == face.Prepared.Buffer() && m.text == text && m.w == w && m.h == h)
      return m.picture;
  if (made.size() >= 16) made.clear();
  plat::TSurface s;
  plat::Draw(s, face.Prepared, 0, 0, false, 0);
  const int inset = std::max(12, w / 12);
  for (int y = 6; y < h - 6 && y < plat::TSurface::kHeight; ++y) {
    uint16_t* row = s.Pixels() + y * plat::TSurface::kWidth;
    const uint16_t colour = row[inset];
    std::fill(row + inset, row + std::min(w - inset, plat::TSurface::kWidth), colour);
  }
  const uint16_t mid = s.At(inset, h / 2);
  const TRgb back{uint8_t((mid >> 11) << 3), uint8_t(((mid >> 5) & 63) << 2), uint8_t((mid & 31) << 3)};
  const plat::TTextSize size = plat::TextSize(text, 22);
  const int luminance = back.R * 3 + back.G * 6 + back.B;
  const TRgb ink = luminance > 1300 ? TRgb{20, 24, 60} : plat::kWhite;
  plat::DrawTextSized(s, (w - size.W) / 2, (h - size.H) / 2, text, ink, back, 22);
  std::vector<uint32_t> rgb(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = s.At(x, y);
      rgb[size_t(y) * size_t(w) + size_t(x)] =
          (uint32_t((v >> 11) << 3) << 16) | (uint32_t(((v >> 5) & 63) << 2) << 8) | uint32_t((v & 31) << 3);
    }
  TMade m{face.Prepared, text, w, h, {}};
  m.picture.SetRgb(w, h, rgb.data());
  made.push_back(std::move(m));
  return made.back().picture;
}

void PaintWordButton(const TRect r, const char* word, bool lit) {
  const TScreenItem& face = ILButtons[kTitleButtons[0].Picture + (lit ? 1 : 0)];
  plat::Draw(plat::BackBuffer(), WordButton(r, word, lit), r.Left, r.Top, face.Transparent,
             face.PreparedKey);
}

}  // namespace

void PaintContinueButton(bool lit) { PaintWordButton(ContinueButtonRect(), "Continue", lit); }
void PaintNetworkButton(bool lit) { PaintWordButton(NetworkButtonRect(), "Network", lit); }
