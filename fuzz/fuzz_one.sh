#!/bin/sh
# One fuzz target for a number of seconds over its corpus; make fuzz runs
# several of these at once.
#   fuzz_one.sh <tree> <seconds> <timeout> "<more libFuzzer flags>" <target>
# The log goes to <tree>/<target>.log; <tree>/<target>.failed marks a fault.
tree=$1 seconds=$2 timeout=$3 flags=$4 t=$5
mkdir -p "$tree/corpus/$t" "fuzz/corpus/$t" "$tree/artifacts"
rm -f "$tree/$t.failed"
dict=""
[ -f "fuzz/dict/$t.dict" ] && dict="-dict=fuzz/dict/$t.dict"
# shellcheck disable=SC2086
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$tree/fuzz/$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$tree/artifacts/$t-" $dict $flags \
    "$tree/corpus/$t" "fuzz/corpus/$t" > "$tree/$t.log" 2>&1 || touch "$tree/$t.failed"
exit 0
