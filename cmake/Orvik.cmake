# Helpers shared by every folder: each library collects the sources of its
# folders, so adding a class never means editing a build file.

# orvik_collect_sources(<out-var> <folder>...): every .cpp and .h below the folders.
function(orvik_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

set(ORVIK_QT_PCH <QString> <QStringList> <QByteArray> <QVariant> <QHash> <QList> <QObject>)

# What in a test source (or in a test header it includes) shows that its tests
# need a process each: child processes, sockets, serial pseudo-terminals, and
# changes to the environment or to other state the whole process shares.
set(ORVIK_ISOLATION_MARKERS
  QProcess ChildTestProcess socat openpty QTcpServer QTcpSocket QUdpSocket QLocalServer
  QLocalSocket QNetworkAccessManager qputenv qunsetenv setenv unsetenv setTestModeEnabled)

# orvik_isolated_suites(<out-var> <source>...): the test suites declared in
# sources whose text, or the text of a test header they include, holds one of
# ORVIK_ISOLATION_MARKERS.
function(orvik_isolated_suites out)
  list(JOIN ORVIK_ISOLATION_MARKERS "|" markers)
  set(suites)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(READ ${source} text)
    set(scanned "${text}")
    # Headers of the tests themselves, two levels deep (a support header may
    # include the one that starts the child processes or the sockets).
    set(pending "${text}")
    foreach(level 1 2)
      string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${pending}")
      set(pending "")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" header "${include}")
        get_filename_component(dir ${source} DIRECTORY)
        foreach(candidate ${dir}/${header} ${CMAKE_CURRENT_SOURCE_DIR}/${header}
                          ${CMAKE_CURRENT_SOURCE_DIR}/support/${header})
          if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
            file(READ ${candidate} headerText)
            string(APPEND scanned "${headerText}")
            string(APPEND pending "${headerText}")
            break()
          endif()
        endforeach()
      endforeach()
    endforeach()
    if(scanned MATCHES "(^|[^A-Za-z0-9_])(${markers})([^A-Za-z0-9_]|$)")
      string(REGEX MATCHALL "(TYPED_)?TEST(_F|_P)?\\([ \n]*[A-Za-z0-9_]+" declared "${text}")
      foreach(declaration IN LISTS declared)
        string(REGEX REPLACE ".*\\([ \n]*" "" suite "${declaration}")
        list(APPEND suites ${suite})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out} ${suites} PARENT_SCOPE)
endfunction()

# orvik_add_test_folder(<name> <folder> LIBS <targets>...): one test program
# per folder, its tests registered with CTest by cmake/OrvikTestDiscovery.cmake
# each time the program is linked: one CTest test per test suite (named after
# the suite; run one test with the program's --gtest_filter), and one per test
# for the suites orvik_isolated_suites finds. A new folder or source file
# needs nothing more than this call.
function(orvik_add_test_folder name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orvik_testsupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM orvik_testsupport)

  orvik_isolated_suites(isolated ${sources})
  list(JOIN isolated "," isolated)
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${name}>
      -D OUTPUT=${tests_file}
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_SOURCE_DIR}
      "-D ISOLATED_SUITES=${isolated}"
      -D TIMEOUT=300
      -P ${PROJECT_SOURCE_DIR}/cmake/OrvikTestDiscovery.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
