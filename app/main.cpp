#include "app/main.h"

#include <filesystem>

#include "app/language.h"
#include "app/options.h"
#include "app/recordjson.h"
#include "app/savegame.h"
#include "app/settings.h"
#include "game/state.h"
#include "platform/report.h"
#include "platform/sound.h"
#include "present/hittest.h"
#include "present/lists.h"
#include "present/view.h"

Tfmain::Tfmain(ITimerHost& timers, IRandom& random)
    : view_(std::make_unique<TPresentView>()),
      files_(std::make_unique<TLanguageFiles>()),
      sound_(std::make_unique<plat::TClickSound>()),
      loop_(std::make_unique<TGameLoop>(timers, random, *files_, view_.get())) {
  loop_->SetShell(this);
  sections_ = AddRecordSections(loop_->Log(), loop_->Stats());
}

Tfmain::~Tfmain() {
  sections_.clear();
  loop_.reset();
}

void Tfmain::FormCreate() {
  AppDir = DataDir.empty() ? std::filesystem::current_path().string() : DataDir;
  SkinName = "space";
  if (const std::string problem = ReadSettings(); !problem.empty()) plat::ReportError(problem);
  if (!SkinForThisRun.empty()) {
    KeepSettingsSkin(SkinName);
    SkinName = SkinForThisRun;
  }
  SweepInterruptedSaves();
  ReadBoardCoords();
  loop_->StartUp();
  CreatePictureLists();  // also makes the square-card panels from the board table
  Random().Reseed();
  LoadSkin();
  SetTradePositions();
  sound_->OpenInAppDir("Sound\\button.wav");
}

void Tfmain::DXDrawClick() {
  const std::vector<TCommand> hits = PointerCommands();
  if (MayClick && !MayClick(hits)) return;
  loop_->Click(hits);
}

void Tfmain::SetActive(bool active) { loop_->SetActive(active); }

void Tfmain::OpenStartDialog() {
  if (ShowStartDialog) ShowStartDialog();
}

void Tfmain::OpenOptions() {
  if (ShowOptions) ShowOptions();
}

void Tfmain::CloseWindow() {
  if (Close) Close();
}

void Tfmain::PlayClick() { sound_->Play(); }
