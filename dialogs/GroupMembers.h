/* The members of a server group, read page by page into one map (each
** member once, in the server's order). */
#ifndef GROUPMEMBERS_H
#define GROUPMEMBERS_H

#include "VRX_IdMaps.h"

class VRX_Database;

void ReadGroupMembers(VRX_Database &db, const OVIAPI_xGroupId &group, VRX_XItemMap &members, U32 pageSize);

#endif
