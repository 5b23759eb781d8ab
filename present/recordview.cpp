#include "game/game.h"
#include "present/recordview.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <string>

#include "game/eventtext.h"
#include "game/state.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "present/logtext.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Where the record may paint on the frame: the strip above the board's top
// row (its tabs) and the board's empty middle (the overlays). A click on
// either does nothing in the game.
const QRectF kLogTab(306, 4, 92, 22);
// Four units to the right of the log's tab, which ends at 398. The two are repainted together as
// one united rectangle, 306 to 494.
const QRectF kChartTab(402, 4, 92, 22);
const QRectF kMiddle(64, 154, 652, 172);

// Daylight is a light skin: dark text on light panels; every other skin the other way round.
struct TStyle {
  // The panel's colour is partly transparent in both styles, so the board shows faintly through an
  // overlay.
  QColor panel, border, text, dim, accent;
  // Indexed by player number, 1 to 4. Slot 0 is an invalid colour that only fills the place, which
  // is why the loops over players stop at 4 and player 0 must be filtered out before the lookup.
  QColor players[5];
};

TStyle Style(TGame& g) {
  if (g.SkinName == "daylight")
    return {QColor(252, 249, 240, 236), QColor(150, 120, 60), QColor(30, 30, 40),
            QColor(95, 95, 110), QColor(150, 70, 10),
            {QColor(), QColor(200, 40, 30), QColor(20, 90, 200), QColor(20, 130, 40),
             QColor(170, 110, 0)}};
  return {QColor(8, 12, 36, 222), QColor(110, 150, 255, 190), QColor(232, 236, 255),
          QColor(150, 160, 200), QColor(255, 205, 90),
          {QColor(), QColor(255, 110, 90), QColor(90, 200, 255), QColor(140, 225, 100),
           QColor(255, 215, 80)}};
}

// Qt takes whole pixels, so the size is rounded, and it never falls below 8. Text can therefore
// come out slightly larger than the size asked for; layouts measure the finished font instead of
// trusting px.
QFont Font(double px, bool bold = false) {
  QFont f;
  f.setPixelSize(std::max(8, int(std::lround(px))));
  f.setBold(bold);
  return f;
}

// The box is drawn one pixel inside its bounds so that the 1.5 pixel border doesn't spill over
// them. The brush is reset because later shapes would otherwise be filled with the panel's colour;
// the pen is left changed, and callers set their own.
void Panel(QPainter& p, const QRectF& box, const TStyle& s) {
  p.setPen(QPen(s.border, 1.5));
  p.setBrush(s.panel);
  p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
  p.setBrush(Qt::NoBrush);
}

// The player whose name starts the line, 0 none.
int LinePlayer(TGame& g, const std::string& line) {
  for (int p = 1; p <= g.PlayerCount && p <= 4; ++p) {
    const std::string name = PlayerName(g, p);
    if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
        (line[name.size()] == ' ' || line[name.size()] == '\''))
      return p;
  }
  return 0;
}

QString Money(int64_t v) { return QString::number(v); }

// A line of clauses (", " between them) broken between clauses where it is too
// wide, so that "best: Lyra Port (50)" stays together; a clause wider than
// the line still wraps at its words.
QString BreakAtClauses(const QString& text, const QFontMetricsF& fm, double width) {
  const QStringList clauses = text.split(QStringLiteral(", "));
  QString out, line;
  for (const QString& c : clauses) {
    const QString longer = line.isEmpty() ? c : line + QStringLiteral(", ") + c;
    if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
      line = longer;
      continue;
    }
    out += line + QStringLiteral(",\n");
    line = c;
  }
  return out + line;
}

