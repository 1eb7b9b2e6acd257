#include "VRX_Database.h"

#include "VRX_PrintingJobGroup.h"

#include <string.h>

#include "PR_GroupText.h"
#include "PR_PlainTextPage.h"
#include "VRX_PrintSources.h"
#include "VRX_PrintingContext.h"
#include "oviapi2.h"

namespace {
enum : U16 { kOneGroup = 21009, kStrPublic = 21113, kStrPrivate = 21114, kStrAdmin = 21115, kStrMembersOnly = 21116 };
}

VRX_PrintingJobGroup::VRX_PrintingJobGroup(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mOwner(), mSharedData(cache)
{
  ItemIdxSetNull(&mOwner);
}

VRX_PrintingJobGroup &VRX_PrintingJobGroup::operator=(const VRX_PrintingJobGroup &other)
{
  if (this == &other)
    return *this;
  mList = other.mList;
  mTextJob = other.mTextJob;
  mKind = other.mKind;
  mGroupList = other.mGroupList;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobGroup::CreateCopy()
{
  VRX_PrintingJobGroup *copy = new VRX_PrintingJobGroup(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobGroup::SetSource(const VRX_PrintRequest &request)
{
  mList = request.object ? *static_cast<const HLIST *>(request.object) : nullptr;
  mKind = static_cast<U16>(request.pageKind);
  mGroupList = mKind == kOneGroup ? 0 : 1;
  if (!mGroupList) {
    mName = request.groupName ? request.groupName : "";
    mAccess = request.groupAccess ? *request.groupAccess : 0;
    if (request.groupOwner)
      mOwner = *request.groupOwner;
  }
  return 0;
}

int VRX_PrintingJobGroup::Set(int pageKind, OVIAPI_xItemId *item, ListStruct **groups)
{
  mList = groups ? *groups : nullptr;
  mKind = static_cast<U16>(pageKind);
  mGroupList = 1;
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

int VRX_PrintingJobGroup::Set(int pageKind, OVIAPI_xItemId *item, ListStruct **members, VRX_String *name,
                              unsigned long *access, OVIAPI_xItemId *owner)
{
  mList = members ? *members : nullptr;
  if (owner)
    mOwner = *owner;
  mName = name ? *name : VRX_String("");
  mAccess = access ? static_cast<U32>(*access) : 0;
  mKind = static_cast<U16>(pageKind);
  mGroupList = 0;
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

std::string VRX_PrintingJobGroup::AccessText(VRX_Database &db, U32 access, const OVIAPI_xItemId &owner)
{
  switch (access) {
  case 0: {
    OVIAPI_xItemId sysop = db.GetSysopIdx();
    return PR_Text(ItemIdxEqual(&sysop, &owner) ? kStrAdmin : kStrPublic);
  }
  case 1: return PR_Text(kStrPrivate);
  case 2: return PR_Text(kStrMembersOnly);
  default: return "";
  }
}

int VRX_PrintingJobGroup::PrintCount(unsigned long count) { return PR_AppendMemberCount(mTextJob, count); }

int VRX_PrintingJobGroup::PrintMembers(const std::vector<OVIAPI_Item> &members, VRX_TextJob *text, int comma)
{
  return PR_AppendMemberNames(*text, members, comma);
}

int VRX_PrintingJobGroup::AppendGroupMembers(VRX_Database &db, VRX_TextJob *text, OVIAPI_xGroupId *group,
                                             unsigned long limit, int comma)
{
  std::vector<OVIAPI_Item> members;
  unsigned long count = 0;
  PR_ReadGroupMembers(db, *group, limit, members, count);
  int rc = PR_AppendMemberCount(*text, count);
  if (rc == 0 && count <= limit)
    rc = PrintMembers(members, text, comma);
  return rc;
}

int VRX_PrintingJobGroup::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  const unsigned long limit = mKind == kOneGroup ? ~0ul : static_cast<unsigned long>(kGroupListLimit);
  const int comma = mKind == kOneGroup ? 0 : 1;
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mMarkerColumn = 1;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  if (rc != 0 || !mList)
    return rc;
  VRX_Database &db = ctx->GetDatabase();
  if (mGroupList) {
    int first = 1;
    OVIAPI_xGroupId id;
    for (ERRCODE r = MV_ListGetFirst(mList, &id, nullptr); rc == 0 && r == 0;
         r = MV_ListGetNext(mList, &id, nullptr)) {
      OVIAPI_Group group;
      memset(&group, 0, sizeof group);
      db.GetGroupById(id, group);
      char name[sizeof group.Name + 1];
      memcpy(name, group.Name, sizeof group.Name);
      name[sizeof group.Name] = '\0';
      rc = PR_AppendGroupBlock(mTextJob, name, AccessText(db, group.Security, group.xOwner), group.xOwner, first);
      if (rc == 0)
        rc = AppendGroupMembers(db, &mTextJob, &id, limit, comma);
      first = 0;
    }
    return rc;
  }
  // the members handed over, in the window's order
  std::vector<OVIAPI_Item> members;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (ERRCODE r = MV_ListGetFirst(mList, &id, &item); r == 0; r = MV_ListGetNext(mList, &id, &item))
    members.push_back(item);
  if (members.empty())
    return 0;
  rc = PR_AppendGroupBlock(mTextJob, mName.GetText() ? mName.GetText() : "", AccessText(db, mAccess, mOwner), mOwner,
                           1);
  if (rc == 0)
    rc = PrintCount(members.size());
  for (size_t i = 0; rc == 0 && i < members.size(); i++) {
    rc = mTextJob.AppendItemName(&members[i]);
    if (rc == 0 && i + 1 < members.size())
      rc = mTextJob.mText.Append("\n");
  }
  if (rc == 0)
    rc = mTextJob.mText.Append("\n");
  return rc;
}

int VRX_PrintingJobGroup::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}
