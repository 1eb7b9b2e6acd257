/* Local twins of server calls that several local modules rely on (event
** deletion, item deletion, the queue): whether an event may be changed;
** the task update (lsttask.h) for the unlinking of tasks. */
#ifndef LSTTWINS_H
#define LSTTWINS_H

#include "lststore.h"
#include "lsttask.h"

struct BaseAccess;

/* 0 when the event exists and is not of class 1 or 2 (LST_E_READONLY);
** LST_E_EVENTABSENT when absent; neither is logged. Copies the event out
** when event is given. */
ERRCODE LST_CanModifyEvent(struct BaseAccess *s, const OVIAPI_xEvendId *id, OVIAPI_Event *event);

#endif
