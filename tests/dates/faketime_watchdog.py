#!/usr/bin/env python3
"""Frees libfaketime's shared lock when it stays taken, while a process lives.

Every process of a date run shares one semaphore of libfaketime's (named in
FAKETIME_SHARED, made by the first process): each takes it for a moment at
its start and around its clock calls. A process killed in that moment (the
tests end hvcal, calserver and their X servers with SIGKILL) leaves it
taken, and every other process then waits on it for ever. A semaphore that
stays taken over three looks two seconds apart is given back once.

Usage: faketime_watchdog.py PID   (runs until process PID has ended)
"""
import ctypes
import ctypes.util
import glob
import os
import sys
import time

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.sem_open.restype = ctypes.c_void_p
libc.sem_open.argtypes = [ctypes.c_char_p, ctypes.c_int]
libc.sem_getvalue.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int)]
libc.sem_post.argtypes = [ctypes.c_void_p]


def main():
    watched = int(sys.argv[1])
    handles, taken = {}, {}
    while os.path.exists("/proc/%d" % watched):
        for path in glob.glob("/dev/shm/sem.faketime_sem_*"):
            name = "/" + os.path.basename(path)[len("sem."):]
            if name not in handles:
                sem = libc.sem_open(name.encode(), 0)
                if not sem:
                    continue
                handles[name] = sem
            value = ctypes.c_int(1)
            libc.sem_getvalue(handles[name], ctypes.byref(value))
            taken[name] = taken.get(name, 0) + 1 if value.value <= 0 else 0
            if taken[name] >= 3:
                libc.sem_post(handles[name])
                taken[name] = 0
                print("faketime_watchdog: %s stayed taken; given back" % name, file=sys.stderr)
        time.sleep(2)


if __name__ == "__main__":
    main()
