#!/bin/sh
# Compiles a precompiled header the same in every checkout: clang includes
# the header (a system header, found on the include path) into an empty
# input from the root directory and writes the result to standard output,
# so no path of the tree is recorded in it (the compiler cache then shares
# what includes it between clones), and the header's own code stays a
# system header's, without warnings.
#   make_pch.sh <header as included> <output> <compiler> <flags...>
header=$1 out=$2 cc=$3
shift 3
"$cc" -working-directory / "$@" -Xclang -fno-pch-timestamp -fpch-instantiate-templates \
  -include "$header" -x c++-header /dev/null -o - > "$out.tmp" && mv "$out.tmp" "$out"
