# Trade offer and computer player tests: no Qt.
add_executable(computer_tests
  offer_test.cpp
  valuation_test.cpp
  property_test.cpp
  trading_test.cpp
  driver_test.cpp
)
target_link_libraries(computer_tests PRIVATE game trade computer GTest::gtest_main)
gtest_discover_tests(computer_tests DISCOVERY_TIMEOUT 60)

# Games played side by side on threads of one process print what the same
# games print one after another: no game reaches into another.
set(tournament_args --games 12 --rounds 60 --seed 5 --pairing strong/standard/easy/standard)
string(JOIN " " tournament_args_text ${tournament_args})
add_test(NAME Tournament.ThreadsPrintWhatOneProcessPrints
  COMMAND ${CMAKE_COMMAND}
          "-DFIRST=$<TARGET_FILE:zelvoria-tournament> ${tournament_args_text} --jobs 1"
          "-DSECOND=$<TARGET_FILE:zelvoria-tournament> ${tournament_args_text} --threads 4"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/same_output.cmake)
set_tests_properties(Tournament.ThreadsPrintWhatOneProcessPrints PROPERTIES TIMEOUT 600 LABELS slow)
