#include "VRX_PrintingOptions.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "morvane/mem.h"

#include <string>
#include <vector>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_PrintProfile.h"
#include "VRX_PrintTables.h"
#include "VRX_String.h"

VRX_Profile *VRX_PrintProfile()
{
  return VRX_Database::sDB ? VRX_Database::sDB->GetProfile() : nullptr;
}

namespace {

const char kModule[] = "VRX_PrintingOptions";
const char kPrintout[] = "PRINTOUT";

// Defaults common to every built-in layout.
const U32 kDay[VRX_PrintingOptions::kDayCount] = {21023, 21034, 21037, 480, 1020, 0, 0, 0, 1, 1, 1};
const U32 kWeek[VRX_PrintingOptions::kWeekCount] = {480, 1020, 1, 0, 0, 0, 1, 1, 1, 1};
const U32 kMonth[VRX_PrintingOptions::kMonthCount] = {1, 0, 1, 1};
const U32 kMultiWeek[VRX_PrintingOptions::kMultiWeekCount] = {1, 0, 1, 1, 2};
const U32 kDayList[VRX_PrintingOptions::kDayListCount] = {1, 25, 1, 1000, 0, 0, 1, 1, 0, 1, 0, 0, 0};
const U32 kTask[VRX_PrintingOptions::kTaskCount] = {1, 1000, 1, 1, 0};

// Masks of the elements kept as 16-bit numbers.
const U32 k16 = 0xFFFFu, k32 = 0xFFFFFFFFu;
const U32 kDayListMask[VRX_PrintingOptions::kDayListCount] = {k32, k16, k32, k16, k32, k32, k32,
                                                              k32, k32, k32, k32, k32, k32};
const U32 kTaskMask[VRX_PrintingOptions::kTaskCount] = {k32, k16, k32, k32, k32};
const U32 kMultiWeekMask[VRX_PrintingOptions::kMultiWeekCount] = {k32, k32, k32, k32, k16};

const char kSheetFormat[] = "%1!u!,%2!u!,%3!d!,%4!d!,%5!d!,%6!d!,%7!d!,%8!d!,%9!d!,%10!d!,%11!d!,%12!d!,%13!d!,%14!d!";
const char kDayListFormat[] = "%1!u!,%2!u!,%3!u!,%4!u!,%5!u!,%6!u!,%7!u!,%8!u!,%9!u!,%10!u!,%11!u!,%12!u!,%13!u!";
const char kDayFormat[] = "%1!u!,%2!u!,%3!u!,%4!lu!,%5!lu!,%6!u!,%7!u!,%8!u!,%9!u!,%10!u!,%11!u!";
const char kTaskFormat[] = "%1!u!,%2!u!,%3!u!,%4!u!,%5!u!";
const char kWeekFormat[] = "%1!lu!,%2!lu!,%3!u!,%4!u!,%5!u!,%6!u!,%7!u!,%8!u!,%9!u!,%10!u!";
const char kMonthFormat[] = "%1!u!,%2!u!,%3!u!,%4!u!";
const char kMultiWeekFormat[] = "%1!u!,%2!u!,%3!u!,%4!u!,%5!u!";
const char kFutureFormat[] = "%1!u!,%2!u!,%3!u!,%4!u!,%5!u!,%6!u!,%7!u!,%8!u!,%9!lu!,%10!lu!";

VRX_PrintingOptions gOptions;
int gOptionsInited = 0;

void CopyCut(char *to, size_t size, const char *from)
{
  MV_MemStrnCopy(to, from ? from : "", static_cast<U32>(size));
}

/* The numbers of a list of exactly count comma-separated decimals. */
bool ParseList(const char *text, int count, std::vector<long> &out)
{
  out.clear();
  if (!text || !*text) return false;
  const char *p = text;
  while (true) {
    char *end = nullptr;
    if (*p == ',' || *p == 0) return false;
    long v = strtol(p, &end, 10);
    if (end == p) return false;
    out.push_back(v);
    if (*end == 0) break;
    if (*end != ',') return false;
    p = end + 1;
  }
  return static_cast<int>(out.size()) == count;
}

void ReadList(VRX_Profile &profile, const char *key, int count, std::vector<long> &out, bool &ok)
{
  char text[256];
  profile.GetStr(key, text, sizeof text, "");
  ok = ParseList(text, count, out);
}

void Put(VRX_Profile &profile, const char *key, const char *format, ...)
{
  VRX_String f(format), text;
  va_list args;
  va_start(args, format);
  text.VFormat(f, args);
  va_end(args);
  profile.PutStr(key, text.GetText());
}

}  // namespace

