# The game loop and its virtual clock: no Qt.
add_executable(loop_tests
  loop_clock_test.cpp
)
target_link_libraries(loop_tests PRIVATE loop GTest::gtest_main)
gtest_discover_tests(loop_tests DISCOVERY_TIMEOUT 60)
