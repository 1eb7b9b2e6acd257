/* CSuggestTime: the modal "Suggest Time/Date" dialog over the suggest-time
** logic: the range of days and the duration, the hour window (between two
** times, normal hours or extended hours), the most suggestions, the list
** of suggestions and the time chosen.
**
**   form "CSuggestTime"
**     frame (label "Date and duration:"): rowColumn:
**       rowColumn1: label1 date_begin label2 date_end;  rowColumn2: label3 sug_duration
**     frame1 (label4 "Search for time:"): radio_time:
**       rowColumn3: btn_Between time_start label5 time_end; btn_NormalHours; btn_ExtendedHours
**     label7 num_suggestions  btn_list
**     label6 list_dates
**     rowColumn4: label13 date_selected label14 time_selected
**     btn_ok btn_cancel btn_help
**
** It listens to the suggestion list (21 a row selected, 25 a row activated,
** which closes the dialog as OK) and to the number field (27), to nothing
** else: the dates, times and duration are read with the whole page. OK is
** sensitive only while the list has a row.
*/
#ifndef CSUGGESTTIME_H
#define CSUGGESTTIME_H

// The records before the X headers, which define Status.
#include "VRX_SuggestTimeDlog.h"

#include "BxUIComponent.h"
#include "CDateControl.h"
#include "CDialog.h"
#include "CDuration.h"
#include "CNumberField.h"
#include "CTimeControl.h"
#include "TListBox.h"

class CSuggestTime : public BxUIComponent, public CDialog, public VRX_SuggestTimeDlog {
public:
  /* 1 when the user chose a time: start the chosen date (a local
  ** midnight), time the minutes after it, duration the length; else 0 and
  ** the values as they were. end is only read. */
  static int Display(Widget parent, VRX_Database *database, HLIST *attendees, unsigned long &start,
                     unsigned long &end, unsigned long &duration, unsigned long &time);

  CSuggestTime(const char *name, Widget parent, VRX_Database *database);
  ~CSuggestTime() override;

  const char *className() override { return "CSuggestTime"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void FocusTimeCtrlBetween() override;
  virtual void doHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doList(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void doBetween(Widget w, XtPointer client, XtPointer call);
  virtual void doNormalHours(Widget w, XtPointer client, XtPointer call);
  virtual void doExtendedHours(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void HandleError(EError error) override;
  VRX_TListBox<unsigned long> *GetDateTable() override { return mList; }
  void SetPageData() override;
  void GetPageData() override;
  /* The list's column follows the list's width. */
  void AfterManageInitialise() override { mList->AdjustAfterResize(); }
  void ResizeDialog() override { mList->AdjustAfterResize(); }

protected:
  /* One of the three mode toggles on, the others off; the between times
  ** sensitive with the between mode. */
  void SetMode(int between, int normal, int extended);

  CDateControl *mSelectedDateCtl;   // "date_selected"
  CTimeControl *mSelectedTimeCtl;   // "time_selected"
  TListBox<unsigned long> *mList;   // "list_dates"
  CNumberField *mNumber;            // "num_suggestions"
  CTimeControl *mTimeStart;         // "time_start"
  CTimeControl *mTimeEnd;           // "time_end"
  CDateControl *mDateBegin;         // "date_begin"
  CDateControl *mDateEnd;           // "date_end"
  CDuration *mDurationCtl;          // "sug_duration"
  Widget mForm;
  Widget mBetweenToggle, mNormalToggle, mExtendedToggle;
  Widget mOK, mCancel, mHelp, mListButton;
};

#endif
