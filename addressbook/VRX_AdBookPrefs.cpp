/* Address-book preferences: the record and the shared formatting. */
#include "VRX_AdBookPrefs.h"

#include <string.h>

#include <stdio.h>

#include <new>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"

S32 VRX_AdBookPrefs::sInitialised = 0;

static VRX_String Text(const char *p, size_t size) { return VRX_String(p, strnlen(p, size)); }

namespace {

const char kSection[] = "AdBook Prefs";

/* "Location%u<what>" for location n. */
const char *Key(char *buffer, size_t size, unsigned n, const char *what)
{
  snprintf(buffer, size, "Location%u%s", n, what);
  return buffer;
}

void ReadText(VRX_ProfileBase &profile, const char *key, char *field, size_t size)
{
  VRX_String text;
  profile.GetStr(key, text, "");
  memset(field, 0, size);
  strncpy(field, text.GetText(), size - 1);
}

}  // namespace

VRX_ADBOOK_PREFS &VRX_AdBookPrefs::Get()
{
  static VRX_ADBOOK_PREFS sPrefs;
  return sPrefs;
}

void VRX_AdBookPrefs::Read(VRX_ProfileBase &profile) { Read(profile, Get()); }

void VRX_AdBookPrefs::Read(VRX_ProfileBase &profile, VRX_ADBOOK_PREFS &prefs)
{
  profile.mSection = kSection;
  const U8 n = (U8)profile.GetU16("CurLocation", 0);
  prefs.mCurrentLocation = n;
  char key[64];
  const U8 id = (U8)profile.GetU16(Key(key, sizeof key, n, "ID"), 0);
  memset(&prefs.mLocation, 0, sizeof prefs.mLocation);
  if (n == 0 || id != n) {
    prefs.mCurrentLocation = 0;
  } else {
    OVIAPI_UserLocationPrefs &l = prefs.mLocation;
    l.xUserLocationId.LocationId = n;
    ReadText(profile, Key(key, sizeof key, n, "Name"), l.name, sizeof l.name);
    l.country = (OVIAPI_COUNTRY)(U8)profile.GetU16(Key(key, sizeof key, n, "Country"), 0);
    ReadText(profile, Key(key, sizeof key, n, "AreaCode"), l.areaCode, sizeof l.areaCode);
    ReadText(profile, Key(key, sizeof key, n, "OutLine"), l.outLine, sizeof l.outLine);
    l.dialMethod = (OVIAPI_DIALMETHOD)(U8)profile.GetU16(Key(key, sizeof key, n, "DialMethod"), 0);
    l.inCountryCardId.CardId = profile.GetU32(Key(key, sizeof key, n, "InCardCardId"), 0);
    l.outCountryCardId.CardId = profile.GetU32(Key(key, sizeof key, n, "OutCardCardId"), 0);
    ReadText(profile, Key(key, sizeof key, n, "InCountryPrefix"), l.inCountryPrefix, sizeof l.inCountryPrefix);
    ReadText(profile, Key(key, sizeof key, n, "OutCountryPrefix"), l.outCountryPrefix, sizeof l.outCountryPrefix);
    l.prefs = profile.GetU32(Key(key, sizeof key, n, "Prefs"), 0);
  }
  // The stored column count is not used: three columns always.
  profile.GetU16("NumColumns", 0);
  prefs.mColumnCount = 3;
  const VRX_ADBOOK_PREFS::VRX_ABRec_Column columns[VRX_ADBOOK_PREFS::kMaxColumns] = {
      VRX_ADBOOK_PREFS::COL_FULLNAME, VRX_ADBOOK_PREFS::COL_COMPANY, VRX_ADBOOK_PREFS::COL_BUSINESSPHONE,
      VRX_ADBOOK_PREFS::COL_NONE,     VRX_ADBOOK_PREFS::COL_NONE,    VRX_ADBOOK_PREFS::COL_NONE};
  memcpy(prefs.mColumns, columns, sizeof columns);
  prefs.mSortKeys[0] = 0;
  prefs.mSortKeys[1] = -1;
  prefs.mSortKeys[2] = -1;
  sInitialised = 1;
  prefs.mGrouping = VRX_AddrBookGrouping(VRX_ABGroupingInfo{VRX_ADBOOK_PREFS::COL_LASTNAME, 3});
  prefs.mGroupingOn = 1;
}

void VRX_AdBookPrefs::Update(VRX_Database &db, const VRX_ADBOOK_PREFS &prefs) { Write(db, prefs); }

void VRX_AdBookPrefs::Write(VRX_Database &db, const VRX_ADBOOK_PREFS &prefs)
{
  WriteCurrentLocationID(db, prefs.mCurrentLocation);
  WriteLocation(db, prefs.mLocation);
}

void VRX_AdBookPrefs::WriteCurrentLocationID(VRX_Database &db, U8 location)
{
  if (VRX_Profile *profile = db.GetProfile()) {
    profile->mSection = kSection;
    profile->PutU16("CurLocation", location);
  }
  Get().mCurrentLocation = location;
}

