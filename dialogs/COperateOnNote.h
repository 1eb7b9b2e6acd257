/* COperateOnNote: the modal dialog that moves one instance of a daily note
** or day event to another day, or copies it there, over
** VRX_OperateOnNoteDialog.
**
**   form "COperateOnNote": pixmap data_title; frame (s_change "Change Date"):
**     form1: label1 "Date:" date;  btn_ok btn_cancel btn_help
**
** It listens to no control. A failure raised while it is set up passes to
** the caller; one raised by OK is shown and ends the dialog as cancelled.
*/
#ifndef COPERATEONNOTE_H
#define COPERATEONNOTE_H

// The records before the X headers, which define Status.
#include "VRX_OperateOnNoteDialog.h"

#include "BxUIComponent.h"
#include "CDateControl.h"
#include "CDialog.h"

class COperateOnNote : public BxUIComponent, public CDialog, public VRX_OperateOnNoteDialog {
public:
  /* 1 after OK. caller hears 22 before a move; it may be null. */
  static int Display(Widget parent, CBroadcaster *caller, const OVIAPI_xInstanceId &instance,
                     EEventOperationMode mode);

  COperateOnNote(const char *name, Widget parent, CBroadcaster *caller);
  ~COperateOnNote() override;

  const char *className() override { return "COperateOnNote"; }
  virtual void create(Widget parent);
  void InitDialog();
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void SetPageData() override;
  VRX_DateControl *ReturnDateControl() override { return mDateCtl; }
  void MailToAttendees(unsigned short eventClass) override;
  void ShowCantBookList(VRX_XItemMap &refused) override;
  void PrefaceMove() override;

protected:
  CDateControl *mDateCtl;  // "date"
  CBroadcaster *mCaller;   // not owned; may be null
  Widget mForm, mTitle, mPixmap, mOK, mCancel, mHelp;
};

#endif
