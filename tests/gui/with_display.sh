#!/bin/sh
# Runs a GUI test program on the display recorded by xvfb_start.sh.
# Without a state file (test discovery runs before the server starts)
# the program runs with the caller's environment.
state=$1
shift
if [ -f "$state" ]; then
    DISPLAY=$(cut -d' ' -f1 "$state")
    export DISPLAY
fi
exec "$@"