void VRX_AdBookPrefs::WriteLocation(VRX_Database &db, const OVIAPI_UserLocationPrefs &l)
{
  VRX_Profile *profile = db.GetProfile();
  if (profile == nullptr) return;
  profile->mSection = kSection;
  const unsigned n = l.xUserLocationId.LocationId;
  char key[64];
  profile->PutU16(Key(key, sizeof key, n, "ID"), (U16)n);
  profile->PutStr(Key(key, sizeof key, n, "Name"), Text(l.name, sizeof l.name));
  profile->PutU16(Key(key, sizeof key, n, "Country"), (U16)l.country);
  profile->PutStr(Key(key, sizeof key, n, "AreaCode"), Text(l.areaCode, sizeof l.areaCode));
  profile->PutStr(Key(key, sizeof key, n, "OutLine"), Text(l.outLine, sizeof l.outLine));
  profile->PutU16(Key(key, sizeof key, n, "DialMethod"), (U16)l.dialMethod);
  profile->PutU32(Key(key, sizeof key, n, "InCardCardId"), l.inCountryCardId.CardId);
  profile->PutU32(Key(key, sizeof key, n, "OutCardCardId"), l.outCountryCardId.CardId);
  profile->PutStr(Key(key, sizeof key, n, "InCountryPrefix"), Text(l.inCountryPrefix, sizeof l.inCountryPrefix));
  profile->PutStr(Key(key, sizeof key, n, "OutCountryPrefix"), Text(l.outCountryPrefix, sizeof l.outCountryPrefix));
  profile->PutU32(Key(key, sizeof key, n, "Prefs"), l.prefs);
}

void VRX_AdBookPrefs::GetColumnTypes(VRX_ADBOOK_PREFS::VRX_ABRec_Column *&kinds)
{
  const VRX_ADBOOK_PREFS &prefs = Get();
  const U16 count = prefs.mColumnCount < VRX_ADBOOK_PREFS::kMaxColumns ? prefs.mColumnCount
                                                                       : (U16)VRX_ADBOOK_PREFS::kMaxColumns;
  kinds = new (std::nothrow) VRX_ADBOOK_PREFS::VRX_ABRec_Column[count];
  if (kinds == nullptr) throw 1000;
  for (U16 i = 0; i < count; i++) kinds[i] = prefs.mColumns[i];
}

void VRX_AdBookPrefs::FormatColumnTitle(VRX_String &title, VRX_ADBOOK_PREFS::VRX_ABRec_Column kind,
                                        const OVIAPI_AddressBook &book)
{
  static const U16 kTitles[] = {0,     22469, 22470, 22471, 22472, 22473, 22474, 22475, 22476,
                                22478, 22480, 22481, 22482, 22483, 22484, 22485, 22486, 22488,
                                22489, 22484, 22485, 22486, 22488, 22489};
  title = "";
  if (kind >= 1 && kind <= 23) {
    title.Load(kTitles[kind]);
    if (kind >= 14) {
      VRX_String where;
      where.Load(kind <= 18 ? 22491 : 22492);
      title += where;
    }
  } else if (kind == 24 || kind == 25) {
    title = Text(kind == 24 ? book.label1 : book.label2, sizeof book.label1);
    if (title.GetSize() == 0) title = " ";
  }
}

void VRX_AdBookPrefs::FormatPhoneNumber(OVIAPI_Telephone number, VRX_String &text)
{
  FormatPhoneNumber(number, Get().mLocation, text);
}

void VRX_AdBookPrefs::FormatPhoneNumber(OVIAPI_Telephone number, const char *extension, VRX_String &text)
{
  FormatPhoneNumber(number, extension, Get().mLocation, text);
}

void VRX_AdBookPrefs::FormatPhoneNumber(OVIAPI_Telephone number, const OVIAPI_UserLocationPrefs &,
                                        VRX_String &text)
{
  text = Text(number.Country, sizeof number.Country);
  if (text.GetSize() != 0) text += "-";
  VRX_String area = Text(number.Area, sizeof number.Area);
  text += area;
  if (area.GetSize() != 0) text += "-";
  text += Text(number.Phone, sizeof number.Phone);
}

void VRX_AdBookPrefs::FormatPhoneNumber(OVIAPI_Telephone number, const char *extension,
                                        const OVIAPI_UserLocationPrefs &location, VRX_String &text)
{
  FormatPhoneNumber(number, location, text);
  if (extension != nullptr && extension[0] != '\0') {
    VRX_String ext;
    ext.Load(22805);
    text += " ";
    text += ext;
    text += Text(extension, 5);
  }
}

void VRX_AdBookPrefs::FormatFullName(const OVIAPI_AddressBookSubEntry &entry, VRX_String &text)
{
  VRX_String last = Text(entry.LastName, sizeof entry.LastName);
  VRX_String first = Text(entry.FirstName, sizeof entry.FirstName);
  last.TrimLeft();
  first.TrimLeft();
  int format = VRX_GenPrefs::Get()->NameFormat;
  text = "";
  if (format >= 0 && format <= 2) {
    text = first;
    if (first.GetSize() && last.GetSize()) text += " ";
    text += last;
  } else if (format == 3 || format == 4) {
    text = last;
    if (first.GetSize() && last.GetSize()) text += ", ";
    text += first;
  }
}

void VRX_AdBookPrefs::FormatRelation(U16 relation, VRX_String &text) { text = VRX_ABRec::GetRelationName(relation); }

void VRX_AdBookPrefs::FormatOviapiDate(const OVIAPI_Date &date, VRX_String &text)
{
  VRX_GenPrefs::FormatShortOviapiDate(date, text);
}

int ABRecCompareName(const OVIAPI_AddressBookSubEntry *a, const OVIAPI_AddressBookSubEntry *b)
{
  VRX_String na, nb;
  VRX_AdBookPrefs::FormatFullName(*a, na);
  VRX_AdBookPrefs::FormatFullName(*b, nb);
  return VRX_String::Cmp(na.GetText(), na.GetSize(), nb.GetText(), nb.GetSize());
}

int ABRecCompareRelation(U16 a, U16 b)
{
  VRX_String ta, tb;
  VRX_AdBookPrefs::FormatRelation(a, ta);
  VRX_AdBookPrefs::FormatRelation(b, tb);
  return VRX_String::Cmp(ta.GetText(), ta.GetSize(), tb.GetText(), tb.GetSize());
}
