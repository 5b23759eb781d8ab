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
