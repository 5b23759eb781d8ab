/*
 * Draws cards from the two decks and carries out what they say. A draw only marks the card as
 * used, stores it in the deck's Current and announces it; nothing is paid or moved until
 * BB_OKClick applies it and sets Current back to 0. Cards that move the player set just the shared
 * walk flags and the target, while money cards change balances at once and report debts
 * afterwards.
 */
#include <span>

#include "game/cardtext.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

void ResetDeck(TCardDeck& deck) { deck = TCardDeck{}; }

void DrawCard(TCardDeck& deck) {
  Random().Reseed();
  bool allUsed = true;
  for (int c = 1; c <= 10; ++c) allUsed = allUsed && deck.Used[c];
  // Needed before the loop below, which would never end with all ten marked.
  if (allUsed)
    for (int c = 1; c <= 10; ++c) deck.Used[c] = false;
  int card;
  do {
    card = Random().Uniform(IRandom::Purpose::Card, 1, 10);
  } while (card < 1 || card > 10 || deck.Used[card]);
  deck.Used[card] = true;
  deck.Current = card;
  // The deck is told by its address, so DrawCard must be given ChanceDeck itself; a copy would get
  // the cargo wording.
  Emit({.Kind = TEventKind::Card, .Player = CurrentPlayer, .Square = Current().Position,
        .Value = card, .Text = CardWording(&deck == &ChanceDeck, card, SquareName)});
}

// The buttons stay hidden until the card walk arrives.
void StartCardWalk(int target) {
  BBKocka.Visible = false;
  BBBuyLand.Visible = false;
  BBTrade.Visible = false;
  CardMove = true;
  MoveTarget = target;
  Moving = true;
}

// Both balances move even if the payer drops below zero; a zero amount gives no Rent event, but
// the debt check still runs.
void PayOwner(int owner, int64_t amount, int square) {
  AddMoney(Current().Money, -amount);
  AddMoney(Players[owner].Money, amount);
  if (amount != 0)
    Emit({.Kind = TEventKind::Rent, .Player = CurrentPlayer, .Other = owner, .Square = square,
          .Amount = EventAmount(amount)});
  TellDebt(CurrentPlayer, owner);
}

// The first of `squares` (ascending) at or after `from`, round the ring.
int NextOf(std::span<const int> squares, int from) {
  // From a list of 12 and 28, a start at 20 gives 28 and one at 30 wraps to 12; the list must not
  // be empty.
  for (int s : squares)
    if (s >= from) return s;
  return squares.front();
}

bool OwnedByOther(int square) {
  return Squares[square].Owner != 0 && Squares[square].Owner != CurrentPlayer;
}

// Repairs: a levy per building level on every square the current player owns.
void PayRepairs(int32_t perLevel) {
  for (int s = 1; s <= 39; ++s) {
    if (Squares[s].Owner != CurrentPlayer) continue;
    // At 25 per level a street at level 5 costs 125, and a square without buildings costs 0.
    const int32_t cost = Squares[s].Houses * perLevel;
    AddMoney(Current().Money, -cost);
    AddMoney(ParkingPot, cost);
  }
}

void PayFine(int32_t amount) {
  AddMoney(Current().Money, -amount);
  AddMoney(ParkingPot, amount);
}

}  // namespace

void ResetChanceDeck() { ResetDeck(ChanceDeck); }
void ResetChestDeck() { ResetDeck(ChestDeck); }
void DrawChanceCard() { DrawCard(ChanceDeck); }
void DrawChestCard() { DrawCard(ChestDeck); }

void BB_OKClick() {
  if (ChestDeck.Current > 0) ApplyChestCard(ChestDeck.Current);
  if (ChanceDeck.Current > 0) ApplyChanceCard(ChanceDeck.Current);
  ChestDeck.Current = 0;
  ChanceDeck.Current = 0;
  if (!CardMove) BBNext.Visible = BBBuyLand.Visible = BBTrade.Visible = true;
}

void ApplyChanceCard(int card) {
  TPlayer& pl = Current();
  switch (card) {
    case 1:
      StartCardWalk(11);
      PayStreetRent(11);
      break;
    case 2:
      StartCardWalk(0);
      break;
    case 3:
      for (int p = 1; p <= PlayerCount; ++p) {
        // The loop includes the drawer, whose 50 out and 50 in cancel: with four seats the net
        // cost is 150.
        AddMoney(pl.Money, -50);
        AddMoney(Players[p].Money, 50);
      }
      TellDebt(CurrentPlayer, -1);
      break;
    case 4:
      PayRepairs(25);
      TellDebt(CurrentPlayer, -1);
      break;
    case 5: {
      int target = NextOf(Starports(), pl.Position);
      StartCardWalk(target);
      if (OwnedByOther(target)) {
        int owner = Squares[target].Owner;
        int n = 0;
        // The rent row is indexed by how many starports the owner holds: two of them give twice
        // Rent[2].
        for (int s : Starports()) n += Squares[s].Owner == owner;
        PayOwner(owner, 2 * int64_t(Squares[target].Rent[n]), target);
      }
      break;
    }
    case 6:
      StartCardWalk(24);
      PayStreetRent(24);
      break;
    case 7:
      pl.HasJailCard = true;
      break;
    case 8: {
      int target = NextOf(Utilities(), pl.Position);
      StartCardWalk(target);
      if (OwnedByOther(target)) {
        Random().Reseed();  // a throw like any other
        int d = Random().Uniform(IRandom::Purpose::Die, 1, 6);
        PayOwner(Squares[target].Owner, 10 * d, target);
      }
      break;
    }
    case 9:
      // Three back round the 40 squares: 5 gives 2, and 1 gives 38.
      StartCardWalk(pl.Position >= 3 ? pl.Position - 3 : pl.Position + 37);
      MoveBackwards = true;
      break;
    case 10:
      PayFine(15);
      TellDebt(CurrentPlayer, -1);
      break;
    default:
      break;
  }
}

void ApplyChestCard(int card) {
  TPlayer& pl = Current();
  switch (card) {
    case 1: pl.HasJailCard = true; break;
    case 2: AddMoney(pl.Money, 100); break;
    case 3: PayFine(100); TellDebt(CurrentPlayer, -1); break;
    case 4: PayRepairs(30); TellDebt(CurrentPlayer, -1); break;
    case 5: AddMoney(pl.Money, 100); break;
    case 6: AddMoney(pl.Money, 10); break;
    case 7:
      for (int p = 1; p <= PlayerCount; ++p) {
        AddMoney(pl.Money, 50);
        AddMoney(Players[p].Money, -50);
      }
      // A second loop, so that debts are told after every payment is done; the drawer is the
      // creditor and is skipped.
      for (int p = 1; p <= PlayerCount; ++p)
        if (p != CurrentPlayer) TellDebt(p, CurrentPlayer);
      break;
    case 8: AddMoney(pl.Money, 20); break;
    case 9: AddMoney(pl.Money, 25); break;
    case 10:
      // StartCardWalk leaves BBNext alone, so it is hidden here.
      BBNext.Visible = false;
      pl.InJail = true;
      pl.JailTurns = 3;
      Emit({.Kind = TEventKind::JailIn, .Player = CurrentPlayer, .Square = pl.Position});
      StartCardWalk(10);
      break;
    default:
      break;
  }
}
