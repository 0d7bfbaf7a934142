# Configures tests/missing_tool with every program hidden (the search is re-rooted
# in an empty folder) and checks that the configure fails and tells which Debian
# package to install. Run with -DWORK_DIR=<a scratch folder> -DGENERATOR=<CMake generator>
# -DMAKE_PROGRAM=<its build program> (the build program is found before the search
# is re-rooted, so it is passed in).
foreach(var WORK_DIR GENERATOR MAKE_PROGRAM)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/empty_root)
execute_process(
  COMMAND ${CMAKE_COMMAND}
    -S ${CMAKE_CURRENT_LIST_DIR}/missing_tool -B ${WORK_DIR}/build
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_FIND_ROOT_PATH=${WORK_DIR}/empty_root
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=ONLY
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "configure succeeded without espeak-ng:\n${out}${err}")
endif()
string(REPLACE "\n" " " flat "${err}")
string(REGEX REPLACE " +" " " flat "${flat}")
if(NOT flat MATCHES "Install the Debian package espeak-ng")
  message(FATAL_ERROR "configure failed without naming the espeak-ng package:\n${err}")
endif()
message(STATUS "missing espeak-ng stops the configure and names the package")
