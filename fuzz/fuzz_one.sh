#!/bin/sh
# One fuzz target; make fuzz and make fuzz-short run several of these at once.
#   fuzz_one.sh <tree> <seconds|short> <timeout> "<more libFuzzer flags>" <target>
# <seconds>: that long over the target's corpus and the inputs earlier runs
#   found (<tree>/corpus/<target>/, where new ones go); the log is
#   <tree>/<target>.log, crashes go to <tree>/artifacts/.
# short: the number of inputs fuzz/short_runs.txt gives the target, with seed
#   1, from fuzz/corpus/<target>/ alone, its files taken in name order (a
#   directory's listing order differs between file systems), so every machine
#   runs the same inputs. The inputs it finds go to a directory emptied first
#   and are never read again. Log and crashes under <tree>/fuzz-short/.
# <log directory>/<target>.failed marks a fault.
tree=$1 limit=$2 timeout=$3 flags=$4 t=$5
asan=ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
ubsan=UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ "$limit" = short ]; then
  dir=$tree/fuzz-short
  mkdir -p "$dir/artifacts"
  rm -f "$dir/$t.failed"
  runs=$(awk -v t="$t" '$1 == t { print $2 }' fuzz/short_runs.txt)
  if [ -z "$runs" ]; then
    echo "fuzz: fuzz/short_runs.txt gives no number of inputs for $t" > "$dir/$t.log"
    touch "$dir/$t.failed"
    exit 0
  fi
  rm -rf "$dir/corpus/$t"
  mkdir -p "$dir/corpus/$t"
  # libFuzzer's list of seed files: comma-separated, no line end (it would
  # be taken as part of the last name, and that file left out)
  ls "fuzz/corpus/$t" | LC_ALL=C sort | sed "s|^|fuzz/corpus/$t/|" | paste -s -d , - | tr -d '\n' > "$dir/$t.seeds"
  # no rereading of the corpus directory each second
  set -- -runs="$runs" -seed=1 -reload=0 -seed_inputs=@"$dir/$t.seeds" "$dir/corpus/$t"
  # the same addresses in every run (libFuzzer takes compared values, some of
  # them addresses, into its mutations): no address randomisation where the
  # system allows it, and the same environment (it lies on the stack)
  set -- "$tree/fuzz/$t" "$@"
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    set -- setarch "$(uname -m)" -R "$@"
  fi
  set -- env -i PATH=/usr/bin:/bin "$asan" "$ubsan" "$@"
else
  dir=$tree
  mkdir -p "$tree/corpus/$t" "fuzz/corpus/$t" "$dir/artifacts"
  rm -f "$dir/$t.failed"
  set -- env "$asan" "$ubsan" "$tree/fuzz/$t" -max_total_time="$limit" "$tree/corpus/$t" "fuzz/corpus/$t"
fi
dict=""
[ -f "fuzz/dict/$t.dict" ] && dict="-dict=fuzz/dict/$t.dict"
# shellcheck disable=SC2086
"$@" -timeout="$timeout" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$t-" $dict $flags \
    > "$dir/$t.log" 2>&1 || touch "$dir/$t.failed"
exit 0