// What the standings show of the game state, so that they follow a change of
// money at once and not at the next sample.
uint64_t StandingsKey(TGame& g) {
  uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(uint64_t(g.PlayerCount));
  for (int pl = 1; pl <= g.PlayerCount && pl <= 4; ++pl) {
    mix(uint64_t(int64_t(g.Players[pl].Money)));
    mix(uint64_t(NetWorth(g, pl)));
    mix(g.Players[pl].Bankrupt ? 1 : 0);
    for (const char c : PlayerName(g, pl)) mix(uint8_t(c));
    mix(0x100);
  }
  return h;
}

}  // namespace

TRecordView::TRecordView(TGame& game, const TGameLog& log, const TGameStats& stats, plat::TGameWindow& window)
    : g(game), log_(log), stats_(stats), window_(window) {
  // A load or a new game changes the record without an event: look at each
  // frame the window shows (and the shell looks after each input).
  window_.OnPresent = [this] { Refresh(); };
}

// The handler points at this view; left in place, the window's next frame would call into a
// destroyed object.
TRecordView::~TRecordView() { window_.OnPresent = nullptr; }

// Only the left margin is measured; the right one is taken to follow it. The answer changes with
// the window's size, so it is asked afresh each time and not stored.
bool TRecordView::Wide() const { return window_.SurfaceArea().left() >= kMinMargin; }

// One factor, from the width, serves both directions, so the surface must be shown with its
// proportions kept. With an 800 unit surface shown 1600 pixels wide, k is 2 and the log's tab at
// (306, 4), 92 x 22, becomes 184 x 44 pixels at 612, 8 from the area's corner.
QRectF TRecordView::FromSurface(const QRectF& r) const {
  const QRectF area = window_.SurfaceArea();
  const double k = area.width() / plat::TSurface::kWidth;
  return {area.left() + r.left() * k, area.top() + r.top() * k, r.width() * k, r.height() * k};
}

// Spans the full height of the window, not just of the surface, so it also covers any strip above
// or below it.
QRectF TRecordView::LeftMargin() const {
  const QRectF area = window_.SurfaceArea();
  return {0, 0, area.left(), double(window_.height())};
}

QRectF TRecordView::RightMargin() const {
  const QRectF area = window_.SurfaceArea();
  return {area.right(), 0, window_.width() - area.right(), double(window_.height())};
}

// The middle and the tabs are included even when nothing is shown there: after an overlay is
// closed, the board beneath has to be painted back. The two extra pixels take in the borders and
// smoothed edges, as a tab's outline is drawn half outside its rectangle.
void TRecordView::UpdateAll() {
  QRegion dirty;
  if (Wide()) {
    dirty += LeftMargin().toAlignedRect();
    dirty += RightMargin().toAlignedRect();
  }
  dirty += FromSurface(kMiddle).toAlignedRect().adjusted(-2, -2, 2, 2);
  dirty += FromSurface(kLogTab.united(kChartTab)).toAlignedRect().adjusted(-2, -2, 2, 2);
  window_.update(dirty);
}

// New lines, samples or money repaint the margins and a shown overlay only; a
// new screen, size or skin everything the record may paint.
void TRecordView::Refresh() {
  const TSeen now{log_.Revision(), log_.Clears(), stats_.Revision, StandingsKey(g), g.SkinName,
                  g.ScreenState,       g.NoGame,         window_.width(), window_.height()};
  if (now == seen_) return;
  if (WinnerFromStats && stats_.Winner >= 0 && winnerSeen_ < 0) {
    winner_ = true;
    chart_ = false;
  }
  winnerSeen_ = stats_.Winner;
  // A log scrolled back stays where it is while new lines arrive below.
  if (log_.Count() == 0 || now.clears != seen_.clears) scroll_ = 0;
  else if (scroll_ > 0 && now.log > seen_.log)
    scroll_ = int(std::min<uint64_t>(scroll_ + (now.log - seen_.log), log_.Count() - 1));
  // A new game, or a loaded one, without a winner has no winner's screen.
  if (stats_.Winner < 0 && winner_) {
    winner_ = false;
    seen_ = now;
    return UpdateAll();
  }
  const bool moved = now.screen != seen_.screen || now.noGame != seen_.noGame ||
                     now.width != seen_.width || now.height != seen_.height || now.skin != seen_.skin;
  seen_ = now;
  if (moved) return UpdateAll();
  QRegion dirty;
  if (Wide()) {
    dirty += LeftMargin().toAlignedRect();
    dirty += RightMargin().toAlignedRect();
  }
  if (winner_ || chart_ || (!Wide() && overlayLog_))
    dirty += FromSurface(kMiddle).toAlignedRect().adjusted(-2, -2, 2, 2);
  if (!dirty.isEmpty()) window_.update(dirty);
}

