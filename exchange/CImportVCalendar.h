/* CImportVCalendar: the vCalendar import engine as the client uses it,
** over the process-wide data layer: its review hook offers the per-entry
** review (CImportVCalDialog) when asked for and when the text holds two or
** more valid entries. */
#ifndef CIMPORTVCALENDAR_H
#define CIMPORTVCALENDAR_H

#include "VRX_ImportVCalendar.h"

#include <X11/Intrinsic.h>

class CImportVCalendar : public VRX_ImportVCalendar {
public:
  CImportVCalendar(Widget parent, const VRX_String &path, VRX_XItemMap &agendas, int review, int events, int tasks,
                   U32 from, U32 to);
  CImportVCalendar(Widget parent, std::istream &stream, VRX_XItemMap &agendas, int review, int events, int tasks,
                   U32 from, U32 to);
  CImportVCalendar(Widget parent, const VRX_String &path, VRX_XItemMap &agendas, VRX_TransferCalSettings &settings,
                   int review);
  ~CImportVCalendar() override;

  int FilterEntries() override;

protected:
  Widget mParent;
  int mReview;
};

#endif
