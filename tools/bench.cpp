// zelvoria-bench: what a frame, a present, start-up and the rules cost, side
// by side with the floor (copying a frame) and with the same board frame
// composed by QPainter. Prints medians and ratios; run it from the build
// folder (it finds data/ beside tools/) or give the data folder as argument.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game.h"
#include "app/main.h"
#include "computer/computer.h"
#include "game/rules.h"
#include "game/state.h"
#include "platform/display.h"
#include "platform/offscreen.h"
#include "platform/pointer.h"
#include "platform/report.h"
#include "loop/clock.h"
#include "loop/loop.h"
#include "platform/window.h"
#include "present/board.h"
#include "present/buildscreen.h"
#include "present/lists.h"
#include "present/squarecard.h"
#include "present/title.h"
#include "present/tradescreen.h"
#include "present/view.h"
#include "trade/offer.h"

namespace {

using TClock = std::chrono::steady_clock;
// Set during static initialisation, before main runs, so figures counted from here include main's
// own set-up.
const TClock::time_point gProgramStart = TClock::now();

double MicrosSince(TClock::time_point t) {
  return std::chrono::duration<double, std::micro>(TClock::now() - t).count();
}

// Median microseconds of one call: a warm-up, then single timed calls until
// both a count and a time budget are reached.
double Median(const std::function<void()>& body, int minRuns = 200, double budgetMs = 400) {
  // These runs are not recorded; they fill caches and do work that happens only on a first call.
  for (int i = 0; i < 10; ++i) body();
  std::vector<double> samples;
  const auto start = TClock::now();
  while (int(samples.size()) < minRuns || MicrosSince(start) < budgetMs * 1000) {
    const auto t = TClock::now();
    body();
    samples.push_back(MicrosSince(t));
    // The cap ends cheap bodies early: one that takes 10 us would need 40,000 samples to fill the
    // default 400 ms, and stops at 20,000 after about 200 ms.
    if (samples.size() >= 20000) break;
  }
  // Only the middle element has to be in place, so a full sort is not needed. With an even count
  // this is the upper of the two middle values. At least one sample must exist, which a positive
  // minRuns ensures.
  std::nth_element(samples.begin(), samples.begin() + long(samples.size() / 2), samples.end());
  return samples[samples.size() / 2];
}

// Medians of two bodies run alternately, so that both see the same moments
// of a machine whose speed swings: the fair base for a ratio.
std::pair<double, double> MedianPair(const std::function<void()>& a,
                                     const std::function<void()>& b, int runs = 400) {
  // The comma runs both bodies in every warm-up round, in the same alternating order as the timed
  // rounds.
  for (int i = 0; i < 10; ++i) a(), b();
  std::vector<double> sa, sb;
  for (int i = 0; i < runs; ++i) {
    auto t = TClock::now();
    a();
    sa.push_back(MicrosSince(t));
    t = TClock::now();
    b();
    sb.push_back(MicrosSince(t));
  }
  // Takes the vector by reference and reorders it, which is fine because the samples are not used
  // again.
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  return {median(sa), median(sb)};
}

void Row(const char* what, double us) { std::printf("  %-52s %9.1f us\n", what, us); }
// The target is only printed beside the ratio; nothing here compares the two.
void Ratio(const char* what, double r, const char* target = "") {
  std::printf("  %-52s %9.2f x %s\n", what, r, target);
}

// Counts the paints a widget receives, so a present is timed to its paint.
class TPaintCounter : public QObject {
 public:
  // Only ever counts up, so callers remember the value before a present and look for a change.
  int Paints = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Paints;
    // The event is passed on to the base class and not swallowed, so the widget still paints.
    return QObject::eventFilter(o, e);
  }
};

// Keeps the presented frame (to present it again later) and passes it on.
class TCaptureDisplay : public plat::IDisplay {
 public:
  // Not owned. While it is null, frames are kept in Last and go no further.
  plat::IDisplay* Next = nullptr;
  plat::TSurface Last;
  std::vector<plat::TRect> Parts;  // what the last frame changed
  void Present(const plat::TSurface& frame) override {
    Last = frame;
    // A frame presented whole counts as changed everywhere, so Parts holds one rectangle of the
    // full size.
    Parts.assign(1, {0, 0, plat::TSurface::kWidth, plat::TSurface::kHeight});
    if (Next) Next->Present(frame);
  }
  void PresentParts(const plat::TSurface& frame, std::span<const plat::TRect> parts) override {
    Last = frame;
    // The span only looks at the caller's storage, so the rectangles are copied to outlast the
    // call.
    Parts.assign(parts.begin(), parts.end());
    if (Next) Next->PresentParts(frame, parts);
  }
};

