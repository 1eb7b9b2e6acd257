/* VRX_PrintingJobIntray: the rows of the in-tray's tree list (users,
** folders, invitations, attendees), indented by depth, with the row icons
** spelled out as words. */
#ifndef VRX_PRINTINGJOBINTRAY_H
#define VRX_PRINTINGJOBINTRAY_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_Folder;
class VRX_FolderListBox;

class VRX_PrintingJobIntray : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobIntray(VRX_SharedData &cache);
  ~VRX_PrintingJobIntray() override = default;
  VRX_PrintingJobIntray &operator=(const VRX_PrintingJobIntray &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, VRX_FolderListBox *tree);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  int AppendRow(VRX_Folder *row);

  VRX_FolderListBox *mTree = nullptr;   // not owned
  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
};

#endif
