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

# The generated skins, loaded from the data folder the build makes.
add_executable(generated_skin_tests present_main.cpp present_generated_test.cpp)
target_link_libraries(generated_skin_tests PRIVATE present platform game Qt6::Gui GTest::gtest)
target_compile_definitions(generated_skin_tests PRIVATE ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data")
add_dependencies(generated_skin_tests zelvoria-data)
gtest_discover_tests(generated_skin_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")

# The record on the game window: the log, chart and winner's panels.
add_executable(record_view_tests platform_main.cpp present_record_test.cpp)
target_link_libraries(record_view_tests PRIVATE present platform Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(record_view_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")

# Every screen in German on the generated skins: no word but the translation's.
add_executable(german_screens_tests platform_main.cpp german_screens_test.cpp)
target_include_directories(german_screens_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(german_screens_tests PRIVATE app Qt6::Widgets GTest::gtest)
target_compile_definitions(german_screens_tests PRIVATE
  ZELVORIA_DATA_DIR="${CMAKE_BINARY_DIR}/data"
  ZELVORIA_TS_FILE="${CMAKE_SOURCE_DIR}/app/translations/zelvoria_de.ts")
add_dependencies(german_screens_tests zelvoria-data)
gtest_discover_tests(german_screens_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")
