/* VRX_ABRec: the entry record, its field table and the conversions between
** fields and texts. */
#include "VRX_ABRec.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <new>
#include <string>
#include <utility>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "morvane/cxdate.h"

static_assert(offsetof(OVIAPI_AddressBookEntry, PersonalInfo.BirthDay) == 276, "birthday");
static_assert(offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Notes) == 684, "personal notes");
static_assert(offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.ExtensionA) == 2050, "assistant extension");
static_assert(offsetof(OVIAPI_AddressBookEntry, BusinessInfo.IndustryType) == 1672, "industry type");
static_assert(offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date2Info) == 488, "date 2 info");

static const char kModule[] = "VRX_ABRec";

// field id, tab, short-name id, kind, offset, size
const VRX_ABFieldInfo VRX_ABRec::sFieldTable[kNumFields + 1] = {
    {0, 22695, 0, 0, 0, 0},  // 0 -
    {25001, 22695, 25001, 1, 36, 41},  // 1 LastName
    {25002, 22695, 25002, 1, 77, 33},  // 2 FirstName
    {25003, 22696, 25003, 1, 1708, 6},  // 3 PhoneNumbers.Business.Country
    {25004, 22696, 25004, 1, 1714, 6},  // 4 PhoneNumbers.Business.Area
    {25005, 22696, 25005, 1, 1720, 21},  // 5 PhoneNumbers.Business.Phone
    {25006, 22696, 25006, 1, 1741, 6},  // 6 PhoneNumbers.Extension
    {25007, 22696, 25007, 1, 1747, 6},  // 7 PhoneNumbers.Business2.Country
    {25008, 22696, 25008, 1, 1753, 6},  // 8 PhoneNumbers.Business2.Area
    {25009, 22696, 25009, 1, 1759, 21},  // 9 PhoneNumbers.Business2.Phone
    {25010, 22696, 25010, 1, 1780, 6},  // 10 PhoneNumbers.Extension2
    {25011, 22696, 25011, 1, 1786, 6},  // 11 PhoneNumbers.Fax.Country
    {25012, 22696, 25012, 1, 1792, 6},  // 12 PhoneNumbers.Fax.Area
    {25013, 22696, 25013, 1, 1798, 21},  // 13 PhoneNumbers.Fax.Phone
    {25014, 22696, 25014, 1, 1819, 6},  // 14 PhoneNumbers.Fax2.Country
    {25015, 22696, 25015, 1, 1825, 6},  // 15 PhoneNumbers.Fax2.Area
    {25016, 22696, 25016, 1, 1831, 21},  // 16 PhoneNumbers.Fax2.Phone
    {25017, 22696, 25017, 1, 1852, 6},  // 17 PhoneNumbers.Home.Country
    {25018, 22696, 25018, 1, 1858, 6},  // 18 PhoneNumbers.Home.Area
    {25019, 22696, 25019, 1, 1864, 21},  // 19 PhoneNumbers.Home.Phone
    {25020, 22696, 25020, 1, 1885, 6},  // 20 PhoneNumbers.Home2.Country
    {25021, 22696, 25021, 1, 1891, 6},  // 21 PhoneNumbers.Home2.Area
    {25022, 22696, 25022, 1, 1897, 21},  // 22 PhoneNumbers.Home2.Phone
    {25023, 22696, 25023, 1, 1918, 6},  // 23 PhoneNumbers.Mobile.Country
    {25024, 22696, 25024, 1, 1924, 6},  // 24 PhoneNumbers.Mobile.Area
    {25025, 22696, 25025, 1, 1930, 21},  // 25 PhoneNumbers.Mobile.Phone
    {25026, 22696, 25026, 1, 1951, 6},  // 26 PhoneNumbers.Mobile2.Country
    {25027, 22696, 25027, 1, 1957, 6},  // 27 PhoneNumbers.Mobile2.Area
    {25028, 22696, 25028, 1, 1963, 21},  // 28 PhoneNumbers.Mobile2.Phone
    {25029, 22696, 25029, 1, 1984, 6},  // 29 PhoneNumbers.Pager.Country
    {25030, 22696, 25030, 1, 1990, 6},  // 30 PhoneNumbers.Pager.Area
    {25031, 22696, 25031, 1, 1996, 21},  // 31 PhoneNumbers.Pager.Phone
    {25032, 22696, 25032, 1, 2017, 6},  // 32 PhoneNumbers.Assistant.Country
    {25033, 22696, 25033, 1, 2023, 6},  // 33 PhoneNumbers.Assistant.Area
    {25034, 22696, 25034, 1, 2029, 21},  // 34 PhoneNumbers.Assistant.Phone
    {25035, 22696, 25035, 1, 2050, 6},  // 35 PhoneNumbers.ExtensionA
    {25036, 22696, 25036, 1, 2074, 129},  // 36 WebPage1
    {25037, 22696, 25037, 1, 2203, 129},  // 37 WebPage2
    {25038, 22696, 25038, 1, 2635, 65},  // 38 EMAddress1
    {25039, 22696, 25039, 1, 2700, 65},  // 39 EMAddress2
    {25050, 22696, 25050, 5, 144, 2},  // 40 RelationshipType
    {25040, 22696, 25040, 1, 848, 129},  // 41 HomeAddress.Address
    {25041, 22696, 25041, 1, 977, 33},  // 42 HomeAddress.City
    {25042, 22696, 25042, 1, 1043, 33},  // 43 HomeAddress.State
    {25043, 22696, 25043, 1, 1076, 17},  // 44 HomeAddress.Zip
    {25044, 22696, 25044, 1, 1010, 33},  // 45 HomeAddress.Country
    {25045, 22696, 25045, 1, 1093, 129},  // 46 BusinessAddress.Address
    {25046, 22696, 25046, 1, 1222, 33},  // 47 BusinessAddress.City
    {25047, 22696, 25047, 1, 1288, 33},  // 48 BusinessAddress.State
    {25048, 22696, 25048, 1, 1321, 17},  // 49 BusinessAddress.Zip
    {25049, 22696, 25049, 1, 1255, 33},  // 50 BusinessAddress.Country
    {25051, 22697, 25051, 1, 1344, 33},  // 51 BusinessInfo.JobTitle
    {25052, 22697, 25052, 1, 1377, 65},  // 52 BusinessInfo.Company
    {25053, 22697, 25053, 1, 1442, 33},  // 53 BusinessInfo.Department
    {25054, 22697, 25054, 1, 1475, 33},  // 54 BusinessInfo.Office
    {25055, 22697, 25055, 1, 1508, 65},  // 55 BusinessInfo.Assistant
    {25057, 22697, 25057, 1, 1606, 33},  // 56 BusinessInfo.AccountNo
    {25059, 22697, 25059, 1, 1672, 33},  // 57 BusinessInfo.IndustryType
    {25060, 22698, 25060, 3, 276, 4},  // 58 PersonalInfo.BirthDay
    {25061, 22698, 25061, 3, 296, 4},  // 59 PersonalInfo.Anniversary
    {25063, 22698, 25063, 1, 336, 129},  // 60 PersonalInfo.Date1Info
    {25062, 22698, 25062, 3, 316, 4},  // 61 PersonalInfo.Date1
    {25065, 22698, 25065, 1, 488, 129},  // 62 PersonalInfo.Date2Info
    {25064, 22698, 25064, 3, 466, 4},  // 63 PersonalInfo.Date2
    {25074, 22698, 25074, 1, 110, 33},  // 64 AliasName
    {25067, 22698, 25067, 1, 617, 65},  // 65 PersonalInfo.SpouseName
    {25068, 22698, 25068, 4, 684, 4},  // 66 PersonalInfo.Notes
    {25069, 22699, 25069, 1, 716, 33},  // 67 User1
    {25070, 22699, 25070, 1, 749, 33},  // 68 User2
    {25071, 22699, 25071, 1, 782, 33},  // 69 User3
    {25072, 22699, 25072, 1, 815, 33},  // 70 User4
    {25073, 22699, 25073, 4, 2060, 4},  // 71 GeneralNotes
    {0, 22695, 0, 1, 146, 129},  // 72 Dear
    {0, 22695, 0, 0, 4, 4},  // 73 xRecId, bytes 4 to 7
    {0, 22695, 0, 0, 0, 2},  // 74 xRecId, bytes 0 and 1
    {0, 22695, 0, 0, 12, 4},  // 75 xABId, book number
    {0, 22695, 0, 0, 16, 2},  // 76 xABId, node
    {0, 22695, 0, 0, 20, 2},  // 77 xOwnerId, item
    {0, 22695, 0, 0, 22, 2},  // 78 xOwnerId, node
    {0, 22695, 0, 0, 24, 4},  // 79 Security
    {0, 22695, 0, 0, 28, 4},  // 80 Flags
    {0, 22695, 0, 0, 32, 4},  // 81 Flags2
};

