// The questions asked before a game is left or replaced: a small dialog of
// the game's whose first button goes ahead and whose second (or Escape)
// leaves everything as it was. Each question has its own object name, so
// that a script finds it, its text (LQuestion) and its buttons (YesBtn, NoBtn).
#pragma once

#include "game/game.h"

#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class TDQuestion : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TDQuestion)

 public:
  // Deletes itself once answered; `onYes` runs after it has closed.
  TDQuestion(const QString& name, const QString& text, const QString& yes, const QString& no,
             std::function<void()> onYes, QWidget* parent);

  QLabel* LQuestion;
  QPushButton* YesBtn;
  QPushButton* NoBtn;
};

// What a new game or a load would replace: nothing, the game on the board,
// or the one the title's Continue brings back.
enum class TAtStake { Nothing, Running, Kept };
TAtStake GameAtStake(TGame& g);

// How the game ends for this window on leaving: kept for Continue, kept as
// the host's network save, or played on by the host.
enum class TLeaving { Kept, Hosted, Joined };

TDQuestion* LeaveQuestion(TLeaving how, std::function<void()> onYes, QWidget* parent);
TDQuestion* NewGameQuestion(TAtStake stake, std::function<void()> onYes, QWidget* parent);
TDQuestion* LoadQuestion(const QString& file, TAtStake stake, std::function<void()> onYes,
                         QWidget* parent);
