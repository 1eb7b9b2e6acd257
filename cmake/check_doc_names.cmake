# cmake -DROOT=<source tree> -DDOC=<file> -P cmake/check_doc_names.cmake
# Fails when the document names in backticks a path that is not in the tree,
# or a class, function or library that no source or CMake file holds, so a
# description of how the code stands keeps to the code.
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
file(READ ${ROOT}/${DOC} text)
string(REGEX MATCHALL "`[^`]+`" quoted "${text}")
set(missing "")
foreach(q IN LISTS quoted)
  string(REGEX REPLACE "^`(.*)`$" "\\1" name "${q}")
  if(name MATCHES "^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]*)+$")
    # a path: the file or folder is there
    string(REGEX REPLACE "/$" "" path "${name}")
    if(NOT EXISTS ${ROOT}/${path})
      list(APPEND missing "${name}")
    endif()
  elseif(name MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)?$" AND name MATCHES "[A-Z_]")
    # a name of the code: some source or CMake file holds it as a word
    execute_process(COMMAND grep -rqw --include=*.h --include=*.cpp --include=CMakeLists.txt --include=*.cmake
                            --exclude-dir=build --exclude-dir=.git -e "${name}" ${ROOT}
                    RESULT_VARIABLE found)
    if(NOT found EQUAL 0)
      list(APPEND missing "${name}")
    endif()
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${DOC} names what the tree does not hold: ${missing}")
endif()
