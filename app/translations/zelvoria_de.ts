<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Board</name>
    <message>
        <source>money :</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Price: %1</source>
        <translation>Preis: %1</translation>
    </message>
    <message>
        <source>build</source>
        <translation>Bau</translation>
    </message>
    <message>
        <source>rent</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Paused: press H or Pause to go on</source>
        <translation>Pause: H oder Pause setzt fort</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Keys (F1 or Escape closes this list)</source>
        <translation>Tasten (F1 oder Escape schließt diese Liste)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Build: own every street of a colour group, then click one of its streets (or frame it and press Enter) and pick how many buildings it holds. Each costs the street&apos;s building price; selling one gives half of it back.</source>
        <translation>Bauen: Gehören dir alle Straßen einer Farbgruppe, klicke eine davon an (oder rahme sie ein und drücke Enter) und wähle, wie viele Gebäude sie trägt. Jedes kostet den Baupreis der Straße; ein verkauftes bringt die Hälfte zurück.</translation>
    </message>
    <message>
        <source>Mortgage: press Trade and choose the bank as partner (PageUp / PageDown). The mortgage list shows your squares: pick them and OK for half their price. The buy-back list takes them back for the same half. A group with buildings on it can be neither mortgaged nor traded.</source>
        <translation>Hypothek: Drücke Handel und wähle die Bank als Partner (Bild auf / Bild ab). Die Hypothekenliste zeigt deine Felder: wähle sie und OK für ihren halben Preis. Die Rückkaufliste holt sie für dieselbe Hälfte zurück. Eine Gruppe mit Gebäuden kann weder belastet noch gehandelt werden.</translation>
    </message>
    <message>
        <source>Trade: press Trade, choose a player as partner, pick squares and money on both sides and OK. A computer partner answers whether it takes the offer.</source>
        <translation>Handel: Drücke Handel, wähle einen Spieler als Partner, wähle Felder und Geld auf beiden Seiten und OK. Ein Computer als Partner antwortet, ob er das Angebot annimmt.</translation>
    </message>
    <message>
        <source>%1 offers %2 this trade.</source>
        <translation>%1 bietet %2 diesen Handel an.</translation>
    </message>
    <message>
        <source>OK accepts it, Cancel declines it.</source>
        <translation>OK nimmt an, Abbrechen lehnt ab.</translation>
    </message>