// The stats should have taken in the event before it arrives here: if Refresh notices a change
// while stats_.Winner is still negative, it shuts the winner's screen again.
void TRecordView::OnEvent(const TGameEvent& event) {
  if (event.Kind == TEventKind::Winner) {
    winner_ = true;
    chart_ = false;
  }
  Refresh();
}

// Margin and overlay each have their own flag, so a log hidden in the wide layout doesn't decide
// what a narrow window shows. The flag for the present layout is the one switched.
void TRecordView::ToggleLog() {
  (Wide() ? marginLog_ : overlayLog_) = !LogShown();
  // The middle has room for one overlay, so opening the log there closes the other two. In the
  // wide layout the log is in its margin and they may stay.
  if (!Wide() && overlayLog_) chart_ = winner_ = false;
  // Showing or hiding the log also returns it to the newest line.
  scroll_ = 0;
  UpdateAll();
}

// The chart is drawn in the middle in both layouts, so it replaces the winner's screen, and the
// log as well when that is an overlay. Closing the chart doesn't bring them back.
void TRecordView::ToggleChart() {
  chart_ = !chart_;
  if (chart_) {
    winner_ = false;
    if (!Wide()) overlayLog_ = false;
  }
  UpdateAll();
}

// Returns whether the key was used, so that the caller can pass others on. Unlike clicks, the keys
// switch the flags on any screen; whether something is drawn then is up to PartsIn.
bool TRecordView::Key(int qtKey) {
  if (qtKey == Qt::Key_L) ToggleLog();
  else if (qtKey == Qt::Key_G) ToggleChart();
  else return false;
  return true;
}

void TRecordView::Click(plat::TPoint at) {
  if (g.ScreenState != kBoardScreen) return;
  const QPointF p(at.X + 0.5, at.Y + 0.5);
  if (kLogTab.contains(p)) {
    ToggleLog();
  } else if (kChartTab.contains(p)) {
    ToggleChart();
  } else if (kMiddle.contains(p) && (winner_ || chart_)) {
    winner_ = chart_ = false;
    UpdateAll();
  }
}

// scroll_ counts the lines hidden below the view, 0 meaning that the newest line is at the bottom.
// A positive delta goes back to older lines, three at a time.
void TRecordView::Wheel(int delta) {
  if (!LogShown() || delta == 0) return;
  const int most = std::max(0, int(log_.Count()) - 1);
  // The upper bound keeps at least the oldest line in view: with 10 lines, 8 + 3 is held at 9.
  // With an empty log both bounds are 0.
  scroll_ = std::clamp(scroll_ + (delta > 0 ? 3 : -3), 0, most);
  UpdateAll();
}

TRecordView::TParts TRecordView::PartsIn(const QRegion& region) const {
  const bool margins = Wide() && !g.NoGame;
  const bool board = g.ScreenState == kBoardScreen && !g.NoGame;
  TParts in;
  in.Log = margins && marginLog_ && region.intersects(LeftMargin().toAlignedRect());
  in.Standings = margins && region.intersects(RightMargin().toAlignedRect());
  in.Tabs = board && region.intersects(
                         FromSurface(kLogTab.united(kChartTab)).toAlignedRect().adjusted(-2, -2, 2, 2));
  in.Overlay = board && (winner_ || chart_ || (!Wide() && overlayLog_)) &&
               region.intersects(FromSurface(kMiddle).toAlignedRect());
  return in;
}