VRX_String *VRX_ABRec::sRelationNames = nullptr;

VRX_ABRec::VRX_ABRec(const OVIAPI_xAddressBookId &book, const OVIAPI_xItemId &owner, VRX_Database &db)
    : mEntry(), mBook(book), mOwner(owner), mDatabase(db)
{
  Create();
  ERRCODE rc = mDatabase.GetSharedData()->Refresh(mEntry.xFHId, 0);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 10, rc);
}

VRX_ABRec::VRX_ABRec(const OVIAPI_xAddressBookId &book, const OVIAPI_xItemId &owner, VRX_Database &db,
                     char **fields)
    : mEntry(), mBook(book), mOwner(owner), mDatabase(db)
{
  StuffABRec(fields);
  ERRCODE rc = mDatabase.GetSharedData()->Refresh(mEntry.xFHId, 0);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 20, rc);
}

VRX_ABRec::VRX_ABRec(const OVIAPI_xAddressBookId &book, VRX_Database &db, const OVIAPI_AddressBookEntry &entry)
    : mEntry(entry), mBook(book), mOwner(entry.xOwnerId), mDatabase(db)
{
}

static void Blank(OVIAPI_AddressBookEntry &e, const OVIAPI_xAddressBookId &book, const OVIAPI_xItemId &owner)
{
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, " ");
  strcpy(e.FirstName, " ");
  e.xABId = book;
  e.xOwnerId = owner;
}

