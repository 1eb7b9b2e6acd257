#!/bin/sh
# Runs a GUI test program on the display recorded by xvfb_start.sh.
# Without a state file (test discovery runs before the server starts)
# the program runs with the caller's environment.
# With HV_MEMCHECK set (make memcheck) the programs named in
# HV_MEMCHECK_PROGRAMS ("all", the default: every one) run under it.
state=$1
shift
if [ -f "$state" ]; then
    DISPLAY=$(cut -d' ' -f1 "$state")
    export DISPLAY
    if [ -n "${HV_MEMCHECK:-}" ]; then
        program=$(basename "$1")
        case " ${HV_MEMCHECK_PROGRAMS:-all} " in
            *" all "* | *" $program "*) exec $HV_MEMCHECK "$@" ;;
        esac
    fi
fi
exec "$@"