// Tells, without a painter, whether Paint would draw anything for this region.
bool TRecordView::PaintsIn(const QRegion& region) const {
  const TParts in = PartsIn(region);
  return in.Log || in.Standings || in.Tabs || in.Overlay;
}

void TRecordView::Paint(QPainter& p, const QRegion& region) {
  // Decided before the painter is touched: a frame's repaint (the pulse)
  // usually meets none of the record's parts.
  const TParts in = PartsIn(region);
  const bool margins = Wide() && !g.NoGame;
  const bool log = in.Log, standings = in.Standings, tabs = in.Tabs, overlay = in.Overlay;
  const QRectF middle = FromSurface(kMiddle);
  if (!log && !standings && !tabs && !overlay) return;
  p.save();
  p.setClipRegion(region);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double k = window_.SurfaceArea().width() / plat::TSurface::kWidth;
  // Before the first game the margins stay as black as ever.
  if (margins) {
    const double px = std::clamp(window_.height() / 72.0, 11.0, 18.0);
    const QRectF left = LeftMargin().adjusted(8, 8, -8, -8);
    const QRectF right = RightMargin().adjusted(8, 8, -8, -8);
    if (log) PaintLog(p, left, px);
    if (standings) PaintStandings(p, right, px);
  }
  if (tabs) PaintTabs(p, 12 * k);
  if (overlay) {
    if (winner_) PaintWinner(p, middle, 11 * k);
    else if (chart_) PaintChart(p, middle, 11 * k, true);
    else PaintLogAndStandings(p, middle, 11 * k);
  }
  p.restore();
}

void TRecordView::PaintTabs(QPainter& p, double px) const {
  const TStyle s = Style(g);
  const struct {
    QRectF at;
    QString text;
    bool on;
  } tabs[] = {{kLogTab, QCoreApplication::translate("Record", "Log (L)"), LogShown()}, {kChartTab, QCoreApplication::translate("Record", "Chart (G)"), chart_}};
  for (const auto& t : tabs) {
    const QRectF r = FromSurface(t.at);
    p.setPen(QPen(t.on ? s.accent : s.border, 1.5));
    p.setBrush(s.panel);
    p.drawRoundedRect(r, r.height() / 3, r.height() / 3);
    p.setPen(t.on ? s.accent : s.text);
    // A longer word (in another language) gets a smaller letter, not a wider tab.
    const double room = r.width() - r.height() * 0.4;
    const double wide = QFontMetricsF(Font(px, true)).horizontalAdvance(t.text);
    p.setFont(Font(wide > room ? px * room / wide : px, true));
    p.drawText(r, Qt::AlignCenter, t.text);
  }
  p.setBrush(Qt::NoBrush);
}

