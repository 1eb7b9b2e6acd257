/* CImportCalendar: the "Calendar" page of the import dialog: the frame
** "frame1" with the check buttons "btn_Events" and "btn_Tasks"; the frame
** "frame" with the three period rows: "btn_AllEntries", "btn_DateRange"
** with "fromDateCtrl" and "toDateCtrl", "btn_Relative" with
** "prevPeriodCtrl" and "endPeriodCtrl". The three toggles act as one set of
** radio buttons. */
#ifndef CIMPORTCALENDAR_H
#define CIMPORTCALENDAR_H

// The records before the X headers, which define Status.
#include "VRX_ImportCalendarPage.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CDateControl;
class CDatePeriod;

class CImportCalendar : public BxUIComponent, public VRX_ImportCalendarPage, public CListener {
public:
  explicit CImportCalendar(const char *name, VRX_Database &db);
  ~CImportCalendar() override;

  const char *className() override { return "CImportCalendar"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void InitPage();
  /* 0 keeps the user on the page (a From date after the To date). */
  virtual int CheckInputs();
  virtual void DoEventsSelected() { UpdateButtons(); }
  virtual void DoTasksSelected() { UpdateButtons(); }
  virtual void UpdateRadio(Widget toggle, int set);
  void SetPageData() override;
  void GetPageData() override;
  void EnableFromDateCtrl() override { DateSensitive(mFrom, 1); }
  void DisableFromDateCtrl() override { DateSensitive(mFrom, 0); }
  void EnableToDateCtrl() override { DateSensitive(mTo, 1); }
  void DisableToDateCtrl() override { DateSensitive(mTo, 0); }
  void EnablePreviousEdit() override;
  void DisablePreviousEdit() override;
  void EnableNextEdit() override;
  void DisableNextEdit() override;
  void EnablePreviousMenu() override {}
  void DisablePreviousMenu() override {}
  void EnableNextMenu() override {}
  void DisableNextMenu() override {}
  void FocusFromDateCtrl() override;
  void FocusPreviousEdit() override;

  int IsInitialised() const { return mInitialised; }
  Widget EventsToggle() const { return mEvents; }
  Widget TasksToggle() const { return mTasks; }
  Widget AllToggle() const { return mAll; }
  Widget RangeToggle() const { return mRange; }
  Widget RelativeToggle() const { return mRelative; }
  CDateControl *FromDate() const { return mFrom; }
  CDateControl *ToDate() const { return mTo; }
  CDatePeriod *Previous() const { return mPrevious; }
  CDatePeriod *Next() const { return mNext; }

  static void ToggleChanged(Widget w, XtPointer client, XtPointer call);

private:
  void DateSensitive(CDateControl *control, int on);

  CDateControl *mFrom = nullptr;
  CDateControl *mTo = nullptr;
  CDatePeriod *mPrevious = nullptr;
  CDatePeriod *mNext = nullptr;
  Widget mEvents = nullptr, mTasks = nullptr, mAll = nullptr, mRange = nullptr, mRelative = nullptr;
  int mInitialised = 0;
  int mShowing = 0;   // SetPageData is filling the controls
};

#endif
