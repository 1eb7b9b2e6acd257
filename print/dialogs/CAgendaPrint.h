/* CAgendaPrint: the print dialog of the agenda and group windows: the
** generic print dialog with the page kinds and the day range.
**
**   frame2 "Agenda Pages": cAgendaPrint_form: tbDaily1 "Daily",
**     tbWeekly1 "Weekly", tbMonthly1 "Monthly",
**     cAgendaPrint_btn_multiWeek "Multi-week", tbDayList1 "Day List",
**     tbGroupDayList1 "Group Day List", tbGroupDaily1 "Group Daily",
**     tbCalendar1 "Calendar"
**   frame5 "Dates": cAgendaPrint_form1: lblDatesFrom2 "From:" startDate
**     lblDatesTo2 "To:" endDate
**
** The dialog prints its own copy of the window's pages: OK and Preview
** copy the boxes and dates into it and check them first. The two group
** boxes are insensitive for one agenda's days. */
#ifndef CAGENDAPRINT_H
#define CAGENDAPRINT_H

#include "CDefaultPrint.h"
#include "VRX_AgendaPrintDialog.h"

class CDateControl;

class CAgendaPrint : public CDefaultPrint, public VRX_AgendaPrintDialog {
public:
  enum { kFormHeight = 437 };

  static void Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName);
  static void Display(Widget parent, VRX_PagesToPrint *pages);

  CAgendaPrint(const char *name, Widget parent);
  ~CAgendaPrint() override;

  const char *className() override { return "CAgendaPrint"; }
  void create(Widget parent) override;
  void create_CDefaultPrint_receptor(Widget area) override;
  void DoPreview(Widget w, XtPointer client, XtPointer call) override;
  void DoHelp(Widget w, XtPointer client, XtPointer call) override;
  void doOK(Widget w, XtPointer client, XtPointer call) override;
  void UpdateData() override;
  void InvalidDateIntervalMsg() override;
  void NoPagesToPrintMsg() override;

  void InitializeDialog(VRX_PagesToPrint *pages);

private:
  CDateControl *startDate;   // owned
  CDateControl *endDate;     // owned
  Widget mFramePages, mFrameDates, mPagesForm, mDatesForm;
  Widget mToggles[kFlagCount];   // by page flag
};

#endif
