# Platform tests: drawing, text, files, timers, sound, random source and the
# game window. The WideScreen tests run on a 1920 x 1080 offscreen screen.
add_executable(platform_tests
  platform_main.cpp
  platform_surface_test.cpp
  platform_files_test.cpp
  platform_timers_test.cpp
  platform_window_test.cpp
  platform_scale_test.cpp
)
target_link_libraries(platform_tests PRIVATE platform Qt6::Test GTest::gtest)
gtest_discover_tests(platform_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "-WideScreen*"
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")
gtest_discover_tests(platform_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "WideScreen*" TEST_PREFIX "wide."
  PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-1920x1080.json")

# The window on a real X server of its own (skipped where Xvfb is missing).
add_executable(platform_x11_tests platform_main.cpp platform_x11_test.cpp)
target_link_libraries(platform_x11_tests PRIVATE platform Qt6::Test GTest::gtest)
add_test(NAME x11.XWindow
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/with-xvfb.sh 2560x1440 $<TARGET_FILE:platform_x11_tests>)
# Qt's X platform leaves D-Bus's allocations behind at exit.
set_tests_properties(x11.XWindow PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0")