VRX_PrintingOptions &VRX_PrintingOptions::Current() { return gOptions; }
int &VRX_PrintingOptions::CurrentInited() { return gOptionsInited; }

VRX_PrintingOptions::VRX_PrintingOptions()
    : mId(kPortrait), mBodyFontSize(0), mHeadlineFontSize(0), mUnit(0), mAddrBookColumns(0), mMarkedOnly(0),
      mColumnFieldsOnly(0)
{
  mName[0] = 0;
  mBodyTypeface[0] = 0;
  mHeadlineTypeface[0] = 0;
  memset(&mSheetMetric, 0, sizeof mSheetMetric);
  memset(mDayOptions, 0, sizeof mDayOptions);
  memset(mWeekOptions, 0, sizeof mWeekOptions);
  memset(mMonthOptions, 0, sizeof mMonthOptions);
  memset(mDayListOptions, 0, sizeof mDayListOptions);
  memset(mTaskOptions, 0, sizeof mTaskOptions);
  memset(mMultiWeekOptions, 0, sizeof mMultiWeekOptions);
}

VRX_PrintingOptions::~VRX_PrintingOptions() {}

void VRX_PrintingOptions::CopyFrom(const VRX_PrintingOptions &o)
{
  mId = o.mId;
  memcpy(mName, o.mName, sizeof mName);
  memcpy(mBodyTypeface, o.mBodyTypeface, sizeof mBodyTypeface);
  memcpy(mHeadlineTypeface, o.mHeadlineTypeface, sizeof mHeadlineTypeface);
  mBodyFontSize = o.mBodyFontSize;
  mHeadlineFontSize = o.mHeadlineFontSize;
  mUnit = o.mUnit;
  mSheetMetric = o.mSheetMetric;
  memcpy(mDayOptions, o.mDayOptions, sizeof mDayOptions);
  memcpy(mWeekOptions, o.mWeekOptions, sizeof mWeekOptions);
  memcpy(mMonthOptions, o.mMonthOptions, sizeof mMonthOptions);
  memcpy(mDayListOptions, o.mDayListOptions, sizeof mDayListOptions);
  memcpy(mTaskOptions, o.mTaskOptions, sizeof mTaskOptions);
  mAddrBookColumns = o.mAddrBookColumns;
  mMarkedOnly = o.mMarkedOnly;
  mColumnFieldsOnly = o.mColumnFieldsOnly;
  memcpy(mMultiWeekOptions, o.mMultiWeekOptions, sizeof mMultiWeekOptions);
}

void VRX_PrintingOptions::InitialisePrintingOptions()
{
  mId = kPortrait;
  ResetLayoutOptions(kPortrait);
  if (gOptionsInited) {
    ReadLayoutOptions();
    return;
  }
  ReadLayoutIdFromIniFile();
  ReadLayoutOptionsFromIniFile(mId);
  SaveLayoutOptions();
  gOptionsInited = 1;
}

