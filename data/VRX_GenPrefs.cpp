/* General preferences: the record, its storage, the derived formats and
** the name caches. */
#include "VRX_GenPrefs.h"

#include <stdio.h>
#include <string.h>

#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_GenPrefsProfile.h"

VRX_GEN_PREFS VRX_GenPrefs::sPrefs = {};
int VRX_GenPrefs::sInitialised = 0;

VRX_NameCache VRX_GenPrefs::sNormalNameCache(500);
VRX_NameCache VRX_GenPrefs::sCaptionNameCache(150);
VRX_NameCache VRX_GenPrefs::sPrintoutNameCache(150);
VRX_NameCache VRX_GenPrefs::sGISNameCache(150);
VRX_NameCache VRX_GenPrefs::sShortNameNameCache(150);
VRX_NameCache VRX_GenPrefs::sFullNameNameCache(150);
VRX_NameCache *const VRX_GenPrefs::sNameCache[kCacheCount] = {
    &sNormalNameCache, &sCaptionNameCache,   &sPrintoutNameCache,
    &sGISNameCache,    &sShortNameNameCache, &sFullNameNameCache};

namespace {
const char kSection[] = "GENPREFS";

void Store(char *field, size_t size, const VRX_String &text)
{
  snprintf(field, size, "%s", text.GetText() ? text.GetText() : "");
}
}

void VRX_GenPrefs::SetDefaults(VRX_GEN_PREFS &p)
{
  memset(&p, 0, sizeof p);
  p.NameFormat = 4;
  p.AddResourceAddress = 1;
  strcpy(p.DateSeperator, "-");
  p.LongDateWeekDay = 2;
  p.LongDateYear = 1;
  CalcFormats(p);
}

// ---- storage --------------------------------------------------------------

void VRX_GenPrefs::Read(VRX_Database &db)
{
  VRX_GEN_PREFS p;
  SetDefaults(p);
  if (VRX_Profile *profile = db.GetProfile()) {
    vrx_prefs::Section s(*profile, kSection);
    profile->GetPathName("MailAppPath", p.MailAppPath, sizeof p.MailAppPath, "");
    p.StartMail = profile->GetBOOL("StartMail", MV_FALSE) ? 1 : 0;
    p.NameFormat = profile->GetU16("NameFormat", 4);
    p.OrgUnits = profile->GetU16("OrgUnits", 0);
    p.OrgFormat = profile->GetU16("OrgFormat", 0);
    p.ResFormat = profile->GetU16("ResFormat", 0);
    p.ShortDateOrder = profile->GetU16("ShortDateOrder", 0);
    profile->GetStr("DateSeperator", p.DateSeperator, sizeof p.DateSeperator, "-");
    p.Century = profile->GetBOOL("Century", MV_FALSE) ? 1 : 0;
    p.LongDateOrder = profile->GetU16("LongDateOrder", 0);
    p.LongDateWeekDay = profile->GetU16("LongDateWeekDay", 2);
    p.LongDateDay = profile->GetU16("LongDateDay", 0);
    p.LongDateMonth = profile->GetU16("LongDateMonth", 0);
    p.LongDateYear = profile->GetU16("LongDateYear", 1);
  }
  p.Use24Hour = db.GetCurrentItem().DisplayPrefs.TimeFormat == 1 ? 1 : 0;
  p.AddResourceAddress = 1;
  CalcFormats(p);
  sPrefs = p;
  sInitialised = 1;
}

namespace {
/* The profile keys of the record. */
void WriteProfile(VRX_Profile *profile, const VRX_GEN_PREFS &p)
{
  vrx_prefs::Section s(*profile, kSection);
  {
    char separator[sizeof p.DateSeperator + 1];
    snprintf(separator, sizeof separator, "%.*s", (int)sizeof p.DateSeperator, p.DateSeperator);
    profile->PutPathName("MailAppPath", p.MailAppPath);
    profile->PutBOOL("StartMail", vrx_prefs::Bool(p.StartMail));
    profile->PutU16("NameFormat", (U16)p.NameFormat);
    profile->PutU16("OrgUnits", p.OrgUnits);
    profile->PutU16("OrgFormat", (U16)p.OrgFormat);
    profile->PutU16("ResFormat", (U16)p.ResFormat);
    profile->PutU16("ShortDateOrder", (U16)p.ShortDateOrder);
    profile->PutStr("DateSeperator", separator);
    profile->PutU16("Century", (U16)(p.Century ? 1 : 0));
    profile->PutU16("LongDateOrder", (U16)p.LongDateOrder);
    profile->PutU16("LongDateWeekDay", (U16)p.LongDateWeekDay);
    profile->PutU16("LongDateDay", (U16)p.LongDateDay);
    profile->PutU16("LongDateMonth", (U16)p.LongDateMonth);
    profile->PutU16("LongDateYear", (U16)p.LongDateYear);
  }
}
}  // namespace

