// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_AddrBookEntryBook.h"

#include <string.h>

#include "VRX_ABPageBase.h"
#include "VRX_ABPagePersonal.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_MailMsgDlog.h"
#include "VRX_SharedData.h"
#include "morvane/mvdate.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_AddrBookEntryBook";

void AddName(HLIST list, const char *field)
{
  if (list == nullptr) return;
  char name[65];
  memset(name, 0, sizeof name);
  strncpy(name, field, sizeof name - 1);
  U32 count = 0;
  ERRCODE rc = MV_ListMember(list, name, nullptr, &count);
  if (rc == 0 && count == 0) rc = MV_ListAddTo(list, name, nullptr);
  if (rc != 0) VRX_Except::UnexpectedServiceError(kModule, 20, rc);
}

/* The stored form of a name: the data layer keeps an empty name as " ". */
bool SameName(const char *stored, const VRX_String &typed)
{
  if (strcmp(stored, typed.GetText()) == 0) return true;
  return typed.GetSize() == 0 && strcmp(stored, " ") == 0;
}

}  // namespace

VRX_AddrBookEntryBook::VRX_AddrBookEntryBook()
    : mMode(kEditEntry), mGeneral(nullptr), mBusiness(nullptr), mPersonal(nullptr), mNotes(nullptr),
      mChangedFields(nullptr)
{
  memset(&mRecord, 0, sizeof mRecord);
  if (ABEntryFieldsListCreate(&mChangedFields) != 0) throw 1000;
}

VRX_AddrBookEntryBook::~VRX_AddrBookEntryBook()
{
  if (mChangedFields) {
    MV_ListDeleteAll(mChangedFields);
    MV_ListDestroy(&mChangedFields);
  }
}

int VRX_AddrBookEntryBook::QueryMailAttendees()
{
  return VRX_MailMsgDlog::QueryUser(3, VRX_MailMsgDlog::kActionRescheduled);
}

void VRX_AddrBookEntryBook::SetCCLPages(VRX_ABPageBase *general, VRX_ABPageBase *business,
                                        VRX_ABPagePersonal *personal, VRX_ABPageNotes *notes)
{
  mGeneral = general;
  mBusiness = business;
  mPersonal = personal;
  mNotes = notes;
}

void VRX_AddrBookEntryBook::InitDialog(EABEntryDialogMode mode)
{
  mMode = mode;
  VRX_ABPageBase *pages[] = {mGeneral, mBusiness, mPersonal, mNotes};
  for (VRX_ABPageBase *page : pages)
    if (page) page->InitPage(mode, mChangedFields);
  for (VRX_ABPageBase *page : pages)
    if (page) page->SetPageInput(this);
}

void VRX_AddrBookEntryBook::SetInput(OVIAPI_xFHId id, VRX_Database &db, const OVIAPI_AddressBook &book)
{
  OVIAPI_AddressBookEntry entry;
  memset(&entry, 0, sizeof entry);
  // The read fills the fields; the identifier is the caller's.
  entry.xFHId = id;
  db.ABEntryGetById(id, entry);
  entry.xFHId = id;
  SetInput(entry, book);
}

void VRX_AddrBookEntryBook::SetInput(OVIAPI_AddressBookEntry &entry, const OVIAPI_AddressBook &book)
{
  mRecord = entry;
  if (mNotes) mNotes->SetLabelCaptions(book.label1, book.label2, book.label3, book.label4);
  if (mMode != kNewEntry) {
    if (mNotes) mNotes->SetNotes(mRecord);
    if (mPersonal) mPersonal->SetPersonalNotes(mRecord);
  }
  SetData();
}

void VRX_AddrBookEntryBook::GetOutput(OVIAPI_AddressBookEntry &entry) const { entry = mRecord; }

int VRX_AddrBookEntryBook::GetPageData(VRX_ABPageBase *page) { return page ? page->GetData(mRecord) : 1; }

void VRX_AddrBookEntryBook::SetPageData(VRX_ABPageBase *page)
{
  if (page) page->SetData(mRecord);
}

void VRX_AddrBookEntryBook::ReportNames(const VRX_String &last, const VRX_String &first)
{
  if (!SameName(mRecord.LastName, last)) AddName(mChangedFields, "LASTNAME");
  if (!SameName(mRecord.FirstName, first)) AddName(mChangedFields, "FIRSTNAME");
}

void VRX_AddrBookEntryBook::WriteStream(U8 kind, OVIAPI_STREAMID &marker, const VRX_String &text)
{
  VRX_Database &db = *VRX_Database::sDB;
  if (text.GetSize() > 0) {
    db.ABEntryReplaceStream(kind, mRecord.xFHId, marker, text);
  } else {
    db.ABEntryRemoveStream(kind, mRecord.xFHId);
    marker = 0;
  }
}

