# Rules tests: no Qt.
add_executable(rules_tests
  state_test.cpp
)
target_link_libraries(rules_tests PRIVATE game GTest::gtest_main)
gtest_discover_tests(rules_tests DISCOVERY_TIMEOUT 60)
