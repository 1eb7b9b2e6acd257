#!/bin/sh
# Stops the Xvfb that xvfb_start.sh recorded in the state file.
set -u
state=$1
[ -f "$state" ] || exit 0
pid=$(cut -d' ' -f2 "$state")
rm -f "$state"
[ -n "$pid" ] || exit 0
kill "$pid" 2>/dev/null || exit 0
tries=0
while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 50 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
kill -9 "$pid" 2>/dev/null
exit 0