// ---- Game positions -------------------------------------------------------

void Seat(TGame& g, int count, bool computersOnly) {
  // All four seats are filled in whatever count is, so none keeps data from an earlier position;
  // count only sets how many play. Seat 1 is the one human unless computersOnly is given.
  g.PlayerCount = int8_t(count);
  for (int p = 1; p <= 4; ++p) {
    TPlayer& pl = g.Players[p];
    pl.IsHuman = !computersOnly && p == 1;
    pl.Name = (pl.IsHuman ? "Player " : "Computer ") + std::to_string(p);
    pl.Token = int8_t(p);
    pl.Money = 1500;
    pl.Position = 0;
    pl.Bankrupt = false;
  }
  g.CurrentPlayer = 1;
  g.NoGame = false;
}

// A game well under way: most squares owned, flags everywhere, houses and
// hotels on complete groups, a few mortgages, a Chance card on show.
void BoardPosition(TGame& g, int players) {
  // Starts from NewGame each time, so positions can be set up in any order without one leaking
  // into the next.
  NewGame(g);
  Seat(g, players, false);
  int owner = 1;
  for (int i = 0; i < 40; ++i) {
    TSquare& sq = g.Squares[i];
    if (sq.NotForSale || SquareGroup(i) == 0) continue;
    sq.Owner = int8_t(owner);
    sq.Sold = true;
    // Ownership goes round the seats and moves on only when a square was really handed out: with
    // four players 1, 2, 3, 4, 1.
    owner = owner % players + 1;
  }
  // Whole groups for the buildings: group 1 (1, 3), group 3 (11, 13, 14), group 8 (37, 39).
  for (int s : {1, 3}) g.Squares[s].Owner = 1, g.Squares[s].Houses = 5;
  // The remainder varies the buildings within the group: 11 and 14 get 4 houses, 13 gets 3.
  for (int s : {11, 13, 14}) g.Squares[s].Owner = 2, g.Squares[s].Houses = int8_t(2 + s % 3);
  for (int s : {37, 39}) g.Squares[s].Owner = 1, g.Squares[s].Houses = 4;
  g.Squares[5].Mortgaged = true;
  g.Squares[28].Mortgaged = true;
  // Comes after owners, houses and mortgages are set, so that it works on the finished board.
  UpdateGroupBuildable(g);
  // Indexed by player, with entry 0 unused. Players 1 and 2 share square 13, so the frame also has
  // two tokens on one square.
  const int where[5] = {0, 13, 13, 24, 39};
  for (int p = 1; p <= players; ++p) {
    g.Players[p].Position = where[p];
    // The token is placed after Position is set, since the painters draw it at the item's own
    // coordinates.
    g.View().PlaceToken(p);
  }
  g.ChanceDeck.Current = 3;
  g.Die1 = 3;
  g.Die2 = 4;
  g.BBKocka.Visible = g.BBKocka.Enabled = false;
  g.BBNext.Visible = g.BBNext.Enabled = true;
  g.BBTrade.Visible = g.BBTrade.Enabled = true;
  g.BBBuyLand.Visible = g.BBBuyLand.Enabled = true;
  g.BBCard.Visible = true;
  g.FadePlayers = true;
  g.PlanetNames = true;
  g.ScreenState = kBoardScreen;
}

void TradePosition(TGame& g) {
  BoardPosition(g, 4);
  // Clears the buildings that BoardPosition put up, so the squares offered below come from groups
  // with none.
  for (int i = 0; i < 40; ++i) g.Squares[i].Houses = 0;
  ResetTradeOffer(g, 1);
  g.TradeOffer.Side[1].Player = 2;
  g.PartnerIsComputer = false;
  IL_Trade_1.Clear();
  IL_Trade_2.Clear();
  int listed[2] = {0, 0};
  for (int i = 0; i < 40; ++i) {
    // Squares of players 1 and 2 go to sides 0 and 1; those of other owners get -1 and are passed
    // over.
    const int side = g.Squares[i].Owner == 1 ? 0 : g.Squares[i].Owner == 2 ? 1 : -1;
    if (side < 0 || listed[side] >= 5) continue;
    // Only squares the offer accepts are counted, so a refused one does not use up one of the five
    // places on its side.
    if (AddToOffer(g, i, g.Squares[i].Owner)) ++listed[side];
  }
  AddOfferMoney(g, 1, 200);
  AddOfferMoney(g, 2, 50);
  // Steps the flight until it reports that nothing moves any more; the limit of 200 keeps the loop
  // finite in any case.
  for (int i = 0; i < 200 && StepTradeFlight(g); ++i) {}  // the pictures in their slots
  g.ScreenState = kTradeScreen;
}

