# Run after each test program is linked (see orvik_add_test_folder in
# Orvik.cmake): lists the program's tests and writes the CTest file that
# registers them. Starting a program with AddressSanitizer and Qt costs far
# more than most tests do, so the program's test suites are run in groups, one
# process per group (--gtest_filter=SuiteA.*:SuiteB.*), each group CTest test
# named after the program and its number ("test_common/2"). A group is closed
# once it holds kTestsPerGroup tests: small enough that the groups of one large
# program still run side by side on many cores. The tests of a suite leave
# nothing behind for the next one (windows, sockets, child programs, settings).
# A failed test's name is in the group's output (gtest's "[  FAILED  ]" line).
#
# Inputs (-D): PROGRAM, OUTPUT (the CTest file to write), WORKING_DIRECTORY,
# TIMEOUT (seconds per test).

cmake_minimum_required(VERSION 3.25)

set(kTestsPerGroup 40)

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

get_filename_component(programName "${PROGRAM}" NAME_WE)
set(script "")
set(groupNumber 0)
set(groupFilter "")
set(groupCount 0)
set(suite "")
set(suiteCount 0)

# Writes the registration of the group collected so far and starts a new one.
macro(_orvik_flush_group)
  if(groupCount GREATER 0)
    # A group is never reported as skipped: one skipped test must not hide
    # the result of the others. The cost lets CTest start large groups first.
    math(EXPR timeout "${TIMEOUT} + 30 * ${groupCount}")
    _orvik_quote(name "${programName}/${groupNumber}")
    _orvik_quote(filter "--gtest_filter=${groupFilter}")
    string(APPEND script "add_test(${name} \"${PROGRAM}\" ${filter})\n"
      "set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" "
      "COST ${groupCount} TIMEOUT ${timeout})\n")
    math(EXPR groupNumber "${groupNumber} + 1")
  endif()
  set(groupFilter "")
  set(groupCount 0)
endmacro()

# Adds the suite collected so far to the group; gtest runs its disabled tests
# only when asked to, so a suite of disabled tests only adds nothing.
macro(_orvik_add_suite)
  if(suiteCount GREATER 0)
    if(groupFilter STREQUAL "")
      set(groupFilter "${suite}.*")
    else()
      string(APPEND groupFilter ":${suite}.*")
    endif()
    math(EXPR groupCount "${groupCount} + ${suiteCount}")
    if(groupCount GREATER_EQUAL kTestsPerGroup)
      _orvik_flush_group()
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
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      math(EXPR suiteCount "${suiteCount} + 1")
    endif()
  elseif(line MATCHES "^([^ #]+)\\.")
    _orvik_add_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(suiteCount 0)
  endif()
endforeach()
_orvik_add_suite()
_orvik_flush_group()

file(WRITE ${OUTPUT} "${script}")
