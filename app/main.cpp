#include "game/game.h"
#include "app/main.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>
#include <filesystem>

#include "app/paths.h"
#include "app/language.h"
#include "app/levelsjson.h"
#include "app/options.h"
#include "app/recordjson.h"
#include "app/savegame.h"
#include "codec/savegame_codec.h"
#include "app/sidefile.h"
#include "app/settings.h"
#include "game/eventtext.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/report.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/window.h"
#include "present/hittest.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/notice.h"
#include "present/recordview.h"
#include "present/squarecard.h"
#include "present/title.h"
#include "present/view.h"

Tfmain::Tfmain(TGame& game, ITimerHost& timers, IRandom& random)
    : g(game),
      view_(std::make_unique<TPresentView>(game)),
      files_(std::make_unique<TLanguageFiles>()),
      sound_(std::make_unique<plat::TClickSound>()),
      pace_(std::make_unique<TPacedTimers>(timers, g)),
      loop_(std::make_unique<TGameLoop>(g, *pace_, random, *files_, view_.get())),
      keyboard_(std::make_unique<TKeyboard>(*loop_)) {
  loop_->SetShell(this);
  PublishKeyState(&keyboard_->State());
  sections_ = AddRecordSections(g, loop_->Log(), loop_->Stats());
  sections_.push_back(AddLevelsSection(g));
  pace_->AfterTick = [this] { AfterInput(); };
  keyboard_->OnPause = [this](bool paused) {
    pace_->SetPaused(paused);
    Repaint();  // the pause banner: no frame runs until the pause ends
  };
  keyboard_->OnFastForward = [this](bool on) { pace_->SetFastForward(on); };
  announcer_ = std::make_unique<TAnnouncer>([this](const TGameEvent& e) { return DescribeEvent(g, e); }, nullptr);
  loop_->Events().Add(announcer_.get());
  notices_ = std::make_unique<TNoticeBoard>(g);
  loop_->Events().Add(notices_.get());
}

Tfmain::~Tfmain() {
  loop_->Events().Remove(notices_.get());
  ClearNotices();
  loop_->Events().Remove(announcer_.get());
  if (record_) {
    loop_->Events().Remove(record_.get());
    recordWindow_->PaintOver = nullptr;
    recordWindow_->PaintsOverIn = nullptr;
    recordWindow_->OnWheel = nullptr;
    for (QObject* key : recordKeys_) delete key;
  }
  record_.reset();
  sections_.clear();
  PublishKeyState(nullptr);
  keyboard_.reset();
  loop_.reset();
}

void Tfmain::FormCreate() {
  UseDataFolder(g, DataDir);
  g.SkinName = "space";
  if (const std::string problem = ReadSettings(g); !problem.empty()) plat::ReportError(problem);
  if (!SkinForThisRun.empty()) {
    KeepSettingsSkin(g.SkinName);
    g.SkinName = SkinForThisRun;
  }
  SweepInterruptedSaves();
  ReadBoardCoords(g);
  loop_->StartUp();
  StartSkinDecoding(g);  // on other threads while the lists are made
  // The title shows no square card: its panels (and the font's first use)
  // wait until the title is up, or the first card painted.
  CreatePictureLists(g, false);
  g.Random().Reseed();
  LoadSkin(g);
  SetTradePositions();
  sound_->OpenInAppDirSoon("Sound\\button.wav");
  OfferContinue();
  if (QCoreApplication::instance() != nullptr) {
    panelsSoon_ = std::make_unique<QTimer>();
    panelsSoon_->setSingleShot(true);
    QObject::connect(panelsSoon_.get(), &QTimer::timeout, [] { MakeSquareCardPanelsIfNeeded(); });
    panelsSoon_->start(250);
  }
}

// The record looks at the click first; it paints only where a click does
// nothing in the game, so the game still gets every click.
void Tfmain::DXDrawClick() {
  if (record_) record_->Click(plat::PointerPos());
  if (keyboard_->State().Paused) return;
  const std::vector<TCommand> hits = PointerCommands(g);
  if (MayClick && !MayClick(hits)) return;
  loop_->Click(hits);
  AfterInput();
}

void Tfmain::KeyPress(TKey key) {
  if (key == TKey::S) {
    // Said while it can still be heard.
    if (announcer_->On()) announcer_->Say("Speech off");
    SetSpeech(!announcer_->On(), announcer_->Detail());
    announcer_->Say("Speech on");
    return;
  }
  if (key == TKey::D) {
    const bool full = announcer_->Detail() == TSpeechDetail::Full;
    SetSpeech(announcer_->On(), full ? TSpeechDetail::Brief : TSpeechDetail::Full);
    announcer_->Say(full ? "Brief speech" : "Full speech");
    return;
  }
  // A key that presses a control is held back as that click would be.
  if (const auto command = KeyCommand(g.ScreenState, key, keyboard_->State()); command && MayClick)
    if (!MayClick({&*command, 1})) return;
  const int focus = keyboard_->State().Focus;
  keyboard_->Press(key);
  if (const int now = keyboard_->State().Focus; now != focus && now >= 0)
    announcer_->Say(SquareSpeech(g, now));
  AfterInput();
}

void Tfmain::SetSpeech(bool on, TSpeechDetail detail) {
  if (on == announcer_->On() && detail == announcer_->Detail()) return;
  announcer_->SetOn(on);
  announcer_->SetDetail(detail);
  if (OnSpeechChanged) OnSpeechChanged(on, detail);
}

