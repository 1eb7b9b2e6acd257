/* The five frequency forms of the repeating-dates dialog, shown one at a
** time in the same place. Each holds the controls of one frequency and
** passes its values in and out in one call. Number fields take 2 digits;
** after any change of their text a value below 1 becomes 1 and the form
** broadcasts 59. A clicked choice toggle stays set and clears the other;
** taking the second choice broadcasts 89 (daily), 90 (weekly) or 94
** (yearly), the monthly-on-date form broadcasts 92 (day N) or 93 (the
** listed days); then 59. The weekly form passes on the 58 of its week
** control.
**
**   CFreqDaily        btn_dailyEvery; rowColumn7: btn_dailyEveryValue daily_value lblDays
**   CFreqWeekly       btn_weeklyEvery; rowColumn8: btn_weeklyEveryValue weekly_value lblweek; week
**   CFreqMonthOnDate  rowColumn5: btn_onDate onDate_value s_OfEveryMonth;
**                     rowColumn6: btn_onList list_monthDates s_OfEvery form4 (num_months s_Months)
**   CFreqMonthly      rowColumn4: lblOnThe list_monthDays; rowColumn3: lblOfEvery1 num_monthDays lblMonths1
**   CFreqYearly       btn_yearlyEvery; rowColumn2: btn_yearlyEveryValue num_years lblYears
*/
#ifndef CREPEATINGDATEFORMS_H
#define CREPEATINGDATEFORMS_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "CNumberField.h"
#include "CWeekControl.h"
#include "TListBox.h"

enum {
  kMsgFormChanged = 59,
  kMsgDailyEveryN = 89,
  kMsgWeeklyEveryN = 90,
  kMsgMonthOnDate = 92,
  kMsgMonthOnList = 93,
  kMsgYearlyEveryN = 94
};

/* A form of two choices: "every <unit>" and "every N <units>". */
class CFreqEveryForm : public BxUIComponent, public CListener, public CBroadcaster {
public:
  CFreqEveryForm(const char *name, const char *everyName, const char *everyLabel, const char *rowName,
                 const char *everyNName, const char *fieldName, const char *unitName, const char *unitLabel,
                 mID everyNMessage);
  ~CFreqEveryForm() override;
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void SetValues(int every, int everyN, unsigned long step);
  void GetValues(int &every, int &everyN, unsigned long &step);
  /* The focus in the number field, its text selected. */
  void SetFocusInValue();
  /* The toggle at the position (0 every, 1 every N) was clicked. */
  virtual void DoEvery(int which);
  CNumberField *GetField() const { return mField; }

protected:
  /* Builds what the form adds below its two choices. */
  virtual void CreateExtra(Widget) {}
  static void ToggleCallback(Widget w, XtPointer client, XtPointer call);

  const char *mEveryName, *mEveryLabel, *mRowName, *mEveryNName, *mFieldName, *mUnitName, *mUnitLabel;
  mID mEveryNMessage;
  Widget mEvery;            // "every" toggle
  Widget mEveryN;           // "every N" toggle
  CNumberField *mField;     // owned
  int mSetting;             // 1 while the form sets its own toggles
};

class CFreqDaily : public CFreqEveryForm {
public:
  explicit CFreqDaily(const char *name);
  const char *className() override { return "CFreqDaily"; }
  void SetFocusInDailyValue() { SetFocusInValue(); }
  void DoDailyEvery(int which) { DoEvery(which); }
};

class CFreqWeekly : public CFreqEveryForm {
public:
  explicit CFreqWeekly(const char *name);
  ~CFreqWeekly() override;
  const char *className() override { return "CFreqWeekly"; }
  void ListenToMessage(mID message, void *param) override;
  void SetFocusInWeeklyValue() { SetFocusInValue(); }
  void DoWeeklyEvery(int which) { DoEvery(which); }
  CWeekControl *GetWeek() const { return mWeek; }

protected:
  void CreateExtra(Widget parent) override;
  CWeekControl *mWeek;   // "week", owned
};

class CFreqYearly : public CFreqEveryForm {
public:
  explicit CFreqYearly(const char *name);
  const char *className() override { return "CFreqYearly"; }
  void SetFocusInYearlyValue() { SetFocusInValue(); }
  void DoYearlyEvery(int which) { DoEvery(which); }
};

class CFreqMonthOnDate : public BxUIComponent, public CListener, public CBroadcaster {
public:
  explicit CFreqMonthOnDate(const char *name);
  ~CFreqMonthOnDate() override;
  const char *className() override { return "CFreqMonthOnDate"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void SetValues(int onDay, int onList, unsigned long day, unsigned long months);
  void GetValues(int &onDay, int &onList, unsigned long &day, unsigned long &months);
  TListBox<unsigned long> *GetMonthlyDateTable() const { return mList; }
  void SetFocusInMonthlyDateOnDateValue();
  void SetFocusInMonthlyDateOnEveryValue();
  virtual void DoMonthDateEvery(int which);

protected:
  static void ToggleCallback(Widget w, XtPointer client, XtPointer call);
  void Sensitise(int onDay);
  Widget mOnDate, mOnList;
  CNumberField *mDay;       // "onDate_value", owned
  CNumberField *mMonths;    // "num_months", owned
  TListBox<unsigned long> *mList;   // "list_monthDates", owned
  int mSetting;
};

class CFreqMonthly : public BxUIComponent, public CListener, public CBroadcaster {
public:
  explicit CFreqMonthly(const char *name);
  ~CFreqMonthly() override;
  const char *className() override { return "CFreqMonthly"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void SetValues(unsigned long step);
  void GetValues(unsigned long &step);
  TListBox<unsigned long> *GetMonthlyDayTable() const { return mList; }
  void SetFocusInMonthlyDateOnDayValue();

protected:
  CNumberField *mStep;      // "num_monthDays", owned
  TListBox<unsigned long> *mList;   // "list_monthDays", owned
};

namespace RepeatParts {
/* A label of the text under parent. */
Widget Label(Widget parent, const char *name, const char *text);
/* A toggle of the text under parent (one of many when radio is set). */
Widget Toggle(Widget parent, const char *name, const char *text, int radio);
/* A horizontal row column. */
Widget Row(Widget parent, const char *name);
/* A number field of 2 columns and 2 characters, managed. */
CNumberField *Number(Widget parent, const char *name);
/* Puts the focus in the field and selects its text. */
void FocusAndSelect(CNumberField *field);
/* A number below 1 becomes 1; true when the field was changed. */
bool AtLeastOne(CNumberField *field);
}  // namespace RepeatParts

#endif
