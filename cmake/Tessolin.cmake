# tessolin_rerun_moc_on_new_headers(TARGET HEADERS)
# Ninja runs a target's meta-object step only when a file it already knows changes, so a header
# that a pull adds to the folder would never go through moc in an existing build folder and the
# link would miss its signals. When the folder's list of headers differs from the last configure,
# the step's timestamp is removed and the step runs again.
function(tessolin_rerun_moc_on_new_headers target headers)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  string(JOIN "\n" listed ${headers})
  set(before "")
  if(EXISTS ${list_file})
    file(READ ${list_file} before)
  endif()
  if(NOT before STREQUAL listed)
    file(WRITE ${list_file} "${listed}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# tessolin_area(NAME [SUBDIRS ...] [LIBS ...])
# Builds every .cpp of the folder and of the named sub-folders into the static library tessolin_NAME.
# A folder without sources yet gets an interface library, so others can link it already.
function(tessolin_area name)
  cmake_parse_arguments(A "" "" "SUBDIRS;LIBS" ${ARGN})
  set(sources)
  set(headers)
  foreach(dir . ${A_SUBDIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB dir_headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()
  if(sources)
    add_library(tessolin_${name} STATIC ${sources} ${headers})
    target_include_directories(tessolin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessolin_${name} PUBLIC ${A_LIBS} Qt6::Core Qt6::Gui Qt6::Widgets
                          Qt6::PrintSupport Qt6::Network)
    target_precompile_headers(tessolin_${name} REUSE_FROM tessolin_pch)
    target_compile_options(tessolin_${name} PRIVATE -Wall -Wextra)
    tessolin_rerun_moc_on_new_headers(tessolin_${name} "${headers}")
  else()
    add_library(tessolin_${name} INTERFACE)
    target_include_directories(tessolin_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessolin_${name} INTERFACE ${A_LIBS})
  endif()
endfunction()

# Test code is compiled with line tables only: a failure's backtrace still names file and line,
# and full debug information would make up a third of the test programs' compile time.
function(tessolin_test_debug_info target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
  endif()
endfunction()

# tessolin_tests(AREA [WITHOUT_WINDOWS] [LIBS ...])
# Builds every .cpp of tests/AREA into one test program; each test runs in its own process.
# WITHOUT_WINDOWS: the program links only LIBS and the fixture, not the program's windows.
function(tessolin_tests area)
  cmake_parse_arguments(A "WITHOUT_WINDOWS" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${area} ${sources})
  if(A_WITHOUT_WINDOWS)
    target_link_libraries(test_${area} PRIVATE tessolin_testbase ${A_LIBS})
  else()
    target_link_libraries(test_${area} PRIVATE tessolin_testsupport ${A_LIBS})
  endif()
  target_precompile_headers(test_${area} REUSE_FROM tessolin_test_pch)
  tessolin_test_debug_info(test_${area})
  # Relative to the test program, so the compile line is the same in every checkout.
  file(RELATIVE_PATH fixtures_rel ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  target_compile_definitions(test_${area} PRIVATE TESSOLIN_FIXTURES_REL="${fixtures_rel}")
  gtest_discover_tests(test_${area}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
