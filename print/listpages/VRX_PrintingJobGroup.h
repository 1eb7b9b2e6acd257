/* VRX_PrintingJobGroup: groups with their members, for two page kinds:
**   21010 "Group list"  groups read from the server, at most 50 members
**                       named per group, separated by commas;
**   21009 "One group"   the group a window hands over (name, access,
**                       owner, members), every member on a line.
** Access texts: 0 "Admin" for a group of the system operator, else
** "Public"; 1 "Private"; 2 "Members only"; others none. */
#ifndef VRX_PRINTINGJOBGROUP_H
#define VRX_PRINTINGJOBGROUP_H

#include <string>
#include <vector>

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"
#include "morvane/list.h"

class VRX_Database;

class VRX_PrintingJobGroup : public VRX_PrintingJob {
public:
  enum { kGroupListLimit = 50 };

  explicit VRX_PrintingJobGroup(VRX_SharedData &cache);
  ~VRX_PrintingJobGroup() override = default;
  VRX_PrintingJobGroup &operator=(const VRX_PrintingJobGroup &other);
  VRX_CorePrintingJob *CreateCopy() override;

  /* "Group list": the group ids. */
  int Set(int pageKind, OVIAPI_xItemId *item, ListStruct **groups);
  /* "One group": the members (item records keyed by item id) and the group. */
  int Set(int pageKind, OVIAPI_xItemId *item, ListStruct **members, VRX_String *name, unsigned long *access,
          OVIAPI_xItemId *owner);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

  int AppendGroupMembers(VRX_Database &db, VRX_TextJob *text, OVIAPI_xGroupId *group, unsigned long limit,
                         int comma);
  int PrintMembers(const std::vector<OVIAPI_Item> &members, VRX_TextJob *text, int comma);
  int PrintCount(unsigned long count);

  /* The access text of a group kind for the owner. */
  static std::string AccessText(VRX_Database &db, U32 access, const OVIAPI_xItemId &owner);

private:
  HLIST mList = nullptr;   // not owned
  VRX_TextJob mTextJob;
  U16 mKind = 21010;
  VRX_String mName;
  U32 mAccess = 0;
  OVIAPI_xItemId mOwner;
  U32 mGroupList = 1;
  VRX_SharedData &mSharedData;
};

#endif
