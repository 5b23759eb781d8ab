#include "loop/loop.h"

#include "computer/computer.h"
#include "game/rules.h"
#include "game/state.h"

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

TGameLoop::TGameLoop(ITimerHost& host, IRandom& random, IFiles& files, IView* view)
    : host_(host), rulesView_(std::make_unique<TRulesView>(view, host)) {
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
      if (stillMarked_) View().StillFramesPassedOver(passed - framesPassed_);
      framesPassed_ = passed;
    }
    // A frame whose rules change nothing (off the board they are painting
    // alone), painted or not, leaves what the dice blink reads as it was: a
    // quiet blink stays passed over.
    const bool quiet = !Moving && !forward_ &&
                       (ScreenState != kBoardScreen || BoardFrameRulesChangeNothing());
    Frame();
    if (quiet) host_.KeepIdleMarks();
    stillMarked_ = false;
    if (FrameSettled()) {
      stillMarked_ = View().Painting();
      host_.SkipIdleTicks(TimerId::DXTimer);
    }
  });
  host_.SetHandler(TimerId::TimerDice, [this] {
    const bool quiet = DiceTick();
    if (quiet || !View().Painting()) host_.KeepIdleMarks();
    if (quiet) host_.SkipIdleTicks(TimerId::TimerDice);
  });
  host_.SetHandler(TimerId::TimerComputer, [] { TimerComputerTimer(); });
  host_.SetHandler(TimerId::TimerTradeAnim, [this] {
    if (!View().FlightStep())
      host_.SetParked(TimerId::TimerTradeAnim, true);
    else if (!View().Painting())
      host_.KeepIdleMarks();
  });
  host_.SetHandler(TimerId::Timer_Build, [] { Timer_BuildTimer(); });
  host_.SetHandler(TimerId::Timer_Mortgage, [] { Timer_MortgageTimer(); });
  host_.SetHandler(TimerId::Timer_Propose, [] { Timer_ProposeTimer(); });
  events_.Add(&log_);
  events_.Add(&stats_);
  services_ = std::make_unique<TServicesScope>(
      TServices{&host_, &random, rulesView_.get(), &files, &events_});
}

TGameLoop::~TGameLoop() {
  for (int i = 0; i < kTimerCount; ++i) {
    host_.SetEnabled(TimerId(i), false);
    host_.SetHandler(TimerId(i), nullptr);
  }
  services_.reset();
}

void TGameLoop::StartUp() {
  ResetChanceDeck();
  ResetChestDeck();
  NewGame();
  TradeOffer.Side[0].Player = 1;
  TradeOffer.Side[1].Player = 2;
  CurrentPlayer = 1;
  ScreenState = kTitleScreen;
}

void TGameLoop::BeginRecord() {
  log_.Clear();
  stats_.Reset();
  Emit({.Kind = TEventKind::TurnStarts, .Player = CurrentPlayer});
}

void TGameLoop::Mirror(std::function<void(std::span<const TCommand>)> forward) {
  forward_ = std::move(forward);
  for (TimerId id : {TimerId::TimerComputer, TimerId::Timer_Build, TimerId::Timer_Mortgage,
                     TimerId::Timer_Propose})
    host_.SetHandler(id, [] {});
}

void TGameLoop::Frame() {
  IView& view = View();
  if (forward_) return view.PaintScreen(ScreenState);
  if (ScreenState == kTitleScreen) view.PaintScreen(kTitleScreen);
  if (ScreenState == kBoardScreen) {
    BoardFrameRules();
    if (!Moving) view.PaintScreen(kBoardScreen);
  }
  if (ScreenState == kTradeScreen) view.PaintScreen(kTradeScreen);
  if (ScreenState == kBuildScreen) view.PaintScreen(kBuildScreen);
  if (Moving) WalkStep();
}

bool TGameLoop::FrameSettled() {
  if (Moving || (View().Painting() && !View().FrameStill())) return false;
  return ScreenState != kBoardScreen || BoardFrameRulesChangeNothing();
}
