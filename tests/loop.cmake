# The game loop, its virtual clock, and whole computer games on it: no Qt.
add_executable(loop_tests
  loop_clock_test.cpp
  loop_test.cpp
  soak_test.cpp
  record_test.cpp
  levels_test.cpp
)
target_link_libraries(loop_tests PRIVATE loop GTest::gtest_main)
# Whole games at full speed carry the slow label, which `ctest -LE slow`
# leaves out for a quick loop.
gtest_discover_tests(loop_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-SoakTest.*")
gtest_discover_tests(loop_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "SoakTest.*" PROPERTIES LABELS slow)
