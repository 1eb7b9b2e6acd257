/* CExportCalendar: the "Calendar" page of the export dialog: the frame
** "participantForm1" with the name control "searchParticipants", the button
** "btn_Delete" and the list "participantsListBox"; the frame "frame1" with
** the check buttons "btn_Events" and "btn_Tasks"; the frame "frame" with the
** three period rows: "btn_AllEntries", "btn_DateRange" with "fromDateCtrl"
** and "toDateCtrl", "btn_Relative" with "prevPeriodCtrl" and
** "endPeriodCtrl". The three toggles act as one set of radio buttons. */
#ifndef CEXPORTCALENDAR_H
#define CEXPORTCALENDAR_H

// The records before the X headers, which define Status.
#include "VRX_ExportCalendarPage.h"

#include "BxUIComponent.h"
#include "CListener.h"
#include "TListBox.h"

class CDateControl;
class CDatePeriod;
class CNameCtrl;

class CExportCalendar : public BxUIComponent, public VRX_ExportCalendarPage, public CListener {
public:
  explicit CExportCalendar(const char *name, VRX_Database &db);
  ~CExportCalendar() override;

  const char *className() override { return "CExportCalendar"; }
  virtual void create(Widget parent);
  VRX_TListBox<OVIAPI_xItemId> *GetExportTable() override { return mList; }
  void ListenToMessage(mID message, void *param) override;
  virtual void InitPage(VRX_TransferType &type);
  /* 0 keeps the user on the page (a From date after the To date). */
  virtual int CheckInputs();
  void FocusPreviousEdit() override;
  void FocusFromDateCtrl() override;
  virtual void DoDelete();
  virtual void DoEventsSelected();
  virtual void DoTasksSelected();
  virtual void UpdateRadio(Widget toggle, int set);
  VRX_NameCtrl *GetNameCtrl() override;
  int IsAllChecked() override;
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
  void EnableDeleteButton() override;
  void DisableDeleteButton() override;
  void EnableGroupButton() override { mGroupActs = 1; }
  void DisableGroupButton() override { mGroupActs = 0; }
  void EnableSearchButton() override { mSearchActs = 1; }
  void DisableSearchButton() override { mSearchActs = 0; }
  int DisplayGroupDialog(OVIAPI_xGroupId &group) override;
  int DisplaySearchDialog(VRX_XItemMap &items) override;
  virtual int TasksSelected();
  virtual int EventsSelected();

  Widget EventsToggle() const { return mEvents; }
  Widget TasksToggle() const { return mTasks; }
  Widget AllToggle() const { return mAll; }
  Widget RangeToggle() const { return mRange; }
  Widget RelativeToggle() const { return mRelative; }
  Widget DeleteButton() const { return mDelete; }
  CDateControl *FromDate() const { return mFrom; }
  CDateControl *ToDate() const { return mTo; }
  CDatePeriod *Previous() const { return mPrevious; }
  CDatePeriod *Next() const { return mNext; }
  TListBox<OVIAPI_xItemId> *List() const { return mList; }
  CNameCtrl *Name() const { return mName; }

  static void ToggleChanged(Widget w, XtPointer client, XtPointer call);

private:
  void DateSensitive(CDateControl *control, int on);

  CNameCtrl *mName = nullptr;
  TListBox<OVIAPI_xItemId> *mList = nullptr;
  CDateControl *mFrom = nullptr;
  CDateControl *mTo = nullptr;
  CDatePeriod *mPrevious = nullptr;
  CDatePeriod *mNext = nullptr;
  Widget mDelete = nullptr, mEvents = nullptr, mTasks = nullptr, mAll = nullptr, mRange = nullptr,
         mRelative = nullptr;
  int mSearchActs = 0;
  int mGroupActs = 0;
};

#endif
