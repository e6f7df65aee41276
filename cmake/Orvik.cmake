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

# orvik_add_test_folder(<name> <folder> LIBS <targets>...): one test program per folder.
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
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()
