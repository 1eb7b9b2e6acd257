#!/bin/bash
# The test programs of WEEKS_TESTS (a ctest -R pattern) in the tree
# WEEKS_TREE, with the clock moved by libfaketime to WEEKS_TIME on each
# Wednesday from WEEKS_FIRST to WEEKS_LAST (dates, in TZ when set), as
# make test-at moves it: one offset for every process of a date, the
# monotonic clock left alone. WEEKS_JOBS dates run at a time, each its own
# ctest (-j WEEKS_CTEST_JOBS) with its own offset; its log is
# build/weeks/DAY.log, the summary build/weeks.log (a line a date, sorted,
# then the count and the time taken). Fails when any date failed.
# Called by make test-weeks, which sets every variable.
set -u
lib=$FAKETIME_LIB
[ -f "$lib" ] || { echo "$lib is missing: apt-get install faketime"; exit 1; }
[ -d "$WEEKS_TREE" ] || { echo "$WEEKS_TREE is not built"; exit 1; }

first=$(date -d "$WEEKS_FIRST" +%F) || exit 2
last=$(date -d "$WEEKS_LAST" +%F) || exit 2
day=$first
while [ "$(date -d "$day" +%u)" != 3 ]; do day=$(date -d "$day + 1 day" +%F); done
days=()
while [[ ! "$day" > "$last" ]]; do
  days+=("$day")
  day=$(date -d "$day + 7 days" +%F)
done
[ ${#days[@]} -gt 0 ] || { echo "no Wednesday from $first to $last"; exit 2; }

# The test lists that ctest finds out from the programs are written once
# here, not by several ctest runs at once.
ctest --test-dir "$WEEKS_TREE" -N -R "$WEEKS_TESTS" > /dev/null || exit 1

logs=build/weeks
rm -rf "$logs" build/weeks.log
mkdir -p "$logs"
echo "== $WEEKS_TESTS in $WEEKS_TREE at $WEEKS_TIME${TZ:+ $TZ} of ${#days[@]} Wednesdays," \
     "$first to $last, $WEEKS_JOBS at a time"
started=$(date +%s)
python3 tests/dates/faketime_watchdog.py $$ &
dog=$!
trap 'kill $dog 2>/dev/null' EXIT

# One date: the tests with the clock at that day's WEEKS_TIME.
one_date() {
  local day=$1 log=$logs/$1.log target off r
  target=$(date -d "$day $WEEKS_TIME" +%s) || return 1
  off=$((target - $(date +%s)))
  {
    echo "== the tests at $(date -d "@$target" '+%a %Y-%m-%d %H:%M %Z')"
    FAKETIME="$([ $off -ge 0 ] && echo "+$off" || echo "$off")" FAKETIME_DONT_FAKE_MONOTONIC=1 \
      LD_PRELOAD=$lib env $WEEKS_ENV \
      ctest --test-dir "$WEEKS_TREE" -R "$WEEKS_TESTS" --output-on-failure -j "$WEEKS_CTEST_JOBS" \
            --timeout "$WEEKS_TIMEOUT"
  } > "$log" 2>&1
  if [ $? = 0 ] && grep -q "tests passed" "$log"; then r=passed; else r=FAILED; fi
  echo "$day $WEEKS_TIME ${TZ:-local}: $r ($(grep -o '[0-9]*% tests passed.*' "$log" | tail -n 1)) $log"
}

pids=()
for day in "${days[@]}"; do
  while [ "$(jobs -rp | grep -cvx "$dog")" -ge "$WEEKS_JOBS" ]; do wait -n; done
  one_date "$day" >> build/weeks.log &
  pids+=($!)
done
wait "${pids[@]}"

sort -o build/weeks.log build/weeks.log
failed=$(grep -c ': FAILED' build/weeks.log)
echo "${#days[@]} dates, $((${#days[@]} - failed)) passed, $failed failed," \
     "in $(( $(date +%s) - started )) s" >> build/weeks.log
cat build/weeks.log
[ "$failed" = 0 ]
