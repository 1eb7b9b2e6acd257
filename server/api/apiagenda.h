/* The agenda calls of the server interface in one include: events,
** instances, selections and enumerations, attendances, groups, time stamps
** and remote nodes, requests, tasks and projects, instance and request
** streams, access rights and designates. */
#ifndef APIAGENDA_H
#define APIAGENDA_H

#include "apievent.h"
#include "apiinst.h"
#include "apiselect.h"
#include "apigroup.h"
#include "apistamp.h"
#include "apirequest.h"
#include "apitask.h"
#include "apirights.h"

#endif
