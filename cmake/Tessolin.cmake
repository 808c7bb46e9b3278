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

# tessolin_unity(TARGET)
# Compiles the target's .cpp files in batches: each batch is one generated file that includes a
# few of them, so the headers are parsed once per batch rather than once per file. A file's batch
# follows from a hash of its name, and the number of batches doubles only when the target outgrows
# TESSOLIN_UNITY_BATCH files per batch: a new file joins one batch and leaves the others as they
# were (the compiler cache keeps them). The batch files include the sources by paths relative to
# themselves, so the compile of a batch is the same in every checkout and the cache shares it.
# File-local helpers of the files of one batch therefore need distinct names. TESSOLIN_UNITY=OFF
# compiles every file on its own.
function(tessolin_unity target)
  if(NOT TESSOLIN_UNITY)
    return()
  endif()
  get_target_property(all_sources ${target} SOURCES)
  set(sources)
  foreach(source IN LISTS all_sources)
    if(source MATCHES "\\.cpp$")
      get_filename_component(source ${source} ABSOLUTE)
      list(APPEND sources ${source})
    endif()
  endforeach()
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  list(SORT sources)
  set(batches 1)
  math(EXPR capacity "${TESSOLIN_UNITY_BATCH}")
  while(capacity LESS count)
    math(EXPR batches "${batches} * 2")
    math(EXPR capacity "${capacity} * 2")
  endwhile()
  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    string(SHA1 hash ${name})
    string(SUBSTRING ${hash} 0 6 hash)
    math(EXPR batch "0x${hash} % ${batches}")
    file(RELATIVE_PATH rel ${unity_dir} ${source})
    string(APPEND content_${batch} "#include \"${rel}\"\n")
  endforeach()
  set(batch_files)
  math(EXPR last "${batches} - 1")
  foreach(batch RANGE ${last})
    if(DEFINED content_${batch})
      file(CONFIGURE OUTPUT ${unity_dir}/batch_${batch}.cpp CONTENT "${content_${batch}}" @ONLY)
      list(APPEND batch_files ${unity_dir}/batch_${batch}.cpp)
    endif()
  endforeach()
  file(GLOB stale ${unity_dir}/batch_*.cpp)
  list(REMOVE_ITEM stale ${batch_files})
  if(stale)
    file(REMOVE ${stale})
  endif()
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
  # GCC takes the included .cpp files of a batch for headers and warns about every class of theirs
  # (each GoogleTest test of a fixture in an anonymous namespace) that derives from a type of the
  # anonymous namespace, which is sound in a file of its own. The batches alone leave it out, so a
  # file compiled on its own keeps the same warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${batch_files} TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
endfunction()

# tessolin_area(NAME [WITHOUT_WINDOWS] [SUBDIRS ...] [LIBS ...])
# Builds every .cpp of the folder and of the named sub-folders into the static library tessolin_NAME.
# A folder without sources yet gets an interface library, so others can link it already.
# WITHOUT_WINDOWS: the library's files include no widget header, so they do without the precompiled
# Qt Widgets header and parse only what they include.
function(tessolin_area name)
  cmake_parse_arguments(A "WITHOUT_WINDOWS" "" "SUBDIRS;LIBS" ${ARGN})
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
    if(NOT A_WITHOUT_WINDOWS)
      target_precompile_headers(tessolin_${name} REUSE_FROM tessolin_pch)
    endif()
    target_compile_options(tessolin_${name} PRIVATE -Wall -Wextra)
    tessolin_unity(tessolin_${name})
    tessolin_rerun_moc_on_new_headers(tessolin_${name} "${headers}")
  else()
    add_library(tessolin_${name} INTERFACE)
    target_include_directories(tessolin_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessolin_${name} INTERFACE ${A_LIBS})
  endif()
endfunction()

# tessolin_test_path(TARGET NAME PATH)
# Defines NAME on the test program TARGET as PATH relative to the program's folder, where the tests
# find it with besideTestProgram(NAME) (tests/support/fixture.h): the compile line then holds no
# path of the checkout or the build folder, and the compiler cache serves every checkout.
function(tessolin_test_path target name path)
  get_target_property(program_dir ${target} BINARY_DIR)
  file(RELATIVE_PATH relative ${program_dir} ${path})
  target_compile_definitions(${target} PRIVATE ${name}="${relative}")
endfunction()

# tessolin_tests(AREA [WITHOUT_WINDOWS] [LIBS ...])
# Builds every .cpp of tests/AREA into one test program; each test runs in its own process.
# WITHOUT_WINDOWS: the program links only LIBS and the fixture, not the program's windows, and its
# files do without the precompiled header of Qt Widgets.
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
  if(NOT A_WITHOUT_WINDOWS)
    target_precompile_headers(test_${area} REUSE_FROM tessolin_test_pch)
  endif()
  tessolin_unity(test_${area})
  tessolin_test_path(test_${area} TESSOLIN_FIXTURES_REL ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  gtest_discover_tests(test_${area}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# tessolin_moc_where_needed(DIR)
# Turns the meta-object step on for the targets of DIR and its sub-folders whose files declare
# Q_OBJECT, Q_GADGET or Q_NAMESPACE, and leaves it off for the others: a target without them would
# only scan its headers and compile an empty collection of moc output. A header or source of its
# own counts, and the header beside each source, which the step also looks at. The check runs at
# configure time: the first Q_OBJECT of a target that had none needs `cmake build` run again
# (scripts/build.sh configures every time).
function(tessolin_moc_where_needed dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(source MATCHES "\\.(h|hpp|cpp)$" AND EXISTS ${source})
        list(APPEND files ${source})
        if(source MATCHES "\\.cpp$")
          string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
          if(EXISTS ${header})
            list(APPEND files ${header})
          endif()
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(moc OFF)
    foreach(file IN LISTS files)
      file(STRINGS ${file} declared REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
      if(declared)
        set(moc ON)
        break()
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC ${moc})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tessolin_moc_where_needed(${subdir})
  endforeach()
endfunction()
