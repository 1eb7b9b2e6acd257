#!/bin/sh
# Compiles a precompiled header the same in every checkout: clang compiles a
# header outside the tree from the root directory and writes the result to
# standard output, so no path of the tree is recorded in it (the compiler
# cache then shares what includes it between clones).
#   make_pch.sh <header> <output> <compiler> <flags...>
header=$1 out=$2 cc=$3
shift 3
"$cc" -working-directory / "$@" -Xclang -fno-pch-timestamp -fpch-instantiate-templates \
  -x c++-header "$header" -o - > "$out.tmp" && mv "$out.tmp" "$out"
