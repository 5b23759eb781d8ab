/*
 * Turns a deck and card number into the sentence for that card, with no game state of its own:
 * square names come through the squareName callback, which is called only for the two jump cards.
 * Numbers outside 1 to 10 fall through to an empty string.
 */
#include "game/cardtext.h"

std::string CardWording(bool chance, int card, const std::function<std::string(int)>& squareName) {
  auto jump = [&](int square) {
    return "Hyperjump ahead to " + squareName(square) + ". If another player owns it, pay the rent.";
  };
  // The amounts are written out here, not taken from ApplyChanceCard or ApplyChestCard, so a
  // change to a payment, target or card number there must be repeated here.
  if (chance) {
    switch (card) {
      case 1: return jump(11);
      case 2: return "Warp to Start. Collect 200 for passing and 200 more for landing.";
      case 3: return "Elected fleet captain: pay every other player 50.";
      case 4: return "Dome repairs: pay 25 per dome, a station counts as 5. Into the parking pot.";
      case 5: return "Fly ahead to the next starport. If another player owns it, pay double rent.";
      case 6: return jump(24);
      case 7: return "Escape pod: get out of jail free. Keep this card until used.";
      case 8: return "Fly ahead to the next utility. If another player owns it, roll a die and pay 10 \u00d7 the roll.";
      case 9: return "Engine trouble: drift back three squares.";
      case 10: return "Speeding through the asteroid belt: pay 15 into the parking pot.";
    }
    return {};
  }
  // The same number means different cards in the two decks: 1 is a jump above and the escape pod
  // here.
  switch (card) {
    case 1: return "Escape pod: get out of jail free. Keep this card until used.";
    case 2: return "Cargo sold at a profit: collect 100.";
    case 3: return "Hull repair bill: pay 100 into the parking pot.";
    case 4: return "Dome upkeep: pay 30 per dome, a station counts as 5. Into the parking pot.";
    case 5: return "Mining bonus: collect 100.";
    case 6: return "Lucky find in the cargo hold: collect 10.";
    case 7: return "Your birthday in orbit: collect 50 from every other player.";
    case 8: return "Fuel refund: collect 20.";
    case 9: return "Star-chart prize: collect 25.";
    case 10: return "Smuggling caught! Go straight to jail. No 200 for passing Start.";
  }
  return {};
}