void TRecordView::PaintLog(QPainter& p, const QRectF& box, double px, bool framed) const {
  const TStyle s = Style(g);
  if (framed) Panel(p, box, s);
  const double pad = px * 0.6;
  const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
  p.setFont(Font(px * 1.15, true));
  p.setPen(s.accent);
  const QFontMetricsF titleMetrics(p.font());
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Record", "Game log"));
  const double top = inner.top() + titleMetrics.height() + pad * 0.5;

  p.setFont(Font(px));
  const QFontMetricsF fm(p.font());
  const double dot = px * 0.55;
  const double textLeft = inner.left() + dot + pad * 0.6;
  const double width = inner.right() - textLeft;
  const std::vector<std::string>& lines = log_.Lines();
  double bottom = inner.bottom();
  if (scroll_ > 0) {
    p.setPen(s.dim);
    p.drawText(QRectF(inner.left(), bottom - fm.height(), inner.width(), fm.height()),
               Qt::AlignRight, QCoreApplication::translate("Record", "%1 newer below").arg(scroll_));
    bottom -= fm.height() + pad * 0.3;
  }
  if (lines.empty()) {
    p.setPen(s.dim);
    p.drawText(QRectF(inner.left(), top, inner.width(), fm.height()), Qt::AlignLeft, QCoreApplication::translate("Record", "Nothing yet."));
    return;
  }
  p.save();
  p.setClipRect(QRectF(inner.left(), top, inner.width(), bottom - top), Qt::IntersectClip);
  for (int i = int(lines.size()) - 1 - scroll_; i >= 0 && bottom > top; --i) {
    const std::string& line = lines[size_t(i)];
    const QString text = TranslatedLogLine(line);
    const QRectF need = fm.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text);
    const double h = need.height();
    if (bottom - h < top) break;  // whole lines only: no half line at the top
    const QRectF at(textLeft, bottom - h, width, h);
    const int who = LinePlayer(g, line);
    const bool turn = line.size() > 7 && line.compare(line.size() - 7, 7, "'s turn") == 0;
    if (who > 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(s.players[who]);
      p.drawEllipse(QPointF(inner.left() + dot / 2, at.top() + fm.ascent() * 0.6), dot / 2, dot / 2);
      p.setBrush(Qt::NoBrush);
    }
    p.setPen(turn ? s.accent : s.text);
    p.drawText(at, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    bottom -= h + px * 0.2;
  }
  p.restore();
}

double TRecordView::StandingsBlocks(QPainter* p, const QRectF& box, double px, int columns) const {
  const TStyle s = Style(g);
  const QFont name = Font(px, true), plain = Font(px * 0.92);
  const QFontMetricsF nameMetrics(name), plainMetrics(plain);
  const double line = plainMetrics.height();
  const double pad = px * 0.6;
  const double gap = px * 0.8;  // between columns
  const double width = (box.width() - gap * (columns - 1)) / columns;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // Each line takes the height its wrapped text needs, never cut short.
  const auto Put = [&](const QFont& font, const QFontMetricsF& fm, const QColor& colour, double x, double y,
                       double w, const QString& text) {
    const double h = fm.boundingRect(QRectF(0, 0, w, 1e6), flags, text).height();
    if (p) {
      p->setFont(font);
      p->setPen(colour);
      p->drawText(QRectF(x, y, w, h), flags, text);
    }
    return h;
  };
  const int players = std::min<int>(g.PlayerCount, 4);
  double top = box.top(), rowBottom = box.top();
  for (int pl = 1; pl <= players; ++pl) {
    const int column = (pl - 1) % columns;
    if (column == 0) top = rowBottom;
    const double x = box.left() + column * (width + gap);
    const TPlayerStats& st = stats_.Players[size_t(pl)];
    QString title = Q(PlayerName(g, pl));
    if (g.Players[pl].Bankrupt) title += "  " + QCoreApplication::translate("Record", "bankrupt");
    if (stats_.Winner == pl) title += "  " + QCoreApplication::translate("Record", "winner");
    double y = top + Put(name, nameMetrics, s.players[pl], x, top, width, title) + line * 0.15;
    const int best = stats_.BestSquare(pl);
    const QString rows[] = {
        QCoreApplication::translate("Record", "Cash %1, worth %2").arg(Money(g.Players[pl].Money), Money(NetWorth(g, pl))),
        QCoreApplication::translate("Record", "Rent paid %1, got %2").arg(Money(st.RentPaid), Money(st.RentReceived)),
        QCoreApplication::translate("Record", "Laps %1").arg(st.Laps) +
            (best >= 0 ? ", " + QCoreApplication::translate("Record", "best: %1 (%2)").arg(Q(SquareName(g, best)), Money(st.SquareRent[size_t(best)]))
                       : QString()),
    };
    for (const QString& r : rows)
      y += Put(plain, plainMetrics, s.text, x + pad, y, width - pad, BreakAtClauses(r, plainMetrics, width - pad));
    rowBottom = std::max(rowBottom, y + line * 0.4);
  }
  return rowBottom - box.top();
}

