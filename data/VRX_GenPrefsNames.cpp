/* General preferences: people's and resources' names. */
#include <string.h>

#include <string>

#include "VRX_Database.h"
#include "VRX_GenPrefs.h"

namespace {

/* Person format ids by name format, then given (4), surname (2), initials
** (1) present. */
const U16 kPersonFormatIds[5][8] = {
    // none  in     sn     sn+in  gn     gn+in  gn+sn  all
    {20137, 20137, 20139, 20139, 20138, 20138, 20141, 20141},
    {20137, 20140, 20139, 20144, 20138, 20142, 20141, 20145},
    {20137, 20140, 20139, 20143, 20138, 20142, 20141, 20146},
    {20137, 20137, 20139, 20139, 20138, 20138, 20147, 20147},
    {20137, 20140, 20139, 20143, 20138, 20142, 20147, 20148},
};

/* Resource format ids by resource format, then name (2), number (1). */
const U16 kResourceFormatIds[3][4] = {
    {20132, 20132, 20133, 20133},
    {20132, 20134, 20133, 20135},
    {20132, 20134, 20133, 20136},
};

int Clip(S32 value, int count) { return value < 0 || value >= count ? 0 : value; }

std::string Field(const char *text, size_t size) { return std::string(text, strnlen(text, size)); }
#define FIELD(f) Field(f, sizeof f)

/* Special items 1, 2, 3 and 6 are named like persons (the name is in the
** given-name field); 4, 5 and others of class 0 are not named. */
bool IsPersonLike(const OVIAPI_Item &item)
{
  if (item.Type == OVIAPI_ITEMTYPE_PERSON)
    return true;
  if (item.Type != 0)
    return false;
  const U16 id = item.ItemKey.ItemId;
  return id == 1 || id == 2 || id == 3 || id == 6;
}

void Format(VRX_Database &db, const OVIAPI_Item &item, const VRX_String &format, VRX_String &out)
{
  char buffer[256];
  buffer[0] = '\0';
  if (format.GetSize())
    db.FormatItem(item, format.GetText(), buffer, sizeof buffer);
  out = buffer;
}

/* Outside text put into an item format: backslash before '%' and '\'. */
void AppendLiteral(VRX_String &format, const char *text)
{
  for (; *text; text++) {
    if (*text == '%' || *text == '\\')
      format += '\\';
    format += *text;
  }
}

/* The cache form of an item-id name function. */
template <class F>
void Cached(VRX_NameCache &cache, const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name, F format)
{
  if (cache.GetName(id, name))
    return;
  OVIAPI_Item item;
  db.GetItemById(id, item);
  VRX_String result(name);
  if (format(item, result))
    cache.AddName(id, result);
  name = result;
}

bool IsNamed(const OVIAPI_Item &item) { return IsPersonLike(item) || item.Type == OVIAPI_ITEMTYPE_RESOURCE; }

}  // namespace

// ---- formats --------------------------------------------------------------

U16 VRX_GenPrefs::AttendeeNameFormatId(const OVIAPI_Item &item, const VRX_GEN_PREFS &p)
{
  const int index = (item.X400_Name.GivenName[0] ? 4 : 0) + (item.X400_Name.SurName[0] ? 2 : 0) +
                    (item.X400_Name.Initials[0] ? 1 : 0);
  return kPersonFormatIds[Clip(p.NameFormat, 5)][index];
}

U16 VRX_GenPrefs::ResourceNameFormatId(const OVIAPI_Item &item, const VRX_GEN_PREFS &p)
{
  const int index = (item.ResourceName[0] ? 2 : 0) + (item.ResourceNo[0] ? 1 : 0);
  return kResourceFormatIds[Clip(p.ResFormat, 3)][index];
}

void VRX_GenPrefs::GetAttendeeNameFormat(const OVIAPI_Item &item, VRX_String &format, const VRX_GEN_PREFS &p)
{
  format.Load(AttendeeNameFormatId(item, p));
}

void VRX_GenPrefs::GetResourceNameFormat(const OVIAPI_Item &item, VRX_String &format, const VRX_GEN_PREFS &p)
{
  format.Load(ResourceNameFormatId(item, p));
}

void VRX_GenPrefs::AddRemoteAliasToFormat(const OVIAPI_Item &item, VRX_Database &db, VRX_String &format)
{
  int found = 0;
  OVIAPI_RemoteNode node;
  memset(&node, 0, sizeof node);
  if (!db.GetRemoteNode(item.ItemKey, found, node))
    return;
  format += " %is";
  if (found && node.Alias[0]) {
    format += " (";
    AppendLiteral(format, FIELD(node.Alias).c_str());
    format += ") ";
  }
}