</context>
<!-- The words on the skin's pictures, the square card and the build screen. -->
<context>
    <name>Board</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Use card</source>
        <translation>Karte nutzen</translation>
    </message>
    <message>
        <source>Pay 100</source>
        <translation>100 zahlen</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>End turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Propose</source>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Hypothek</translation>
    </message>
    <message>
        <source>Buy back</source>
        <translation>Rückkauf</translation>
    </message>
    <message>
        <source>ROLL</source>
        <translation>WÜRFELN</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>JAIL</source>
        <translation>HAFT</translation>
    </message>
    <message>
        <source>TO JAIL</source>
        <translation>IN HAFT</translation>
    </message>
    <message>
        <source>PARKING</source>
        <translation>PARKEN</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>ZOLL</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>DOCK</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <translation>EREIGNIS</translation>
    </message>
    <message>
        <source>CARGO CRATE</source>
        <translation>FRACHTKISTE</translation>
    </message>
    <message>
        <source>BANK</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>LIEN</source>
        <translation>PFAND</translation>
    </message>
    <message>
        <source>BANKRUPT</source>
        <translation>BANKROTT</translation>
    </message>
    <message>
        <source>raise money to go on</source>
        <translation>Geld beschaffen, dann weiter</translation>
    </message>
    <message>
        <source>a trading game among the stars</source>
        <translation>ein Handelsspiel zwischen den Sternen</translation>
    </message>
    <message>
        <source>1-4: domes</source>
        <translation>1-4: Kuppeln</translation>
    </message>
    <message>
        <source>5: station</source>
        <translation>5: Station</translation>
    </message>
    <message>
        <source>CURRENT PLAYER</source>
        <translation>AM ZUG</translation>
    </message>
    <message>
        <source>PARTNER</source>
        <translation>PARTNER</translation>
    </message>
    <message>
        <source>PAYS</source>
        <translation>ZAHLT</translation>
    </message>
    <message>
        <source>bank: buy-back</source>
        <translation>Bank: Rückkauf</translation>
    </message>
    <message>
        <source>bank: mortgage</source>
        <translation>Bank: Hypothek</translation>
    </message>
    <message>
        <source>BUILD: choose a level</source>
        <translation>BAUEN: wähle eine Stufe</translation>
    </message>
    <message>
        <source>bare</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 dome</source>
        <translation>1 Kuppel</translation>
    </message>
    <message>
        <source>%1 domes</source>
        <translation>%1 Kuppeln</translation>
    </message>
    <message>
        <source>station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Collect 200 each time you pass, and 200 more landing here.</source>
        <translation>Erhalte 200 bei jedem Überqueren und 200 mehr, wenn du hier landest.</translation>
    </message>
    <message>
        <source>Just visiting. Jailed: pay 100, use a card or wait 3 turns.</source>
        <translation>Nur zu Besuch. In Haft: zahle 100, nutze eine Karte oder warte 3 Runden.</translation>
    </message>
    <message>
        <source>Go straight to jail. No 200 for passing Start.</source>
        <translation>Geh direkt in Haft. Keine 200 für Start.</translation>
    </message>
    <message>
        <source>Pay %1 into the parking pot.</source>
        <translation>Zahle %1 in die Parkkasse.</translation>
    </message>
    <message>
        <source>Collect every tax and fine paid into the parking pot.</source>
        <translation>Erhalte alle Steuern und Strafen aus der Parkkasse.</translation>
    </message>
    <message>
        <source>Draw a cargo card.</source>
        <translation>Ziehe eine Frachtkarte.</translation>
    </message>
    <message>
        <source>Draw a chance card.</source>
        <translation>Ziehe eine Ereigniskarte.</translation>
    </message>
    <message>
        <source>1 port: %1</source>
        <translation>1 Dock: %1</translation>
    </message>
    <message>
        <source>%1 ports: %2</source>
        <translation>%1 Docks: %2</translation>
    </message>
    <message>
        <source>One owned:</source>
        <translation>Eins im Besitz:</translation>
    </message>
    <message>
        <source>%1 × dice</source>
        <translation>%1 × Würfel</translation>
    </message>
    <message>
        <source>Both owned:</source>
        <translation>Beide im Besitz:</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>no buildings</source>
        <translation>keine Gebäude</translation>
    </message>
    <message>
        <source>a station</source>
        <translation>eine Station</translation>
    </message>
    <message>
        <source>mortgaged</source>
        <translation>mit Hypothek</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;zelvoria --help&apos; for more information.</source>
        <translation>Mehr dazu mit „zelvoria --help“.</translation>
    </message>
    <message>
        <source>Space Zelvoria: a property-trading board game in space for two to four players.</source>
        <translation>Space Zelvoria: ein Handelsspiel um Planeten und Raumhäfen für zwei bis vier Spieler.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Play in a window.</source>
        <translation>Im Fenster spielen.</translation>
    </message>
    <message>
        <source>Play full screen.</source>
        <translation>Im Vollbild spielen.</translation>
    </message>
    <message>
        <source>Use the skin NAME for this run.</source>
        <translation>Für dieses Spiel die Oberfläche NAME verwenden.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Open the saved game FILE on its board.</source>
        <translation>Das gespeicherte Spiel DATEI auf seinem Spielbrett öffnen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Read the game data from DIR.</source>
        <translation>Die Spieldaten aus dem Ordner ORDNER lesen.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Use the language LANG (for example de or en).</source>
        <translation>Die Sprache SPRACHE verwenden (zum Beispiel de oder en).</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Tell what the game and its libraries are doing.</source>
        <translation>Melden, was das Spiel und seine Bibliotheken tun.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Choose either --windowed or --fullscreen.</source>
        <translation>Bitte entweder --windowed oder --fullscreen wählen.</translation>
    </message>
    <message>
        <source>--%1 needs a value.</source>
        <translation>--%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>--data-dir: %1 is not a folder.</source>
        <translation>--data-dir: %1 ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 throws a double %2: %3</source>
        <translation>%1 würfelt einen Pasch %2: %3</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <translation>%1 würfelt %2</translation>
    </message>
    <message>
        <source>%1 moves to %2</source>
        <translation>%1 zieht auf %2</translation>
    </message>
    <message>
        <source>%1 lands on Start and collects %2</source>
        <translation>%1 landet auf Start und erhält %2</translation>
    </message>
    <message>
        <source>%1 passes Start and collects %2</source>
        <translation>%1 kommt über Start und erhält %2</translation>
    </message>
    <message>
        <source>%1 buys back %2: %3 left above its reserve of %4</source>
        <translation>%1 löst %2 aus: %3 bleiben über der Reserve von %4</translation>
    </message>
    <message>
        <source>%1 buys back %2 for %3</source>
        <translation>%1 löst %2 für %3 aus</translation>
    </message>
    <message>
        <source>%1 buys %2: it can pay %3 and keep %4</source>
        <translation>%1 kauft %2: kann %3 zahlen und behält %4</translation>
    </message>
    <message>
        <source>%1 buys %2 for %3</source>
        <translation>%1 kauft %2 für %3</translation>
    </message>
    <message>
        <source>%1 pays %2 %3 rent for %4</source>
        <translation>%1 zahlt %2 %3 Miete für %4</translation>
    </message>
    <message>
        <source>%1 pays %2 tax at %3 into the parking pot</source>
        <translation>%1 zahlt %2 Steuer bei %3 in die Parkkasse</translation>
    </message>
    <message>
        <source>%1 pays 100 to leave jail: it has the money</source>
        <translation>%1 zahlt 100, um die Haft zu verlassen: das Geld ist da</translation>
    </message>
    <message>
        <source>%1 finds the parking pot empty</source>
        <translation>%1 findet die Parkkasse leer</translation>
    </message>
    <message>
        <source>%1 takes the parking pot of %2</source>
        <translation>%1 nimmt die Parkkasse von %2</translation>
    </message>
    <message>
        <source>%1 draws a Chance card: %2</source>
        <translation>%1 zieht eine Ereigniskarte: %2</translation>
    </message>
    <message>
        <source>%1 draws a cargo card: %2</source>
        <translation>%1 zieht eine Frachtkarte: %2</translation>
    </message>
    <message>
        <source>%1 goes to jail</source>
        <translation>%1 muss in Haft</translation>
    </message>
    <message>
        <source>%1 leaves jail: %2</source>
        <translation>%1 verlässt die Haft: %2</translation>
    </message>
    <message>
        <source>%1 waits in jail (1 turn left)</source>
        <translation>%1 wartet in Haft (noch 1 Runde)</translation>
    </message>
    <message>
        <source>%1 waits in jail (%2 turns left)</source>
        <translation>%1 wartet in Haft (noch %2 Runden)</translation>
    </message>
    <message>
        <source>%1 waits in jail: it cannot pay 100</source>
        <translation>%1 wartet in Haft: 100 sind nicht da</translation>
    </message>
    <message>
        <source>%1 uses its escape pod: it holds one</source>
        <translation>%1 nimmt die Rettungskapsel: eine ist da</translation>
    </message>
    <message>
        <source>%1 builds %2 on each of %3&apos;s group: %4 left above its reserve of %5</source>
        <translation>%1 baut %2 auf jedes Feld der Gruppe von %3: %4 bleiben über der Reserve von %5</translation>
    </message>
    <message>
        <source>%1 builds %2 on %3 for %4</source>
        <translation>%1 baut %2 auf %3 für %4</translation>
    </message>
    <message>
        <source>%1 sells buildings on %2&apos;s group down to %3 to cover a debt of %4</source>
        <translation>%1 verkauft Gebäude der Gruppe von %2 bis auf Stufe %3, um %4 Schulden zu decken</translation>
    </message>
    <message>
        <source>%1 sells buildings on %2 down to %3 for %4</source>
        <translation>%1 verkauft Gebäude auf %2 bis auf %3 für %4</translation>
    </message>
    <message>
        <source>%1 mortgages %2 to cover a debt of %3</source>
        <translation>%1 belastet %2 mit einer Hypothek, um %3 Schulden zu decken</translation>
    </message>
    <message>
        <source>%1 mortgages %2 for %3</source>
        <translation>%1 belastet %2 mit einer Hypothek für %3</translation>
    </message>
    <message>
        <source>%1 trades with %2: gives %3 for %4</source>
        <translation>%1 handelt mit %2: gibt %3 für %4</translation>
    </message>
    <message>
        <source>%1 owes %2 to the bank</source>
        <translation>%1 schuldet der Bank %2</translation>
    </message>
    <message>
        <source>%1 owes %2 to %3</source>
        <translation>%1 schuldet %3 %2</translation>
    </message>
    <message>
        <source>%1 goes bankrupt; everything goes back to the bank</source>
        <translation>%1 ist bankrott; alles geht an die Bank zurück</translation>
    </message>
    <message>
        <source>%1 wins: every other seat is bankrupt</source>
        <translation>%1 gewinnt: alle anderen sind bankrott</translation>
    </message>
    <message>
        <source>%1 has nothing left to mortgage or sell against a debt of %2</source>
        <translation>%1 hat nichts mehr zu belasten oder zu verkaufen gegen %2 Schulden</translation>
    </message>
    <message>
        <source>%1 accepts %2&apos;s offer: it gets %3 in value for %4</source>
        <translation>%1 nimmt das Angebot von %2 an: bekommt %3 an Wert für %4</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: it gets %3 in value for %4</source>
        <translation>%1 lehnt das Angebot von %2 ab: bekäme %3 an Wert für %4</translation>
    </message>
    <message>
        <source>%1 buys back %2: %3 to spare above its reserve</source>
        <translation>%1 löst %2 aus: %3 übrig über der Reserve</translation>
    </message>
    <message>
        <source>%1 mortgages %2 to build on %3&apos;s group, %4 short of its cost above the reserve</source>
        <translation>%1 belastet %2 mit einer Hypothek, um auf der Gruppe von %3 zu bauen: über der Reserve fehlen %4</translation>
    </message>
    <message>
        <source>%1 offers %2 %3 for %4 to complete its group</source>
        <translation>%1 bietet %2 %3 für %4, um eine Gruppe zu vervollständigen</translation>
    </message>
    <message>
        <source>%1 offers %2 %3 for %4 towards its group</source>
        <translation>%1 bietet %2 %3 für %4 auf dem Weg zu einer Gruppe</translation>
    </message>
    <message>
        <source>%1 keeps its money rather than buy %2</source>
        <translation>%1 behält das Geld, statt %2 zu kaufen</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: it asks all of its cash</source>
        <translation>%1 lehnt das Angebot von %2 ab: es verlangt alles Bargeld</translation>
    </message>
    <message>
        <source>%1 accepts %2&apos;s offer: it gets at least the trade value it gives</source>
        <translation>%1 nimmt das Angebot von %2 an: bekommt mindestens so viel Handelswert, wie es hergibt</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: it would give more trade value than it gets</source>
        <translation>%1 lehnt das Angebot von %2 ab: gäbe mehr Handelswert her, als es bekommt</translation>
    </message>
    <message>
        <source>%1 accepts %2&apos;s offer: its valuation rises from %3 to %4</source>
        <translation>%1 nimmt das Angebot von %2 an: die eigene Bewertung steigt von %3 auf %4</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: its valuation would fall from %3 to %4</source>
        <translation>%1 lehnt das Angebot von %2 ab: die eigene Bewertung fiele von %3 auf %4</translation>
    </message>
    <message>
        <source>%1 waits in jail: a throw costs %2 on average, the bank has %3 left</source>
        <translation>%1 wartet in Haft: ein Wurf kostet im Schnitt %2, die Bank hat noch %3</translation>
    </message>
    <message>
        <source>%1 uses its escape pod: a throw costs %2 on average, the bank has %3 left</source>
        <translation>%1 nimmt die Rettungskapsel: ein Wurf kostet im Schnitt %2, die Bank hat noch %3</translation>
    </message>
    <message>
        <source>%1 pays 100 to leave jail: a throw costs %2 on average, the bank has %3 left</source>
        <translation>%1 zahlt 100, um die Haft zu verlassen: ein Wurf kostet im Schnitt %2, die Bank hat noch %3</translation>
    </message>
    <message>
        <source>%1 waits in jail: 100 would cut into its reserve of %2</source>
        <translation>%1 wartet in Haft: 100 gingen an die Reserve von %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a station</source>
        <translation>eine Station</translation>
    </message>
    <message>
        <source>1 dome</source>
        <translation>1 Kuppel</translation>
    </message>
    <message>
        <source>%1 domes</source>
        <translation>%1 Kuppeln</translation>
    </message>
    <message>
        <source>pays 100</source>
        <translation>zahlt 100</translation>
    </message>
    <message>
        <source>uses the escape pod</source>
        <translation>nimmt die Rettungskapsel</translation>
    </message>
    <message>
        <source>has waited out the time</source>
        <translation>hat die Zeit abgesessen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Hyperjump ahead to %1. If another player owns it, pay the rent.</source>
        <translation>Hypersprung vor bis %1. Gehört es einem anderen Spieler, zahle die Miete.</translation>
    </message>
    <message>
        <source>Warp to Start. Collect 200 for passing and 200 more for landing.</source>
        <translation>Sprung zum Start. Erhalte 200 fürs Überqueren und 200 mehr fürs Landen.</translation>
    </message>
    <message>
        <source>Elected fleet captain: pay every other player 50.</source>
        <translation>Zum Flottenkapitän gewählt: zahle jedem anderen Spieler 50.</translation>
    </message>
    <message>
        <source>Dome repairs: pay 25 per dome, a station counts as 5. Into the parking pot.</source>
        <translation>Kuppelreparatur: zahle 25 je Kuppel, eine Station zählt als 5. In die Parkkasse.</translation>
    </message>
    <message>
        <source>Fly ahead to the next starport. If another player owns it, pay double rent.</source>
        <translation>Fliege vor zum nächsten Raumhafen. Gehört er einem anderen Spieler, zahle doppelte Miete.</translation>
    </message>
    <message>
        <source>Escape pod: get out of jail free. Keep this card until used.</source>
        <translation>Rettungskapsel: frei aus der Haft. Behalte die Karte, bis du sie brauchst.</translation>
    </message>
    <message>
        <source>Fly ahead to the next utility. If another player owns it, roll a die and pay 10 × the roll.</source>
        <translation>Fliege vor zum nächsten Werk. Gehört es einem anderen Spieler, würfle und zahle 10 × den Wurf.</translation>
    </message>
    <message>
        <source>Engine trouble: drift back three squares.</source>
        <translation>Triebwerksschaden: treibe drei Felder zurück.</translation>
    </message>
    <message>
        <source>Speeding through the asteroid belt: pay 15 into the parking pot.</source>
        <translation>Zu schnell durch den Asteroidengürtel: zahle 15 in die Parkkasse.</translation>
    </message>
    <message>
        <source>Cargo sold at a profit: collect 100.</source>
        <translation>Fracht mit Gewinn verkauft: erhalte 100.</translation>
    </message>
    <message>
        <source>Hull repair bill: pay 100 into the parking pot.</source>
        <translation>Rechnung für die Hüllenreparatur: zahle 100 in die Parkkasse.</translation>
    </message>
    <message>
        <source>Dome upkeep: pay 30 per dome, a station counts as 5. Into the parking pot.</source>
        <translation>Kuppelunterhalt: zahle 30 je Kuppel, eine Station zählt als 5. In die Parkkasse.</translation>
    </message>
    <message>
        <source>Mining bonus: collect 100.</source>
        <translation>Bergbaubonus: erhalte 100.</translation>
    </message>
    <message>
        <source>Lucky find in the cargo hold: collect 10.</source>
        <translation>Glücksfund im Frachtraum: erhalte 10.</translation>
    </message>
    <message>
        <source>Your birthday in orbit: collect 50 from every other player.</source>
        <translation>Geburtstag im Orbit: erhalte 50 von jedem anderen Spieler.</translation>
    </message>
    <message>
        <source>Fuel refund: collect 20.</source>
        <translation>Treibstofferstattung: erhalte 20.</translation>
    </message>
    <message>
        <source>Star-chart prize: collect 25.</source>
        <translation>Sternkartenpreis: erhalte 25.</translation>
    </message>
    <message>
        <source>Smuggling caught! Go straight to jail. No 200 for passing Start.</source>
        <translation>Beim Schmuggeln erwischt! Geh direkt in Haft. Keine 200 für Start.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>folder not found: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>the path leaves the program folder</source>
        <translation>der Pfad führt aus dem Programmordner hinaus</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot open file</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot read file</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>die Datei lässt sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>die Datei lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>cannot flush the file: %1</source>
        <translation>die Datei lässt sich nicht auf die Platte bringen: %1</translation>
    </message>
    <message>
        <source>cannot close the file: %1</source>
        <translation>die Datei lässt sich nicht schließen: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>die Datei lässt sich nicht ersetzen: %1</translation>
    </message>
    <message>
        <source>cannot delete the file: %1</source>
        <translation>die Datei lässt sich nicht löschen: %1</translation>
    </message>
    <message>
        <source>cannot list the folder: %1</source>
        <translation>der Ordner lässt sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>the file is shorter than %1 bytes</source>
        <translation>die Datei ist kürzer als %1 Bytes</translation>
    </message>
    <message>
        <source>cannot open or decode the picture</source>
        <translation>das Bild lässt sich nicht öffnen oder lesen</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>line %1: missing</source>
        <translation>Zeile %1: fehlt</translation>
    </message>
    <message>
        <source>line %1: expected two integers</source>
        <translation>Zeile %1: zwei ganze Zahlen erwartet</translation>
    </message>
    <message>
        <source>line missing (the file needs five lines)</source>
        <translation>Zeile fehlt (die Datei braucht fünf Zeilen)</translation>
    </message>
    <message>
        <source>the starting money is not a whole number</source>
        <translation>das Startgeld ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the name holds a path separator</source>
        <translation>der Name enthält einen Pfadtrenner</translation>
    </message>
    <message>
        <source>the name holds a drive or stream colon</source>
        <translation>der Name enthält einen Laufwerks- oder Datenstrom-Doppelpunkt</translation>
    </message>
    <message>
        <source>the name holds &quot;..&quot;</source>
        <translation>der Name enthält „..“</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, a saved game %2</source>
        <translation>die Datei hat %1 Bytes, ein gespeichertes Spiel %2</translation>
    </message>
    <message>
        <source>not a valid saved game: %1</source>
        <translation>kein gültiges gespeichertes Spiel: %1</translation>
    </message>
    <message>
        <source>%1 is %2, not 0 or 1</source>
        <translation>%1 ist %2, nicht 0 oder 1</translation>
    </message>
    <message>
        <source>%1 is %2, outside %3..%4</source>
        <translation>%1 ist %2, außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>%1 has length %2, more than %3</source>
        <translation>%1 hat die Länge %2, mehr als %3</translation>
    </message>
    <message>
        <source>%1; the game&apos;s log starts afresh</source>
        <translation>%1; das Spielprotokoll beginnt neu</translation>
    </message>
    <message>
        <source>%1; the game was saved without its log</source>
        <translation>%1; das Spiel wurde ohne sein Protokoll gespeichert</translation>
    </message>
    <message>
        <source>%1; the preferences are kept for this run only</source>
        <translation>%1; die Einstellungen gelten nur bis zum Beenden des Spiels</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the section %1 cannot be read and starts afresh</source>
        <translation>der Abschnitt %1 ist nicht lesbar und beginnt neu</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is larger than %1 bytes</source>
        <translation>ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>das Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1
