/* CRepeatingDateDialog: the modal "Repeating Event" dialog over the
** repeating-dates logic: a frequency choice with its five forms in one
** place, the start date, the end as an until date or a period, and the
** Holidays, Sundays and Saturdays toggles.
**
**   form "CRepeatingDateDialog", of the size that holds the largest form
**     frame:  freqlblForm (lblFrequency, combo_frequency),
**             form1 (cFreqDaily cFreqYearly cFreqWeekly cFreqMonthly cFreqMonthOnDate)
**     frame1: lblDates; dates (lblStart start_date btn_until end_date btn_for for_dateperiod)
**     frame2: lblInclude; form2 (btn_holiday btn_sunday btn_Saturday)
**     btn_ok btn_cancel btn_help
**
** While it writes its own controls it does not listen to them. It hears
** 27 from the frequency choice, 28 from the two dates, 31 from the period
** and 58 passed on by the weekly form; the other change handlers of the
** logic are not called from here.
*/
#ifndef CREPEATINGDATEDIALOG_H
#define CREPEATINGDATEDIALOG_H

// The records before the X headers, which define Status.
#include "VRX_RepeatingDateDialog.h"

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CDateControl.h"
#include "CDatePeriod.h"
#include "CDialog.h"
#include "CRepeatingDateForms.h"

class CRepeatingDateDialog : public BxUIComponent, public CDialog, public VRX_RepeatingDateDialog {
public:
  /* 1 after OK, the dates in *list; else 0. The caller destroys whatever
  ** list *list holds in both cases. */
  static int Display(Widget parent, unsigned long start, HLIST *list, unsigned short count);

  CRepeatingDateDialog(const char *name, Widget parent);
  ~CRepeatingDateDialog() override;

  const char *className() override { return "CRepeatingDateDialog"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  int HandleError(EError error) override;
  void SetFocusInDailyValue() override { mDaily->SetFocusInDailyValue(); }
  void SetFocusInWeeklyValue() override { mWeekly->SetFocusInWeeklyValue(); }
  void SetFocusInMonthlyDateOnDateValue() override { mMonthOnDate->SetFocusInMonthlyDateOnDateValue(); }
  void SetFocusInMonthlyDateOnEveryValue() override { mMonthOnDate->SetFocusInMonthlyDateOnEveryValue(); }
  void SetFocusInMonthlyDateOnDayValue() override { mMonthly->SetFocusInMonthlyDateOnDayValue(); }
  void SetFocusInYearlyValue() override { mYearly->SetFocusInYearlyValue(); }
  void SetFocusInDateUntil() override;
  void SetFocusInForValue() override { mPeriod->SelectAll(); }
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoHoliday(Widget w, XtPointer client, XtPointer call);
  virtual void DoSunday(Widget w, XtPointer client, XtPointer call);
  virtual void DoSaturday(Widget w, XtPointer client, XtPointer call);
  virtual void DoFor(Widget w, XtPointer client, XtPointer call);
  virtual void DoUntil(Widget w, XtPointer client, XtPointer call);
  void GetPageData() override;
  void SetPageData() override;
  void ShowDaily() override { ShowOnly(mDaily); }
  void ShowWeekly() override { ShowOnly(mWeekly); }
  void ShowMonthlyDate() override { ShowOnly(mMonthOnDate); }
  void ShowMonthlyDay() override { ShowOnly(mMonthly); }
  void ShowYearly() override { ShowOnly(mYearly); }
  void SetSelectDayStatus(unsigned short weekday) override { mWeekly->GetWeek()->SetData(weekday); }
  int GetSelectDayStatus(unsigned short position, unsigned short &weekday) override
  {
    return mWeekly->GetWeek()->GetData(position, weekday);
  }
  void SetNameDayStatus(unsigned short first) override { mWeekly->GetWeek()->SetDayStrings(first); }
  VRX_TPopupMenu<unsigned long> *GetFrequencyPopup() override { return mFrequencyCombo; }
  VRX_TListBox<unsigned long> *GetMonthlyDateTable() override { return mMonthOnDate->GetMonthlyDateTable(); }
  VRX_TListBox<unsigned long> *GetMonthlyDayTable() override { return mMonthly->GetMonthlyDayTable(); }
  void OnHelp() override;
  /* Laid out with all five forms, the dialog keeps that size: then the
  ** form asked for is the one shown. */
  void AfterManageInitialise() override;

protected:
  /* Until the dialog is laid out, only remembers the form. */
  void ShowOnly(BxUIComponent *form);
  /* The until date's three widgets, and the period, by the until choice. */
  void SensitiseEnd(int useUntil);

  CDateControl *mEndControl;      // "end_date"
  CDateControl *mStartControl;    // "start_date"
  CDatePeriod *mPeriod;         // "for_dateperiod"
  CFreqDaily *mDaily;
  CFreqYearly *mYearly;
  CFreqWeekly *mWeekly;
  CFreqMonthly *mMonthly;
  CFreqMonthOnDate *mMonthOnDate;
  CU32ComboBox *mFrequencyCombo;   // "combo_frequency"
  Widget mForm;
  BxUIComponent *mToShow;   // the form shown once laid out
  bool mLaidOut;            // sized with all five forms
  Widget mOK, mCancel, mHelp;
  Widget mHoliday, mSunday, mSaturday;
  Widget mForToggle, mUntilToggle;
};

#endif
