# Presentation tests: picture items, skins and the painters, on skins the
# fixture writes into a temporary folder.
add_executable(present_tests
  present_main.cpp
  present_skin.cpp
  present_items_test.cpp
  present_skin_test.cpp
  present_board_test.cpp
)
target_link_libraries(present_tests PRIVATE present platform Qt6::Gui GTest::gtest)
gtest_discover_tests(present_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")