The game starts with the default settings.</source>
        <translation>%1
Das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>the starting money %1 lies outside %2..%3</source>
        <translation>das Startgeld %1 liegt außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>square %1 at (%2, %3) lies outside the board (X 0..%4, Y 0..%5)</source>
        <translation>Feld %1 bei (%2, %3) liegt außerhalb des Bretts (X 0..%4, Y 0..%5)</translation>
    </message>
    <message>
        <source>%1 is %2, a seat not in the game of %3</source>
        <translation>%1 ist %2, ein Platz außerhalb eines Spiels mit %3 Plätzen</translation>
    </message>
    <message>
        <source>%1 is %2, but the square can never be bought</source>
        <translation>%1 ist %2, aber das Feld kann nie gekauft werden</translation>
    </message>
    <message>
        <source>%1 is %2, but only streets carry buildings</source>
        <translation>%1 ist %2, aber nur Straßen tragen Gebäude</translation>
    </message>
    <message>
        <source>the turn of player %1 cannot go on: no walk, no card and no turn button to press</source>
        <translation>der Zug von Spieler %1 kann nicht weitergehen: kein Lauf, keine Karte und keine Zugtaste</translation>
    </message>
    <message>
        <source>square %1 %2</source>
        <translation>Feld %1 %2</translation>
    </message>
    <message>
        <source>player %1 %2</source>
        <translation>Spieler %1 %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1
