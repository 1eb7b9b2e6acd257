/* The activity reports, plain text with LF ends.
**
** VRX_ExportByItem, one file per participant: the name, one line
** "   date   span   title" per entry in start order, an empty line.
** VRX_ExportASCIIByDate, one file for all: per date the date line, then
** per participant with entries that day "   name" and the entries as
** "      span   title". An untimed entry's span is "xx:xx-xx:xx". Only
** entries the working user may see in detail are listed. */
#ifndef VRX_EXPORTREPORTS_H
#define VRX_EXPORTREPORTS_H

#include "VRX_ExportBase.h"
#include "morvane/mvdate.h"

class VRX_ExportByItem : public VRX_ExportASCII {
public:
  explicit VRX_ExportByItem(VRX_Database &db) : VRX_ExportASCII(db) {}
  ~VRX_ExportByItem() override;

  int PutInitialItemData(const OVIAPI_xItemId &participant) override;
  int PutTerminatingItemData(const OVIAPI_xItemId &participant) override;
  int PutEventData(const OVIAPI_xItemId &participant, VRX_Event *event) override;
};

class VRX_ExportASCIIByDate : public VRX_ExportASCII {
public:
  explicit VRX_ExportASCIIByDate(VRX_Database &db) : VRX_ExportASCII(db) {}
  ~VRX_ExportASCIIByDate() override;

  U32 OutputEventsAndOrTasks(unsigned long start, unsigned long end, VRX_XItemSet &participants, int events,
                             int tasks) override;
  U32 OutputEventsAndTasksForItemMap(VRX_XItemSet &participants, unsigned short firstDay, unsigned short lastDay,
                                     int events, int tasks) override;
  int PutInitialDateData(const MV_DATE &date);
  int PutInitialItemData(const OVIAPI_xItemId &participant) override;
  int PutEventData(const OVIAPI_xItemId &participant, VRX_Event *event) override;

private:
  int mDatePending = 0;
  MV_DATE mCurrentDate = {};
};

/* The time span of an instance: its local start and end times, or the
** placeholders of an untimed entry. */
void VRX_ReportTimeSpan(VRX_ExportBase &writer, const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                        VRX_String &out);

#endif
