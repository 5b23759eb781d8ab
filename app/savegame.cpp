#include "game/game.h"
#include "app/savegame.h"

#include "codec/savegame_codec.h"
#include "app/sidefile.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/report.h"

namespace {

std::string InSaveDir(const std::string& name) { return std::string(kSaveDir) + "\\" + name; }

void RequireSafeName(const std::string& name) {
  const std::string problem = SaveNameProblem(name);
  if (!problem.empty()) throw TFileError(InSaveDir(name), "refused: " + problem);
}

}  // namespace

std::string SaveNameProblem(const std::string& name) {
  if (name.empty()) return "the name is empty";
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return "the name holds a control character";
    if (c == '/' || c == '\\') return "the name holds a path separator";
    if (c == ':') return "the name holds a drive or stream colon";
  }
  if (name.find("..") != std::string::npos) return "the name holds \"..\"";
  return "";
}

std::string SaveFileName(const std::string& name) {
  const std::string ext = ".sav";
  if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    return name;
  return name + ext;
}

std::string SaveGame(TGame& g, const std::string& name) {
  RequireSafeName(name);
  const std::string file = SaveFileName(name);
  const std::vector<uint8_t> record = EncodeSavedGame(g);
  plat::WriteRecord(InSaveDir(file), record);
  // The game is saved with its record; a side file that cannot follow is
  // told, and the one left there names another record, so a load of this
  // one starts the log afresh.
  try {
    WriteSideFile(InSaveDir(file), record);
  } catch (const TFileError& e) {
    plat::ReportError(std::string(e.what()) + "; the game was saved without its log");
  }
  return file;
}

void LoadGame(TGame& g, const std::string& file) {
  RequireSafeName(file);
  const std::string path = InSaveDir(file);
  const std::vector<uint8_t> bytes = plat::ReadRecord(path, kSavedGameSize);
  TSavedGame saved;
  std::string error;
  if (!DecodeSavedGame(bytes.data(), bytes.size(), saved, error)) throw TFileError(path, error);
  ApplySavedGame(g, saved);
  // A press, plan or answer pending from the game that was running belongs to
  // that game: drop it, so nothing acts on the loaded one.
  g.ComputerAction = kActNone;
  g.BuildLevel = -1;
  for (TimerId t : {TimerId::TimerComputer, TimerId::Timer_Build, TimerId::Timer_Mortgage,
                    TimerId::Timer_Propose})
    g.Timers().SetEnabled(t, false);
  // Trade is hidden exactly while a card is shown or a card's walk runs. Its
  // flag is not stored, and the game running before may have hidden it: a
  // person in debt then had no way to mortgage.
  g.BBTrade.Visible = g.ChestDeck.Current == 0 && g.ChanceDeck.Current == 0 &&
                      !(g.Moving && g.CardMove);
  for (int p = 1; p <= g.PlayerCount; ++p) g.View().PlaceToken(p);
  g.ScreenState = kBoardScreen;
  g.NoGame = false;
  // What is kept beside the record never fails the load: at worst it starts afresh.
  if (const std::string problem = ReadSideFile(path, bytes); !problem.empty())
    plat::ReportError(problem);
}

void SweepInterruptedSaves() {
  plat::SweepTemporaries(kSaveDir, "*.sav");
  plat::SweepTemporaries(kSaveDir, "*.sav.json");
  plat::SweepTemporaries(kSaveDir, "*.autosave");
  plat::SweepTemporaries(kSaveDir, "*.autosave.json");
}

void DeleteSavedGame(const std::string& name) {
  RequireSafeName(name);
  plat::DeleteFile(InSaveDir(name));
  DeleteSideFile(InSaveDir(name));
}