The game goes on, but Continue will not find this turn.</source>
        <translation>%1
Das Spiel geht weiter, aber Weiterspielen findet diesen Zug nicht.</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Space Zelvoria found no game data (a Skins folder or coordinates.txt). It looked in:</source>
        <translation>Space Zelvoria hat keine Spieldaten gefunden (einen Ordner Skins oder coordinates.txt). Gesucht wurde in:</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>--lang: no translation for &apos;%1&apos; (there are: %2).</source>
        <translation>--lang: keine Übersetzung für „%1“ (vorhanden: %2).</translation>
    </message>
    <message>
        <source>--skin: there is no skin called &apos;%1&apos;.</source>
        <translation>--skin: es gibt keine Oberfläche namens „%1“.</translation>
    </message>
    <message>
        <source>--load: there is no saved game &apos;%1&apos;.</source>
        <translation>--load: es gibt kein gespeichertes Spiel „%1“.</translation>
    </message>
    <message>
        <source>Space Zelvoria cannot start.</source>
        <translation>Space Zelvoria kann nicht starten.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Log (L)</source>
        <translation>Protokoll (L)</translation>
    </message>
    <message>
        <source>Chart (G)</source>
        <translation>Diagramm (G)</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Spielprotokoll</translation>
    </message>
    <message>
        <source>%1 newer below</source>
        <translation>%1 neuere darunter</translation>
    </message>
    <message>
        <source>Nothing yet.</source>
        <translation>Noch nichts.</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>bankrupt</source>
        <translation>bankrott</translation>
    </message>
    <message>
        <source>winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Cash %1, worth %2</source>
        <translation>Geld %1, Wert %2</translation>
    </message>
    <message>
        <source>Rent paid %1, got %2</source>
        <translation>Miete gezahlt %1, erhalten %2</translation>
    </message>
    <message>
        <source>Laps %1</source>
        <translation>Runden %1</translation>
    </message>
    <message>
        <source>best: %1 (%2)</source>
        <translation>bestes: %1 (%2)</translation>
    </message>
    <message>
        <source>L: log   G: chart</source>
        <translation>L: Protokoll   G: Diagramm</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>Every other seat is bankrupt. Click here to close and play on.</source>
        <translation>Alle anderen sind bankrott. Hier klicken zum Schließen und Weiterspielen.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Rent paid</source>
        <translation>Miete gezahlt</translation>
    </message>
    <message>
        <source>Rent got</source>
        <translation>Miete erhalten</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Best square</source>
        <translation>Bestes Feld</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TD1</name>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>3 Players</source>
        <translation>3 Spieler</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 Spieler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>A person, or the computer at the standard, strong or easy level</source>
        <translation>Ein Mensch oder der Computer auf der normalen, starken oder leichten Stufe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <comment>the short label before a name field</comment>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>TDOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Load / Save</source>
        <translation>Laden / Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Fade players</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>Planet names</source>
        <translation>Planetennamen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Speak events</source>
        <translation>Ereignisse ansagen</translation>
    </message>
    <message>
        <source>Computer &amp;speed</source>
        <translation>Computer&amp;tempo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
