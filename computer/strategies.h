// The computer levels' strategies, for the level table (computer/levels.cpp)
// and for each other: the easy level plays the standard one but for buying
// and the end of its turn, the strong one falls back on the standard jail
// choice when it may not wait.
#pragma once

#include "computer/seat.h"

// The computer the rules describe (computer/standard.cpp).
class TStandardSeat : public ISeatStrategy {
 public:
  constexpr TStandardSeat() = default;
  void RaiseMoney(TGame& g) const override;
  bool Buys(TGame& g) const override;
  void EndTurn(TGame& g) const override;
  void JailChoice(TGame& g) const override;
  bool Accepts(TGame& g, int partner, TOfferFrom from) const override;
  void BankList(TGame& g) const override;
};

// Trades towards whole groups, builds where the rent grows most, keeps a
// reserve that fits the board (computer/strong.cpp).
class TStrongSeat final : public ISeatStrategy {
 public:
  constexpr TStrongSeat() = default;
  void RaiseMoney(TGame& g) const override;
  bool Buys(TGame& g) const override;
  void EndTurn(TGame& g) const override;
  void JailChoice(TGame& g) const override;
  bool Accepts(TGame& g, int partner, TOfferFrom from) const override;
  void BankList(TGame& g) const override;
};

// Buys only with money to spare, builds low, never proposes (computer/easy.cpp).
class TEasySeat final : public TStandardSeat {
 public:
  constexpr TEasySeat() = default;
  bool Buys(TGame& g) const override;
  void EndTurn(TGame& g) const override;
};

extern const TStandardSeat kStandardSeat;
extern const TStrongSeat kStrongSeat;
extern const TEasySeat kEasySeat;