void VRX_GenPrefs::Write(VRX_Database &db, const VRX_GEN_PREFS &p)
{
  if (VRX_Profile *profile = db.GetProfile()) WriteProfile(profile, p);
  OVIAPI_Item item = db.GetCurrentItem();
  item.DisplayPrefs.TimeFormat = p.Use24Hour ? 1 : 2;
  db.ChangeCurrentItem(item);
}

VRX_GEN_PREFSFLAGS VRX_GenPrefs::CompareForUpdate(const VRX_GEN_PREFS &a, const VRX_GEN_PREFS &b)
{
  VRX_GEN_PREFSFLAGS f;
  f.names = a.NameFormat != b.NameFormat || a.OrgUnits != b.OrgUnits || a.OrgFormat != b.OrgFormat;
  f.resources = a.ResFormat != b.ResFormat;
  f.shortDates = a.ShortDateOrder != b.ShortDateOrder || a.Century != b.Century ||
                 strncmp(a.DateSeperator, b.DateSeperator, sizeof a.DateSeperator) != 0;
  f.longDates = a.LongDateOrder != b.LongDateOrder || a.LongDateWeekDay != b.LongDateWeekDay ||
                a.LongDateDay != b.LongDateDay || a.LongDateMonth != b.LongDateMonth ||
                a.LongDateYear != b.LongDateYear;
  f.times = a.Use24Hour != b.Use24Hour;
  return f;
}

void VRX_GenPrefs::Update(VRX_Database &db, const VRX_GEN_PREFS &p)
{
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  const VRX_GEN_PREFSFLAGS f = CompareForUpdate(p, sPrefs);
  try {
    Write(db, p);
  } catch (...) {
    // The user's item refused: the profile goes back to the record in force,
    // so profile, memory and server agree.
    const VRX_GEN_PREFS old = sPrefs;
    if (VRX_Profile *profile = db.GetProfile()) WriteProfile(profile, old);
    throw;
  }
  sPrefs = p;
  CalcFormats(sPrefs);
  if (f.names) {
    sNormalNameCache.FlushCache();
    sCaptionNameCache.FlushCache();
    sFullNameNameCache.FlushCache();
  }
  if (VRX_PrefsNotifier *n = VRX_GetPrefsNotifier())
    n->NotifyGenPrefsChanged(f.names, f.resources, f.shortDates, f.longDates, f.times);
}

// ---- derived formats ------------------------------------------------------

void VRX_GenPrefs::CalcShortDateFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.ShortDateOrder == 1 ? 20001 : p.ShortDateOrder == 2 ? 20002 : 20000);
  if (p.Century)
    f.FindAndReplaceAll("%y", "%Y");
  char own[2] = {p.DateSeperator[0], '\0'};
  const char *sep = own[0] == '\0' ? "-" : own[0] == '%' ? "%%" : own;
  f.FindAndReplaceAll("%1", sep);
  f.FindAndReplaceAll("%2", sep);
  Store(p.ShortDateFormat, sizeof p.ShortDateFormat, f);
}

void VRX_GenPrefs::CalcLongDateFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.LongDateOrder == 1 ? 20033 : p.LongDateOrder == 2 ? 20034 : 20032);
  if (p.LongDateWeekDay == 0)
    f.FindAndReplaceAll("%A, ", "");
  else if (p.LongDateWeekDay == 1)
    f.FindAndReplaceAll("%A", "%a");
  if (p.LongDateDay == 1)
    f.FindAndReplaceAll("%1d", "%d");
  if (p.LongDateMonth == 0)
    f.FindAndReplaceAll("%F", "%h");
  if (p.LongDateYear == 0)
    f.FindAndReplaceAll("%Y", "%y");
  Store(p.LongDateFormat, sizeof p.LongDateFormat, f);
}

void VRX_GenPrefs::CalcTimeFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.Use24Hour ? 20099 : 20098);
  Store(p.TimeFormat, sizeof p.TimeFormat, f);
}

void VRX_GenPrefs::CalcFormats(VRX_GEN_PREFS &p)
{
  CalcShortDateFormat(p);
  CalcLongDateFormat(p);
  CalcTimeFormat(p);
}

// ---- name caches ----------------------------------------------------------

void VRX_GenPrefs::FlushItemNameCache()
{
  for (VRX_NameCache *c : sNameCache)
    c->FlushCache();
}

void VRX_GenPrefs::RemoveItemFromNameCache(const OVIAPI_xItemId &id)
{
  for (VRX_NameCache *c : sNameCache)
    c->RemoveName(id);
}
