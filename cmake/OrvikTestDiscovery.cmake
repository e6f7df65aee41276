# Run after each test program is linked (see orvik_add_test_folder in
# Orvik.cmake): lists the program's tests and writes the CTest file that
# registers them. Each test suite runs as one CTest test in one process
# (--gtest_filter=Suite.*), since starting a program with AddressSanitizer and
# Qt costs far more than most tests do; the tests of a suite that use sockets,
# child programs or pseudo-terminals leave nothing behind for the next one.
#
# Inputs (-D): PROGRAM, OUTPUT (the CTest file to write), WORKING_DIRECTORY,
# TIMEOUT (seconds per test).

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${result}):\n${listing}\n${errors}")
endif()

# Quotes a value for the written CTest file.
function(_orvik_quote out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE ";" "\\;" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

set(script "")
set(suite "")
set(suiteTests "")

# Writes the registration of the suite collected so far.
macro(_orvik_flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH suiteTests count)
    if(count GREATER 0)
      # A group is never reported as skipped: one skipped test must not hide
      # the result of the others. The cost lets CTest start large groups first.
      math(EXPR timeout "${TIMEOUT} + 30 * ${count}")
      _orvik_quote(name "${suite}")
      _orvik_quote(filter "--gtest_filter=${suite}.*")
      string(APPEND script "add_test(${name} \"${PROGRAM}\" ${filter})\n"
        "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" "
        "COST ${count} TIMEOUT ${timeout})\n")
    endif()
  endif()
endmacro()

# A bracket would hold the lines of a CMake list together, and only the
# parameter texts after "#" have them: they become parentheses.
string(REPLACE "[" "(" listing "${listing}")
string(REPLACE "]" ")" listing "${listing}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ #]+)")
    # A test of the current suite; gtest runs disabled tests only when asked to.
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      list(APPEND suiteTests "${test}")
    endif()
  elseif(line MATCHES "^([^ #]+)\\.")
    _orvik_flush_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(suiteTests "")
  endif()
endforeach()
_orvik_flush_suite()

file(WRITE ${OUTPUT} "${script}")