void VRX_GenPrefs::AppendOrgUnit(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                 const VRX_GEN_PREFS &p)
{
  const OVIAPI_X400Addr &a = item.X400_Address;
  struct Part {
    U16 bit;
    const char *value;
    const char *tagged, *slashed;
  } parts[] = {
      {VRX_ORG_GENERATION, item.X400_Name.Generation, ", G=%ge", " %ge "},
      {VRX_ORG_UNIT1, a.OrgUnit1, ", OU1=%u1", "/%u1"},
      {VRX_ORG_UNIT2, a.OrgUnit2, ", OU2=%u2", "/%u2"},
      {VRX_ORG_UNIT3, a.OrgUnit3, ", OU3=%u3", "/%u3"},
      {VRX_ORG_UNIT4, a.OrgUnit4, ", OU4=%u4", "/%u4"},
      {VRX_ORG_ORGANISATION, a.Organization, ", O=%or", "/%or"},
      {VRX_ORG_COUNTRY, a.Country, ", C=%co", "/%co"},
      {VRX_ORG_ADMIN_DOMAIN, a.AdminDomain, ", A=%d1", "/%d1"},
      {VRX_ORG_PRIVATE_DOMAIN, a.PrivmDomain, ", P=%d2", "/%d2"},
  };
  VRX_String format;
  for (const Part &part : parts) {
    if ((p.OrgUnits & part.bit) && part.value[0])
      format += p.OrgFormat ? part.tagged : part.slashed;
  }
  AddRemoteAliasToFormat(item, db, format);
  if (!format.GetSize())
    return;
  VRX_String suffix;
  Format(db, item, format, suffix);
  name += suffix;
}

// ---- record forms ---------------------------------------------------------

void VRX_GenPrefs::FormatAttendeeName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                      const VRX_GEN_PREFS &p)
{
  VRX_String format;
  GetAttendeeNameFormat(item, format, p);
  Format(db, item, format, name);
  AppendOrgUnit(item, db, name, p);
}

void VRX_GenPrefs::FormatResourceName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                      const VRX_GEN_PREFS &p)
{
  VRX_String format;
  GetResourceNameFormat(item, format, p);
  AddRemoteAliasToFormat(item, db, format);
  Format(db, item, format, name);
  if (p.AddResourceAddress) {
    const std::string address = FIELD(item.Address);
    const std::string line = address.substr(0, address.find_first_of("\r\n"));
    if (!line.empty()) {
      name += " ";
      name += line.c_str();
    }
  }
}

void VRX_GenPrefs::FormatItemName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                  const VRX_GEN_PREFS &p)
{
  if (!IsNamed(item))
    return;
  // Only names made with the process record are shared through the cache.
  const bool cached = &p == &sPrefs;
  if (cached && sNormalNameCache.GetName(item.ItemKey, name))
    return;
  VRX_String result;
  if (IsPersonLike(item))
    FormatAttendeeName(item, db, result, p);
  else
    FormatResourceName(item, db, result, p);
  if (cached)
    sNormalNameCache.AddName(item.ItemKey, result);
  name = result;
}

void VRX_GenPrefs::FormatItemName(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  Cached(sNormalNameCache, id, db, name, [&](const OVIAPI_Item &item, VRX_String &out) {
    if (!IsNamed(item))
      return false;
    if (IsPersonLike(item))
      FormatAttendeeName(item, db, out, sPrefs);
    else
      FormatResourceName(item, db, out, sPrefs);
    return true;
  });
}

namespace {
bool Caption(const OVIAPI_Item &item, VRX_Database &db, VRX_String &out, const VRX_GEN_PREFS &p)
{
  VRX_String format;
  if (IsPersonLike(item))
    VRX_GenPrefs::GetAttendeeNameFormat(item, format, p);
  else if (item.Type == OVIAPI_ITEMTYPE_RESOURCE)
    VRX_GenPrefs::GetResourceNameFormat(item, format, p);
  else
    return false;
  Format(db, item, format, out);
  return true;
}

bool Printout(const OVIAPI_Item &item, VRX_Database &db, VRX_String &out)
{
  if (IsPersonLike(item))
    Format(db, item, "%gn %sn", out);
  else if (item.Type == OVIAPI_ITEMTYPE_RESOURCE)
    Format(db, item, "%re", out);
  else
    return false;
  return true;
}

VRX_GEN_PREFS GivenInitialsSurname()
{
  VRX_GEN_PREFS p = *VRX_GenPrefs::Get();
  p.NameFormat = 1;
  p.ResFormat = 1;
  return p;
}
}  // namespace

