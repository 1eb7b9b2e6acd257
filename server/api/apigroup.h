/* Group calls: named sets of users and resources.
**
** REQUESTS (items after the header; replies start with the result)
**   295 create     259, 290                -> 292 new group id
**   297 read       259, 292                -> 290 group
**   298 delete     259, 292                -> -
**   299 write      259, 290                -> -
**   296 members    259 operation (1 add, 2 replace), 292, 130 N, N x 291 -> -
**   301 select     259, 130 incl, 130 excl -> 264, 130
**   467 by name    259, 263, 289, 289, 130 max, text pattern -> 264, 130, 128
**   302 enumerate  262, 259, 264, 130      -> 130 N, N x 290, 128 end
** Replacing the members by an empty list empties the group, on the server
** and off line alike. */
#ifndef APIGROUP_H
#define APIGROUP_H

#include "apiframe.h"
#include "ovirecs.h"

ERRCODE GroupCreate(BaseAccess *ba, U32 mode, const OVIAPI_Group *group, OVIAPI_xGroupId *newId);
ERRCODE GroupGetById(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *id, OVIAPI_Group *out);
ERRCODE GroupDeleteById(BaseAccess *ba, U32 mode, const OVIAPI_xGroupId *id);
ERRCODE GroupWrite(BaseAccess *ba, U32 mode, const OVIAPI_Group *group);
/* members: OVIAPI_Member records as list data (MemberListCreate). */
ERRCODE GroupAddTo(BaseAccess *ba, U32 operation, const OVIAPI_xGroupId *id, HLIST members);
ERRCODE GroupSelect(BaseAccess *ba, U32 mode, U32 inclusion, U32 exclusion, U32 *setId, U32 *count);
ERRCODE GroupSelectByName(BaseAccess *ba, U32 mode, U16 node, const char *pattern, U32 inclusion, U32 exclusion,
                          U32 maximum, U32 *setId, U32 *count, U8 *limit);
ERRCODE GroupEnum(BaseAccess *ba, U32 step, U32 mode, U32 setId, U32 maximum, HLIST *groups, U8 *end);

#endif
