# Runs several driver scripts one after the other in the same fresh copy of
# the data folder (so a later start reads what an earlier run wrote), checks
# the folder with CHECK after the first script, and keeps screenshots in OUT.
#   -DDRIVER=zelvoria-script -DDATA=data folder -DSCRIPTS=a.zs|b.zs -DOUT=dir
#   [-DCHECK=cmake file run after the first script, with the copy as WORK]
string(REPLACE "|" ";" scripts "${SCRIPTS}")
string(RANDOM LENGTH 8 tag)
get_filename_component(name "${OUT}" NAME)
# A failed CHECK stops the run with the copy left for a look; the next run clears it.
file(GLOB stale "${OUT}/../work-${name}-*")
set(WORK "${OUT}/../work-${name}-${tag}")
file(REMOVE_RECURSE ${stale} "${WORK}" "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY "${DATA}/" DESTINATION "${WORK}")
set(first TRUE)
foreach(script IN LISTS scripts)
  execute_process(
    COMMAND "${DRIVER}" "${script}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 120)
  message("${out}${err}")
  if(NOT result STREQUAL "0")
    file(REMOVE_RECURSE "${WORK}")
    message(FATAL_ERROR "${script}: exit status ${result}, expected 0")
  endif()
  if(first AND DEFINED CHECK)
    include("${CHECK}")
  endif()
  set(first FALSE)
endforeach()
file(GLOB made "${WORK}/*.png" "${WORK}/*.json")
if(made)
  file(COPY ${made} DESTINATION "${OUT}")
endif()
file(REMOVE_RECURSE "${WORK}")