void BuildPosition(TGame& g) {
  BoardPosition(g, 4);
  // Squares 1 and 3 form one group and both get 2 houses, so the group is evenly built.
  g.BuildSquare = 3;
  g.Squares[3].Houses = 2;
  g.Squares[1].Houses = 2;
  g.ScreenState = kBuildScreen;
}

// ---- The peer: the board frame as a Qt developer would compose it ---------

class TPeerBoard {
 public:
  // Kept between calls, so the timed paints do not include allocating an image.
  QImage Frame{plat::TSurface::kWidth, plat::TSurface::kHeight, QImage::Format_RGB32};

  // Draws back to front: background, player cards, square card, squares with flags and houses,
  // tokens, dice, buttons, then text. Later steps cover earlier ones, so tokens must follow the
  // squares, and the mark for the waiting players must follow their names and money.
  void Paint(const TGame& g) {
    QPainter p(&Frame);
    const TPlayer& cur = g.Players[g.CurrentPlayer];
    Put(p, ILMisc[5], 0, 0);
    Put(p, ILMisc[6], 0, 479);
    for (int k = 1; k <= g.PlayerCount; ++k) {
      const int x = 222 + 90 * (k - 1);
      // The current player's card is blended with the pulse value, as is the token further down.
      // Cards stand 90 pixels apart, at x 222, 312, 402 and 492.
      if (k == g.CurrentPlayer)
        Blend(p, ILPCard[g.Players[k].Token], QRect(x, 527, 80, 60), PulseAlpha);
      else
        Put(p, ILPCard[g.Players[k].Token], x, 527);
    }
    PutCard(p, cur.Position);
    for (int i = 0; i < 40; ++i) {
      const TScreenItem& land = IL_Land[i];
      Put(p, land, land.Left, land.Top);
      const TSquare& sq = g.Squares[i];
      if (sq.Owner < 1) continue;
      Put(p, ILF[g.Players[sq.Owner].Token], land.Left, land.Top + 30);
      // Drawn at the same place as the owner's flag and after it, so the mortgage mark lies on
      // top.
      if (sq.Mortgaged) Put(p, ILF[0], land.Left, land.Top + 30);
      if (sq.Houses > 0) Put(p, IL_House[sq.Houses], land.Left, land.Top);
    }
    for (int k = 1; k <= g.PlayerCount; ++k) {
      const TScreenItem& token = ILP[g.Players[k].Token];
      if (k == g.CurrentPlayer)
        Blend(p, token, QRect(token.Left, token.Top, 60, 60), PulseAlpha);
      else
        Put(p, token, token.Left, token.Top);
    }
    // The dice pictures count from 0, so a throw of 3 uses picture 2. Both dice must hold at least
    // 1 here.
    Put(p, ILDice[g.Die1 - 1], 160, 575);
    Put(p, ILDice[g.Die2 - 1], 190, 575);
    Put(p, ILChance[g.ChanceDeck.Current], 642, 501);
    Put(p, ILButtons[16], 590, 535);
    const int buttons[][3] = {{0, 8, 488},  {4, 8, 515},  {8, 8, 542},  {24, 8, 569},
                              {2, 84, 488}, {6, 84, 515}, {10, 84, 542}};
    for (const auto& b : buttons) Put(p, ILButtons[b[0]], b[1], b[2]);
    p.setFont(QGuiApplication::font());
    for (int k = 1; k <= g.PlayerCount; ++k) {
      const int x = 230 + 90 * (k - 1);
      Text(p, x, 535, QString::fromStdString(g.Players[k].Name.Str()));
      Text(p, x, 565, QString::number(g.Players[k].Money));
    }
    for (int k = 1; k <= g.PlayerCount; ++k)
      if (k != g.CurrentPlayer) Put(p, ILMisc[0], 222 + 90 * (k - 1), 527);
    for (int i = 0; i < 40; ++i)
      Text(p, IL_Land[i].Left, IL_Land[i].Top, QString::fromStdString(g.Squares[i].Name.Str()));
  }

 private:
  // Keyed by the address of the picture and filled on first use. A picture must therefore stay
  // where it is and keep its pixels as long as this object is in use, or an old image would be
  // drawn.
  std::unordered_map<const plat::TPicture*, QImage> images_;

