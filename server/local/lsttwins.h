/* Local twins of server calls that several local modules rely on (event
** deletion, item deletion, the queue): whether an event may be changed,
** and storing a changed task with its queued change. */
#ifndef LSTTWINS_H
#define LSTTWINS_H

#include "lststore.h"

struct BaseAccess;

/* 0 when the event exists and is not of class 1 or 2 (LST_E_READONLY);
** LST_E_EVENTABSENT when absent; neither is logged. Copies the event out
** when event is given. */
ERRCODE LST_CanModifyEvent(struct BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event);

/* Replaces the stored task and queues a record change (0x40000) with the
** checksum of the task before its first off-line change. A failing merge
** puts the stored task back and returns the merge's code. */
ERRCODE LST_TaskUpdate(struct BaseAccess *s, U32 reserved, const OVIAPI_Task *task);

#endif
