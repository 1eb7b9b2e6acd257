/* VRX_PrintingJobEvent: one event instance in the long format, titled by
** the kind of entry (meeting, day event, note, holiday). */
#ifndef VRX_PRINTINGJOBEVENT_H
#define VRX_PRINTINGJOBEVENT_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_Event;

class VRX_PrintingJobEvent : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobEvent(VRX_SharedData &cache);
  ~VRX_PrintingJobEvent() override = default;
  VRX_PrintingJobEvent &operator=(const VRX_PrintingJobEvent &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, OVIAPI_xInstanceId *instance);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

  /* The title's string id of an event class; 0 for an unknown class. */
  static int TitleOfClass(U16 eventClass);

private:
  /* By the user's attendance, else by the instance; found 1 when by the
  ** attendance. */
  VRX_Event *Find(int *own);

  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
  OVIAPI_xInstanceId mInstanceId;
  int mHaveSource = 0;
};

#endif