  const QImage& Image(const TScreenItem& item) {
    auto it = images_.find(&item.Prepared);
    if (it != images_.end()) return it->second;
    QImage img;
    if (!item.Prepared.Empty()) {
      // This image only wraps the game's 16-bit pixels, two bytes each and with no padding between
      // rows. The conversion below makes a copy of its own, so nothing points into the game's
      // memory afterwards.
      const QImage wrap(reinterpret_cast<const uchar*>(item.Prepared.Pixels()),
                        item.Prepared.Width(), item.Prepared.Height(), item.Prepared.Width() * 2,
                        QImage::Format_RGB16);
      img = wrap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      if (item.Transparent)
        for (int y = 0; y < img.height(); ++y) {
          // The key is compared with the 16-bit source, because the converted pixel has another
          // format. Writing 0 makes the pixel fully transparent in the premultiplied format.
          const uint16_t* src = item.Prepared.Pixels() + size_t(y) * size_t(img.width());
          auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
          for (int x = 0; x < img.width(); ++x)
            if (src[x] == item.PreparedKey) row[x] = 0;
        }
    }
    // An empty picture is stored as a null image, which the drawing methods skip. The returned
    // reference stays valid when the map grows, since its elements do not move.
    return images_.emplace(&item.Prepared, std::move(img)).first->second;
  }
  void Put(QPainter& p, const TScreenItem& item, int x, int y) {
    const QImage& img = Image(item);
    if (!img.isNull()) p.drawImage(x, y, img);
  }
  void Blend(QPainter& p, const TScreenItem& item, QRect r, int alpha) {
    const QImage& img = Image(item);
    if (img.isNull()) return;
    // An alpha of 150 gives an opacity of about 0.59. It is set back to 1 afterwards because later
    // draws share the painter.
    p.setOpacity(alpha / 255.0);
    p.drawImage(r, img);
    p.setOpacity(1.0);
  }
  void PutCard(QPainter& p, int square) {
    // A square that is no street gets one fixed picture; the panels below are looked up by group,
    // price and rent, which only streets have here.
    if (!IsStreet(square)) {
      Put(p, ILMisc[9], 642, 501);
      return;
    }
    // Group 1 uses picture 30 and group 8 picture 37.
    Put(p, ILBack[30 + SquareGroup(square) - 1], 582, 527);
    Put(p, ILCRent[0], 642, 530);
    Put(p, ILCPrice[PricePanelIndex(square)], 642, 501);
    Put(p, ILCRent[RentTableIndex(square)], 721, 530);
    Put(p, ILCRent2[RentHeaderIndex(square)], 721, 501);
  }
  static void Text(QPainter& p, int x, int y, const QString& s) {
    const QFontMetrics m = p.fontMetrics();
    p.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), Qt::black);
    p.setPen(Qt::white);
    // QPainter takes y as the baseline, so the ascent is added to make y the top of the text, in
    // line with the filled rectangle.
    p.drawText(x, y + m.ascent(), s);
  }
};

// ---- Start-up as a whole process: the script driver -------------------------

double ScriptStartupMs(const QString& driver, const QString& dataDir) {
  // A result of -1 means no figure: the driver is absent, did not finish within 20 seconds or
  // ended with an error. The report then leaves the row out.
  if (!QFileInfo::exists(driver)) return -1;
  QTemporaryDir dir;
  const QString script = dir.filePath("start.txt");
  // The temporary stream is destroyed at the end of this statement, so the script is written and
  // closed before the driver reads it.
  std::ofstream(script.toStdString()) << "start\nwait 30\nquit\n";
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) {
    QProcess proc;
    proc.setWorkingDirectory(dataDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // the driver picks its own 800 x 600 offscreen screen
    proc.setProcessEnvironment(env);
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Timed from before the start until the process has ended, so loading the program and shutting
    // it down are included.
    const auto t = TClock::now();
    proc.start(driver, {script});
    if (!proc.waitForFinished(20000) || proc.exitCode() != 0) return -1;
    runs.push_back(MicrosSince(t) / 1000);
  }
  std::sort(runs.begin(), runs.end());
  // With five sorted runs this is the third, so one slow first start does not decide the figure.
  return runs[runs.size() / 2];
}



// ---- The rules alone ---------------------------------------------------------