</context>
<!-- Network play: its own blocks, so that they merge apart from the others. -->
<context>
    <name>Board</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Host a network game (on PORT, given after it; %1 when none).</source>
        <translation>Ein Netzwerkspiel eröffnen (auf PORT, dahinter angegeben; ohne Angabe %1).</translation>
    </message>
    <message>
        <source>With --host: no window, no display; the seats go to whoever joins.</source>
        <translation>Mit --host: kein Fenster, kein Bildschirm; die Plätze gehen an die, die beitreten.</translation>
    </message>
    <message>
        <source>With --headless: a new game of N seats (2 to 4).</source>
        <translation>Mit --headless: ein neues Spiel mit N Plätzen (2 bis 4).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Join the network game at HOST (or HOST:PORT).</source>
        <translation>Dem Netzwerkspiel auf RECHNER (oder RECHNER:PORT) beitreten.</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>RECHNER</translation>
    </message>
    <message>
        <source>With --join: the name of the seat to play.</source>
        <translation>Mit --join: der Name des Platzes, den du spielst.</translation>
    </message>
    <message>
        <source>The password a hosted game asks for, or gives when joining.</source>
        <translation>Das Passwort, nach dem ein eröffnetes Spiel fragt oder das du beim Beitreten angibst.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>--host: the port must be a number from 0 (a free one) to 65535, not &apos;%1&apos;.</source>
        <translation>--host: der Port muss eine Zahl von 0 (ein freier) bis 65535 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Choose either --host or --join.</source>
        <translation>Entweder --host oder --join wählen.</translation>
    </message>
    <message>
        <source>--headless goes with --host.</source>
        <translation>--headless gehört zu --host.</translation>
    </message>
    <message>
        <source>--players: a headless host&apos;s game has 2 to 4 seats.</source>
        <translation>--players: das Spiel eines Hosts ohne Fenster hat 2 bis 4 Plätze.</translation>
    </message>
    <message>
        <source>--join: &apos;%1&apos; is no HOST or HOST:PORT.</source>
        <translation>--join: „%1“ ist kein RECHNER oder RECHNER:PORT.</translation>
    </message>
    <message>
        <source>--join needs --name NAME, the seat to play.</source>
        <translation>--join braucht --name NAME, den Platz, den du spielst.</translation>
    </message>
    <message>
        <source>--name goes with --join and has 1 to 10 characters.</source>
        <translation>--name gehört zu --join und hat 1 bis 10 Zeichen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>this host speaks network protocol %1, the joining game speaks %2: both need the same version of Space Zelvoria</source>
        <translation>dieser Host spricht das Netzwerkprotokoll %1, das beitretende Spiel %2: beide brauchen dieselbe Version von Space Zelvoria</translation>
    </message>
    <message>
        <source>this host runs Space Zelvoria %1, the joining game is %2: both need the same version</source>
        <translation>auf diesem Host läuft Space Zelvoria %1, das beitretende Spiel ist %2: beide brauchen dieselbe Version</translation>
    </message>
    <message>
        <source>the joining game does not say which rules it plays by: both need the same version of Space Zelvoria</source>
        <translation>das beitretende Spiel sagt nicht, nach welchen Regeln es spielt: beide brauchen dieselbe Version von Space Zelvoria</translation>
    </message>
    <message>
        <source>this host plays by rules %1, the joining game by %2: both need the same version of Space Zelvoria</source>
        <translation>dieser Host spielt nach den Regeln %1, das beitretende Spiel nach %2: beide brauchen dieselbe Version von Space Zelvoria</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>a name needs 1 to 10 printable characters</source>
        <translation>ein Name braucht 1 bis 10 druckbare Zeichen</translation>
    </message>
    <message>
        <source>a message too long for this host</source>
        <translation>eine Nachricht, die für diesen Host zu lang ist</translation>
    </message>
    <message>
        <source>the first message must say hello</source>
        <translation>die erste Nachricht muss ein Gruß sein</translation>
    </message>
    <message>
        <source>too many players</source>
        <translation>zu viele Spieler</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Cannot host a network game on port %1: %2</source>
        <translation>Auf Port %1 kann kein Netzwerkspiel eröffnet werden: %2</translation>
    </message>
    <message>
        <source>Space Zelvoria — hosting on port %1</source>
        <translation>Space Zelvoria — Host auf Port %1</translation>
    </message>
    <message>
        <source>Cannot join %1: %2</source>
        <translation>%1 kann nicht beigetreten werden: %2</translation>
    </message>
    <message>
        <source>that is no host name with a port</source>
        <translation>das ist kein Rechnername mit Port</translation>
    </message>
    <message>
        <source>The host refused to let you join:</source>
        <translation>Der Host hat dich nicht beitreten lassen:</translation>
    </message>
    <message>
        <source>Space Zelvoria — the connection to %1 was lost (%2); joining again</source>
        <translation>Space Zelvoria — die Verbindung zu %1 ist abgerissen (%2); erneuter Beitritt</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: %2</source>
        <translation>Die Verbindung zu %1 ist abgerissen: %2</translation>
    </message>
    <message>
        <source>Space Zelvoria — %1 at %2</source>
        <translation>Space Zelvoria — %1 bei %2</translation>
    </message>
    <message>
        <source>A trade is offered to you: OK accepts it, Cancel declines it</source>
        <translation>Dir wird ein Handel angeboten: OK nimmt ihn an, Cancel lehnt ihn ab</translation>
    </message>
