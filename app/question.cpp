/*
 * Builds the modal yes-or-no questions asked before a game is left or replaced. The three question
 * functions choose the wording and hand it, with the caller's action, to the TDQuestion
 * constructor, which lays out the widgets and connects the answers. They return the dialog without
 * opening it, so showing it is the caller's part. The action runs on acceptance only; declining
 * gives the focus back to the window behind. GameAtStake supplies the value by which the new game
 * and load questions choose their text.
 */
#include "game/game.h"
#include "app/question.h"

#include <QLabel>
#include <QPushButton>

#include "game/state.h"
#include "present/title.h"

TDQuestion::TDQuestion(const QString& name, const QString& text, const QString& yes,
                       const QString& no, std::function<void()> onYes, QWidget* parent)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(QStringLiteral("Space Zelvoria"));
  // CustomizeWindowHint with the title hint alone leaves out the close button, so the answer comes
  // from a button or from Escape, which QDialog turns into a rejection.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  // The dialog must be made with new, and no pointer to it may be used after the answer.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(311, 105);
  QFont small = font();  // as the other dialogs, so that it scales with them
  small.setPixelSize(11);
  setFont(small);

  LQuestion = new QLabel(text, this);
  LQuestion->setObjectName(QStringLiteral("LQuestion"));
  LQuestion->setGeometry(12, 10, 287, 52);
  LQuestion->setWordWrap(true);
  // A file name is part of the load question; as plain text, angle brackets in it are shown and
  // not taken for markup.
  LQuestion->setTextFormat(Qt::PlainText);
  LQuestion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  YesBtn = new QPushButton(yes, this);
  YesBtn->setObjectName(QStringLiteral("YesBtn"));
  YesBtn->setGeometry(12, 72, 130, 25);
  YesBtn->setDefault(true);
  NoBtn = new QPushButton(no, this);
  NoBtn->setObjectName(QStringLiteral("NoBtn"));
  NoBtn->setGeometry(169, 72, 130, 25);
  connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The answer acts once the question is gone: leaving closes the window
  // this dialog belongs to, and a load closes the dialog it stands over.
  connect(this, &QDialog::accepted, this, [onYes = std::move(onYes)] {
    // An empty onYes is allowed; calling it unchecked would throw std::bad_function_call.
    if (onYes) onYes();
  });
  // Declined, the keys go back where they were, whatever the window manager does.
  connect(this, &QDialog::rejected, this, [this] {
    QWidget* back = parentWidget() ? parentWidget()->window() : nullptr;
    if (!back || !back->isVisible()) return;
    back->activateWindow();
    // The window remembers which child last had the focus, so typing continues there.
    if (QWidget* focus = back->focusWidget()) focus->setFocus(Qt::OtherFocusReason);
  });
}

TAtStake GameAtStake(TGame& g) {
  // A running game comes first: the kept one counts only on the title screen and while Continue is
  // offered.
  if (!g.NoGame) return TAtStake::Running;
  if (g.ScreenState == kTitleScreen && TitleOffersContinue) return TAtStake::Kept;
  return TAtStake::Nothing;
}

TDQuestion* LeaveQuestion(TLeaving how, std::function<void()> onYes, QWidget* parent) {
  QString text;
  switch (how) {
    case TLeaving::Kept: text = TDQuestion::tr("Leave this game? It is kept for Continue."); break;
    case TLeaving::Hosted:
      text = TDQuestion::tr("Leave this game? It ends for the players at other machines and is kept as the saved game network.sav.");
      break;
    case TLeaving::Joined: text = TDQuestion::tr("Leave this game? The host plays on without you."); break;
  }
  return new TDQuestion(QStringLiteral("DLeave"), text, TDQuestion::tr("Leave"),
                        TDQuestion::tr("Stay"), std::move(onYes), parent);
}

// Any stake but Running gets the text about the kept game, so ask only when something is at stake.
TDQuestion* NewGameQuestion(TAtStake stake, std::function<void()> onYes, QWidget* parent) {
  const QString text = stake == TAtStake::Running
                           ? TDQuestion::tr("Start a new game? It replaces the game in progress.")
                           : TDQuestion::tr("Start a new game? It replaces the game kept for Continue.");
  return new TDQuestion(QStringLiteral("DNewGame"), text, TDQuestion::tr("New game"),
                        TDQuestion::tr("Cancel"), std::move(onYes), parent);
}

TDQuestion* LoadQuestion(const QString& file, TAtStake stake, std::function<void()> onYes,
                         QWidget* parent) {
  const QString text = stake == TAtStake::Running
                           ? TDQuestion::tr("Load %1? It replaces the game in progress.").arg(file)
                           : TDQuestion::tr("Load %1? It replaces the game kept for Continue.").arg(file);
  return new TDQuestion(QStringLiteral("DLoad"), text, TDQuestion::tr("Load"),
                        TDQuestion::tr("Cancel"), std::move(onYes), parent);
}
