#include "tools/skingen/skingen.h"

namespace skingen {

// Planets keep their names; what a square is gets a short German word, so
// that each name fits its tile like the English ones.
std::vector<std::string> GermanSquareNames() {
  return {"Start",      "Zunder",    "Fracht",   "Aschfall",  "Zoll",
          "Miradock",   "Glacia",    "Ereignis", "Frostia",   "Boreal",
          "Haft",       "Rosalind",  "Reaktor",  "Magenta",   "Orchidee",
          "Vegadock",   "Amberon",   "Fracht",   "Solara",    "Pyrelle",
          "Parken",     "Karmin",    "Ereignis", "Scharlach", "Zinnober",
          "Lyradock",   "Aurelia",   "Gildea",   "Eiswerk",   "Sonnturm",
          "Ab in Haft", "Verdantia", "Jadeit",   "Fracht",    "Sylvan",
          "Rigeldock",  "Ereignis",  "Neptara",  "Luxuszoll", "Azurea"};
}

}  // namespace skingen
