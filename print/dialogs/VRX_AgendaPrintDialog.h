/* VRX_AgendaPrintDialog: the logic of the agenda print dialog. It is the
** description of what to print itself: the dialog copies the view's
** description into it, shows its day range in the From and To date
** controls, reads them back, and checks the choice before printing or
** previewing: a range of one agenda (mode 1) or a group (mode 2) must not
** run backwards, and at least one of the eight page kinds must be ticked;
** other modes pass unchecked. The page kinds chosen last time are ticked
** again.
*/
#ifndef VRX_AGENDAPRINTDIALOG_H
#define VRX_AGENDAPRINTDIALOG_H

#include "VRX_PagesToPrint.h"

class VRX_DateControl;

class VRX_AgendaPrintDialog : public VRX_PagesToPrint {
public:
  VRX_AgendaPrintDialog();
  /* Keeps the dialog's pages as the last pages to print. */
  virtual ~VRX_AgendaPrintDialog();

  /* The page kinds of the last pages to print, when they were chosen over
  ** the same kind of range (one agenda's days, a group's) and one at
  ** least is ticked; the range stays the window's. */
  void TakeLastPageKinds();

  /* The first day into the From control, then the last into To; a day
  ** that gives no date shows the alert "VRX_AgendaPrintDialog" 600 and
  ** leaves that control (and To after a failed From) as it was. */
  void SetDateControls();
  /* The controls' dates as first and last day. */
  void ReadDateControls();
  /* Non-zero when the dialog may print; 0 after the message saying why not. */
  int ReadDialogData();

  /* "Please enter a valid date interval." */
  virtual void InvalidDateIntervalMsg() = 0;
  /* "No Agenda page to print!" */
  virtual void NoPagesToPrintMsg() = 0;

  VRX_DateControl *mStartDate;   // not owned
  VRX_DateControl *mEndDate;     // not owned
};

#endif
