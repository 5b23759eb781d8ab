#include "game/game.h"
#include "present/notice.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "game/eventtext.h"
#include "game/state.h"
#include "platform/display.h"
#include "present/logtext.h"

namespace {

using plat::TRect;
using plat::TRgb;

// Long enough to read twice; the last part fades.
constexpr int64_t kShortestMs = 3000, kLongestMs = 8000, kPerCharacterMs = 40, kFadeMs = 400;
constexpr int kFadeSteps = 4;
constexpr TRgb kBack{18, 22, 52};
constexpr TRgb kEdge{232, 196, 80};
constexpr TRgb kInk = plat::kWhite;
// The board: over the game's name between the buttons and the square card,
// above the players' cards. Elsewhere: the board's empty middle.
constexpr TRect kOnBoard{226, 482, 572, 525};
constexpr TRect kInMiddle{140, 224, 660, 270};
constexpr int kPad = 6;
constexpr int kSmallPx = 11;

struct TShown {
  std::string English;
  int64_t Since = 0;
  int64_t Lasts = 0;
  bool On = false;
};
TShown gShown;
std::function<std::string()> gLasting;
std::function<int64_t()> gClock;
bool gPaintedLast = false;

int64_t Now() {
  if (gClock) return gClock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The passing notice's English words and how far it has faded (0 none ..
// kFadeSteps gone), or the lasting one's.
std::string Current(int& fade) {
  fade = 0;
  if (gShown.On) {
    const int64_t left = gShown.Lasts - (Now() - gShown.Since);
    if (left > 0 && Now() >= gShown.Since) {
      if (left < kFadeMs) fade = int((kFadeMs - left) * kFadeSteps / kFadeMs);
      return gShown.English;
    }
    gShown.On = false;
  }
  fade = 0;
  return gLasting ? gLasting() : std::string();
}

uint8_t Mix(uint8_t from, uint8_t to, int step) {
  return uint8_t(from + (int(to) - int(from)) * step / kFadeSteps);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t blank = text.find(' ', at);
    const size_t end = blank == std::string::npos ? text.size() : blank;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::vector<std::string> Wrapped(const std::string& text, int width, int px) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : Words(text)) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && plat::TextSize(longer, px).W > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Frame(TRect r, TRgb colour) {
  const uint16_t c = plat::ToRgb565(colour);
  plat::TSurface& s = plat::BackBuffer();
  plat::FillRect(s, {r.Left, r.Top, r.Right, r.Top + 1}, c);
  plat::FillRect(s, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
  plat::FillRect(s, {r.Left, r.Top, r.Left + 1, r.Bottom}, c);
  plat::FillRect(s, {r.Right - 1, r.Top, r.Right, r.Bottom}, c);
}

}  // namespace

void ShowNotice(const std::string& english) {
  if (english.empty()) return;
  const int64_t lasts = int64_t(english.size()) * kPerCharacterMs + kShortestMs;
  gShown = {english, Now(), std::clamp(lasts, kShortestMs, kLongestMs), true};
}

void SetLastingNotice(std::function<std::string()> text) { gLasting = std::move(text); }

void SetNoticeClock(std::function<int64_t()> nowMs) { gClock = std::move(nowMs); }

void ClearNotices() { gShown = {}; }

std::string ShownNotice() {
  int fade = 0;
  const std::string english = Current(fade);
  return english.empty() ? std::string() : TranslatedLogLine(english).toStdString();
}

bool NoticeOnLastFrame() { return gPaintedLast; }

void PaintNotice(int32_t screen) {
  gPaintedLast = false;
  if (screen == kTitleScreen) return;
  int fade = 0;
  const std::string english = Current(fade);
  if (english.empty()) return;
  const std::string text = TranslatedLogLine(english).toStdString();
  const TRect box = screen == kBoardScreen ? kOnBoard : kInMiddle;
  const int width = box.Right - box.Left - 2 * kPad, height = box.Bottom - box.Top - 2 * kPad;
  // The board's own size while two lines hold it, else a smaller one.
  int px = 0;
  std::vector<std::string> lines = Wrapped(text, width, px);
  int lineHeight = std::max(plat::TextSize("Ag", px).H, 1);
  if (int(lines.size()) * lineHeight > height) {
    px = kSmallPx;
    lines = Wrapped(text, width, px);
    lineHeight = std::max(plat::TextSize("Ag", px).H, 1);
  }
  plat::FillRect(plat::BackBuffer(), box, plat::ToRgb565(kBack));
  Frame(box, kEdge);
  const TRgb ink{Mix(kInk.R, kBack.R, fade), Mix(kInk.G, kBack.G, fade), Mix(kInk.B, kBack.B, fade)};
  const int shown = std::min(int(lines.size()), std::max(height / lineHeight, 1));
  int y = box.Top + (box.Bottom - box.Top - shown * lineHeight) / 2;
  for (int i = 0; i < shown; ++i, y += lineHeight) {
    const int w = plat::TextSize(lines[size_t(i)], px).W;
    const int x = box.Left + std::max(kPad, (box.Right - box.Left - w) / 2);
    plat::DrawTextSized(plat::BackBuffer(), x, y, lines[size_t(i)], ink, kBack, px);
  }
  gPaintedLast = true;
}

bool TNoticeBoard::Noticed(TEventKind kind) {
  switch (kind) {
    case TEventKind::Refused:
    case TEventKind::Notice:
    case TEventKind::NoRent:
    case TEventKind::TradeAnswer:
    case TEventKind::PlayerLeft:
    case TEventKind::PlayerBack:
      return true;
    default:
      return false;
  }
}

void TNoticeBoard::OnEvent(const TGameEvent& event) {
  if (!Noticed(event.Kind)) return;
  // Computers answering computers are the log's business.
  if (event.Kind == TEventKind::TradeAnswer && !(event.Other >= 1 && event.Other <= 4 && g.Players[event.Other].IsHuman))
    return;
  ShowNotice(DescribeEvent(g, event));
}
