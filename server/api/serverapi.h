/* The whole server interface: session record and frame, sessions, server
** information, time zones and mail, items, directory, synchronisation keys. */
#ifndef SERVERAPI_H
#define SERVERAPI_H

#include "apicodes.h"
#include "apiframe.h"
#include "apisession.h"
#include "apiinfo.h"
#include "apitz.h"
#include "apiitem.h"
#include "apidir.h"
#include "apisynch.h"

#endif
