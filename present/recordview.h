// What the game's record shows in the window: the log, the standings and a
// net-worth chart in the margins beside the board when the window is wide
// enough, otherwise the log with the standings beside it as an overlay
// toggled by its tab or L; the chart (its tab or G) and the winner's screen
// over the middle of the board.
// Everything is painted on the window, never on the 800 x 600 frame, and
// only where a click does nothing in the game (outside the frame, the strip
// above the board, the board's empty middle), so a click is never taken
// from the game: the game still sees every click.
#pragma once

#include <QRectF>

#include <cstdint>
#include <string>

#include "game/events.h"
#include "game/game.h"
#include "game/record.h"
#include "platform/pointer.h"

class QPainter;
class QRegion;
namespace plat { class TGameWindow; }

class TRecordView : public IEventSink {
 public:
  // Margins narrower than this (in window pixels) hold no panel.
  static constexpr double kMinMargin = 150;

  TRecordView(TGame& game, const TGameLog& log, const TGameStats& stats, plat::TGameWindow& window);
  ~TRecordView() override;
  TRecordView(const TRecordView&) = delete;
  TRecordView& operator=(const TRecordView&) = delete;

  // A winner opens the winner's screen; anything else repaints what shows it.
  void OnEvent(const TGameEvent& event) override;
  void Paint(QPainter& painter, const QRegion& region);
  // Whether Paint would paint anything in the region.
  bool PaintsIn(const QRegion& region) const;
  // A click at a surface point (outside 0..799 x 0..599 on the margins).
  void Click(plat::TPoint at);
  // Scrolls the log: up is older.
  void Wheel(int delta);
  // L toggles the log, G the chart; false for any other key.
  bool Key(int qtKey);

  void ToggleLog();
  void ToggleChart();
  // Repaints whatever changed since the last look (log, statistics, screen,
  // size): at each presented frame, each event, and after each input and
  // dialog (the shell calls it), so nothing needs to poll.
  void Refresh();

  bool Wide() const;
  bool LogShown() const { return Wide() ? marginLog_ : overlayLog_; }
  bool ChartShown() const { return chart_; }
  bool WinnerShown() const { return winner_; }
  // A player's machine hears no events: there the statistics naming a
  // winner (as the host sends them) open the winner's screen.
  bool WinnerFromStats = false;

 private:
  struct TParts {
    bool Log = false, Standings = false, Tabs = false, Overlay = false;
  };
  TParts PartsIn(const QRegion& region) const;
  QRectF FromSurface(const QRectF& r) const;
  QRectF LeftMargin() const;
  QRectF RightMargin() const;
  void UpdateAll();
  void PaintLog(QPainter& p, const QRectF& box, double px, bool framed = true) const;
  void PaintStandings(QPainter& p, const QRectF& box, double px) const;
  void PaintLogAndStandings(QPainter& p, const QRectF& box, double px) const;
  // The players' standings in `columns` columns from the box's top, each line
  // wrapped to its column; painted when `p` is given. Returns the height used.
  double StandingsBlocks(QPainter* p, const QRectF& box, double px, int columns) const;
  void PaintChart(QPainter& p, const QRectF& box, double px, bool framed) const;
  void PaintWinner(QPainter& p, const QRectF& box, double px) const;
  void PaintTabs(QPainter& p, double px) const;

  TGame& g;
  const TGameLog& log_;
  const TGameStats& stats_;
  plat::TGameWindow& window_;
  bool marginLog_ = true;
  bool overlayLog_ = false;
  bool chart_ = false;
  bool winner_ = false;
  int scroll_ = 0;  // lines back from the newest
  int32_t winnerSeen_ = -1;
  struct TSeen {
    uint64_t log = 0, clears = 0, stats = 0;
    uint64_t standings = 0;  // what the standings show of the game state
    std::string skin;
    int32_t screen = -1;
    bool noGame = true;
    int width = 0, height = 0;
    bool operator==(const TSeen&) const = default;
  } seen_;
};