void VRX_PrintingOptions::ResetLayoutOptions(S32 id)
{
  if (IsUserDefinedLayout(id)) {
    char name[kNameSize];
    memcpy(name, mName, sizeof name);
    name[kNameSize - 1] = 0;
    ResetLayoutOptions(kPortrait);
    memcpy(mName, name, sizeof name);
    return;
  }
  const PR_BuiltInLayout *row = PR_FindBuiltInLayout(id);
  if (!row) {
    VRX_Except::UnexpectedError(kModule, 130);
    row = PR_FindBuiltInLayout(kPortrait);
  }
  VRX_String text;
  text.Load(static_cast<unsigned short>(row->id));
  CopyCut(mName, sizeof mName, text.GetText());
  text.Load(21107);
  CopyCut(mBodyTypeface, sizeof mBodyTypeface, text.GetText());
  CopyCut(mHeadlineTypeface, sizeof mHeadlineTypeface, text.GetText());
  mBodyFontSize = row->bodySize;
  mHeadlineFontSize = row->headlineSize;
  mUnit = row->unit;
  S32 *metric = &mSheetMetric.Reserved;
  metric[0] = 0;
  for (int i = 0; i < 13; i++) metric[i + 1] = row->metric[i];
  memcpy(mDayOptions, kDay, sizeof mDayOptions);
  mDayOptions[1] = row->dayColumn2;
  mDayOptions[2] = row->dayColumn3;
  memcpy(mWeekOptions, kWeek, sizeof mWeekOptions);
  mWeekOptions[2] = row->weekWorkDays;
  memcpy(mMonthOptions, kMonth, sizeof mMonthOptions);
  mMonthOptions[2] = row->monthWorkDays;
  memcpy(mMultiWeekOptions, kMultiWeek, sizeof mMultiWeekOptions);
  memcpy(mDayListOptions, kDayList, sizeof mDayListOptions);
  memcpy(mTaskOptions, kTask, sizeof mTaskOptions);
  mTaskOptions[2] = row->taskStartDate;
  mTaskOptions[4] = row->taskCompletionDate;
  mAddrBookColumns = 1;
  mMarkedOnly = 0;
  mColumnFieldsOnly = 1;
}

int VRX_PrintingOptions::operator!=(const VRX_PrintingOptions &o) const
{
  auto differ = [](const U32 *a, const U32 *b, int n, const U32 *mask) {
    for (int i = 0; i < n; i++) {
      U32 m = mask ? mask[i] : k32;
      if ((a[i] & m) != (b[i] & m)) return true;
    }
    return false;
  };
  if (mBodyFontSize != o.mBodyFontSize || mHeadlineFontSize != o.mHeadlineFontSize) return 1;
  if (VRX_String::CompareNoCase(mBodyTypeface, o.mBodyTypeface) != 0) return 1;
  if (VRX_String::CompareNoCase(mHeadlineTypeface, o.mHeadlineTypeface) != 0) return 1;
  if (mUnit != o.mUnit) return 1;
  if (memcmp(&mSheetMetric, &o.mSheetMetric, sizeof mSheetMetric) != 0) return 1;
  if (differ(mDayOptions, o.mDayOptions, kDayCount, nullptr) ||
      differ(mWeekOptions, o.mWeekOptions, kWeekCount, nullptr) ||
      differ(mMonthOptions, o.mMonthOptions, kMonthCount, nullptr) ||
      differ(mMultiWeekOptions, o.mMultiWeekOptions, kMultiWeekCount, kMultiWeekMask) ||
      differ(mDayListOptions, o.mDayListOptions, kDayListCount, kDayListMask) ||
      differ(mTaskOptions, o.mTaskOptions, kTaskCount, kTaskMask))
    return 1;
  return 0;
}

void VRX_PrintingOptions::ReadLayoutOptions() { CopyFrom(gOptions); }
void VRX_PrintingOptions::SaveLayoutOptions() { gOptions.CopyFrom(*this); }

