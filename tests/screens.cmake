# Build and trade screen tests, on skins the present fixture writes into a
# temporary folder.
add_executable(screens_tests
  present_main.cpp
  present_skin.cpp
  screens_build_test.cpp
  screens_trade_test.cpp
)
target_link_libraries(screens_tests PRIVATE present loop platform Qt6::Gui
  GTest::gtest)
gtest_discover_tests(screens_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")