double CpuSeconds() {
  // Processor time of the whole process, all threads together. Unlike the steady clock it does not
  // grow while the process waits.
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The seats are filled after NewGame, and the board screen is chosen last, so the computer seats
// can start playing at once.
void newComputerGame(TGame& g) {
  NewGame(g);
  Seat(g, 4, true);
  ResetTradeOffer(g, 1);
  g.ScreenState = kBoardScreen;
}

// At most one seat left standing.
bool GameOver(TGame& g) {
  int alive = 0;
  // A seat is out only when it is marked bankrupt and its money is below zero; either one alone
  // still counts as standing.
  for (int p = 1; p <= 4; ++p) alive += !(g.Players[p].Bankrupt && g.Players[p].Money < 0);
  return alive < 2;
}

struct TPlainNames : IFiles {
  std::vector<std::string> ReadTextLines(const std::string&) override {
    // Whatever file is asked for, the answer is 40 lines, as many as the board has squares, so no
    // file is read.
    return std::vector<std::string>(40, "Square");
  }
};

// Passes everything to a virtual clock and writes down which handler ran,
// in order; kRestart marks a new game begun between ticks.
class TRecordingHost : public TForwardingTimers {
 public:
  // Shares the log with timer numbers, so it must never equal the value of a TimerId.
  static constexpr uint8_t kRestart = 255;
  TRecordingHost() : TForwardingTimers(Clock) {}  // only the reference is kept here
  TVirtualClock Clock;
  std::vector<uint8_t> Log;
  void SetHandler(TimerId id, std::function<void()> handler) override {
    // An empty handler is passed on as empty. Wrapped like the others, it would look set and throw
    // when called.
    if (!handler) return Clock.SetHandler(id, nullptr);
    Clock.SetHandler(id, [this, id, h = std::move(handler)] {
      // Logged before the handler runs, so the order is that in which handlers started. The
      // wrapper holds this pointer, so the recorder must outlive its use.
      Log.push_back(uint8_t(id));
      h();
    });
  }
};

// A timer table that keeps the handlers, for calling them directly.
class TDirectHost : public ITimerHost {
 public:
  TTimerTable Table;
  // Indexed by the timer's number, the same value the recorder logs, so a log entry finds its
  // handler directly.
  std::function<void()> Handlers[kTimerCount];
  void SetEnabled(TimerId id, bool on) override { Table.SetEnabled(id, on); }
  bool Enabled(TimerId id) const override { return Table.Enabled(id); }
  void SetInterval(TimerId id, int ms) override { Table.SetInterval(id, ms); }
  int Interval(TimerId id) const override { return Table.Interval(id); }
  // No time passes in this host, so there is nothing to stop or resume; handlers run only when the
  // replay calls them.
  void SetApplicationActive(bool) override {}
  void SetParked(TimerId, bool) override {}
  void SetHandler(TimerId id, std::function<void()> handler) override {
    Handlers[int(id)] = std::move(handler);
  }
};

struct TRulesAlone {
  double usPerTurn = 0, callsPerTurn = 0;
};

// A headless computer game on the virtual clock, written down handler by
// handler, then the same handlers called in the same order with no clock at
// all: what the rules cost without the time that drives them.
TRulesAlone RulesAlone(TGame& g) {
  constexpr int kTurns = 20000;
  TScriptedRandom random;
  TPlainNames names;
  TRecordingHost recorder;
  int turns = 0;
  {
    // From a fresh state, not from wherever the timed play before stopped
    // (a token halfway through its walk would never finish it here), and
    // the same for the runs that call the handlers.
    g.ResetState();
    // The replays below use the same seed and start from the same reset state. Only then do the
    // recorded handlers meet the same dice and cards, and the log fits the game.
    random.Seed(7);
    TGameLoop loop(g, recorder, random, names);
    loop.SetActive(true);
    loop.StartUp();
    newComputerGame(g);
    while (turns < kTurns) {
      const int before = g.CurrentPlayer;
      recorder.Clock.Advance(1000);
      // A turn is counted when the current player changes, and this is looked at before a possible
      // restart, so setting seat 1 for a new game is not taken for a turn.
      if (g.CurrentPlayer != before) ++turns;
      if (GameOver(g)) {
        newComputerGame(g);
        // Marks the restart at its place between the ticks, so that the replay begins its new game
        // at the same point.
        recorder.Log.push_back(TRecordingHost::kRestart);
      }
    }
  }
  TDirectHost direct;
  std::vector<double> runs;
  for (int run = 0; run < 3; ++run) {
    // Drops what the source still holds from the previous run before it is seeded again.
    random.Clear();
    random.Seed(7);
    g.ResetState();
    TGameLoop loop(g, direct, random, names);
    loop.StartUp();
    newComputerGame(g);
    // The clock starts after the loop and the new game are set up, so only the handler calls and
    // restarts are timed.
    const auto t = TClock::now();
    for (const uint8_t id : recorder.Log) {
      if (id == TRecordingHost::kRestart)
        newComputerGame(g);
      else
        direct.Handlers[id]();
    }
    runs.push_back(MicrosSince(t));
  }
  std::sort(runs.begin(), runs.end());
  // Element 1 is the median of the three sorted runs. The number of calls is the length of the
  // log, restart marks included, divided by the turns.
  return {runs[1] / kTurns, double(recorder.Log.size()) / kTurns};
}

}  // namespace

