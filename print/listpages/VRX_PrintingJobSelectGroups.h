/* VRX_PrintingJobSelectGroups: the groups chosen in a group selection,
** each with every member in name order, one a line. Access texts: 0
** "Public", 1 "Private", 2 "Members only", 3 "Admin"; others none. */
#ifndef VRX_PRINTINGJOBSELECTGROUPS_H
#define VRX_PRINTINGJOBSELECTGROUPS_H

#include <string>

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"
#include "morvane/list.h"

class VRX_Database;

class VRX_PrintingJobSelectGroups : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobSelectGroups(VRX_SharedData &cache);
  ~VRX_PrintingJobSelectGroups() override = default;
  VRX_PrintingJobSelectGroups &operator=(const VRX_PrintingJobSelectGroups &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, ListStruct **groups);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

  int AppendGroupMembers(VRX_Database &db, VRX_TextJob *text, OVIAPI_xGroupId *group, unsigned long limit,
                         int comma);
  static std::string AccessText(U32 access);

private:
  HLIST mList = nullptr;   // not owned
  VRX_TextJob mTextJob;
  U16 mKind = 22840;
  VRX_SharedData &mSharedData;
};

#endif
