#include "VRX_Database.h"

#include "VRX_PrintingJobSelectGroups.h"

#include <string.h>

#include <vector>

#include "PR_GroupText.h"
#include "PR_PlainTextPage.h"
#include "VRX_PrintSources.h"
#include "VRX_PrintingContext.h"

VRX_PrintingJobSelectGroups::VRX_PrintingJobSelectGroups(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobSelectGroups &VRX_PrintingJobSelectGroups::operator=(const VRX_PrintingJobSelectGroups &other)
{
  if (this == &other)
    return *this;
  mList = other.mList;
  mTextJob = other.mTextJob;
  mKind = other.mKind;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobSelectGroups::CreateCopy()
{
  VRX_PrintingJobSelectGroups *copy = new VRX_PrintingJobSelectGroups(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobSelectGroups::SetSource(const VRX_PrintRequest &request)
{
  mList = request.object ? *static_cast<const HLIST *>(request.object) : nullptr;
  mKind = static_cast<U16>(request.pageKind);
  return 0;
}

int VRX_PrintingJobSelectGroups::Set(int pageKind, OVIAPI_xItemId *item, ListStruct **groups)
{
  mList = groups ? *groups : nullptr;
  mKind = static_cast<U16>(pageKind);
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

std::string VRX_PrintingJobSelectGroups::AccessText(U32 access)
{
  switch (access) {
  case 0: return PR_Text(21113);
  case 1: return PR_Text(21114);
  case 2: return PR_Text(21116);
  case 3: return PR_Text(21115);
  default: return "";
  }
}

int VRX_PrintingJobSelectGroups::AppendGroupMembers(VRX_Database &db, VRX_TextJob *text, OVIAPI_xGroupId *group,
                                                    unsigned long limit, int comma)
{
  std::vector<OVIAPI_Item> members;
  unsigned long count = 0;
  PR_ReadGroupMembers(db, *group, limit, members, count);
  int rc = PR_AppendMemberCount(*text, count);
  if (rc == 0 && count <= limit)
    rc = PR_AppendMemberNames(*text, members, comma);
  return rc;
}

int VRX_PrintingJobSelectGroups::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mMarkerColumn = 1;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  if (rc != 0 || !mList)
    return rc;
  VRX_Database &db = ctx->GetDatabase();
  int first = 1;
  OVIAPI_xGroupId id;
  for (ERRCODE r = MV_ListGetFirst(mList, &id, nullptr); rc == 0 && r == 0; r = MV_ListGetNext(mList, &id, nullptr)) {
    OVIAPI_Group group;
    memset(&group, 0, sizeof group);
    db.GetGroupById(id, group);
    char name[sizeof group.Name + 1];
    memcpy(name, group.Name, sizeof group.Name);
    name[sizeof group.Name] = '\0';
    rc = PR_AppendGroupBlock(mTextJob, name, AccessText(group.Security), group.xOwner, first);
    if (rc == 0)
      rc = AppendGroupMembers(db, &mTextJob, &id, ~0ul, 0);
    first = 0;
  }
  return rc;
}

int VRX_PrintingJobSelectGroups::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}
