// The start dialog's computer levels: chosen per seat with the keyboard,
// remembered in the preferences, set on the seats by OK.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "app/dstart.h"
#include "app/usersettings.h"
#include "computer/levels.h"
#include "game/services.h"
#include "game/state.h"
#include "platform/report.h"

namespace {

TEST(StartDialog, ComputerLevelsArePickedPerSeatAndRemembered) {
  std::vector<std::string> reports;  // the token pictures are not there
  plat::SetErrorSink([&reports](const std::string& m, QWidget*) { reports.push_back(m); });
  ResetGame();
  TUserSettings store("");
  EXPECT_EQ(store.ComputerLevel(3), "standard");
  store.SetComputerLevel(4, "strong");
  {
    TD1 dialog(G);
    dialog.SetStore(&store);
    dialog.FormActivate();
    auto* seat2 = dialog.findChild<QComboBox*>("CB2");
    auto* seat3 = dialog.findChild<QComboBox*>("CB3");
    auto* seat4 = dialog.findChild<QComboBox*>("CB4");
    ASSERT_TRUE(seat2 && seat3 && seat4);
    // Only the seats in the game offer a level, as only they take a name.
    const struct {
      void (TD1::*count)();
      bool third, fourth;
    } counts[] = {{&TD1::RadioButton2Click, true, false},
                  {&TD1::RadioButton1Click, false, false},
                  {&TD1::RadioButton3Click, true, true}};
    for (const auto& c : counts) {
      (dialog.*c.count)();
      EXPECT_TRUE(seat2->isEnabled());
      EXPECT_EQ(seat3->isEnabled(), c.third);
      EXPECT_EQ(seat4->isEnabled(), c.fourth);
      EXPECT_EQ(dialog.findChild<QWidget*>("Edit3")->isEnabled(), c.third);
      EXPECT_EQ(dialog.findChild<QWidget*>("Edit4")->isEnabled(), c.fourth);
    }
    EXPECT_EQ(seat2->currentText(), "Human");
    EXPECT_EQ(seat3->currentText(), "Computer");
    EXPECT_EQ(seat4->currentText(), "Strong");
    // Human, Computer, Strong, Easy: two steps down each.
    QTest::keyClick(seat2, Qt::Key_Down);
    QTest::keyClick(seat2, Qt::Key_Down);
    QTest::keyClick(seat3, Qt::Key_Down);
    QTest::keyClick(seat3, Qt::Key_Down);
    EXPECT_EQ(seat2->currentText(), "Strong");
    EXPECT_EQ(seat3->currentText(), "Easy");
    dialog.OKBtnClick();
  }
  EXPECT_FALSE(Players[2].IsHuman);
  EXPECT_EQ(ComputerLevel(G, 2), TComputerLevel::Strong);
  EXPECT_EQ(ComputerLevel(G, 3), TComputerLevel::Easy);
  EXPECT_EQ(ComputerLevel(G, 4), TComputerLevel::Strong);
  EXPECT_EQ(store.ComputerLevel(2), "strong");
  EXPECT_EQ(store.ComputerLevel(3), "easy");
  plat::SetErrorSink({});
  ResetGame();
}

}  // namespace