int main(int argc, char** argv) {
  const auto played = std::make_unique<TGame>();
  TGame& g = *played;
  // An offscreen 1920 x 1080 screen unless a platform was chosen; the 1:1
  // window is simply sized 800 x 600 on it.
  const std::string config = plat::UseOffscreenScreen(1920, 1080);
  // The platform and its screen are fixed when the application object is built, so the offscreen
  // choice has to come before this.
  QApplication app(argc, argv);
  // The returned path is needed only until the application has started; an empty one means there
  // is nothing to remove.
  if (!config.empty()) std::filesystem::remove(config);
  const double appUs = MicrosSince(gProgramStart);

  const QString exeDir = QCoreApplication::applicationDirPath();
  const QString dataDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : exeDir + "/../data";
  // This one file stands for the whole data folder: without it the run ends with 1 before a window
  // is made.
  if (!QFileInfo::exists(dataDir + "/coordinates.txt")) {
    std::fprintf(stderr, "zelvoria-bench: no game data in %s (build zelvoria-data first)\n",
                 qPrintable(dataDir));
    return 1;
  }
  // The game opens its files by relative names, so this must come before FormCreate. The script
  // driver is later given the same folder through currentPath.
  std::filesystem::current_path(dataDir.toStdString());
  plat::SetErrorSink(
      [](const std::string& m, QWidget*) { std::fprintf(stderr, "error: %s\n", m.c_str()); });

  // ---- Start-up in process: up to the first title frame on the window ----
  TVirtualClock clock;
  TScriptedRandom random;
  plat::TFixedPointer pointer;
  plat::InstallPointer(&pointer);
  TPaintCounter paints;
  auto startup = TClock::now();
  plat::TGameWindow window;
  // Installed before the window is shown, so its very first paint is already counted.
  window.installEventFilter(&paints);
  plat::InstallDisplay(&window);
  Tfmain game(g, clock, random);
  game.SetAutosave(false);  // the figures are the game's, not the disk's
  try {
    game.FormCreate();
  } catch (const TFileError& e) {
    std::fprintf(stderr, "zelvoria-bench: %s\n", e.what());
    return 1;
  }
  const double formCreateUs = MicrosSince(startup);
  window.ShowOnScreen();
  PaintTitle();
  while (paints.Paints == 0 && MicrosSince(startup) < 5e6) QApplication::processEvents();
  // The loop before this handles events until a paint arrives, or gives up after 5 seconds, so a
  // window that never paints cannot hang the program.
  const double firstFrameUs = MicrosSince(startup);
  const double fromMainUs = MicrosSince(gProgramStart);

  // Loading a skin is slow, so 5 timed runs and 200 ms are enough, after the usual ten warm-up
  // runs.
  const double skinUs = Median([&] { LoadSkin(g); }, 5, 200);

  // ---- Painting, frames dropped ----
  plat::InstallDisplay(nullptr);
  // Puts the pointer far outside the frame, so no button is drawn as pointed at.
  pointer.MoveTo(-1000, -1000);
  BoardPosition(g, 2);
  const double board2 = Median([&] { PaintBoard(g); });
  BoardPosition(g, 4);
  const double board4 = Median([&] { PaintBoard(g); });
  TradePosition(g);
  const double trade = Median([&] { PaintTrade(g); });
  BuildPosition(g);
  const double build = Median([&] { PaintBuildScreen(g); });
  const double title = Median([] { PaintTitle(); });

  // ---- The peer, on the same four-player board ----
  BoardPosition(g, 4);
  TPeerBoard peer;
  // The warm-up rounds fill the peer's image cache, so its conversions are left out of the
  // comparison.
  const auto [board4Again, peerUs] = MedianPair([&] { PaintBoard(g); }, [&] { peer.Paint(g); });

  // ---- The floor ----
  std::vector<uint16_t> a(size_t(plat::TSurface::kWidth) * plat::TSurface::kHeight, 1), b(a.size());
  // Two bytes for each of 800 x 600 pixels make 960,000 bytes per copy.
  const double copyUs = Median([&] { std::memcpy(b.data(), a.data(), a.size() * 2); });
  BoardPosition(g, 4);
  const auto [boardBesideCopy, copyBesideBoard] = MedianPair(
      [&] { PaintBoard(g); }, [&] { std::memcpy(b.data(), a.data(), a.size() * 2); }, 1000);
  plat::TSurface fillTarget;
  uint16_t colour = 0;
  const double fillUs = Median([&] { fillTarget.Fill(++colour); });

  // ---- Presenting onto the window ----
  TCaptureDisplay capture;
  plat::InstallDisplay(&capture);
  BoardPosition(g, 4);
  // Fixes the pulse at a known point, so the next two paints of the same board differ by one pulse
  // step.
  PulseAlpha = 150, PulseRising = true;
  PaintBoard(g);
  const plat::TSurface pulseA = capture.Last;
  PaintBoard(g);
  const plat::TSurface pulseB = capture.Last;
  // Taken right after the second paint: these are the parts that painter reported as changed since
  // pulseA. The title painted next would overwrite them in the capture.
  const std::vector<plat::TRect> recordedParts = capture.Parts;
  PaintTitle();
  const plat::TSurface titleFrame = capture.Last;
  plat::InstallDisplay(nullptr);

  int missed = 0;
  // Compared (nullptr), or the parts given.
  auto presentPair = [&](const plat::TSurface& x, const plat::TSurface& y,
                         const std::vector<plat::TRect>* parts = nullptr) {
    // Starts with y, so the caller should have x on the window; after that the two frames
    // alternate and every present has a change to show.
    bool flip = false;
    return Median([&] {
      // Read before the present, so a paint that happens during the call itself is counted too.
      const int before = paints.Paints;
      if (parts)
        window.PresentParts(flip ? x : y, *parts);
      else
        window.Present(flip ? x : y);
      flip = !flip;
      // A frame equal to the one shown changes nothing and paints nothing;
      // one painted straight into the backing store is on the screen already.
      if (window.LastChangedParts().empty() || window.PaintedStraight()) return;
      // Handles events until the paint has arrived, which puts it inside the timed span. After 100
      // rounds without one the present is counted as missed, and the report says so.
      for (int i = 0; i < 100 && paints.Paints == before; ++i) QApplication::processEvents();
      if (paints.Paints == before) ++missed;
    });
  };
  struct TPresentRow {
    const char* what;
    double us;
  };
  // The order matters: each size adds three rows, so 0 to 2 are 1:1, 3 to 5 are 1920x1080, and 6
  // and 7 are the smooth ones. The ratios at the end pick rows 3 and 6 by number.
  std::vector<TPresentRow> present;
  plat::TRect pulseRect;
  int pulseParts = 0, pulsePixels = 0;
  for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
    window.setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QApplication::processEvents();
    const bool wide = size.width() > 800;
    present.push_back({wide ? "present full frame, 1920x1080" : "present full frame, 1:1",
                       presentPair(titleFrame, pulseA)});
    // Brings pulseA onto the window, so the first present of the next pair differs from it only by
    // the pulse.
    window.Present(pulseA);
    QApplication::processEvents();
    present.push_back({wide ? "present pulse only, 1920x1080" : "present pulse only, 1:1",
                       presentPair(pulseA, pulseB)});
    // Read while the last present was a pulse change. The second size overwrites the first, so the
    // report shows the figures of the larger window.
    pulseRect = window.LastChanged();
    pulseParts = 0;
    pulsePixels = 0;
    for (const plat::TRect& r : window.LastChangedParts()) {
      ++pulseParts;
      // Right and Bottom lie just outside the rectangle, so the plain differences are its width
      // and height.
      pulsePixels += (r.Right - r.Left) * (r.Bottom - r.Top);
    }
    present.push_back({wide ? "present pulse, recorded parts, 1920x1080"
                            : "present pulse, recorded parts, 1:1",
                       presentPair(pulseA, pulseB, &recordedParts)});
  }
  // Smooth scaling at the 1.8 scale of 1920 x 1080 (the window is that size now).
  window.SetSmoothScaling(true);
  QApplication::processEvents();
  present.push_back({"present full frame, 1920x1080, smooth", presentPair(titleFrame, pulseA)});
  window.Present(pulseA);
  QApplication::processEvents();
  present.push_back({"present pulse, recorded parts, 1920x1080, smooth",
                     presentPair(pulseA, pulseB, &recordedParts)});
  window.SetSmoothScaling(false);
  QApplication::processEvents();
  int recordedPixels = 0;
  for (const plat::TRect& r : recordedParts) recordedPixels += (r.Right - r.Left) * (r.Bottom - r.Top);

  // ---- The rules: four computer seats, nothing painted ----
  game.Presentation().SetPainting(false);
  game.SetActive(true);
  newComputerGame(g);
  // Counted a second at a time: a turn takes at least the computer's 2.5 s
  // press, so no turn is missed, and the bench adds nothing per frame.
  int64_t turns = 0;
  const int64_t virtualStart = clock.Now();
  const auto rulesStart = TClock::now();
  const double cpuStart = CpuSeconds();
  // The real time is looked at only once per 64 virtual seconds, which keeps the cost of reading
  // it out of the figure. The run may therefore go slightly past 1.5 seconds.
  while (MicrosSince(rulesStart) < 1.5e6) {
    for (int i = 0; i < 64; ++i) {
      const int before = g.CurrentPlayer;
      clock.Advance(1000);
      // Compared before a finished game is replaced, so the restart with seat 1 does not add a
      // turn.
      if (g.CurrentPlayer != before) ++turns;
      if (GameOver(g)) newComputerGame(g);
    }
  }
  const double rulesSec = MicrosSince(rulesStart) / 1e6;
  const double rulesCpu = CpuSeconds() - cpuStart;
  // The virtual clock counts milliseconds, 3.6 million to the hour.
  const double virtualHours = double(clock.Now() - virtualStart) / 3.6e6;
  // Stops this loop before RulesAlone resets the same game state and drives it with loops of its
  // own.
  game.SetActive(false);
  const TRulesAlone alone = RulesAlone(g);

  const double scriptMs =
      ScriptStartupMs(exeDir + "/../app/zelvoria-script", QDir::currentPath());

  // ---- Report ----
  std::printf("Space Zelvoria frame costs (medians)\n");
  std::printf("painting into the back buffer, frames dropped:\n");
  Row("board, 2 players (card, buildings, flags, pulse)", board2);
  Row("board, 4 players", board4);
  Row("trade screen, ten offered squares", trade);
  Row("build screen", build);
  Row("title", title);
  std::printf("peer, the same 4-player board with QPainter on a QImage:\n");
  Row("QPainter board frame", peerUs);
  Row("our board frame, run alternately with it", board4Again);
  std::printf("floor (one 800x600x16 frame):\n");
  Row("memcpy", copyUs);
  Row("memcpy, run alternately with the board frame", copyBesideBoard);
  Row("board frame, run alternately with memcpy", boardBesideCopy);
  Row("fill", fillUs);
  std::printf("presenting onto the window (conversion + paint):\n");
  for (const TPresentRow& r : present) Row(r.what, r.us);
  std::printf("  pulse-only change: %d pixels in %d bands, within %d x %d at (%d, %d)%s\n",
              pulsePixels, pulseParts, pulseRect.Right - pulseRect.Left,
              pulseRect.Bottom - pulseRect.Top, pulseRect.Left, pulseRect.Top,
              missed ? "  (some presents painted nothing!)" : "");
  std::printf("  pulse frame as recorded: %d pixels in %zu parts (nothing compared)\n", recordedPixels,
              recordedParts.size());
  std::printf("start-up:\n");
  Row("QApplication", appUs);
  Row("window + Tfmain + FormCreate (skin included)", formCreateUs);
  Row("... + first title frame presented and painted", firstFrameUs);
  Row("program start to first title frame", fromMainUs);
  Row("LoadSkin again (warm)", skinUs);
  // A negative value means the driver gave no figure, so no row is printed.
  if (scriptMs >= 0)
    std::printf("  %-52s %9.1f ms\n", "zelvoria-script start + wait 30 + quit, whole", scriptMs);
  std::printf("rules (four computer seats, virtual clock, painting off):\n");
  std::printf("  %-52s %9.0f /s  (%.1f virtual hours in %.2f s)\n", "turns", double(turns) / rulesSec,
              virtualHours, rulesSec);
  std::printf("  %-52s %9.0f\n", "virtual game-hours per CPU second", virtualHours / rulesCpu);
  std::printf("  %-52s %9.3f us  (%.0f handler calls a turn)\n",
              "rules alone, handlers called directly, per turn", alone.usPerTurn,
              alone.callsPerTurn);
  // Real time divided by turns, so it can be read against the row above: the difference is what
  // the clock and the loop around the handlers add.
  std::printf("  %-52s %9.3f us\n", "the whole game loop per turn, as above",
              rulesSec * 1e6 / double(turns));
  std::printf("ratios:\n");
  Ratio("board frame / memcpy (run alternately)", boardBesideCopy / copyBesideBoard,
        "(target <= 5)");
  Ratio("board frame / QPainter frame (run alternately)", board4Again / peerUs,
        "(target <= 0.5)");
  Ratio("present 1920x1080 full / board frame", present[3].us / board4Again);
  Ratio("present 1920x1080 full, smooth / nearest", present[6].us / present[3].us);
  // The verdicts are printed only. A missed target does not change the exit code, which stays 0.
  std::printf("  %-52s %s\n", "computer turns >= 200 000 /s",
              double(turns) / rulesSec >= 200000 ? "yes" : "NO");
  std::printf("  %-52s %s\n", "start-up to first frame < 300 ms",
              fromMainUs < 300000 ? "yes" : "NO");

  // The window and the pointer are locals of main, so they are taken out of the global places
  // before they are destroyed.
  plat::InstallDisplay(nullptr);
  plat::InstallPointer(nullptr);
  plat::SetErrorSink({});
  return 0;
}