void TRecordView::PaintStandings(QPainter& p, const QRectF& box, double px) const {
  const TStyle s = Style(g);
  Panel(p, box, s);
  const double pad = px * 0.6;
  QRectF inner = box.adjusted(pad, pad, -pad, -pad);
  p.setFont(Font(px * 1.15, true));
  p.setPen(s.accent);
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Record", "Standings"));
  double y = inner.top() + QFontMetricsF(p.font()).height() + pad * 0.5;
  y += StandingsBlocks(&p, QRectF(inner.left(), y, inner.width(), inner.bottom() - y), px, 1);
  p.setFont(Font(px * 0.85));
  p.setPen(s.dim);
  const double hint = QFontMetricsF(p.font()).height();
  p.drawText(QRectF(inner.left(), inner.bottom() - hint, inner.width(), hint), Qt::AlignLeft,
             QCoreApplication::translate("Record", "L: log   G: chart"));
  const QRectF chart(inner.left(), y + pad, inner.width(), inner.bottom() - hint - pad - (y + pad));
  if (chart.height() >= px * 8) PaintChart(p, chart, px * 0.85, false);
}

// Where there are no margins: the log on the left, the standings on the right
// in one column or two, their letters made smaller only when neither fits.
void TRecordView::PaintLogAndStandings(QPainter& p, const QRectF& box, double px) const {
  const TStyle s = Style(g);
  Panel(p, box, s);
  const QRectF logBox(box.left(), box.top(), box.width() * 0.55, box.height());
  PaintLog(p, logBox, px, false);
  QColor rule = s.border;
  rule.setAlpha(110);
  p.setPen(QPen(rule, 1));
  p.drawLine(QPointF(logBox.right(), box.top() + px * 0.6), QPointF(logBox.right(), box.bottom() - px * 0.6));

  const double pad = px * 0.6;
  const QRectF inner = QRectF(logBox.right(), box.top(), box.right() - logBox.right(), box.height())
                           .adjusted(pad * 1.5, pad, -pad * 1.5, -pad);
  p.setFont(Font(px * 1.15, true));
  p.setPen(s.accent);
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Record", "Standings"));
  const double top = inner.top() + QFontMetricsF(p.font()).height() + pad * 0.3;
  const QRectF room(inner.left(), top, inner.width(), inner.bottom() - top);
  double size = px;
  int columns = 1;
  for (int tries = 0; tries < 12; ++tries) {
    if (StandingsBlocks(nullptr, room, size, columns) <= room.height() + size * 0.4) break;
    if (columns == 1 && g.PlayerCount > 1) columns = 2;
    else size *= 0.92;
  }
  p.save();
  p.setClipRect(room.adjusted(0, 0, 0, size * 0.4), Qt::IntersectClip);
  StandingsBlocks(&p, room, size, columns);
  p.restore();
}