void VRX_ABRec::Create()
{
  Blank(mEntry, mBook, mOwner);
  OVIAPI_xFHId id;
  memset(&id, 0, sizeof id);
  mDatabase.ABEntryCreate(0, mEntry, id, nullptr);
  mEntry.xFHId = id;
}

void VRX_ABRec::Update() { mDatabase.ABEntryUpdate(0, mEntry, nullptr); }

// ---- the table ----

U16 VRX_ABRec::FieldIdToArrayIndex(U32 fieldId)
{
  for (U16 row = 1; row <= kNumFields; row++)
    if (sFieldTable[row].fieldId == fieldId) return row;
  return 0;
}

U32 VRX_ABRec::GetShortFieldNameId(U32 fieldId) { return sFieldTable[FieldIdToArrayIndex(fieldId)].shortNameId; }

void VRX_ABRec::NamePrefix(U16 row, VRX_String &name, int bare)
{
  name = "";
  if (!bare && sFieldTable[row].tab != kABTabNone) {
    name.Load((U16)sFieldTable[row].tab);
    name += " - ";
  }
}

void VRX_ABRec::GetFieldName(U32 fieldId, VRX_String &name, int bare)
{
  U16 row = FieldIdToArrayIndex(fieldId);
  name = "";
  if (sFieldTable[row].fieldId == 0) return;
  NamePrefix(row, name, bare);
  if (sFieldTable[row].shortNameId != 0) {
    VRX_String label;
    label.Load((U16)sFieldTable[row].shortNameId);
    name += label;
  }
}

void VRX_ABRec::GetFieldName(U32 fieldId, VRX_String &name, const OVIAPI_AddressBook &book, int bare)
{
  const char *own = nullptr;
  switch (fieldId) {
    case 25069: own = book.label1; break;
    case 25070: own = book.label2; break;
    case 25071: own = book.label3; break;
    case 25072: own = book.label4; break;
    default: break;
  }
  if (own == nullptr || own[0] == '\0') return GetFieldName(fieldId, name, bare);
  U16 row = FieldIdToArrayIndex(fieldId);
  NamePrefix(row, name, bare);
  VRX_String label(own, strnlen(own, 64));
  name += label;
}

