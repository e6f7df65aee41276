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
# Off, every source compiles on what it includes itself, as an editor or a
# single-file tool sees it (the include check builds so).
option(ORVIK_PRECOMPILED_HEADER "Compile the sources with one shared precompiled header" ON)
# The product's libraries and programs share one precompiled header, built
# once: `orvik_precompiled_header(<target>)`. It is compiled with what the
# platform library passes on to every one of them (-pthread among it), so that
# the compiler accepts it for each; the defines they differ in do not reach
# these headers.
if(ORVIK_PRECOMPILED_HEADER)
  add_library(orvik_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(orvik_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::SerialPort
    Qt6::PrintSupport PkgConfig::LIBXML2 PkgConfig::LIBXSLT PkgConfig::GCAB)
  target_precompile_headers(orvik_pch PRIVATE ${ORVIK_QT_PCH})
endif()

# orvik_precompiled_header(<target> [FROM <target>]): <target> compiles with
# the precompiled header of orvik_pch, or of the given target.
function(orvik_precompiled_header target)
  cmake_parse_arguments(ARG "" "FROM" "" ${ARGN})
  if(NOT ARG_FROM)
    set(ARG_FROM orvik_pch)
  endif()
  if(ORVIK_PRECOMPILED_HEADER)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  endif()
endfunction()

# orvik_add_test_folder(<name> <folder> LIBS <targets>...): one test program
# per folder, its tests registered with CTest by cmake/OrvikTestDiscovery.cmake
# each time the program is linked: one CTest test per group of test suites,
# named after the program and its number (run one test with the program's
# --gtest_filter). A new folder or source file needs nothing more than this
# call.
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
  target_compile_options(${name} PRIVATE ${ORVIK_TEST_SANITIZE_OPTIONS})
  orvik_precompiled_header(${name} FROM orvik_testsupport)
  # Once the folder has given the program all its sources.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _orvik_empty_moc_unit_without_pch [[${name}]])")

  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${name}>
      -D OUTPUT=${tests_file}
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_SOURCE_DIR}
      -D TIMEOUT=300
      -P ${PROJECT_SOURCE_DIR}/cmake/OrvikTestDiscovery.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# The moc unit of a program none of whose headers holds one of AutoMoc's own
# macro names is empty: it compiles at once without the shared precompiled
# header, and takes a second to load it. AutoMoc also reads the header beside
# each source.
function(_orvik_empty_moc_unit_without_pch name)
  get_target_property(macros ${name} AUTOMOC_MACRO_NAMES)
  list(JOIN macros "|" any_macro)
  get_target_property(sources ${name} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
    if(EXISTS ${header})
      file(STRINGS ${header} declared REGEX "${any_macro}" LIMIT_COUNT 1)
      if(declared)
        return()
      endif()
    endif()
  endforeach()
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# orvik_moc_without_compiler_includes(): every target's AutoMoc runs moc
# without the compiler's own include folders. moc reads all that a header
# includes to learn its macros, and AutoMoc hands it the compiler's folders
# too, so each class's moc read the whole standard library: most of moc's
# time. No macro of those headers changes a meta-object (the generated files
# are the same), and the project's and the libraries' folders stay.
function(orvik_moc_without_compiler_includes)
  if(NOT UNIX)
    return()
  endif()
  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  set(skipped "")
  foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND skipped "    \"-I${folder}\") ;;\n")
  endforeach()
  set(wrapper ${PROJECT_BINARY_DIR}/moc-without-compiler-includes)
  file(CONFIGURE OUTPUT ${wrapper} @ONLY CONTENT [=[#!/usr/bin/env bash
# moc with the arguments AutoMoc gives it, less the compiler's own include
# folders (written by CMake: orvik_moc_without_compiler_includes).
kept=()
for argument in "$@"; do
  case "$argument" in
@skipped@    *) kept+=("$argument") ;;
  esac
done
exec "@moc@" "${kept[@]}"
]=])
  file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  orvik_compiled_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
    endif()
  endforeach()
endfunction()

# orvik_compiled_targets(<variable>): every target of the project that
# compiles sources (programs and libraries), in every folder.
function(orvik_compiled_targets variable)
  set(found "")
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        list(APPEND found ${target})
      endif()
    endforeach()
  endwhile()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# orvik_even_batches(): every target's batches hold as many sources each,
# CMAKE_UNITY_BUILD_BATCH_SIZE at most. A last batch of a few sources beside
# full ones leaves the other cores idle while the full ones compile, and
# every target waits for the common libraries' batches.
function(orvik_even_batches)
  if(NOT CMAKE_UNITY_BUILD OR CMAKE_UNITY_BUILD_BATCH_SIZE LESS 1)
    return()
  endif()
  orvik_compiled_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
    list(LENGTH sources count)
    if(count LESS_EQUAL CMAKE_UNITY_BUILD_BATCH_SIZE)
      continue()
    endif()
    math(EXPR batches "(${count} + ${CMAKE_UNITY_BUILD_BATCH_SIZE} - 1) / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
  endforeach()
endfunction()
