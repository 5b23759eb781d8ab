# The computer player end to end: driver scripts in which computer seats buy,
# choose in jail, confirm cards, raise money, buy back, build, sell, answer
# proposals and play a long watched game (zelvoria_script_test, app.cmake).
zelvoria_script_test(Cpu.BuysWithExactlyThePrice cpu_buy_price.zs)
zelvoria_script_test(Cpu.JailCardThenPayThenWait cpu_jail.zs)
zelvoria_script_test(Cpu.JailedComputerActsAfterALoad cpu_jail_restore.zs)
zelvoria_script_test(Cpu.ChestCardBeforeBuyingChanceAfter cpu_cards.zs)
zelvoria_script_test(Cpu.MortgagesThenSellsThenGoesBankrupt cpu_raise_money.zs)
zelvoria_script_test(Cpu.BuysBackKeepingTheReserve cpu_buy_back.zs)
zelvoria_script_test(Cpu.BuildPlansStreetByStreet cpu_build_plans.zs)
zelvoria_script_test(Cpu.SalePlansOfAGroup cpu_sale_plans.zs)
zelvoria_script_test(Cpu.AnswersAProposal cpu_proposal.zs)
zelvoria_script_test(Cpu.WatchedGame cpu_watched_game.zs)
zelvoria_script_test(Cpu.StrongSeatOffersATrade cpu_strong_trade.zs)
zelvoria_script_test(Cpu.StrongSeatsOfferWaitsForThePerson cpu_strong_offer_person.zs)

# A few seeded games of every level on the headless loop, the self-harm watch
# on every tick (the tournament's exit status); the figures are for a person
# running zelvoria-tournament by hand.
add_test(NAME Cpu.TournamentGamesWithoutSelfHarm
  COMMAND zelvoria-tournament --games 4 --rounds 200 --pairing strong/standard/standard/standard
          --pairing easy/strong/standard/strong --pairing strong/strong/strong/strong)
set_tests_properties(Cpu.TournamentGamesWithoutSelfHarm PROPERTIES TIMEOUT 300 LABELS slow)

# `set` refuses what it cannot set, with exit status 2 and the reason. Each
# case is a two-line script (start, then the set) written at configure time.
set(cpu_set_cases
  "Squares[4].Owner 2|square 4 cannot be owned"
  "Squares[3].Houses 1|square 3 cannot carry buildings"
  "Squares[3].Mortgaged true|square 3 cannot be mortgaged"
  "Squares[3].Sold true|'Squares\\[3\\].Sold' cannot be set"
  "Squares[40].Owner 1|index takes a whole number from 0 to 39"
  "Players[5].Money 1|index takes a whole number from 1 to 4"
  "Players[1].Name Bob|'Players\\[1\\].Name' cannot be set"
  "Players[1].IsHuman maybe|takes true or false, not 'maybe'"
  "Players[1].Money 99999999999|from -1000000000 to 1000000000"
  "Players[1].Token 7|from 1 to 6"
  "Players[1]Money 5|bad path"
  "BBNext.Shown true|'BBNext.Shown' cannot be set"
  "Bogus 1|'Bogus' cannot be set"
  "ScreenState 3|ScreenState takes a whole number from 0 to 2"
  "CurrentPlayer 5|CurrentPlayer takes a whole number from 1 to 4"
  "Players[1].Money|missing VALUE"
  "Players[1].Money 5 6|unexpected argument '6'")
set(case_number 0)
foreach(case IN LISTS cpu_set_cases)
  math(EXPR case_number "${case_number} + 1")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} command)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 reason)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/cpu-set/set_${case_number}.zs)
  file(WRITE ${script} "start\nset ${command}\n")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" label "${command}")
  set(name Cpu.SetRefuses.${label})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DDRIVER=$<TARGET_FILE:zelvoria-script> -DDATA=${CMAKE_BINARY_DIR}/data
            -DSCRIPT=${script} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/script-output/${name} -DSTATUS=2
            "-DSTDERR=line 2: .*${reason}" -P ${CMAKE_CURRENT_SOURCE_DIR}/run_script.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 180 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endforeach()

# The watched game's dumps, checked once the game has run.
add_test(NAME Cpu.WatchedGameStaysConsistent
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_BINARY_DIR}/script-output/Cpu.WatchedGame
          -P ${ZELVORIA_SCRIPTS}/cpu_watched_check.cmake)
set_tests_properties(Cpu.WatchedGame PROPERTIES FIXTURES_SETUP cpu_watched)
set_tests_properties(Cpu.WatchedGameStaysConsistent PROPERTIES FIXTURES_REQUIRED cpu_watched)