void VRX_ABRec::GetFieldName(U32 fieldId, VRX_String &name, const OVIAPI_AddressBookEntry &entry, int bare)
{
  const char *own = nullptr;
  if (fieldId == 25063) own = entry.PersonalInfo.Date1Info;
  if (fieldId == 25065) own = entry.PersonalInfo.Date2Info;
  if (own == nullptr) return GetFieldName(fieldId, name, bare);
  NamePrefix(FieldIdToArrayIndex(fieldId), name, bare);
  VRX_String label(own, strnlen(own, 128));
  name += label;
}

void VRX_ABRec::LoadRelationNames()
{
  if (sRelationNames) return;
  VRX_String *names = new (std::nothrow) VRX_String[10];
  if (names == nullptr) throw 1000;
  for (U16 i = 0; i < 10; i++) names[i].Load((U16)(22609 + i));
  sRelationNames = names;
}

const VRX_String &VRX_ABRec::GetRelationName(U16 relation)
{
  static const VRX_String none;
  LoadRelationNames();
  return relation >= 1 && relation <= 10 ? sRelationNames[relation - 1] : none;
}

// ---- fields and texts ----

static void DateText(const OVIAPI_Date &d, VRX_String &text)
{
  char buffer[32];
  snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d.Month + 1, d.Day, d.Year);
  text = buffer;
}

static const char *FieldText(const OVIAPI_AddressBookEntry &e, const VRX_ABFieldInfo &f)
{
  return (const char *)&e + f.offset;
}

void VRX_ABRec::GetFieldString(U32 fieldId, VRX_String &text) const
{
  U16 row = FieldIdToArrayIndex(fieldId);
  const VRX_ABFieldInfo &f = sFieldTable[row];
  switch (f.kind) {
    case kABKindText: {
      const char *p = FieldText(mEntry, f);
      text = VRX_String(p, strnlen(p, f.size));
      break;
    }
    case kABKindDate: {
      OVIAPI_Date d;
      memcpy(&d, FieldText(mEntry, f), sizeof d);
      if (d.Day != 0) DateText(d, text);
      break;
    }
    case kABKindStream: {
      U8 kind = f.fieldId == kGeneralNotesId ? 0 : 3;
      U32 size = 0;
      mDatabase.ABEntryGetStreamSize(kind, mEntry.xFHId, size);
      if (size != 0) mDatabase.ABEntryGetStreamAndRetry(kind, mEntry.xFHId, 1, text);
      break;
    }
    case kABKindRelation: {
      U16 r;
      memcpy(&r, FieldText(mEntry, f), sizeof r);
      if (r != 0) text = GetRelationName(r);
      break;
    }
    default: break;
  }
}

static char *Copy(const char *text, size_t length)
{
  char *s = new char[length + 1];
  memcpy(s, text, length);
  s[length] = '\0';
  return s;
}

void VRX_ABRec::Get(char **&fields) const
{
  fields = new char *[kNumFields];
  for (U16 i = 0; i < kNumFields; i++) fields[i] = nullptr;
  try {
    for (U16 row = 1; row <= kNumFields; row++) {
      const VRX_ABFieldInfo &f = sFieldTable[row];
      char *&out = fields[row - 1];
      switch (f.kind) {
        case kABKindText: {
          const char *p = FieldText(mEntry, f);
          size_t n = strnlen(p, f.size);
          if (n == 0 || ((row == 1 || row == 2) && n == 1 && p[0] == ' ')) break;
          out = Copy(p, n);
          break;
        }
        case kABKindDate: {
          OVIAPI_Date d;
          memcpy(&d, FieldText(mEntry, f), sizeof d);
          if (d.Day == 0 && d.Month == 0 && d.Year == 0) break;
          out = new char[11];
          WriteDateText(d, out, 11, 0);
          break;
        }
        case kABKindStream: {
          U32 handle;
          memcpy(&handle, FieldText(mEntry, f), sizeof handle);
          if (handle == 0) break;
          U8 kind = f.fieldId == kGeneralNotesId ? 0 : 3;
          U32 size = 0;
          mDatabase.ABEntryGetStreamSize(kind, mEntry.xFHId, size);
          if (size == 0) break;
          VRX_String text;
          mDatabase.ABEntryGetStreamAndRetry(kind, mEntry.xFHId, handle, text);
          out = new char[size + 1];
          memset(out, 0, size + 1);
          memcpy(out, text.GetText(), text.GetSize() < size ? text.GetSize() : size);
          break;
        }
        case kABKindRelation: {
          U16 r;
          memcpy(&r, FieldText(mEntry, f), sizeof r);
          if (r == 0) break;
          const VRX_String &name = GetRelationName(r);
          out = Copy(name.GetText(), name.GetSize());
          break;
        }
        default: break;
      }
    }
  } catch (...) {
    FreeFieldArray(fields);
    fields = nullptr;
    throw;
  }
}