void Tfmain::UseSpeechEngine() {
  if (!speech_) speech_ = std::make_unique<plat::TSpeech>();
  announcer_->SetSpeech(speech_.get());
}

void Tfmain::SetAutosave(bool on) {
  autosave_ = on;
  OfferContinue();
}

void Tfmain::HostGame() { played_ = TPlayed::Hosted; }

void Tfmain::JoinGame() {
  SetAutosave(false);
  played_ = TPlayed::Joined;
}

TAtStake Tfmain::AtStake() const {
  const TAtStake stake = GameAtStake(g);
  if (stake == TAtStake::Kept && (played_ != TPlayed::Here || !autosave_)) return TAtStake::Nothing;
  return stake;
}

void Tfmain::AfterInput() {
  if (record_) record_->Refresh();
  if (g.ScreenState == kTitleScreen || g.NoGame) {
    gameOn_ = false;
    return;
  }
  if (gameOn_ && turnOf_ == g.CurrentPlayer) return;
  gameOn_ = true;
  turnOf_ = g.CurrentPlayer;
  if (g.CurrentPlayer >= 1 && g.CurrentPlayer <= 4 && g.Players[g.CurrentPlayer].IsHuman)
    keyboard_->EndFastForward();
  if (played_ == TPlayed::Here) Autosave(kAutosaveFile);
}

// Through the saves' own writer: a temporary beside it, renamed over it once
// whole, so a killed write never leaves half a game to continue. A moment no
// load would take back keeps the autosave there is.
void Tfmain::Autosave(const char* file) {
  if (!autosave_) return;
  const std::vector<uint8_t> record = EncodeSavedGame(g);
  auto check = std::make_unique<TSavedGame>();
  if (std::string error; !DecodeSavedGame(record.data(), record.size(), *check, error)) return;
  const std::string path = std::string(kSaveDir) + "\\" + file;
  try {
    plat::WriteRecord(path, record);
  } catch (const TFileError& e) {
    if (autosaveFailed_) return;
    autosaveFailed_ = true;
    plat::ReportError(std::string(e.what()) +
                      "\nThe game goes on, but Continue will not find this turn.");
    return;
  }
  // As a save is written: the side file (the log, the statistics) follows the
  // record, and one that cannot follow leaves the autosave without its log.
  try {
    WriteSideFile(path, record);
    autosaveFailed_ = false;
  } catch (const TFileError& e) {
    if (autosaveFailed_) return;
    autosaveFailed_ = true;
    plat::ReportError(std::string(e.what()) + "; the game was saved without its log");
  }
}

void Tfmain::OfferContinue() {
  bool there = false;
  if (autosave_) {
    try {
      there = !plat::ListFiles(kSaveDir, kAutosaveFile).empty();
    } catch (const TFileError&) {
    }
  }
  TitleOffersContinue = there;
}

void Tfmain::OpenNetworkDialog() {
  if (ShowNetworkDialog && TitleOffersNetwork) ShowNetworkDialog();
}

void Tfmain::ContinueGame() {
  OfferContinue();
  if (!TitleOffersContinue) return;
  try {
    LoadGame(g, kAutosaveFile);
  } catch (const TFileError& e) {
    plat::ReportError(e.what());
    return;
  }
  AfterInput();
}

void Tfmain::Repaint() {
  view_->PaintScreen(g.ScreenState);
}

void Tfmain::ShowRecordOn(plat::TGameWindow& window) {
  record_ = std::make_unique<TRecordView>(g, loop_->Log(), loop_->Stats(), window);
  recordWindow_ = &window;
  loop_->Events().Add(record_.get());
  TRecordView* record = record_.get();
  window.PaintOver = [record](QPainter& painter, const QRegion& region) { record->Paint(painter, region); };
  window.PaintsOverIn = [record](const QRegion& region) { return record->PaintsIn(region); };
  window.OnWheel = [record](int delta) { record->Wheel(delta); };
  for (Qt::Key key : {Qt::Key_L, Qt::Key_G}) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [record, key] { record->Key(key); });
    recordKeys_.push_back(shortcut);
  }
}

void Tfmain::SetActive(bool active) { loop_->SetActive(active); }

void Tfmain::Ask(QDialog* question) { OpenDialog(*question); }

void Tfmain::OpenStartDialog() {
  if (!ShowStartDialog) return;
  if (const TAtStake stake = AtStake(); stake != TAtStake::Nothing && OpenDialog && DialogParent)
    return Ask(NewGameQuestion(stake, ShowStartDialog, DialogParent));
  ShowStartDialog();
}

void Tfmain::OpenOptions() {
  if (ShowOptions) ShowOptions();
}

void Tfmain::KeepForContinue() {
  if (g.ScreenState == kTitleScreen || g.NoGame || played_ == TPlayed::Joined) return;
  Autosave(played_ == TPlayed::Hosted ? kHostedFile : kAutosaveFile);
}

// The title's Close leaves at once (a kept game is in its file already);
// leaving a game on the board is asked first, since Escape is near at hand.
void Tfmain::CloseWindow() {
  const auto leave = [this] {
    KeepForContinue();
    if (Close) Close();
  };
  if (g.ScreenState == kTitleScreen || g.NoGame || !OpenDialog || !DialogParent) return leave();
  const TLeaving how = played_ == TPlayed::Hosted   ? TLeaving::Hosted
                       : played_ == TPlayed::Joined ? TLeaving::Joined
                                                    : TLeaving::Kept;
  Ask(LeaveQuestion(how, leave, DialogParent));
}

void Tfmain::PlayClick() { sound_->Play(); }
