# The Options dialog, driven through its widgets on the offscreen platform.
add_executable(options_tests
  options_test.cpp
  present_skin.cpp
)
target_include_directories(options_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(options_tests PRIVATE app present Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(options_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}"
)
