#!/bin/sh
# Starts Xvfb on a free display and records "<display> <pid>" in the state
# file given as the only argument.  Xvfb picks the display itself
# (-displayfd) and writes its number once it accepts connections.
set -u
state=$1
mkdir -p "$(dirname "$state")"
rm -f "$state"
ready=$(mktemp "${TMPDIR:-/tmp}/hv-xvfb.XXXXXX") || exit 1

# stdio away from ctest's pipes, so the test ends while the server runs on
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$ready" </dev/null >/dev/null 2>&1 &
pid=$!

tries=0
while [ ! -s "$ready" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "Xvfb exited before it was ready" >&2
        rm -f "$ready"
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "Xvfb not ready after 20 s" >&2
        kill "$pid" 2>/dev/null
        rm -f "$ready"
        exit 1
    fi
    sleep 0.1
done
display=$(head -n 1 "$ready")
rm -f "$ready"

# The server ends with the ctest that started it, also when ctest is killed
# before its cleanup test runs.
owner=$PPID
( while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do sleep 2; done
  kill "$pid" 2>/dev/null ) </dev/null >/dev/null 2>&1 &
echo ":$display $pid" >"$state"
echo "Xvfb running on :$display (pid $pid)"
