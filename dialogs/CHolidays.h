/* CHolidays: the modal "Manage Holidays" dialog over VRX_HolidaysDialog.
**
**   form "CHolidays"
**     list_holidays  "Sort by date" | "Sort by title" (35 / 65 percent)
**     frame "Add Holiday": dc_date, s_title "Title:" edit_holidays (50
**       characters; Return adds), btn_checkMark (add), btn_XMark (clear)
**     btn_ok btn_delete btn_help
**
** The add buttons are sensitive while the title is not empty; Delete while
** a row is selected; a click on a column title sorts by that column.
*/
#ifndef CHOLIDAYS_H
#define CHOLIDAYS_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TIconStringArrayLB.h"
#include "VRX_HolidaysDialog.h"

class CDateControl;
class CTextField;

class CHolidays : public BxUIComponent, public CDialog, public VRX_HolidaysDialog {
public:
  static void Display(Widget parent);

  CHolidays(const char *name, Widget parent);
  ~CHolidays() override;

  const char *className() override { return "CHolidays"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void InitDialog() override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoDelete(Widget w, XtPointer client, XtPointer call);
  virtual void DoCheckMark(Widget w, XtPointer client, XtPointer call);
  virtual void DoXMark(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void ResizeDialog() override;
  void HandleError(EError error) override;
  void OnClearHoliday() override;
  void GetHolidayTitle(VRX_String &title) override;
  U32 GetHolidayDate() override;
  int DisplayWarning(const VRX_String &question) override;
  VRX_TIconStringArraysLB<OVIAPI_EventInstance> *GetHolidayList() override { return mHolidayList; }
  void AfterManageInitialise() override;

protected:
  int Handle(mID message, void *param);
  void UpdateAddButtons();

  TIconStringArrayLB<OVIAPI_EventInstance> *mHolidayList;   // owned
  CDateControl *mDateControl;                              // owned
  CTextField *mTitleField;                                 // owned
  Widget mForm, mHelp, mOK, mDelete, mFrame, mFrameTitle, mForm1, mCheckMark, mXMark, mTitleLabel;
};

#endif
