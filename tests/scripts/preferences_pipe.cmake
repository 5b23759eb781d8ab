# preferences.ini beside the data is a link to a pipe. Opening the pipe to
# read the preferences waited for good, before any window or help; saving
# them put a file in the place of the link or the pipe.
execute_process(COMMAND mkfifo "${WORK}/pipe" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
file(CREATE_LINK pipe "${WORK}/preferences.ini" SYMBOLIC)

function(check_after_run)
  file(READ_SYMLINK "${WORK}/preferences.ini" target)
  if(NOT target STREQUAL "pipe")
    message(FATAL_ERROR "preferences.ini is no longer the link to the pipe")
  endif()
  # test -p looks at the file's type without opening it.
  execute_process(COMMAND test -p "${WORK}/pipe" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the pipe is no longer a pipe")
  endif()
endfunction()