void VRX_ABRec::FreeFieldArray(char **fields)
{
  if (fields == nullptr) return;
  for (U16 i = 0; i < kNumFields; i++) delete[] fields[i];
  delete[] fields;
}

/* Whether a date text names no date: blanks, or numbers that are all 0
** ("0.0.00", as a mail program writes an empty birthday). */
static bool IsNoDate(const char *text)
{
  for (const char *p = text; *p; p++)
    if (*p >= '1' && *p <= '9') return false;
  return true;
}

namespace {

/* A date text's three numbers as written: a, b, c in their order, the two
** separators, and whether the year comes first (four digits, or ISO). */
struct DateNumbers {
  unsigned short a = 0, b = 0, c = 0;
  char s1 = 0, s2 = 0;
  bool yearFirst = false;
  bool Read(const char *text)
  {
    int width = 0;
    const char *at = text + strspn(text, " ");
    // year-month-day (ISO 8601, as web-mail services write it)
    const bool iso = strspn(at, "0123456789") == 4 && at[4] == '-';
    if (iso ? sscanf(at, "%4hu-%2hu-%2hu", &a, &b, &c) != 3
            : sscanf(at, "%hu%n%c%hu%c%hu", &a, &width, &s1, &b, &s2, &c) != 5)
      return false;
    yearFirst = iso || width == 4;
    return true;
  }
  bool Dotted() const { return !yearFirst && s1 == '.' && s2 == '.'; }
};

}  // namespace

int VRX_ABRec::DateOrderOf(const char *text)
{
  DateNumbers n;
  if (text == nullptr || !n.Read(text) || n.yearFirst || n.Dotted()) return -1;
  if (n.a > 12 && n.b >= 1 && n.b <= 12) return 1;
  if (n.b > 12 && n.a >= 1 && n.a <= 12) return 0;
  return -1;
}

bool VRX_ABRec::ReadDateText(const char *text, OVIAPI_Date &d, int order)
{
  memset(&d, 0, sizeof d);
  DateNumbers n;
  if (!n.Read(text)) return false;
  const unsigned short a = n.a, b = n.b, c = n.c;
  const char s1 = n.s1, s2 = n.s2;
  if (order != 0 && order != 1) order = VRX_GenPrefs::Get()->ShortDateOrder == 1 ? 1 : 0;
  unsigned short year = c, month = a, day = b;
  if (n.yearFirst) {
    year = a;   // year first: 1980-04-17, 1980/04/17
    month = b;
    day = c;
  } else if (s1 == '.' && s2 == '.') {
    // day.month.year, as much of Europe writes it, when that is a date
    month = b;
    day = a;
  } else if (a > 12 && b <= 12) {
    month = b;   // 17/04/1980 can only be day first
    day = a;
  } else if (a <= 12 && b <= 12 && order == 1) {
    month = b;   // either way a date: the column's order, or the user's short dates'
    day = a;
  }
  if (year < 100) year = (unsigned short)(year < 38 ? 2000 + year : 1900 + year);
  CX_Date1901 check;
  auto valid = [&check](unsigned short m, unsigned short dd, unsigned short y) {
    return m >= 1 && m <= 12 && dd >= 1 && dd <= 31 && check.IsDateValid(dd, (U16)(m - 1), y);
  };
  // a dotted date that is none day first is read month first
  if (n.Dotted() && !valid(month, day, year)) std::swap(month, day);
  if (!valid(month, day, year)) return false;
  d.Day = (U8)day;
  d.Month = (U8)(month - 1);
  d.Year = year;
  return true;
}

