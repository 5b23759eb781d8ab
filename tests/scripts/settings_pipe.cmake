execute_process(COMMAND mkfifo "${WORK}/zelvoria.ini" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