void VRX_PrintingOptions::ReadLayoutOptionsFromIniFile(S32 id)
{
  ResetLayoutOptions(id);
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  char text[kTypefaceSize];
  profile->GetStr("PR_LAYOUTNAME", text, kNameSize, mName);
  CopyCut(mName, sizeof mName, text);
  profile->GetStr("PR_BODYTEXTTYPEFACE", text, kTypefaceSize, mBodyTypeface);
  CopyCut(mBodyTypeface, sizeof mBodyTypeface, text);
  profile->GetStr("PR_HEADLINETYPEFACE", text, kTypefaceSize, mHeadlineTypeface);
  CopyCut(mHeadlineTypeface, sizeof mHeadlineTypeface, text);
  mBodyFontSize = profile->GetU16("PR_BODYTEXTFONTSIZE", static_cast<U16>(mBodyFontSize));
  mHeadlineFontSize = profile->GetU16("PR_HEADLINEFONTSIZE", static_cast<U16>(mHeadlineFontSize));

  std::vector<long> v;
  bool ok = false;
  auto take = [&](U32 *to, int n, const U32 *mask) {
    if (!ok) return;
    for (int i = 0; i < n; i++) to[i] = static_cast<U32>(v[i]) & (mask ? mask[i] : k32);
  };
  ReadList(*profile, "PR_SHEETMETRIC", 14, v, ok);
  if (ok) {
    mUnit = static_cast<U32>(v[0]);
    S32 *metric = &mSheetMetric.Reserved;
    for (int i = 1; i < 14; i++) metric[i] = static_cast<S32>(v[i]);
  }
  ReadList(*profile, "PR_DAYOPTIONS", kDayCount, v, ok);
  take(mDayOptions, kDayCount, nullptr);
  ReadList(*profile, "PR_WEEKOPTIONS", kWeekCount, v, ok);
  take(mWeekOptions, kWeekCount, nullptr);
  ReadList(*profile, "PR_MONTHOPTIONS", kMonthCount, v, ok);
  take(mMonthOptions, kMonthCount, nullptr);
  ReadList(*profile, "PR_MULTIWEEKOPTIONS", kMultiWeekCount, v, ok);
  take(mMultiWeekOptions, kMultiWeekCount, kMultiWeekMask);
  ReadList(*profile, "PR_DAYLISTOPTIONS", kDayListCount, v, ok);
  take(mDayListOptions, kDayListCount, kDayListMask);
  ReadList(*profile, "PR_TASKOPTIONS", kTaskCount, v, ok);
  take(mTaskOptions, kTaskCount, kTaskMask);
  ReadList(*profile, "PR_FUTURUSE", 10, v, ok);
  if (ok) mSheetMetric.Reserved = static_cast<S32>(v[0]);
}

void VRX_PrintingOptions::SaveLayoutOptionsToIniFile(S32 id)
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  VRX_Profile &p = *profile;
  const PR_SheetMetric &m = mSheetMetric;
  const U32 *d = mDayOptions, *w = mWeekOptions, *mo = mMonthOptions, *mw = mMultiWeekOptions;
  const U32 *dl = mDayListOptions, *t = mTaskOptions;
  p.PutStr("PR_LAYOUTNAME", mName);
  p.PutStr("PR_BODYTEXTTYPEFACE", mBodyTypeface);
  p.PutStr("PR_HEADLINETYPEFACE", mHeadlineTypeface);
  p.PutU16("PR_BODYTEXTFONTSIZE", static_cast<U16>(mBodyFontSize));
  p.PutU16("PR_HEADLINEFONTSIZE", static_cast<U16>(mHeadlineFontSize));
  Put(p, "PR_SHEETMETRIC", kSheetFormat, (unsigned)mUnit, (unsigned)m.Orientation, (int)m.PaperWidth,
      (int)m.PaperHeight, (int)m.PagesAcross, (int)m.PagesDown, (int)m.TopMargin, (int)m.BottomMargin,
      (int)m.RightMargin, (int)m.LeftMargin, (int)m.TopInternal, (int)m.BottomInternal, (int)m.RightInternal,
      (int)m.LeftInternal);
  Put(p, "PR_DAYLISTOPTIONS", kDayListFormat, (unsigned)dl[0], (unsigned)(dl[1] & k16), (unsigned)dl[2],
      (unsigned)(dl[3] & k16), (unsigned)dl[4], (unsigned)dl[5], (unsigned)dl[6], (unsigned)dl[7],
      (unsigned)dl[8], (unsigned)dl[9], (unsigned)dl[10], (unsigned)dl[11], (unsigned)dl[12]);
  Put(p, "PR_DAYOPTIONS", kDayFormat, (unsigned)d[0], (unsigned)d[1], (unsigned)d[2], (unsigned long)d[3],
      (unsigned long)d[4], (unsigned)d[5], (unsigned)d[6], (unsigned)d[7], (unsigned)d[8], (unsigned)d[9],
      (unsigned)d[10]);
  Put(p, "PR_TASKOPTIONS", kTaskFormat, (unsigned)t[0], (unsigned)(t[1] & k16), (unsigned)t[2], (unsigned)t[3],
      (unsigned)t[4]);
  Put(p, "PR_WEEKOPTIONS", kWeekFormat, (unsigned long)w[0], (unsigned long)w[1], (unsigned)w[2], (unsigned)w[3],
      (unsigned)w[4], (unsigned)w[5], (unsigned)w[6], (unsigned)w[7], (unsigned)w[8], (unsigned)w[9]);
  Put(p, "PR_MONTHOPTIONS", kMonthFormat, (unsigned)mo[0], (unsigned)mo[1], (unsigned)mo[2], (unsigned)mo[3]);
  Put(p, "PR_MULTIWEEKOPTIONS", kMultiWeekFormat, (unsigned)mw[0], (unsigned)mw[1], (unsigned)mw[2],
      (unsigned)mw[3], (unsigned)(mw[4] & k16));
  Put(p, "PR_FUTURUSE", kFutureFormat, (unsigned)m.Reserved, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0ul, 0ul);
}

