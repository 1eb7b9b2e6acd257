/* The reschedule and move-note logic over fake windows: a date control and
** two time controls in memory, the alerts, mail offers, lists of refused
** invitees and the messages before a move recorded. */
#ifndef HV_TESTS_DIALOGS_OPERATE_FAKES_H
#define HV_TESTS_DIALOGS_OPERATE_FAKES_H

#include <vector>

#include "VRX_DateControl.h"
#include "VRX_Except.h"
#include "VRX_OperateOnEntryDialog.h"
#include "VRX_OperateOnNoteDialog.h"
#include "VRX_TimeControl.h"

namespace operatetest {

struct FakeDate : VRX_DateControl {
  MV_DATE date{};
  void SetEmptyMode(int) override {}
  void DoGetDate(MV_DATE &d) override { d = date; }
  void DoSetDate(const MV_DATE &d) override { date = d; }
};

struct FakeTime : VRX_TimeControl {
  unsigned short minutes = 0;
  void SetEmptyMode(int) override {}
  void SetTime(unsigned short m) override { minutes = m; }
  void GetTime(unsigned short &m) override { m = minutes; }
  void SetTime(unsigned long m) override { minutes = (unsigned short)(m % 1440); }
  void GetTime(unsigned long &m) override { m = minutes; }
};

class FakeEntry : public VRX_OperateOnEntryDialog {
public:
  explicit FakeEntry(VRX_Database &db) : VRX_OperateOnEntryDialog(db) {}
  void SetPageData() override
  {
    date.SetDate(mStart - mStart % 1440);
    start.SetTime(mStart);
    end.SetTime(mEnd);
    duration = mDuration;
  }
  unsigned long ReturnDuration() override { return duration; }
  VRX_DateControl *ReturnDateControl() override { return &date; }
  VRX_TimeControl *ReturnStartTime() override { return &start; }
  VRX_TimeControl *ReturnEndTime() override { return &end; }
  int DisplaySuggestTimeDialog(HLIST &items, unsigned long &d, unsigned long closing, unsigned long &length,
                               unsigned long &time) override
  {
    U32 n = 0;
    MV_ListGetElemNum(items, &n);
    suggestItems = n;
    suggestClosing = closing;
    if (!suggestAnswer) return 0;
    d = suggestDate, time = suggestTime, length = suggestDuration;
    return 1;
  }
  void ShowAlert(EError) override { alerts++; }
  void MailToAttendees(unsigned short eventClass) override { mails.push_back(eventClass); }
  void ShowCantBookList(VRX_XItemMap &refused) override
  {
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool ok = refused.GetFirst(id, item); ok; ok = refused.GetNext(id, item)) cantBook.push_back(id.ItemId);
  }
  void PrefaceMove() override { prefaces++; }
  void StripConflictingResources(HLIST invitees, VRX_XItemMap &conflicting) override
  {
    if (failStrip) VRX_Except::ThrowServiceError("VRX_Database", 341, 0x13001);
    VRX_OperateOnEntryDialog::StripConflictingResources(invitees, conflicting);
  }
  void ShowResourceConflictAlert() override { resourceAlerts++; }

  /* The date control's day and the two times, as a user would set them. */
  void Set(unsigned long localDay, unsigned long startMinutes, unsigned long endMinutes)
  {
    date.SetDate(localDay);
    start.minutes = (unsigned short)startMinutes;
    end.minutes = (unsigned short)endMinutes;
  }

  FakeDate date;
  FakeTime start, end;
  unsigned long duration = 0;
  int alerts = 0, prefaces = 0, resourceAlerts = 0;
  bool failStrip = false;
  std::vector<unsigned short> mails;
  std::vector<U16> cantBook;
  int suggestAnswer = 0;
  unsigned long suggestDate = 0, suggestTime = 0, suggestDuration = 0, suggestClosing = 0;
  U32 suggestItems = 0;
};

class FakeNote : public VRX_OperateOnNoteDialog {
public:
  explicit FakeNote(VRX_Database &db) : VRX_OperateOnNoteDialog(db) {}
  void SetPageData() override { date.SetDate(mDate); }
  VRX_DateControl *ReturnDateControl() override { return &date; }
  void MailToAttendees(unsigned short eventClass) override { mails.push_back(eventClass); }
  void ShowCantBookList(VRX_XItemMap &refused) override
  {
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool ok = refused.GetFirst(id, item); ok; ok = refused.GetNext(id, item)) cantBook.push_back(id.ItemId);
  }
  void PrefaceMove() override { prefaces++; }

  FakeDate date;
  int prefaces = 0;
  std::vector<unsigned short> mails;
  std::vector<U16> cantBook;
};

}  // namespace operatetest

#endif
