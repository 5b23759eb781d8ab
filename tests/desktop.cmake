# The installable game: folders, command line, language, window modes and
# scaled dialogs in process; the installed game, the packaging files and the
# program's exit statuses as processes.
add_executable(desktop_tests
  platform_main.cpp
  desktop_test.cpp
  startlevels_test.cpp
  usersettings_test.cpp
  present_skin.cpp
)
target_include_directories(desktop_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(desktop_tests PRIVATE app Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${ZELVORIA_OFFSCREEN_ENV}")

# zelvoria_program_test(NAME STATUS regex ARGS... [PREPARE file.cmake]): the
# game's exit status and what it printed, with no display at all; with
# PREPARE, started in a fresh copy of the data folder that the file made ready.
function(zelvoria_program_test name status regex)
  cmake_parse_arguments(ARG "" "PREPARE" "" ${ARGN})
  set(in)
  if(DEFINED ARG_PREPARE)
    set(in -DDATA=${CMAKE_BINARY_DIR}/data -DWORK=${CMAKE_CURRENT_BINARY_DIR}/program-work/${name}
           -DPREPARE=${ZELVORIA_SCRIPTS}/${ARG_PREPARE})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:zelvoria>
           "-DARGS=${ARG_UNPARSED_ARGUMENTS}" -DSTATUS=${status} "-DEXPECT=${regex}" ${in}
           -P ${CMAKE_CURRENT_SOURCE_DIR}/run_program.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 60
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;DISPLAY=;WAYLAND_DISPLAY=;QT_QPA_PLATFORM=")
endfunction()
zelvoria_program_test(Program.Help 0 "Usage: zelvoria \\[options\\].*--data-dir <DIR>" --help)
zelvoria_program_test(Program.HelpInGerman 0 "Aufruf: zelvoria.*Im Vollbild spielen" --lang de --help)
zelvoria_program_test(Program.Version 0 "^zelvoria \\(Space Zelvoria\\) ${PROJECT_VERSION}" --version)
zelvoria_program_test(Program.UnknownOption 2 "zelvoria: Unknown option 'bogus'" --bogus)
zelvoria_program_test(Program.UnknownLanguage 2 "no translation for 'xx'" --lang xx)
zelvoria_program_test(Program.BothWindowModes 2 "either --windowed or --fullscreen" --windowed --fullscreen)
zelvoria_program_test(Program.HostMistakeInGerman 2 "der Port muss eine Zahl von 0" --lang de --host 70000)
zelvoria_program_test(Program.PreferencesLinkedToAPipe 0 "Usage: zelvoria \\[options\\]" --help
  PREPARE preferences_pipe.cmake)

# The installed game from a read-only prefix, saving and loading in the
# user's folders (HOME and XDG_* pointed at a temporary folder).
add_test(NAME Install.SavesAndLoadsInTheUserFolders
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-check -DSCRIPTS=${ZELVORIA_SCRIPTS}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/install_check.cmake)
set_tests_properties(Install.SavesAndLoadsInTheUserFolders PROPERTIES TIMEOUT 300
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# The packaging files through their validators, when they are installed.
find_program(ZELVORIA_DESKTOP_VALIDATE desktop-file-validate)
if(ZELVORIA_DESKTOP_VALIDATE)
  add_test(NAME Desktop.EntryValidates COMMAND ${ZELVORIA_DESKTOP_VALIDATE}
           ${CMAKE_SOURCE_DIR}/desktop/${ZELVORIA_APP_ID}.desktop)
  set_tests_properties(Desktop.EntryValidates PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
endif()
find_program(ZELVORIA_APPSTREAMCLI appstreamcli)
if(ZELVORIA_APPSTREAMCLI)
  add_test(NAME Desktop.MetainfoValidates COMMAND ${ZELVORIA_APPSTREAMCLI} validate --no-net
           ${CMAKE_SOURCE_DIR}/desktop/${ZELVORIA_APP_ID}.metainfo.xml)
endif()
