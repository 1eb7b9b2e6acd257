/* The text job's two forms of an address-book entry. They live here, with
** the address-book pages, because they need the entry record's field table;
** the printing engine below knows only the declarations. */
#include "VRX_Database.h"

#include "VRX_TextJob.h"

#include <string.h>

#include "VRX_ABRec.h"
#include "VRX_GenPrefs.h"

namespace {

enum : U32 {
  kLastName = 25001, kFirstName = 25002,
  kHomeStreet = 25040, kHomeCity = 25041, kHomeState = 25042, kHomeCode = 25043, kHomeCountry = 25044,
  kBusStreet = 25045, kBusCity = 25046, kBusState = 25047, kBusCode = 25048, kBusCountry = 25049,
  kDate1 = 25062, kDate1Info = 25063, kDate2 = 25064, kDate2Info = 25065
};
const U16 kStrExtension = 22481;

bool IsOneOf(U32 id, std::initializer_list<U32> ids)
{
  for (U32 i : ids)
    if (i == id)
      return true;
  return false;
}

bool IsCountryPart(U32 id)
{
  return IsOneOf(id, {25003, 25007, 25011, 25014, 25017, 25020, 25023, 25026, 25029, 25032});
}
bool IsAreaPart(U32 id)
{
  return IsOneOf(id, {25004, 25008, 25012, 25015, 25018, 25021, 25024, 25027, 25030, 25033});
}
bool IsNumberPart(U32 id)
{
  return IsOneOf(id, {25005, 25009, 25013, 25016, 25019, 25022, 25025, 25028, 25031, 25034});
}
bool IsExtensionPart(U32 id) { return IsOneOf(id, {25006, 25010, 25035}); }
bool HasExtensionSlot(U32 number) { return IsOneOf(number, {25005, 25009, 25034}); }

/* The label's field: an extension slot is labelled as its number. */
U32 LabelField(U32 id)
{
  switch (id) {
  case 25006: return 25005;
  case 25010: return 25009;
  case 25035: return 25034;
  default: return id;
  }
}

VRX_String Text(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

std::string Str(const VRX_String &s) { return s.GetText() ? s.GetText() : ""; }

bool DateIsSet(const OVIAPI_Date &d)
{
  static const OVIAPI_Date kNull = {};
  return memcmp(&d, &kNull, sizeof d) != 0;
}

/* The walk both forms share: page headings, the telephone and the city
** assembly; the form only decides how a field is written. */
class EntryWriter {
public:
  EntryWriter(VRX_FormatedText &text, VRX_ABRec &rec, int detailed) : mText(text), mRec(rec), mDetailed(detailed)
  {
    const OVIAPI_AddressBookEntry *e = nullptr;
    mRec.Get(e);
    mEntry = *e;
    memset(&mBook, 0, sizeof mBook);
    if (VRX_Database::sDB)
      VRX_Database::sDB->AddressBookGetById(0, mEntry.xABId, mBook);
  }

  int Run()
  {
    VRX_String first, last, full;
    mRec.GetFieldString(kFirstName, first);
    mRec.GetFieldString(kLastName, last);
    VRX_GenPrefs::FormatFullNameByPrefs(first, last, full);
    int rc = mText.Append(VRX_TextJob::kStyleBold, full);
    const U32 tabs[4] = {kABTabGeneral, kABTabBusiness, kABTabPersonal, kABTabNotes};
    for (int i = 0; i < 4; i++)
      mEmpty[i] = mRec.IsPageEmpty(tabs[i]);
    for (U16 slot = 0; rc == 0 && slot < VRX_ABRec::GetNumABFields(); slot++) {
      const U32 tab = VRX_ABRec::GetFieldTab(slot);
      if (tab == kABTabNone)
        continue;
      rc = Slot(slot, tab);
    }
    if (rc == 0 && mDetailed) {
      rc = mText.Append("\n");
      mText.FirstIndent();
    }
    return rc;
  }

private:
  int PageIndex(U32 tab) const { return static_cast<int>(tab - kABTabGeneral); }

  int Heading(U32 tab)
  {
    int page = PageIndex(tab);
    if (page < 0 || page > 3 || mHeaded[page] || mEmpty[page])
      return 0;
    mHeaded[page] = 1;
    int rc = mText.Append("\n");
    if (mHeadings++ > 0)
      mText.PrevIndent();
    if (rc == 0)
      rc = mText.Append(VRX_TextJob::kStyleItalic, (Str(Text(static_cast<U16>(tab))) + ": ").c_str());
    if (rc == 0 && mDetailed)
      rc = mText.Append("\n");
    mText.NextIndent();
    return rc;
  }

  void Telephone(U32 id)
  {
    if (IsCountryPart(id)) {
      if (mValue.GetSize() != 0) {
        mNumber = Str(mValue) + " ";
        mValue = "";
      }
    } else if (IsAreaPart(id)) {
      if (mValue.GetSize() != 0) {
        mNumber += "(" + Str(mValue) + ")";
        mValue = "";
      }
    } else if (IsNumberPart(id)) {
      if (mValue.GetSize() != 0) {
        mNumber += Str(mValue);
        if (HasExtensionSlot(id)) {
          mValue = "";
        } else {
          mValue = mNumber.c_str();
          mNumber.clear();
        }
      }
    } else if (IsExtensionPart(id)) {
      if (mValue.GetSize() != 0)
        mNumber += " " + Str(Text(kStrExtension)) + ": " + Str(mValue);
      mValue = mNumber.c_str();
      mNumber.clear();
    }
  }

  void CityLine(U32 id)
  {
    if (id == kHomeCity || id == kBusCity) {
      if (mValue.GetSize() != 0) {
        mCity = Str(mValue);
        mValue = "";
      }
    } else if (id == kHomeState || id == kBusState || id == kHomeCode || id == kBusCode) {
      if (mValue.GetSize() != 0) {
        if (!mCity.empty())
          mCity += ", ";
        mCity += Str(mValue);
        mValue = "";
      }
      if (id == kHomeCode || id == kBusCode) {
        mValue = mCity.c_str();
        mCity.clear();
      }
    }
  }

  int Label(const std::string &label, const char *after)
  {
    return mText.Append(VRX_TextJob::kStyleItalic, (label + after).c_str());
  }

  /* The value run together (a line break becomes one blank, runs of blanks
  ** one blank) and trimmed; the formatted text's own run-together flag
  ** would also put a blank after every "/" or ")". */
  int Value()
  {
    std::string out;
    for (const char *p = mValue.GetText() ? mValue.GetText() : ""; *p; p++) {
      char c = *p == '\r' || *p == '\n' || *p == '\t' ? ' ' : *p;
      if (c == ' ' && (out.empty() || out.back() == ' '))
        continue;
      out += c;
    }
    while (!out.empty() && out.back() == ' ')
      out.pop_back();
    return mText.Append(VRX_TextJob::kStyleRegular, out.c_str(), CFT_TRIM_END);
  }

  std::string ShortLabel(U32 id)
  {
    return Str(Text(static_cast<U16>(VRX_ABRec::GetShortFieldNameId(LabelField(id)))));
  }

  int Slot(U16 slot, U32 tab)
  {
    const U32 id = VRX_ABRec::GetIndexedFieldId(slot);
    int rc = Heading(tab);
    if (rc != 0)
      return rc;
    mValue = "";
    mRec.GetFieldString(id, mValue);
    if (tab != kABTabPersonal && tab != kABTabNotes)
      Telephone(id);
    if (mDetailed)
      CityLine(id);
    const bool dateInfo = id == kDate1Info || id == kDate2Info;
    if (mValue.GetSize() == 0 && !dateInfo)
      return 0;
    rc = mDetailed ? Detailed(id, tab) : Compact(id, tab);
    mValue = "";
    return rc;
  }

  int Compact(U32 id, U32 tab)
  {
    int rc = 0;
    if (tab == kABTabNotes) {
      VRX_String name;
      VRX_ABRec::GetFieldName(id, name, mBook, 1);
      rc = Label(Str(name), ": ");
      if (rc == 0)
        rc = Value();
    } else if (id == kDate1Info || id == kDate2Info) {
      if (mValue.GetSize() != 0) {
        VRX_String name;
        VRX_ABRec::GetFieldName(id, name, mEntry, 1);
        rc = Label(Str(name), ": ");
      }
    } else if (id == kDate1 || id == kDate2) {
      rc = Value();
    } else {
      rc = Label(ShortLabel(id), ": ");
      if (rc == 0)
        rc = Value();
    }
    if (rc == 0)
      rc = mText.Append(" ");
    return rc;
  }

  int Block(bool &headed, const char *heading)
  {
    int rc = 0;
    if (!headed) {
      headed = true;
      rc = Label(heading, ":");
      if (rc == 0)
        rc = mText.Append("\n");
    }
    mText.NextIndent();
    if (rc == 0)
      rc = Value();
    if (rc == 0)
      rc = mText.Append("\n");
    mText.PrevIndent();
    return rc;
  }

  int Detailed(U32 id, U32 tab)
  {
    int rc = 0;
    if (tab == kABTabNotes) {
      VRX_String name;
      VRX_ABRec::GetFieldName(id, name, mBook, 1);
      rc = Label(Str(name), ": ");
      if (rc == 0)
        rc = Value();
      if (rc == 0)
        rc = mText.Append("\n");
    } else if (id == kDate1Info || id == kDate2Info) {
      const OVIAPI_Date &date = id == kDate1Info ? mEntry.PersonalInfo.Date1 : mEntry.PersonalInfo.Date2;
      if (DateIsSet(date)) {
        if (mValue.GetSize() != 0)
          rc = Label(Str(mValue), ": ");
        else
          rc = Label(ShortLabel(id == kDate1Info ? kDate1 : kDate2), ": ");
      }
    } else if (id == kDate1 || id == kDate2) {
      rc = Value();
      if (rc == 0)
        rc = mText.Append("\n");
    } else if (id >= kHomeStreet && id <= kHomeCountry) {
      rc = Block(mHomeHeaded, "Home Address");
    } else if (id >= kBusStreet && id <= kBusCountry) {
      rc = Block(mBusinessHeaded, "Business Address");
    } else {
      rc = Label(ShortLabel(id), ": ");
      if (rc == 0)
        rc = Value();
      if (rc == 0)
        rc = mText.Append("\n");
    }
    return rc;
  }

  VRX_FormatedText &mText;
  VRX_ABRec &mRec;
  int mDetailed;
  OVIAPI_AddressBookEntry mEntry;
  OVIAPI_AddressBook mBook;
  int mEmpty[4] = {};
  int mHeaded[4] = {};
  int mHeadings = 0;
  bool mHomeHeaded = false, mBusinessHeaded = false;
  VRX_String mValue;
  std::string mNumber, mCity;
};

}  // namespace

int VRX_TextJob::AppendAddBookEntry(VRX_ABRec *entry)
{
  EntryWriter writer(mText, *entry, 0);
  return writer.Run();
}

int VRX_TextJob::AppendSelectedAddBookEntry(VRX_ABRec *entry)
{
  EntryWriter writer(mText, *entry, 1);
  return writer.Run();
}