void VRX_ABRec::WriteDateText(const OVIAPI_Date &d, char *out, size_t size, int order)
{
  const int month = (d.Month + 1) % 100, day = d.Day % 100, year = d.Year % 10000;
  if (order == 1)
    snprintf(out, size, "%02d/%02d/%04d", day, month, year);
  else if (order == 2)
    snprintf(out, size, "%04d/%02d/%02d", year, month, day);
  else
    snprintf(out, size, "%02d/%02d/%04d", month, day, year);
}

/* The note cut to what the store keeps (not inside a line break); its
** length before when it was cut, else 0. */
static U32 CutNote(VRX_String &note)
{
  const U32 n = static_cast<U32>(note.GetSize());
  if (n <= VRX_ABRec::kNoteMax) return 0;
  U32 keep = VRX_ABRec::kNoteMax;
  const char *text = note.GetText();
  if (text[keep - 1] == '\r' && text[keep] == '\n') keep--;
  note = std::string(text, keep).c_str();
  return n;
}

void VRX_ABRec::StuffABRec(char **fields)
{
  Blank(mEntry, mBook, mOwner);
  VRX_String notes, personalNotes, unreadDates;
  for (U16 row = 1; row <= kNumFields; row++) {
    const char *text = fields[row - 1];
    if (text == nullptr) continue;
    const VRX_ABFieldInfo &f = sFieldTable[row];
    char *at = (char *)&mEntry + f.offset;
    switch (f.kind) {
      case kABKindRelation: {
        U16 r = 0;
        for (U16 i = 1; i <= 10 && r == 0; i++)
          if (VRX_String::CompareNoCase(text, GetRelationName(i).GetText()) == 0) r = i;
        memcpy(at, &r, sizeof r);
        break;
      }
      case kABKindText: {
        size_t n = strnlen(text, f.size - 1);
        memcpy(at, text, n);
        at[n] = '\0';
        break;
      }
      case kABKindDate: {
        OVIAPI_Date d;
        memset(&d, 0, sizeof d);
        // a date that cannot be read is kept in the notes, with its field's name
        if (!ReadDateText(text, d) && !IsNoDate(text)) {
          VRX_String label;
          GetFieldName(f.fieldId, label, 1);
          unreadDates += VRX_String(unreadDates.GetSize() != 0 ? "\r\n" : "") + label + ": " + text;
        }
        memcpy(at, &d, sizeof d);
        break;
      }
      case kABKindStream:
        if (f.fieldId == kGeneralNotesId)
          notes = text;
        else
          personalNotes = text;
        break;
      default: break;
    }
  }
  if (unreadDates.GetSize() != 0) notes = notes.GetSize() != 0 ? notes + "\r\n" + unreadDates : unreadDates;
  mGeneralCut = CutNote(notes);
  mPersonalCut = CutNote(personalNotes);
  OVIAPI_xFHId id;
  memset(&id, 0, sizeof id);
  mDatabase.ABEntryCreate(0, mEntry, id, nullptr);
  mEntry.xFHId = id;
  if (notes.GetSize() != 0) mDatabase.ABEntryReplaceStream(0, mEntry.xFHId, mEntry.GeneralNotes, notes);
  if (personalNotes.GetSize() != 0)
    mDatabase.ABEntryReplaceStream(3, mEntry.xFHId, mEntry.PersonalInfo.Notes, personalNotes);
}

int VRX_ABRec::IsPageEmpty(U32 tab) const
{
  for (U16 row = 0; row < kNumFields; row++) {
    if (sFieldTable[row].tab != tab) continue;
    VRX_String text;
    GetFieldString(sFieldTable[row].fieldId, text);
    if (text.GetSize() != 0) return 0;
  }
  return 1;
}
