/* Fakes of the entry dialog's logic tests: the pages over their logic,
** a date control holding a date, the dialog's names and mail question. */
#ifndef HV_TESTS_ADDRESSBOOK_ENTRY_BOOK_FAKES_H
#define HV_TESTS_ADDRESSBOOK_ENTRY_BOOK_FAKES_H

#include <string.h>

#include <string>

#include "VRX_ABPageBase.h"
#include "VRX_ABPagePersonal.h"
#include "VRX_AddrBookEntryBook.h"
#include "VRX_DateControl.h"
#include "morvane/cxdate.h"
#include "morvane/mvdate.h"

namespace {

typedef VRX_AddrBookEntryBook Book;

/* A date of any year (birthdays before 1991 too), as the birthday's date
** control stores it. */
inline MV_DATE Day(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  memset(&d, 0, sizeof d);
  MV_DateExtSet(&d, day, month, year);
  return d;
}

inline std::string Dmy(const MV_DATE &d)
{
  return std::to_string(d.dmy.Day) + "." + std::to_string(d.dmy.Month + 1) + "." + std::to_string(d.dmy.Year);
}

struct FakeDate : VRX_DateControl {
  MV_DATE d = Day(1, 0, 2000);
  void SetEmptyMode(int) override {}
  void DoGetDate(MV_DATE &out) override { out = d; }
  void DoSetDate(const MV_DATE &in) override { d = in; }
};

struct FakePersonal : VRX_ABPagePersonal {
  MV_DATE today;
  bool fixed = false;
  VRX_String last = "Smith", first = "Anna";
  int finds = 0;
  int GetData(OVIAPI_AddressBookEntry &e) override
  {
    e.PersonalInfo = mEntry.PersonalInfo;
    return 1;
  }
  void GetEntryName(VRX_String &l, VRX_String &f) override
  {
    l = last;
    f = first;
  }
  void DoFindEvent(VRX_Event *, VRD_WORK_MODE) override { finds++; }
  int GetToday(MV_DATE &t) override
  {
    if (!fixed) return VRX_ABPagePersonal::GetToday(t);
    t = today;
    return 1;
  }
  OVIAPI_AddressBookEntry &Copy() { return mEntry; }
};

struct FakePage : VRX_ABPageGeneral {
  int GetData(OVIAPI_AddressBookEntry &) override { return 1; }
  void SetData(OVIAPI_AddressBookEntry &) override {}
};

struct FakeNotes : VRX_ABPageNotes {
  int GetData(OVIAPI_AddressBookEntry &) override { return 1; }
};

struct FakeBook : VRX_AddrBookEntryBook {
  VRX_String last, first;
  int asks = 0, answer = 0, mails = 0;
  std::string caption;
  unsigned long flags = 0;
  void GetNames(VRX_String &l, VRX_String &f) override
  {
    l = last;
    f = first;
  }
  void MailMessage(const OVIAPI_xInstanceId &, VRX_String &c, unsigned long fl) override
  {
    mails++;
    caption = c.GetText();
    flags = fl;
  }
  int GetData() override
  {
    strncpy(mRecord.LastName, last.GetText(), 40);
    strncpy(mRecord.FirstName, first.GetText(), 32);
    return 1;
  }
  void SetData() override
  {
    last = strcmp(mRecord.LastName, " ") == 0 ? "" : mRecord.LastName;
    first = mRecord.FirstName;
  }
  int QueryMailAttendees() override
  {
    asks++;
    return answer;
  }
};

}  // namespace

#endif