void VRX_GenPrefs::FormatItemNameForCaption(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name,
                                            const VRX_GEN_PREFS &p)
{
  const bool cached = &p == &sPrefs;
  if (cached && sCaptionNameCache.GetName(item.ItemKey, name))
    return;
  VRX_String result(name);
  if (!Caption(item, db, result, p))
    return;
  if (cached)
    sCaptionNameCache.AddName(item.ItemKey, result);
  name = result;
}

void VRX_GenPrefs::FormatItemNameForCaption(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  Cached(sCaptionNameCache, id, db, name,
         [&](const OVIAPI_Item &item, VRX_String &out) { return Caption(item, db, out, sPrefs); });
}

void VRX_GenPrefs::FormatItemNameForPrintout(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name)
{
  Printout(item, db, name);
}

void VRX_GenPrefs::FormatItemNameForPrintout(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  Cached(sPrintoutNameCache, id, db, name,
         [&](const OVIAPI_Item &item, VRX_String &out) { return Printout(item, db, out); });
}

void VRX_GenPrefs::FormatItemGivenNameInitialsSurName(const OVIAPI_Item &item, VRX_Database &db, VRX_String &name)
{
  Caption(item, db, name, GivenInitialsSurname());
}

void VRX_GenPrefs::FormatItemGivenNameInitialsSurName(const OVIAPI_xItemId &id, VRX_Database &db,
                                                      VRX_String &name)
{
  Cached(sGISNameCache, id, db, name, [&](const OVIAPI_Item &item, VRX_String &out) {
    return Caption(item, db, out, GivenInitialsSurname());
  });
}

void VRX_GenPrefs::FormatItemShortName(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  Cached(sShortNameNameCache, id, db, name, [&](const OVIAPI_Item &item, VRX_String &out) {
    FormatItemShortName(item, out);
    return true;
  });
}

void VRX_GenPrefs::FormatFullNameByPrefs(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &name)
{
  Cached(sFullNameNameCache, id, db, name, [&](const OVIAPI_Item &item, VRX_String &out) {
    FormatFullNameByPrefs(FIELD(item.X400_Name.GivenName).c_str(), FIELD(item.X400_Name.SurName).c_str(), out,
                          sPrefs);
    return true;
  });
}

void VRX_GenPrefs::FormatFullNameByPrefs(const VRX_String &given, const VRX_String &surname, VRX_String &out,
                                         const VRX_GEN_PREFS &p)
{
  const std::string g = given.GetText() ? given.GetText() : "";
  const std::string s = surname.GetText() ? surname.GetText() : "";
  std::string r;
  if (p.NameFormat >= 3)
    r = s + (s.empty() ? "" : ", ") + g;
  else
    r = g + (g.empty() ? "" : " ") + s;
  out = r.c_str();
}

void VRX_GenPrefs::FormatItemShortName(const OVIAPI_Item &item, VRX_String &out)
{
  if (item.Type == 0 && IsPersonLike(item)) {
    out = FIELD(item.X400_Name.GivenName).c_str();
    return;
  }
  std::string r;
  if (item.Type == OVIAPI_ITEMTYPE_PERSON) {
    // Parts that are empty are left out.
    for (const char *part : {item.X400_Name.GivenName, item.X400_Name.Initials, item.X400_Name.SurName}) {
      if (!part[0])
        continue;
      if (!r.empty())
        r += '.';
      r += part[0];
    }
  } else if (item.Type == OVIAPI_ITEMTYPE_RESOURCE && item.ResourceName[0]) {
    const std::string name = FIELD(item.ResourceName);
    const std::string number = FIELD(item.ResourceNo);
    if (number.empty()) {
      r = name.substr(0, 7);
    } else {
      const std::string num = number.substr(0, 3);
      size_t i = name.find_first_not_of(' ');
      if (i == std::string::npos)
        i = name.size();
      const size_t end1 = name.find(' ', i);
      const size_t second = end1 == std::string::npos ? std::string::npos : name.find_first_not_of(' ', end1);
      if (second != std::string::npos)
        r = std::string(1, name[i]) + "." + name[second] + " " + num;
      else
        r = name.substr(i, end1 == std::string::npos ? std::string::npos : end1 - i) + " " + num;
    }
  }
  out = r.c_str();
}
