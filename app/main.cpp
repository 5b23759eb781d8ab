#include "app/main.h"

#include <filesystem>

#include "app/language.h"
#include "app/options.h"
#include "app/savegame.h"
#include "app/settings.h"
#include "computer/computer.h"
#include "game/buildscreen.h"
#include "game/rules.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/pointer.h"
#include "platform/report.h"
#include "platform/sound.h"
#include "present/board.h"
#include "present/lists.h"
#include "present/title.h"
#include "present/view.h"
#include "trade/screen.h"

Tfmain* fmain = nullptr;

namespace {

// The board's view, painting only the frames the window is meant to show.
class TFrameView : public TPresentView {
 public:
  explicit TFrameView(const Tfmain& owner) : owner_(owner) {}
  void PaintBoard() override {
    if (owner_.DrawFrames) TPresentView::PaintBoard();
  }

 private:
  const Tfmain& owner_;
};

// The pointer strictly inside the normal picture of an ILButtons button anchored at (x0, y0).
bool OverButton(int picture, int x0, int y0) {
  const TScreenItem& item = ILButtons[picture];
  return plat::InHotRect(x0, y0, Width(item), Height(item));
}

}  // namespace

Tfmain::Tfmain(ITimerHost& timers, IRandom& random)
    : timers_(timers),
      view_(std::make_unique<TFrameView>(*this)),
      files_(std::make_unique<TLanguageFiles>()),
      tradeView_(std::make_unique<TTradeScreenView>()),
      sound_(std::make_unique<plat::TClickSound>()) {
  fmain = this;
  ITimers& t = timers_;
  for (int i = 0; i < kTimerCount; ++i) {
    const auto id = TimerId(i);
    t.SetInterval(id, StartupInterval(id));
    t.SetEnabled(id, StartupEnabled(id));
  }
  // The frame timer waits for the application to become active.
  timers_.SetApplicationActive(false);
  timers_.SetHandler(TimerId::DXTimer, [this] { DXTimerTimer(); });
  timers_.SetHandler(TimerId::TimerDice, [] { TimerDiceTimer(); });
  timers_.SetHandler(TimerId::TimerComputer, [] { TimerComputerTimer(); });
  timers_.SetHandler(TimerId::TimerTradeAnim, [] { TimerTradeAnimTimer(); });
  timers_.SetHandler(TimerId::Timer_Build, [] { Timer_BuildTimer(); });
  timers_.SetHandler(TimerId::Timer_Mortgage, [] { Timer_MortgageTimer(); });
  timers_.SetHandler(TimerId::Timer_Propose, [] { Timer_ProposeTimer(); });
  InstallServices({&t, &random, view_.get(), files_.get()});
  InstallTradeView(tradeView_.get());
}

Tfmain::~Tfmain() {
  for (int i = 0; i < kTimerCount; ++i) timers_.SetEnabled(TimerId(i), false);
  InstallServices({});
  InstallTradeView(nullptr);
  if (fmain == this) fmain = nullptr;
}

void Tfmain::FormCreate() {
  ResetChanceDeck();
  ResetChestDeck();
  AppDir = DataDir.empty() ? std::filesystem::current_path().string() : DataDir;
  SkinName = "space";
  if (const std::string problem = ReadSettings(); !problem.empty()) plat::ReportError(problem);
  if (!SkinForThisRun.empty()) {
    KeepSettingsSkin(SkinName);
    SkinName = SkinForThisRun;
  }
  SweepInterruptedSaves();
  ReadBoardCoords();
  NewGame();
  CreatePictureLists();  // also makes the square-card panels from the board table
  Random().Reseed();
  LoadSkin();
  SetTradePositions();
  sound_->OpenInAppDir("Sound\\button.wav");
  TradeOffer.Side[0].Player = 1;
  TradeOffer.Side[1].Player = 2;
  CurrentPlayer = 1;
  ScreenState = kTitleScreen;
}

// Each step tests the screen as it stands then: a computer's plan made on the
// board shows its build screen in the same tick.
void Tfmain::DXTimerTimer() {
  if (ScreenState == kTitleScreen && DrawFrames) PaintTitle();
  if (ScreenState == kBoardScreen) {
    BoardFrameRules();
    if (!Moving && DrawFrames) PaintBoard();
  }
  if (ScreenState == kTradeScreen && DrawFrames) PaintTrade();
  if (ScreenState == kBuildScreen && DrawFrames) PaintBuildScreen();
  if (Moving) WalkStep();
}

void Tfmain::PlayClickSound() {
  if (SoundOn) sound_->Play();
}

void Tfmain::SetActive(bool active) { timers_.SetApplicationActive(active); }

void Tfmain::DXDrawClick() {
  switch (ScreenState) {
    case kTitleScreen:
      if (OverButton(18, kTitleButtonX, kTitleNewY)) {
        if (ShowStartDialog) ShowStartDialog();
      } else if (OverButton(20, kTitleButtonX, kTitleLoadY)) {
        if (ShowOptions) ShowOptions();
      } else if (OverButton(22, kTitleButtonX, kTitleCloseY)) {
        if (Close) Close();
      }
      return;
    case kTradeScreen:
      TradeScreenClick();
      return;
    case kBuildScreen:
      BuildScreenClick();
      return;
    case kBoardScreen:
      break;
    default:
      return;
  }

  if (OverButton(0, 10, 490)) {
    if (Close) Close();
    return;  // the window is gone: nothing else of this click runs
  }
  // A computer's turn belongs to the computer: only Exit and Options answer.
  auto human = [] { return Current().IsHuman; };
  auto press = [this](void (*handler)()) {
    PlayClickSound();
    handler();
  };
  if (human() && OverButton(4, 10, 517) && BBTrade.Visible && BBTrade.Enabled) press(BBTradeClick);
  if (human() && OverButton(8, 10, 544) && BBCard.Visible) press(BBCardClick);
  if (human() && OverButton(24, 10, 571) && Current().Money >= 0 && BBNext.Enabled &&
      BBNext.Visible)
    press(BBNextClick);
  if (OverButton(2, 86, 490)) {
    PlayClickSound();
    if (ShowOptions) ShowOptions();
  }
  if (human() && OverButton(6, 86, 517) && BBBuyLand.Visible && BBBuyLand.Enabled)
    press(BBBuyLandClick);
  if (human() && OverButton(10, 86, 544) && BBPay.Visible) press(BBPayClick);
  if (human() && OverButton(12, 86, 571) && BBWait.Visible) press(BBWaitClick);
  if (human() && OverButton(14, 158, 518) && Current().Money >= 0 && BBKocka.Enabled &&
      BBKocka.Visible)
    press(BBKockaClick);
  if (human() && OverButton(16, 592, 537) && (ChestDeck.Current > 0 || ChanceDeck.Current > 0))
    BB_OKClick();
  if (human()) OpenBuildScreenAtPointer();
}
