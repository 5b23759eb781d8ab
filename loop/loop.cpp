#include "loop/loop.h"

#include "computer/computer.h"
#include "computer/levels.h"
#include "game/rules.h"
#include "game/game.h"

// The view the rules see: the presentation's (or nothing), and the one place
// that knows an offered square's picture starts to fly, so the flight timer
// must run.
class TGameLoop::TRulesView : public IView {
 public:
  TRulesView(IView* view, ITimerHost& host) : view_(view), host_(host) {}
  void PaintScreen(int32_t screen) override {
    if (view_) view_->PaintScreen(screen);
  }
  void PaintBoard() override {
    if (view_) view_->PaintBoard();
  }
  void PlaceToken(int player) override {
    if (view_) view_->PlaceToken(player);
  }
  bool PointerOverDiceButton() const override { return view_ && view_->PointerOverDiceButton(); }
  void SetPointerVisible(bool visible) override {
    if (view_) view_->SetPointerVisible(visible);
  }
  void SideCleared(int side) override {
    if (view_) view_->SideCleared(side);
  }
  void SquareOffered(int side, int square) override {
    if (view_) view_->SquareOffered(side, square);
    host_.SetParked(TimerId::TimerTradeAnim, false);
  }
  bool FlightStep() override { return view_ && view_->FlightStep(); }
  bool Painting() const override { return view_ && view_->Painting(); }
  bool FrameStill() const override { return view_ && view_->FrameStill(); }
  void StillFramesPassedOver(uint64_t frames) override {
    if (view_) view_->StillFramesPassedOver(frames);
  }

 private:
  IView* view_;
  ITimerHost& host_;
};

TGameLoop::TGameLoop(TGame& game, ITimerHost& host, IRandom& random, IFiles& files, IView* view)
    : g(game), host_(host), rulesView_(std::make_unique<TRulesView>(view, host)), previous_(game.Services) {
  for (int i = 0; i < kTimerCount; ++i) {
    const auto id = TimerId(i);
    host_.SetInterval(id, StartupInterval(id));
    host_.SetEnabled(id, StartupEnabled(id));
  }
  host_.SetApplicationActive(false);
  // The flight's 1 ms timer stays enabled, but wakes only while a picture flies.
  host_.SetParked(TimerId::TimerTradeAnim, true);
  // Frames and dice ticks that would change nothing may be passed over by
  // the host: unpainted frames whose rules write nothing, and painted ones
  // that show what the last one showed. The dice blink and the flight touch
  // nothing an unpainted frame reads, so their ticks keep an unpainted
  // frame's mark; a painted frame shows them.
  host_.SetHandler(TimerId::DXTimer, [this] {
    // Frames passed over as still were never painted: what they would have
    // changed is caught up first.
    if (const uint64_t passed = host_.PassedOver(TimerId::DXTimer); passed != framesPassed_) {
      if (stillMarked_) g.View().StillFramesPassedOver(passed - framesPassed_);
      framesPassed_ = passed;
    }
    // A frame whose rules change nothing (off the board they are painting
    // alone), painted or not, leaves what the dice blink reads as it was: a
    // quiet blink stays passed over.
    const bool quiet = !g.Moving && !forward_ &&
                       (g.ScreenState != kBoardScreen || BoardFrameChangesNothing());
    Frame();
    if (quiet) host_.KeepIdleMarks();
    stillMarked_ = false;
    // A quiet frame's rules found nothing to change, and so left the game as
    // it was: asked again, they would still find nothing.
    if (FrameSettled(quiet)) {
      stillMarked_ = g.View().Painting();
      host_.SkipIdleTicks(TimerId::DXTimer);
    }
  });
  host_.SetHandler(TimerId::TimerDice, [this] {
    const bool quiet = DiceTick(g);
    if (quiet || !g.View().Painting()) host_.KeepIdleMarks();
    if (quiet) host_.SkipIdleTicks(TimerId::TimerDice);
  });
  host_.SetHandler(TimerId::TimerComputer, [this] { TimerComputerTimer(g); });
  host_.SetHandler(TimerId::TimerTradeAnim, [this] {
    if (!g.View().FlightStep())
      host_.SetParked(TimerId::TimerTradeAnim, true);
    else if (!g.View().Painting())
      host_.KeepIdleMarks();
  });
  host_.SetHandler(TimerId::Timer_Build, [this] { Timer_BuildTimer(g); });
  host_.SetHandler(TimerId::Timer_Mortgage, [this] { Timer_MortgageTimer(g); });
  host_.SetHandler(TimerId::Timer_Propose, [this] { Timer_ProposeTimer(g); });
  g.Services = TServices{&host_, &random, rulesView_.get(), &files, &events_};
}

TGameLoop::~TGameLoop() {
  for (int i = 0; i < kTimerCount; ++i) {
    host_.SetEnabled(TimerId(i), false);
    host_.SetHandler(TimerId(i), nullptr);
  }
  g.Services = previous_;
}

void TGameLoop::StartUp() {
  ResetChanceDeck(g);
  ResetChestDeck(g);
  NewGame(g);
  g.TradeOffer.Side[0].Player = 1;
  g.TradeOffer.Side[1].Player = 2;
  g.CurrentPlayer = 1;
  g.ScreenState = kTitleScreen;
}

void TGameLoop::BeginRecord() {
  g.Log.Clear();
  g.Stats.Reset(g);
  g.Emit({.Kind = TEventKind::TurnStarts, .Player = g.CurrentPlayer});
}

void TGameLoop::Mirror(std::function<void(std::span<const TCommand>)> forward) {
  forward_ = std::move(forward);
  for (TimerId id : {TimerId::TimerComputer, TimerId::Timer_Build, TimerId::Timer_Mortgage,
                     TimerId::Timer_Propose})
    host_.SetHandler(id, [] {});
}

void TGameLoop::Frame() {
  IView& view = g.View();
  if (forward_) return view.PaintScreen(g.ScreenState);
  if (g.ScreenState == kTitleScreen) view.PaintScreen(kTitleScreen);
  if (g.ScreenState == kBoardScreen) {
    BoardFrameRules(g);
    if (!g.Moving) view.PaintScreen(kBoardScreen);
  }
  if (g.ScreenState == kTradeScreen) view.PaintScreen(kTradeScreen);
  if (g.ScreenState == kBuildScreen) view.PaintScreen(kBuildScreen);
  if (g.Moving) WalkStep(g);
}

bool TGameLoop::BoardFrameChangesNothing() {
  if (!trial_) trial_ = std::make_unique<TGame>();
  g.MakeTrial(*trial_);
  BoardFrameRules(*trial_);
  return g.SameAsTrial(*trial_);
}

bool TGameLoop::FrameSettled(bool rulesQuiet) {
  if (g.Moving || (g.View().Painting() && !g.View().FrameStill())) return false;
  return g.ScreenState != kBoardScreen || rulesQuiet || BoardFrameChangesNothing();
}
