# The fast blits of the drawing layer, checked pixel for pixel against a
# plain per-pixel reference, and the window's banded present and tracked
# pointer (the speed itself is zelvoria-bench's business).
add_executable(perf_tests platform_main.cpp perf_blit_test.cpp perf_window_test.cpp)
target_link_libraries(perf_tests PRIVATE platform Qt6::Test GTest::gtest)
gtest_discover_tests(perf_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")
