/* CCalendar: the modal month picker of the date control.
**
** A form with the year and month combo boxes, a button box of step buttons
** ("btn_fastBack" a year back, "btn_back", "btn_today", "btn_forward",
** "btn_fastForward" a year on), the day grid "grid" (row 0 the week-day
** names, rows 1-6 the weeks, see CalendarMonth.h) and "btn_cancel". A click
** on a day of the month or Today ends it with OK (2), Cancel with 3. The
** range is the standard one (verify 1) or the extended one from 1901.
*/
#ifndef CCALENDAR_H
#define CCALENDAR_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CDialog.h"
#include "CalendarMonth.h"
#include "VRX_CDate.h"
#include "morvane/cxdate.h"

class CCalendar : public BxUIComponent, public CDialog {
public:
  /* Runs the picker on *date; true and *date set when a date was chosen. */
  static bool Display(Widget parent, MV_DATE *date, int verify);
  /* Called with the picker once its content is managed, before its modal
  ** loop starts; tests schedule their input from here (a result set here
  ** would be cleared by the loop). */
  static void (*sShownHook)(CCalendar *picker);

  CCalendar(const char *name, Widget parent, MV_DATE *date, int verify);
  ~CCalendar() override;

  const char *className() override;
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void ResizeDialog() override;
  void AfterManageInitialise() override;
  virtual void SetDate(const MV_DATE &date);
  void GetOutput(MV_DATE *date);

  virtual void DoFastBack();
  virtual void DoBack();
  virtual void DoToday();
  virtual void DoForward();
  virtual void DoFastForward();
  virtual void DoCancel();
  virtual void DoDay(int row, int column);
  virtual void DoSetCalendar(MV_DATE date);
  virtual void DoSetDay(U16 day, U16 month, U16 year);
  virtual void DoUpdateYear();
  virtual void DoUpdateMonth();
  void SetButtons();

  Widget GetGrid() const { return mGrid; }
  Widget GetButton(const char *name) const;
  CU32ComboBox *GetYearCombo() const { return mYearCombo; }
  CU32ComboBox *GetMonthCombo() const { return mMonthCombo; }
  const CalendarMonthLayout &GetLayout() const { return mLayout; }

private:
  static void ButtonCallback(Widget w, XtPointer client, XtPointer call);
  static void GridSelectCallback(Widget w, XtPointer client, XtPointer call);
  static void GridConfigured(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  U16 FirstYear() const { return mVerify ? 1991 : 1901; }
  bool Accepts(U16 d, U16 m, U16 y) const { return mChosen->IsDateValid(d, m, y); }
  void Choose(U16 d, U16 m, U16 y);   // sets the chosen date and shows its month

  VRX_CDate mWeek;              // the passed date and the week configuration
  CU32ComboBox *mYearCombo;     // "combo_year", owned
  CU32ComboBox *mMonthCombo;    // "combo_month", owned
  Widget mForm;                 // base widget
  Widget mButtonBox;            // "buttonBox"
  Widget mFastBack, mBack, mToday, mForward, mFastForward, mCancel;
  Widget mGrid;                 // "grid"
  Pixmap mPixmaps[4];           // of the four step buttons
  MV_DATE mTodayDate;
  Pixel mDefaultColour;         // the grid's foreground
  CalendarMonthLayout mLayout;  // the month shown
  CX_Date1991 *mChosen;         // CX_Date1901 in the extended range; owned
  S32 mVerify;                  // 1 standard range, 0 extended range
  S32 mShowing;                 // 1 while the combos are set by the dialog
};

#endif
