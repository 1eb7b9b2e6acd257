/* COperateOnEntry: the modal dialog that reschedules one instance of an
** entry or duplicates it, over VRX_OperateOnEntryDialog.
**
**   form "COperateOnEntry" (title "Move Meeting", "Duplicate Day Event" ...)
**     pixmap (the kind's icon)  data_title (the entry's title)
**     frame (s_change "Change Date"): form1:
**       label time_start  label1 date  label2 time_end  label3 duration  btn_suggest
**     btn_ok btn_cancel btn_help
**
** It hears 29 from the two time controls and 30 from the duration (not
** the date, which is read with the page). The mail offer goes to the event
** window's mail entry (VRX_EventWindowDialogs). Any failure raised while
** the dialog is set up or runs ends it with the unexpected-service-error
** alert; Display then answers 0.
*/
#ifndef COPERATEONENTRY_H
#define COPERATEONENTRY_H

// The records before the X headers, which define Status.
#include "VRX_OperateOnEntryDialog.h"

#include <functional>

#include "BxUIComponent.h"
#include "CDateControl.h"
#include "CDialog.h"
#include "CDuration.h"
#include "CListener.h"
#include "CTimeControl.h"

class COperateOnEntry : public BxUIComponent, public CDialog, public VRX_OperateOnEntryDialog {
public:
  /* 1 after OK. caller hears 22 before a move; it may be null. */
  static int Display(Widget parent, CBroadcaster *caller, const OVIAPI_xInstanceId &instance,
                     EEventOperationMode mode);

  COperateOnEntry(const char *name, Widget parent, CBroadcaster *caller);
  ~COperateOnEntry() override;

  const char *className() override { return "COperateOnEntry"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  /* The title label, the window title and the kind's icon. */
  void InitDialog();
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoSuggest(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void SetPageData() override;
  unsigned long ReturnDuration() override;
  VRX_DateControl *ReturnDateControl() override { return mDate; }
  VRX_TimeControl *ReturnStartTime() override { return mTimeStart; }
  VRX_TimeControl *ReturnEndTime() override { return mTimeEnd; }
  int DisplaySuggestTimeDialog(HLIST &items, unsigned long &date, unsigned long closingDay, unsigned long &duration,
                               unsigned long &time) override;
  void ShowAlert(EError error) override;
  void MailToAttendees(unsigned short eventClass) override;
  void ShowCantBookList(VRX_XItemMap &refused) override;
  void PrefaceMove() override;

protected:
  CDuration *mDurationCtl;     // "duration"
  CTimeControl *mTimeEnd;      // "time_end"
  CDateControl *mDate;         // "date"
  CTimeControl *mTimeStart;    // "time_start"
  CBroadcaster *mCaller;       // not owned; may be null
  Widget mForm, mTitle, mPixmap, mOK, mCancel, mHelp, mSuggest;
};

/* What the move dialogs of entries and of daily notes share. */
namespace OperateParts {
/* The widgets every move dialog starts with. */
struct MoveForm {
  Widget form, ok, cancel, help, pixmap, title, change;
};
/* The form of a move dialog under parent with the shell's title "Move
** Entry", its OK, Cancel and Help buttons (with their callbacks and client),
** the heading and the "Change Date" frame, whose form is change. */
MoveForm NewMoveForm(Widget parent, Widget shell, const char *name, int width, int height, XtCallbackProc ok,
                     XtCallbackProc cancel, XtCallbackProc help, XtPointer client);
/* Runs the dialog's OK; a failure is reported and the dialog ends as if
** cancelled. The dialog's result. */
int RunOk(const std::function<void()> &ok);
/* The title label and the icon label across the top of the form. */
void NewHeading(Widget form, Widget &pixmap, Widget &title);
/* The instance's title, or the event's when it has none. */
VRX_String EntryTitle(const OVIAPI_EventInstance &instance, const OVIAPI_Event &event);
/* Shows the icon on the label over its own background (no icon table:
** nothing). */
void ShowIcon(Widget label, unsigned short icon);
/* The frame titled "Change Date" with its form, below the heading. */
Widget NewChangeFrame(Widget form, Widget above, Widget buttons);
/* The mail offer about the change (action 0 new, 2 rescheduled). */
void OfferMail(unsigned short eventClass, int action, const OVIAPI_xEvendId &event);
}  // namespace OperateParts

#endif
