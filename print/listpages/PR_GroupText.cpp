#include "VRX_Database.h"

#include "PR_GroupText.h"

#include <stdio.h>

#include <algorithm>

#include "VRX_Event.h"
#include "VRX_IdMaps.h"
#include "VRX_TextJob.h"

namespace {
const unsigned short kStrMembersCount = 21112;
const U32 kPageSize = 100;
}

std::string PR_Text(unsigned short id)
{
  VRX_String s;
  s.Load(id);
  return s.GetText() ? s.GetText() : "";
}

int PR_AppendGroupBlock(VRX_TextJob &text, const char *name, const std::string &access, const OVIAPI_xItemId &owner,
                        int first)
{
  VRX_FormatedText &t = text.mText;
  t.FirstIndent();
  int rc = first ? 0 : t.Append(VRX_TextJob::kStyleRegular, "\n");
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleBold, name);
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleRegular, " (");
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleItalic, access.c_str());
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleRegular, ")\n");
  t.NextIndent();
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleItalic, (PR_Text(VRX_TextJob::kStrOwner) + ": ").c_str());
  if (rc == 0)
    rc = t.Append(VRX_TextJob::kStyleRegular, "");
  if (rc == 0)
    rc = text.AppendItemName(&owner);
  if (rc == 0)
    rc = t.Append(". ");
  return rc;
}

int PR_AppendMemberCount(VRX_TextJob &text, unsigned long count)
{
  int rc = text.mText.Append(VRX_TextJob::kStyleItalic, (PR_Text(kStrMembersCount) + ": ").c_str());
  char number[32];
  snprintf(number, sizeof number, "%i\n", static_cast<int>(count));
  if (rc == 0)
    rc = text.mText.Append(VRX_TextJob::kStyleRegular, number, CFT_TRIM_END);
  return rc;
}

void PR_ReadGroupMembers(VRX_Database &db, const OVIAPI_xGroupId &group, unsigned long limit,
                         std::vector<OVIAPI_Item> &members, unsigned long &count)
{
  members.clear();
  VRX_AutoSet set(db.GetSession());
  U32 n = 0;
  db.SelectItemsByGroup(set, group, n, 0, 0);
  count = n;
  if (n > limit || n == 0)
    return;
  int end = 0;
  for (int first = 1; !end; first = 0) {
    VRX_XItemMap page;
    db.EnumerateItems(set, first, page, end, kPageSize);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = page.GetFirst(id, item); more; more = page.GetNext(id, item))
      members.push_back(item);
    if (page.GetSize() == 0)
      break;   // a server that never reports the end
  }
  std::stable_sort(members.begin(), members.end(), [](const OVIAPI_Item &a, const OVIAPI_Item &b) {
    return ItemNameCmpFct(&a, &b, sizeof a) < 0;
  });
}

int PR_AppendMemberNames(VRX_TextJob &text, const std::vector<OVIAPI_Item> &members, int comma)
{
  int rc = 0;
  for (size_t i = 0; rc == 0 && i < members.size(); i++) {
    if (comma && i > 0)
      rc = text.mText.Append(", ");
    if (rc == 0)
      rc = text.AppendItemName(&members[i]);
    if (rc == 0 && !comma)
      rc = text.mText.Append("\n");
  }
  if (rc == 0)
    rc = text.mText.Append("\n");
  return rc;
}