int VRX_AddrBookEntryBook::OnOK()
{
  if (mMode == kViewEntry) return 1;
  if (VRX_Database::sDB == nullptr) return 0;
  VRX_Database &db = *VRX_Database::sDB;
  try {
    VRX_String last, first;
    GetNames(last, first);
    ReportNames(last, first);
    GetData();
    if (mMode == kEditEntry) {
      CheckStaleEvents(mRecord);
      U32 count = 0;
      MV_ListGetElemNum(mChangedFields, &count);
      // An empty list would be refused by the server: nothing to update.
      if (count > 0) db.ABEntryUpdate(0, mRecord, mChangedFields);
      if (mNotes && mNotes->HaveNotesChanged()) WriteStream(0, mRecord.GeneralNotes, mNotes->GetNotes());
      if (mPersonal && mPersonal->HaveNotesChanged()) {
        mPersonal->mNotesChanged = 0;
        WriteStream(3, mRecord.PersonalInfo.Notes, mPersonal->mPersonalNotes);
      }
      MV_ListDeleteAll(mChangedFields);
      db.GetSharedData()->Refresh(mRecord.xFHId, 1);
      db.GetSharedData()->RefreshViews(nullptr, 1);
    } else {
      CheckStaleEvents(mRecord);
      OVIAPI_xFHId newId;
      memset(&newId, 0, sizeof newId);
      // A new entry is written whole: every field of it is new.
      db.ABEntryCreate(0, mRecord, newId, nullptr);
      mRecord.xFHId = newId;
      if (mNotes && mNotes->HaveNotesChanged() && mNotes->GetNotes().GetSize() > 0)
        db.ABEntryReplaceStream(0, mRecord.xFHId, mRecord.GeneralNotes, mNotes->GetNotes());
      if (mPersonal) {
        mPersonal->mNotesChanged = 0;
        if (mPersonal->mPersonalNotes.GetSize() > 0)
          db.ABEntryReplaceStream(3, mRecord.xFHId, mRecord.PersonalInfo.Notes, mPersonal->mPersonalNotes);
      }
      MV_ListDeleteAll(mChangedFields);
      // From now on the entry exists: a retry after a failure updates it.
      mMode = kEditEntry;
      db.GetSharedData()->Refresh(newId, 0);
      db.GetSharedData()->RefreshViews(nullptr, 1);
    }
  } catch (int thrown) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (VRX_Except::IsServiceException(thrown) || code == 0) {
      if (code != 0x19A04) VRX_Except::UnexpectedServiceError(kModule, 10, code);
    } else {
      VRX_Except::UnexpectedError(kModule, 10);
    }
    return 0;
  }
  return 1;
}

int VRX_AddrBookEntryBook::NextOccurrence(const OVIAPI_Date &date, const MV_DATE &today, MV_DATE &out)
{
  if (date.Day == 0 || date.Month > 11) return 0;
  U16 year = date.Year < today.dmy.Year ? today.dmy.Year : date.Year;
  for (int step = 0; step < 2; step++, year++) {
    U16 day = date.Day;
    // 29 February in a year without it falls on 28 February.
    if (MV_DateSet(&out, day, date.Month, year) != 0) {
      if (!(date.Month == 1 && day == 29) || MV_DateSet(&out, 28, 1, year) != 0) return 0;
    }
    const bool before = out.dmy.Year < today.dmy.Year ||
                        (out.dmy.Year == today.dmy.Year &&
                         (out.dmy.Month < today.dmy.Month ||
                          (out.dmy.Month == today.dmy.Month && out.dmy.Day < today.dmy.Day)));
    if (!before) return 1;
  }
  return 0;
}

int VRX_AddrBookEntryBook::StartOfDay(const MV_DATE &date, U32 &utc)
{
  U32 local = 0;
  if (DateToLocalTime(date, local) != 0) return 0;
  local -= local % 1440;
  utc = LocalToUTC(local, 0);
  return 1;
}

unsigned short VRX_AddrBookEntryBook::HelpTopic(EABEntryDialogMode mode, int tab)
{
  static const unsigned short topics[3][4] = {
      {10301, 10302, 10303, 10304}, {10255, 10256, 10257, 10258}, {10305, 10306, 10307, 10308}};
  if (mode < kEditEntry || mode > kViewEntry || tab < kGeneralTab || tab > kNotesTab) return 0;
  return topics[mode][tab];
}

void VRX_AddrBookEntryBook::CheckStaleEvents(OVIAPI_AddressBookEntry &entry)
{
  if (mPersonal == nullptr || mPersonal->mChangedLinkedEvents == 0) return;
  VRX_Database &db = *VRX_Database::sDB;
  MV_DATE today;
  if (!mPersonal->GetToday(today)) return;
  for (int which = VRX_ABPagePersonal::kBirthday; which <= VRX_ABPagePersonal::kCustom2; which++) {
    const unsigned char bit = VRX_ABPagePersonal::BitOf(which);
    if (!(mPersonal->mChangedLinkedEvents & bit)) continue;
    mPersonal->mChangedLinkedEvents &= (unsigned char)~bit;
    const OVIAPI_xEvInstAttId link = VRX_ABPagePersonal::LinkOf(entry, which);
    if (EvInstAttIdxIsNull(&link)) continue;
    OVIAPI_EventInstance instance;
    memset(&instance, 0, sizeof instance);
    db.EvInstGetById(&link.xEvInstId, nullptr, &instance, nullptr);
    // The next occurrence of the date, as when the note was made.
    MV_DATE day;
    U32 start = 0;
    if (!NextOccurrence(VRX_ABPagePersonal::DateOf(entry, which), today, day) || !StartOfDay(day, start)) continue;
    if (start == instance.StartTime) continue;
    db.EvInstSimpleTimeChg(0, link.xEvInstId, start, instance.Duration);
    db.GetSharedData()->Refresh(const_cast<OVIAPI_xInstanceId *>(&link.xEvInstId), 1);
    if (instance.AttendeesCount >= 2 && QueryMailAttendees()) {
      VRX_String caption;
      const U32 flags = VRX_MailMsgDlog::FormatCaptionAndFlags(VRX_MailMsgDlog::kActionRescheduled, 3, 1, caption);
      MailMessage(link.xEvInstId, caption, flags);
    }
  }
}