</context>
<context>
    <name>TDNetwork</name>
    <message>
        <source>Network game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Host a game on this machine</source>
        <translation>Ein Spiel auf diesem Rechner eröffnen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Join a game on another machine</source>
        <translation>Einem Spiel auf einem anderen Rechner beitreten</translation>
    </message>
    <message>
        <source>Host (name:port):</source>
        <translation>Rechner (Name:Port):</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Password (if any):</source>
        <translation>Passwort (falls nötig):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The port is a number from 0 to 65535.</source>
        <translation>Der Port ist eine Zahl von 0 bis 65535.</translation>
    </message>
    <message>
        <source>Give the host as name or address, and :port if not the usual.</source>
        <translation>Gib den Host als Name oder Adresse an, nötigenfalls mit :Port.</translation>
    </message>
    <message>
        <source>Give the name of your seat in that game.</source>
        <translation>Gib den Namen deines Platzes in jenem Spiel an.</translation>
    </message>
</context>
<!-- The questions before a game is left or replaced, and the dialogs' own lines: their own blocks. -->
<context>
    <name>TD1</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>TDOptions</name>
    <message>
        <source>Saved as %1
in %2</source>
        <translation>Gespeichert als %1
in %2</translation>
    </message>
</context>
<context>
    <name>TDQuestion</name>
    <message>
        <source>Leave this game? It is kept for Continue.</source>
        <translation>Dieses Spiel verlassen? Es bleibt zum Weiterspielen erhalten.</translation>
    </message>
    <message>
        <source>Leave this game? It ends for the players at other machines and is kept as the saved game network.sav.</source>
        <translation>Dieses Spiel verlassen? Es endet für die Spieler an den anderen Rechnern und bleibt als gespeichertes Spiel network.sav erhalten.</translation>
    </message>
    <message>
        <source>Leave this game? The host plays on without you.</source>
        <translation>Dieses Spiel verlassen? Der Gastgeber spielt ohne dich weiter.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Start a new game? It replaces the game in progress.</source>
        <translation>Ein neues Spiel beginnen? Es ersetzt das laufende Spiel.</translation>
    </message>
    <message>
        <source>Start a new game? It replaces the game kept for Continue.</source>
        <translation>Ein neues Spiel beginnen? Es ersetzt das Spiel, das zum Weiterspielen bereitsteht.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load %1? It replaces the game in progress.</source>
        <translation>%1 laden? Es ersetzt das laufende Spiel.</translation>
    </message>
    <message>
        <source>Load %1? It replaces the game kept for Continue.</source>
        <translation>%1 laden? Es ersetzt das Spiel, das zum Weiterspielen bereitsteht.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<!-- What did not happen, and the help: their own blocks, so that they merge apart from the others. -->
