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

# hv_test(<name> [SOURCES files...] [DEPS libs...] [GUI])
#   One GoogleTest program of the current tests folder, every *.cpp by default.
#   Tests run with the folder tests/data reachable as HV_TEST_DATA. GUI tests
#   run on a private Xvfb display that a CTest fixture starts and stops.
function(hv_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    HV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    HV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(labels unit)
  if(A_GUI)
    set(labels gui)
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
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES LABELS ${labels} TIMEOUT 120 FIXTURES_REQUIRED hv_xvfb)
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES LABELS ${labels} TIMEOUT 120)
endfunction()
