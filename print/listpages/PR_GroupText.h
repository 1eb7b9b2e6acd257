/* The pieces of a group printout that both group jobs write: the group
** block (name, access, owner), the member count line and the members read
** from the server in name order. */
#ifndef PR_GROUPTEXT_H
#define PR_GROUPTEXT_H

#include <string>
#include <vector>

#include "ovirecs.h"

class VRX_Database;
class VRX_TextJob;

/* Name in bold, " (" access in italic ")", then one level in the owner;
** a line break first unless it is the job's first group. */
int PR_AppendGroupBlock(VRX_TextJob &text, const char *name, const std::string &access,
                        const OVIAPI_xItemId &owner, int first);
/* "Members count: " in italic and the count with a line break. */
int PR_AppendMemberCount(VRX_TextJob &text, unsigned long count);
/* The members of the group sorted by name when there are at most limit of
** them (read 100 a call); count receives their number either way. */
void PR_ReadGroupMembers(VRX_Database &db, const OVIAPI_xGroupId &group, unsigned long limit,
                         std::vector<OVIAPI_Item> &members, unsigned long &count);
/* The names, separated by ", " (comma) or each followed by a line break,
** then one more line break. */
int PR_AppendMemberNames(VRX_TextJob &text, const std::vector<OVIAPI_Item> &members, int comma);
/* The text of a string id. */
std::string PR_Text(unsigned short id);

#endif
