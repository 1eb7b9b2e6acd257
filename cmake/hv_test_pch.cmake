# One precompiled header of GoogleTest and the standard library for every
# test program (HV_TEST_PCH), made with the test programs' own flags.
#   g++:   an executable whose header the test programs reuse (REUSE_FROM).
#   clang: GoogleMock's header (which includes GoogleTest's, and they the
#          standard library's containers and strings) compiled by
#          cmake/make_pch.sh, which keeps the tree's paths out of it, and
#          taken with -include-pch (CMake's own would record the tree's
#          paths, and no clone could use another's cache). GoogleMock's
#          top header, not GoogleTest's: what it includes stays a system
#          header, without warnings, and the compiler cache's direct mode
#          wants a regular file where it starts.
# hv_test() gives it to each test program (hv_test_use_pch).
set(HV_TEST_PCH_HEADERS <gtest/gtest.h> <algorithm> <functional> <map> <memory> <set> <string> <vector>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_executable(hv_test_pch ${CMAKE_SOURCE_DIR}/tests/support/test_pch.cpp)
  target_link_libraries(hv_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(hv_test_pch PRIVATE ${HV_TEST_PCH_HEADERS})
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_file(HV_GMOCK_HEADER gmock/gmock.h HINTS ${GTEST_INCLUDE_DIRS} REQUIRED)
  set(HV_TEST_CLANG_PCH ${CMAKE_BINARY_DIR}/tests/hv_test_pch.pch CACHE INTERNAL "")
  # the flags a test program's source is compiled with: the build type's,
  # the top directory's options (warnings, sanitizers, HV_TEST_CODE_FLAGS),
  # position-independent executables, the standard, GoogleTest's own
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  get_directory_property(options DIRECTORY ${CMAKE_SOURCE_DIR} COMPILE_OPTIONS)
  list(APPEND flags ${options} ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${CMAKE_CXX17_STANDARD_COMPILE_OPTION})
  get_target_property(gtest_defs GTest::gtest INTERFACE_COMPILE_DEFINITIONS)
  foreach(d IN LISTS gtest_defs)
    if(d)
      list(APPEND flags -D${d})
    endif()
  endforeach()
  get_target_property(gtest_options GTest::gtest INTERFACE_COMPILE_OPTIONS)
  foreach(o IN LISTS gtest_options)
    if(o)
      list(APPEND flags ${o})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${HV_TEST_CLANG_PCH}
    COMMAND /bin/sh ${CMAKE_SOURCE_DIR}/cmake/make_pch.sh ${HV_GMOCK_HEADER} ${HV_TEST_CLANG_PCH} ${CMAKE_CXX_COMPILER} ${flags}
    DEPENDS ${HV_GMOCK_HEADER} ${CMAKE_SOURCE_DIR}/cmake/make_pch.sh
    COMMENT "Precompiling the test programs' header" VERBATIM)
  add_custom_target(hv_test_pch DEPENDS ${HV_TEST_CLANG_PCH})
endif()

# hv_test_use_pch(<test program>)
function(hv_test_use_pch name)
  if(NOT TARGET hv_test_pch)
    return()
  endif()
  if(HV_TEST_CLANG_PCH)
    add_dependencies(${name} hv_test_pch)
    target_compile_options(${name} PRIVATE "SHELL:-include-pch ${HV_TEST_CLANG_PCH}")
    get_target_property(sources ${name} SOURCES)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${name} PROPERTIES OBJECT_DEPENDS ${HV_TEST_CLANG_PCH})
  else()
    target_precompile_headers(${name} REUSE_FROM hv_test_pch)
  endif()
endfunction()
