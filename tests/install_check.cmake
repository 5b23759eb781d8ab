# Installs the build into an empty prefix, makes it read-only, and plays the
# installed zelvoria-script twice with HOME and XDG_* in a temporary folder:
# the first run saves, the second loads. Settings and saves must land in the
# user's folders and nothing in the prefix may change.
#   -DBUILD=build folder -DWORK=scratch folder -DSCRIPTS=tests/scripts
if(EXISTS "${WORK}")
  execute_process(COMMAND chmod -R u+w "${WORK}")
  file(REMOVE_RECURSE "${WORK}")
endif()
set(prefix "${WORK}/prefix")
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${home}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
execute_process(COMMAND chmod -R a-w "${prefix}")
file(GLOB_RECURSE before LIST_DIRECTORIES true "${prefix}/*")

foreach(script installed_save installed_load)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=QT_QPA_PLATFORM "HOME=${home}"
            "XDG_CONFIG_HOME=${home}/config" "XDG_DATA_HOME=${home}/data"
            "${prefix}/bin/zelvoria-script" "${SCRIPTS}/${script}.zs"
    WORKING_DIRECTORY "${home}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  message("${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script}.zs: exit status ${result}")
  endif()
endforeach()

file(READ "${home}/config/zelvoria/zelvoria.ini" ini HEX)
string(HEX "space\r\nno sound\r\nno planet names\r\nfade players\r\n1500\r\n" want)
if(NOT ini STREQUAL want)
  message(FATAL_ERROR "the settings file holds (hex) ${ini}, expected ${want}")
endif()
file(SIZE "${home}/data/zelvoria/Save/game1.sav" size)
if(NOT size EQUAL 3104)
  message(FATAL_ERROR "the saved game has ${size} bytes, expected 3104")
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true "${prefix}/*")
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the installed folders changed")
endif()
execute_process(COMMAND chmod -R u+w "${WORK}")
file(REMOVE_RECURSE "${WORK}")