<context>
    <name>Board</name>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Brett:</translation>
    </message>
    <message>
        <source>Trade:</source>
        <translation>Handel:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Bauen:</translation>
    </message>
    <message>
        <source>Anywhere:</source>
        <translation>Überall:</translation>
    </message>
    <message>
        <source>N or Enter</source>
        <translation>N oder Enter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>PageUp / PageDown</source>
        <translation>Bild auf / Bild ab</translation>
    </message>
    <message>
        <source>Enter or K</source>
        <translation>Enter oder K</translation>
    </message>
    <message>
        <source>H or Pause</source>
        <translation>H oder Pause</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>continue the last game</source>
        <translation>das letzte Spiel fortsetzen</translation>
    </message>
    <message>
        <source>load (Options)</source>
        <translation>laden (Optionen)</translation>
    </message>
    <message>
        <source>network play</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>throw the dice</source>
        <translation>würfeln</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>kaufen</translation>
    </message>
    <message>
        <source>next player</source>
        <translation>nächster Spieler</translation>
    </message>
    <message>
        <source>next player; with a frame shown, its street&apos;s build screen</source>
        <translation>nächster Spieler; mit Rahmen die Bauansicht seiner Straße</translation>
    </message>
    <message>
        <source>pay or wait in jail</source>
        <translation>in Haft zahlen oder warten</translation>
    </message>
    <message>
        <source>use the escape pod</source>
        <translation>die Rettungskapsel nutzen</translation>
    </message>
    <message>
        <source>OK on a card</source>
        <translation>OK auf einer Karte</translation>
    </message>
    <message>
        <source>trade, mortgage</source>
        <translation>handeln, belasten</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>move a frame over the squares; the card shows the framed one</source>
        <translation>einen Rahmen über die Felder bewegen; die Karte zeigt das eingerahmte</translation>
    </message>
    <message>
        <source>hide the frame; with none shown, exit</source>
        <translation>den Rahmen ausblenden; ohne Rahmen beenden</translation>
    </message>
    <message>
        <source>the game log</source>
        <translation>das Spielprotokoll</translation>
    </message>
    <message>
        <source>the net-worth chart</source>
        <translation>die Kurve des Vermögens</translation>
    </message>
    <message>
        <source>frame a square</source>
        <translation>ein Feld einrahmen</translation>
    </message>
    <message>
        <source>offer the framed square</source>
        <translation>das eingerahmte Feld anbieten</translation>
    </message>
    <message>
        <source>your money: 1000, 500, 200, 100, 50, 10</source>
        <translation>dein Geld: 1000, 500, 200, 100, 50, 10</translation>
    </message>
    <message>
        <source>the partner&apos;s money</source>
        <translation>das Geld des Partners</translation>
    </message>
    <message>
        <source>the partner (the bank among them)</source>
        <translation>der Partner (auch die Bank)</translation>
    </message>
    <message>
        <source>the bank&apos;s mortgage list, its buy-back list</source>
        <translation>die Hypothekenliste der Bank, ihre Rückkaufliste</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>the number of buildings (5: the station)</source>
        <translation>die Zahl der Gebäude (5: die Station)</translation>
    </message>
    <message>
        <source>frame another street</source>
        <translation>eine andere Straße einrahmen</translation>
    </message>
    <message>
        <source>open the framed street</source>
        <translation>die eingerahmte Straße öffnen</translation>
    </message>
    <message>
        <source>this list (F1 or Escape closes it)</source>
        <translation>diese Liste (F1 oder Escape schließt sie)</translation>
    </message>
    <message>
        <source>stop everything until pressed again</source>
        <translation>alles anhalten, bis die Taste wieder gedrückt wird</translation>
    </message>
    <message>
        <source>fast-forward the computer&apos;s turns</source>
        <translation>die Züge des Computers vorspulen</translation>
    </message>
    <message>
        <source>spoken events on or off</source>
        <translation>gesprochene Ereignisse ein oder aus</translation>
    </message>
    <message>
        <source>all spoken events or the brief ones</source>
        <translation>alle gesprochenen Ereignisse oder nur die kurzen</translation>
    </message>
    <message>
        <source>full screen or a window</source>
        <translation>Vollbild oder Fenster</translation>
    </message>
    <message>
        <source>Rules of this game that may surprise: a double means nothing (no second throw). A whole colour group without buildings takes no more rent than its streets alone. Building need not be even: each street of a group holds what you choose. The square you stand on can still be bought at the start of your next turn, before you throw. A mortgaged square takes no rent.</source>
        <translation>Regeln dieses Spiels, die überraschen mögen: Ein Pasch bedeutet nichts (kein zweiter Wurf). Eine ganze Farbgruppe ohne Gebäude bringt nicht mehr Miete als ihre Straßen allein. Gleichmäßig bauen muss man nicht: jede Straße einer Gruppe trägt, was du wählst. Das Feld, auf dem du stehst, kannst du noch zu Beginn deines nächsten Zugs kaufen, bevor du würfelst. Ein belastetes Feld bringt keine Miete.</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>It is %1&apos;s turn: the computer is playing</source>
        <translation>%1 ist am Zug: der Computer spielt</translation>
    </message>
    <message>
        <source>It is %1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>You are watching: no seat is yours to play</source>
        <translation>Du schaust zu: kein Platz gehört dir</translation>
    </message>
    <message>
        <source>The computer plays %1&apos;s seat now</source>
        <translation>Den Platz von %1 spielt jetzt der Computer</translation>
    </message>
    <message>
        <source>No game is being played</source>
        <translation>Es läuft kein Spiel</translation>
    </message>
    <message>
        <source>Only the host starts, loads, saves or ends a game</source>
        <translation>Nur der Gastgeber beginnt, lädt, speichert oder beendet ein Spiel</translation>
    </message>
    <message>
        <source>%1 owes %2: mortgage (Trade) or sell buildings first</source>
        <translation>%1 schuldet %2: erst belasten (Handeln) oder Gebäude verkaufen</translation>
    </message>
    <message>
        <source>%1 has thrown this turn: End turn (N) passes it on</source>
        <translation>%1 hat in diesem Zug schon gewürfelt: Zug beenden (N) gibt weiter</translation>
    </message>
    <message>
        <source>%1 throws the dice first (Space)</source>
        <translation>%1 würfelt zuerst (Leertaste)</translation>
    </message>
    <message>
        <source>%1 is in jail: pay 100 (P), wait (W) or use an escape pod (C)</source>
        <translation>%1 ist in Haft: 100 zahlen (P), warten (W) oder eine Rettungskapsel nutzen (C)</translation>
    </message>
    <message>
        <source>%1 is not in jail</source>
        <translation>%1 ist nicht in Haft</translation>
    </message>
    <message>
        <source>%1 holds no escape pod</source>
        <translation>%1 hat keine Rettungskapsel</translation>
    </message>
    <message>
        <source>A card is shown: its OK (K) comes first</source>
        <translation>Eine Karte liegt offen: zuerst ihr OK (K)</translation>
    </message>
    <message>
        <source>No card is shown</source>
        <translation>Keine Karte liegt offen</translation>
    </message>
    <message>
        <source>The token is still moving</source>
        <translation>Die Figur zieht noch</translation>
    </message>
    <message>
        <source>%1 belongs to %2, who is not in this trade</source>
        <translation>%1 gehört %2, nicht einer Seite dieses Handels</translation>
    </message>
    <message>
        <source>%1 belongs to %2</source>
        <translation>%1 gehört %2</translation>
    </message>
    <message>
        <source>%1 owns %2 already</source>
        <translation>%2 gehört %1 schon</translation>
    </message>
    <message>
        <source>%1 is not for sale</source>
        <translation>%1 ist nicht zu kaufen</translation>
    </message>
    <message>
        <source>%1 costs %2, more than %3 has</source>
        <translation>%1 kostet %2, mehr als %3 hat</translation>
    </message>
    <message>
        <source>Nothing to buy now</source>
        <translation>Jetzt gibt es nichts zu kaufen</translation>
    </message>
    <message>
        <source>%1 carries no buildings: only streets do</source>
        <translation>Auf %1 wird nicht gebaut: nur auf Straßen</translation>
    </message>
    <message>
        <source>To build on %1, own every street of its group</source>
        <translation>Um auf %1 zu bauen, brauchst du jede Straße seiner Gruppe</translation>
    </message>
    <message>
        <source>A street of %1&apos;s group is mortgaged: buy it back to build</source>
        <translation>Eine Straße der Gruppe von %1 ist belastet: zum Bauen erst auslösen</translation>
    </message>
    <message>
        <source>%1&apos;s group has buildings: sell them before it is mortgaged or traded</source>
        <translation>Auf der Gruppe von %1 stehen Gebäude: erst verkaufen, dann belasten oder handeln</translation>
    </message>
    <message>
        <source>%1 is mortgaged already</source>
        <translation>%1 ist schon belastet</translation>
    </message>
    <message>
        <source>%1 is not mortgaged: nothing to buy back</source>
        <translation>%1 ist nicht belastet: nichts auszulösen</translation>
    </message>
    <message>
        <source>Nobody owns %1</source>
        <translation>%1 gehört niemandem</translation>
    </message>
    <message>
        <source>Ten squares a side at most</source>
        <translation>Höchstens zehn Felder je Seite</translation>
    </message>
    <message>
        <source>%1 has %2, not that much to offer</source>
        <translation>%1 hat %2, nicht so viel zum Anbieten</translation>
    </message>
    <message>
        <source>That costs %1, more than %2 has</source>
        <translation>Das kostet %1, mehr als %2 hat</translation>
    </message>
    <message>
        <source>The trade waits for the computer&apos;s answer</source>
        <translation>Der Handel wartet auf die Antwort des Computers</translation>
    </message>
    <message>
        <source>The trade waits for %1&apos;s answer</source>
        <translation>Der Handel wartet auf die Antwort von %1</translation>
    </message>
    <message>
        <source>A trade waits for your answer: OK accepts it, Cancel declines it</source>
        <translation>Ein Handel wartet auf deine Antwort: OK nimmt an, Abbrechen lehnt ab</translation>
    </message>
    <message>
        <source>Too many clicks at once: slow down</source>
        <translation>Zu viele Klicks auf einmal: bitte langsamer</translation>
    </message>
    <message>
        <source>%1 offers you a trade: OK accepts it, Cancel declines it</source>
        <translation>%1 bietet dir einen Handel an: OK nimmt an, Abbrechen lehnt ab</translation>
    </message>
    <message>
        <source>A trade for %1 waits: OK accepts it, Cancel declines it</source>
        <translation>Ein Handel für %1 wartet: OK nimmt an, Abbrechen lehnt ab</translation>
    </message>
    <message>
        <source>%1 left: the seat is held %2 s more for a return</source>
        <translation>%1 ist gegangen: der Platz wird noch %2 s für die Rückkehr freigehalten</translation>
    </message>
    <message>
        <source>%1 left the network game: the seat is held %2 s for a return</source>
        <translation>%1 hat das Netzwerkspiel verlassen: der Platz wird %2 s für die Rückkehr freigehalten</translation>
    </message>
    <message>
        <source>%1 has not come back: the seat is no longer held</source>
        <translation>%1 ist nicht zurückgekommen: der Platz wird nicht mehr freigehalten</translation>
    </message>
    <message>
        <source>The computer plays %1&apos;s seat from now on</source>
        <translation>Den Platz von %1 spielt von nun an der Computer</translation>
    </message>
    <message>
        <source>%1 is back in the game</source>
        <translation>%1 ist wieder im Spiel</translation>
    </message>
    <message>
        <source>%1 is mortgaged: %2 pays %3 no rent</source>
        <translation>%1 ist belastet: %2 zahlt %3 keine Miete</translation>
    </message>
    <message>
        <source>%1 accepts %2&apos;s offer: it gets at least as much as it gives</source>
        <translation>%1 nimmt das Angebot von %2 an: bekommt mindestens so viel, wie es hergibt</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: %3 is worth more to it than what %4 offers</source>
        <translation>%1 lehnt das Angebot von %2 ab: %3 ist ihm mehr wert als das, was %4 bietet</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: %3 are worth more to it than what %4 offers</source>
        <translation>%1 lehnt das Angebot von %2 ab: %3 sind ihm mehr wert als das, was %4 bietet</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: it would not part with all of its cash</source>
        <translation>%1 lehnt das Angebot von %2 ab: es gibt nicht sein ganzes Bargeld her</translation>
    </message>
    <message>
        <source>%1 declines %2&apos;s offer: the trade would leave it worse placed</source>
        <translation>%1 lehnt das Angebot von %2 ab: der Handel stellte es schlechter</translation>
    </message>
    <message>
        <source>%1 throws %2 (a double, which gives no extra throw)</source>
        <translation>%1 würfelt %2 (ein Pasch, der keinen weiteren Wurf bringt)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1 has not come back</source>
        <translation>%1 ist nicht zurückgekommen</translation>
    </message>
    <message>
        <source>%1 left the network game and has not come back within %2 s.</source>
        <translation>%1 hat das Netzwerkspiel verlassen und ist binnen %2 s nicht zurückgekommen.</translation>
    </message>
    <message>
        <source>The computer can play the seat from now on. Kept, the seat waits: %1 can join again under the same name, or someone plays it at this screen.</source>
        <translation>Der Computer kann den Platz ab jetzt spielen. Behalten, wartet der Platz: %1 kann unter demselben Namen wieder beitreten, oder jemand spielt ihn an diesem Bildschirm.</translation>
    </message>
    <message>
        <source>Let the computer play</source>
        <translation>Den Computer spielen lassen</translation>
    </message>
    <message>
        <source>Keep the seat</source>
        <translation>Platz behalten</translation>
    </message>
</context>
<!-- The trade screen's sides and the board's marks: a block of their own. -->
<context>
    <name>Board</name>
    <message>
        <source>− Take back</source>
        <translation>− Abziehen</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>pays</source>
        <translation>zahlt</translation>
    </message>
    <message>
        <source>for the mortgage</source>
        <translation>für die Hypothek</translation>
    </message>
    <message>
        <source>to buy back</source>
        <translation>für den Rückkauf</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>pod card</source>
        <translation>Kapsel</translation>
    </message>
    <message>
        <source>BANKRUPT</source>
        <translation>BANKROTT</translation>
    </message>
    <message>
        <source>out of the game</source>
        <translation>aus dem Spiel</translation>
    </message>
    <message>
        <source>%1: raise %2 (mortgage, sell or trade)</source>
        <translation>%1: %2 aufbringen (Hypothek, Verkauf oder Handel)</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>the money keys and buttons take back, or add again</source>
        <translation>die Geldtasten und -knöpfe ziehen ab oder fügen wieder hinzu</translation>
    </message>
</context>
</TS>
