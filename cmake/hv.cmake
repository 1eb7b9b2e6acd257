# hv_library(<name> [SOURCES files...] [DEPS libs...] [INCLUDES dirs...])
#   A static library of the current folder. Without SOURCES it takes every
#   *.c and *.cpp of the folder. The folder itself is a public include directory.
function(hv_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;INCLUDES" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  endif()
  if(NOT A_SOURCES)
    # A folder still made of headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${A_INCLUDES})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${A_INCLUDES})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# Test programs run their tests in a few processes each: HV_TEST_SHARDS
# CTest entries <program>.shard<i>of<n>, each running every n-th test of the
# program (GoogleTest's sharding), so the sanitizers' start-up is paid a few
# times instead of once per test. 0 registers one entry per test instead
# (ctest -R <Suite.Name>); a shard runs alone as
#   GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX=0 <program>
# and one test as <program> --gtest_filter=<Suite.Name>.
set(HV_TEST_SHARDS 4 CACHE STRING "CTest entries per test program (0: one per test)")
# Test programs that say UNITY are built in batches of sources (CMake's unity
# build): their files in about 60% of the time they take one by one
# (docs/TESTING.md says how their files keep their own names apart).
option(HV_TEST_UNITY "test programs that say UNITY compiled a few sources to a unit" ON)
set(HV_TEST_UNITY_BATCH 8 CACHE STRING "sources in one unit of a test program")
# Every entry's timeout times this (the tree make memcheck runs under valgrind).
set(HV_TEST_TIMEOUT_SCALE 1 CACHE STRING "factor of every CTest entry's timeout")
math(EXPR HV_TIMEOUT_120 "120 * ${HV_TEST_TIMEOUT_SCALE}")
math(EXPR HV_TIMEOUT_300 "300 * ${HV_TEST_TIMEOUT_SCALE}")

# What every test process gets: cheap password hashes (HV_TEST_CHEAP_HASH,
# read by the hashing the test programs link, tests/support/cheap_hash.cpp),
# and failures only in the output (each with
# its test's name, and the list of failed tests at the end), beside each
# test's name as it starts and a passing test's time
# (tests/support/test_start_names.cpp).
set(HV_TEST_ENVIRONMENT HV_TEST_CHEAP_HASH=1 GTEST_BRIEF=1)

# Registers <name>.shard<i>of<shards>: the program's tests in that many
# processes, each with the timeout, leaving out the tests of the list alone
# (GoogleTest names), which get an entry and a process each; further
# arguments are more properties.
function(hv_test_shards name shards label timeout alone)
  set(environment ${HV_TEST_ENVIRONMENT})
  if(alone)
    string(REPLACE ";" ":" left_out "${alone}")
    list(APPEND environment "GTEST_FILTER=-${left_out}")
    foreach(test ${alone})
      add_test(NAME ${test} COMMAND ${name} --gtest_filter=${test})
      set_tests_properties(${test} PROPERTIES
        LABELS ${label} TIMEOUT ${HV_TIMEOUT_120} ENVIRONMENT "${HV_TEST_ENVIRONMENT}" ${ARGN})
    endforeach()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(entry ${name}.shard${number}of${shards})
    add_test(NAME ${entry} COMMAND ${name})
    set_tests_properties(${entry} PROPERTIES
      LABELS ${label}
      TIMEOUT ${timeout}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      ${ARGN})
  endforeach()
endfunction()

# Registers, when CTest starts, one entry per GoogleTest suite of the
# program (and one per test of the suites in the list alone), each with the
# timeout and the fixture; further arguments are the launcher.
function(hv_test_suites name label timeout alone fixture)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  # lists go to the script with | between their items
  string(REPLACE ";" "|" alone_arg "${alone}")
  string(REPLACE ";" "|" emulator_arg "${ARGN}")
  file(GENERATE OUTPUT ${include} CONTENT
"set(exe [=[$<TARGET_FILE:${name}>]=])
set(out [=[${out}]=])
# listed again for a new program, and for a new registration (this file)
if(NOT EXISTS \"\${out}\" OR \"\${exe}\" IS_NEWER_THAN \"\${out}\"
   OR [=[${include}]=] IS_NEWER_THAN \"\${out}\")
  execute_process(COMMAND [=[${CMAKE_COMMAND}]=] -D \"EXE=\${exe}\" -D \"OUT=\${out}\"
    -D [=[EMULATOR=${emulator_arg}]=] -D [=[ALONE=${alone_arg}]=] -D [=[LABEL=${label}]=]
    -D [=[TIMEOUT=${timeout}]=] -D [=[WORKDIR=${CMAKE_CURRENT_BINARY_DIR}]=] -D [=[FIXTURE=${fixture}]=]
    -P [=[${CMAKE_SOURCE_DIR}/cmake/hv_suites.cmake]=] RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    file(REMOVE \"\${out}\")
    message(WARNING \"the tests of \${exe} could not be listed\")
  endif()
endif()
if(EXISTS \"\${out}\")
  include(\"\${out}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# hv_test(<name> [SOURCES files...] [DEPS libs...] [GUI] [SHARDS n | SUITES] [TIMEOUT s] [UNITY]
#         [ALONE Suite.Name... | ALONE Suite...])
#   One GoogleTest program of the current tests folder, every *.cpp by default.
#   Its tests
#   run in SHARDS processes (default HV_TEST_SHARDS), each given TIMEOUT
#   seconds (default 900). GUI tests run on a private Xvfb display that a
#   CTest fixture starts and stops, by default one process per test (Motif
#   keeps state per display that one test may leave to the next), 120
#   seconds each; a GUI program whose tests share a process well says so
#   with SHARDS, and names under ALONE the tests that still need a process
#   of their own (they depend on what no earlier test of the process left).
#   A GUI program whose suites each share a process well, but not with one
#   another, says SUITES: one entry <name>.<Suite> per suite, found when
#   CTest starts (cmake/hv_suites.cmake), and ALONE names the suites whose
#   tests still run one process each (entries <Suite>.<Name>).
#   A program of long processes that mostly wait (the ones that drive hvcal)
#   says LONG: its shard entries get a high CTest cost, so they start first
#   of the entries outside the Xvfb fixture (CTest starts the fixture's
#   GUI entries before those) and wait beside the others instead of after
#   them. Each entry ends within half its TIMEOUT in a cold two-core make
#   test (docs/TESTING.md): a program that drives hvcal has TIMEOUT 600 and
#   a shard for every three or four tests.
function(hv_test name)
  cmake_parse_arguments(A "GUI;SUITES;LONG;UNITY" "SHARDS;TIMEOUT" "SOURCES;DEPS;ALONE" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  # With tests/support/cheap_hash.cpp: cheap password hashes (see there);
  # with tests/support/test_start_names.cpp: each test's name written as it
  # starts, so a program that times out or is killed has named its test.
  add_executable(${name} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/cheap_hash.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/test_start_names.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # UNITY: the program's sources compiled a few to a unit (their file-local
  # names apart), GoogleTest's templates and the shared fixtures' headers
  # once a batch instead of once a file.
  if(A_UNITY AND HV_TEST_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HV_TEST_UNITY_BATCH})
    # A source with definitions of its own is left out of the units: the
    # checkout's path is the whole program's (hv_source_paths passes over it).
    target_compile_definitions(${name} PRIVATE HV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    foreach(source IN LISTS A_SOURCES)
      get_filename_component(source "${source}" ABSOLUTE)
      set_property(GLOBAL APPEND PROPERTY HV_UNITY_SOURCES "${source}")
    endforeach()
  endif()
  if(COMMAND hv_test_use_pch)
    hv_test_use_pch(${name})
  endif()
  set(timeout 900)
  if(DEFINED A_TIMEOUT)
    set(timeout ${A_TIMEOUT})
  endif()
  set(cost)
  if(A_LONG)
    set(cost COST 1000)
  endif()
  math(EXPR timeout "${timeout} * ${HV_TEST_TIMEOUT_SCALE}")
  if(A_GUI)
    # One Xvfb for every GUI test: a setup test starts it on a free display
    # and records it, a cleanup test stops it, and each GUI program runs
    # through a launcher that sets DISPLAY from the record.
    set(state ${CMAKE_BINARY_DIR}/gui/xvfb.state)
    get_property(have_xvfb GLOBAL PROPERTY HV_XVFB_FIXTURE)
    if(NOT have_xvfb)
      set_property(GLOBAL PROPERTY HV_XVFB_FIXTURE ON)
      add_test(NAME hv_xvfb_start
        COMMAND /bin/sh ${CMAKE_SOURCE_DIR}/tests/gui/xvfb_start.sh ${state})
      add_test(NAME hv_xvfb_stop
        COMMAND /bin/sh ${CMAKE_SOURCE_DIR}/tests/gui/xvfb_stop.sh ${state})
      set_tests_properties(hv_xvfb_start PROPERTIES FIXTURES_SETUP hv_xvfb LABELS gui TIMEOUT 30)
      set_tests_properties(hv_xvfb_stop PROPERTIES FIXTURES_CLEANUP hv_xvfb LABELS gui TIMEOUT 30)
    endif()
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
      /bin/sh ${CMAKE_SOURCE_DIR}/tests/gui/with_display.sh ${state})
    if(DEFINED A_SHARDS AND HV_TEST_SHARDS GREATER 0 AND A_SHARDS GREATER 0)
      hv_test_shards(${name} ${A_SHARDS} gui ${timeout} "${A_ALONE}" FIXTURES_REQUIRED hv_xvfb ${cost})
      return()
    endif()
    if(A_SUITES AND HV_TEST_SHARDS GREATER 0)
      hv_test_suites(${name} gui ${HV_TIMEOUT_300} "${A_ALONE}" hv_xvfb
        /bin/sh ${CMAKE_SOURCE_DIR}/tests/gui/with_display.sh ${state})
      return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES LABELS gui TIMEOUT ${HV_TIMEOUT_120} FIXTURES_REQUIRED hv_xvfb ENVIRONMENT HV_TEST_CHEAP_HASH=1)
    return()
  endif()
  set(shards ${HV_TEST_SHARDS})
  if(DEFINED A_SHARDS AND HV_TEST_SHARDS GREATER 0)
    set(shards ${A_SHARDS})
  endif()
  if(shards LESS 1)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES LABELS unit TIMEOUT ${HV_TIMEOUT_120} ENVIRONMENT HV_TEST_CHEAP_HASH=1)
    return()
  endif()
  hv_test_shards(${name} ${shards} unit ${timeout} "${A_ALONE}" ${cost})
endfunction()

# hv_source_paths(<files...>): those test sources may name the checkout as
# HV_SOURCE_DIR. Only they: an absolute path in a compile line differs from
# one clone to the next, so the compiler cache could not share the objects.
function(hv_source_paths)
  get_property(unity GLOBAL PROPERTY HV_UNITY_SOURCES)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE)
    if(NOT path IN_LIST unity)
      set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS HV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    endif()
  endforeach()
endfunction()
