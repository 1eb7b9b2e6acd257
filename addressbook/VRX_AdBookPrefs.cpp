/* Address-book preferences: the record and the shared formatting. */
#include "VRX_AdBookPrefs.h"

#include <string.h>

#include "VRX_ABRec.h"
#include "VRX_GenPrefs.h"

VRX_ADBOOK_PREFS &VRX_AdBookPrefs::Get()
{
  static VRX_ADBOOK_PREFS sPrefs;
  return sPrefs;
}

static VRX_String Text(const char *p, size_t size) { return VRX_String(p, strnlen(p, size)); }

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
  text = Text(number.Country, sizeof number.Country);
  if (text.GetSize() != 0) text += "-";
  VRX_String area = Text(number.Area, sizeof number.Area);
  text += area;
  if (area.GetSize() != 0) text += "-";
  text += Text(number.Phone, sizeof number.Phone);
}

void VRX_AdBookPrefs::FormatPhoneNumber(OVIAPI_Telephone number, const char *extension, VRX_String &text)
{
  FormatPhoneNumber(number, text);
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