void TRecordView::PaintChart(QPainter& p, const QRectF& box, double px, bool framed) const {
  const TStyle s = Style(g);
  QRectF inner = box;
  if (framed) {
    Panel(p, box, s);
    inner = box.adjusted(px * 0.8, px * 0.6, -px * 0.8, -px * 0.6);
  }
  p.setFont(Font(px * 1.1, true));
  p.setPen(s.accent);
  const double titleH = QFontMetricsF(p.font()).height();
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Record", "Net worth"));
  p.setFont(Font(px));
  const QFontMetricsF fm(p.font());
  // The legend on the title's line, right-aligned; beside the standings their
  // names in the same colours say it already.
  double lx = inner.right();
  for (int pl = std::min<int>(g.PlayerCount, 4); framed && pl >= 1; --pl) {
    const QString n = Q(PlayerName(g, pl));
    lx -= fm.horizontalAdvance(n);
    p.setPen(s.players[pl]);
    p.drawText(QPointF(lx, inner.top() + fm.ascent()), n);
    lx -= px * 1.6;
    p.fillRect(QRectF(lx + px * 0.3, inner.top() + fm.ascent() * 0.5, px, px * 0.25), s.players[pl]);
    lx -= px * 0.4;
  }

  const std::vector<TStatsSample>& samples = stats_.Samples;
  int64_t lo = INT64_MAX, hi = INT64_MIN;
  for (const TStatsSample& smp : samples)
    for (int pl = 1; pl <= g.PlayerCount && pl <= 4; ++pl) {
      lo = std::min(lo, smp.Worth[size_t(pl)]);
      hi = std::max(hi, smp.Worth[size_t(pl)]);
    }
  if (lo > hi) lo = hi = 0;
  // A flat start (everyone at the starting money) sits in the middle of a modest range.
  if (hi - lo < 200) {
    const int64_t mid = lo + (hi - lo) / 2;
    lo = mid - 100;
    hi = mid + 100;
  }
  // Round steps (1, 2 or 5 times a power of ten), about four of them.
  const int64_t quarter = std::max<int64_t>(1, (hi - lo) / 4);
  int64_t unit = 1;
  while (unit * 10 <= quarter) unit *= 10;
  const int64_t step = quarter <= unit ? unit : quarter <= 2 * unit ? 2 * unit : quarter <= 5 * unit ? 5 * unit : 10 * unit;
  auto FloorTo = [](int64_t v, int64_t d) { return (v >= 0 ? v / d : -((-v + d - 1) / d)) * d; };
  lo = FloorTo(lo, step);
  hi = FloorTo(hi, step) + (FloorTo(hi, step) == hi && hi > lo ? 0 : step);
  const double labelW = fm.horizontalAdvance(QString::number(std::max(std::abs(hi), std::abs(lo)))) + px;
  const QRectF plot(inner.left() + labelW, inner.top() + titleH + px * 0.4, inner.width() - labelW,
                    inner.height() - titleH - px * 0.4 - fm.height());
  if (plot.width() < 10 || plot.height() < 10) return;
  const int32_t first = samples.empty() ? 0 : samples.front().Turn;
  const int32_t last = samples.empty() ? 1 : std::max(samples.back().Turn, first + 1);
  auto X = [&](int32_t turn) { return plot.left() + plot.width() * (turn - first) / double(last - first); };
  auto Y = [&](int64_t v) { return plot.bottom() - plot.height() * double(v - lo) / double(hi - lo); };

  // Grid at each step, and the zero line when the values go below it.
  QColor grid = s.dim;
  grid.setAlpha(90);
  for (int64_t v = lo; v <= hi; v += step) {
    const double y = Y(v);
    p.setPen(QPen(grid, 1));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(s.dim);
    p.drawText(QRectF(inner.left(), y - fm.height() / 2, labelW - px * 0.4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  if (lo < 0 && hi > 0) {
    p.setPen(QPen(s.dim, 1.2));
    p.drawLine(QPointF(plot.left(), Y(0)), QPointF(plot.right(), Y(0)));
  }
  p.setPen(s.dim);
  p.drawText(QRectF(plot.left(), plot.bottom(), plot.width(), fm.height()), Qt::AlignLeft,
             QCoreApplication::translate("Record", "turn %1").arg(first));
  p.drawText(QRectF(plot.left(), plot.bottom(), plot.width(), fm.height()), Qt::AlignRight,
             QCoreApplication::translate("Record", "turn %1").arg(last));
  if (samples.empty()) return;

  // At most about one point per pixel: a long game's curve keeps its shape.
  const size_t every = std::max<size_t>(1, samples.size() / std::max<size_t>(1, size_t(plot.width())));
  for (int pl = 1; pl <= g.PlayerCount && pl <= 4; ++pl) {
    QPainterPath path;
    for (size_t i = 0; i < samples.size(); i += every) {
      const QPointF at(X(samples[i].Turn), Y(samples[i].Worth[size_t(pl)]));
      if (i == 0) path.moveTo(at);
      else path.lineTo(at);
    }
    const TStatsSample& end = samples.back();
    path.lineTo(X(end.Turn), Y(end.Worth[size_t(pl)]));
    p.setPen(QPen(s.players[pl], std::max(1.5, px * 0.18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
}

void TRecordView::PaintWinner(QPainter& p, const QRectF& box, double px) const {
  const TStyle s = Style(g);
  Panel(p, box, s);
  const QRectF inner = box.adjusted(px, px * 0.6, -px, -px * 0.6);
  const int winner = stats_.Winner;
  p.setFont(Font(px * 1.9, true));
  p.setPen(winner >= 1 && winner <= 4 ? s.players[winner] : s.accent);
  const double titleH = QFontMetricsF(p.font()).height();
  p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Record", "%1 wins!").arg(Q(PlayerName(g, winner))));
  p.setFont(Font(px * 0.95));
  p.setPen(s.dim);
  const QFontMetricsF fm(p.font());
  p.drawText(QRectF(inner.left(), inner.top() + titleH, inner.width(), fm.height()), Qt::AlignLeft,
             QCoreApplication::translate("Record", "Every other seat is bankrupt. Click here to close and play on."));
  double y = inner.top() + titleH + fm.height() * 1.4;

  // The table on the left, the chart on the right.
  const QRectF table(inner.left(), y, inner.width() * 0.62, inner.bottom() - y);
  const QRectF chart(table.right() + px, y - fm.height() * 0.2, inner.right() - table.right() - px,
                     inner.bottom() - y + fm.height() * 0.2);
  constexpr int kColumns = 7;
  const QString heads[kColumns] = {QCoreApplication::translate("Record", "Player"), QCoreApplication::translate("Record", "Worth"),   QCoreApplication::translate("Record", "Cash"),       QCoreApplication::translate("Record", "Rent paid"),
                                   QCoreApplication::translate("Record", "Rent got"), QCoreApplication::translate("Record", "Laps"), QCoreApplication::translate("Record", "Best square")};
  const double cols[kColumns + 1] = {0, 0.15, 0.26, 0.37, 0.53, 0.66, 0.74, 1.0};
  // A cell too narrow for its text (a longer word in another language) gets
  // smaller letters, never a cut word.
  auto Cell = [&](int c, double at, const QString& text) {
    const double w = table.width() * (cols[c + 1] - cols[c]) - px * 0.4;
    const QFont font = p.font();
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide > w) {
      QFont smaller = font;
      smaller.setPixelSize(std::max(6, int(std::floor(font.pixelSize() * w / wide))));
      p.setFont(smaller);
    }
    p.drawText(QPointF(table.left() + table.width() * cols[c], at), text);
    p.setFont(font);
  };
  p.setFont(Font(px * 0.85, true));
  p.setPen(s.dim);
  const double row = QFontMetricsF(p.font()).height() * 1.1;
  const double ascent = QFontMetricsF(p.font()).ascent();
  for (int c = 0; c < kColumns; ++c) Cell(c, y + ascent, heads[c]);
  y += row;
  p.setFont(Font(px * 0.85));
  for (int pl = 1; pl <= g.PlayerCount && pl <= 4 && y + row <= table.bottom() + row * 0.3; ++pl) {
    const TPlayerStats& st = stats_.Players[size_t(pl)];
    const int best = stats_.BestSquare(pl);
    const QString cells[kColumns] = {
        Q(PlayerName(g, pl)), Money(NetWorth(g, pl)), Money(g.Players[pl].Money), Money(st.RentPaid),
        Money(st.RentReceived), QString::number(st.Laps),
        best >= 0 ? QCoreApplication::translate("Record", "%1 (%2)").arg(Q(SquareName(g, best)), Money(st.SquareRent[size_t(best)])) : "-"};
    for (int c = 0; c < kColumns; ++c) {
      p.setPen(c == 0 ? s.players[pl] : s.text);
      Cell(c, y + ascent, cells[c]);
    }
    y += row;
  }
  PaintChart(p, chart, px * 0.85, false);
}