void VRX_PrintingOptions::AddLayoutOptionsToIniFile(S32 *id)
{
  S32 next = 1;
  char name[256];
  for (;; next++) {
    ReadLayoutNameFromIniFile(next, name, sizeof name);
    if (!name[0]) break;
  }
  if (id) *id = next;
  SaveLayoutOptionsToIniFile(next);
}

void VRX_PrintingOptions::DeleteLayoutOptionsFromIniFile(S32 id)
{
  VRX_Profile *profile = VRX_PrintProfile();
  char section[16];
  GetSection(section, id);
  if (profile) {
    // The profile keeps the values it read until it is destroyed, deleted
    // sections too: the name is emptied first, so that the id reads free.
    VRX_PrintSection in(profile, section);
    profile->PutStr("PR_LAYOUTNAME", "");
    profile->DeleteSection(section);
  }
  if (gOptions.mId == id) {
    gOptions.mId = kPortrait;
    gOptions.ResetLayoutOptions(kPortrait);
  }
}

void VRX_PrintingOptions::ReadLayoutIdFromIniFile()
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) {
    mId = kPortrait;
    return;
  }
  VRX_PrintSection in(profile, kPrintout);
  mId = profile->GetU16("PR_LAYOUT", kPortrait);
}

void VRX_PrintingOptions::SaveLayoutIdToIniFile()
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  VRX_PrintSection in(profile, kPrintout);
  profile->PutU16("PR_LAYOUT", static_cast<U16>(mId));
}

void VRX_PrintingOptions::ReadLayoutNameFromIniFile(S32 id, char *buffer, unsigned long size)
{
  if (!buffer || size == 0) return;
  buffer[0] = 0;
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  profile->GetStr("PR_LAYOUTNAME", buffer, size, "");
}

int VRX_PrintingOptions::GetSection(char *buffer, S32 id)
{
  int number;
  if (const PR_BuiltInLayout *row = PR_FindBuiltInLayout(id)) {
    number = row->section;
  } else if (id <= 100) {
    number = id;
  } else {
    VRX_Except::UnexpectedError(kModule, 150);
    number = kPortrait;
  }
  snprintf(buffer, 16, "%s%i", "PR", number);
  return number;
}

void VRX_PrintingOptions::GetPaperSize(U16 paper, long *width, long *height)
{
  long w = 0, h = 0;
  for (int i = 0; i < kPR_PaperCount; i++) {
    if (kPR_Papers[i].id == paper) {
      w = kPR_Papers[i].width * 10L;
      h = kPR_Papers[i].height * 10L;
      break;
    }
  }
  if (width) *width = w;
  if (height) *height = h;
}
