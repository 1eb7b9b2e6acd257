/* The time zone page's logic. */
#include "VRX_GPPageZone.h"

#include <stdio.h>

#include <initializer_list>

#include "VRX_Database.h"
#include "VRX_List.h"
#include "VRX_ProfileBase.h"
#include "VRX_TicTac.h"
#include "VRX_TimeZones.h"

namespace {

const U32 kNoRegionYet = 0x7FFFFFFF;
const U32 kSectionIdSize = 33;   // the id size of a profile's section list

bool IsYukon(const VRX_String &zone) { return zone.Compare("YST9YDT") == 0; }

bool SameText(const VRX_String &a, const VRX_String &b)
{
  return VRX_String::Cmp(a.GetText(), a.GetSize(), b.GetText(), b.GetSize()) == 0;
}

}  // namespace

void DoPatch_YST9YDT(VRX_String &text)
{
  unsigned long at = 0;
  if (text.Find(',', 0, at)) text.Replace(at, 1, " ");
}

VRX_GPPageZone::VRX_GPPageZone(VRX_Database &db)
    : VRX_GPPageBase(db), mZoneProfile(&db.GetTimeZoneProfile()), mParamProfile(db.GetServerProfile()),
      mTimeZones(db.GetTZ())
{
}

const VRX_String &VRX_GPPageZone::GetSavedZone() const
{
  static const VRX_String kNone;
  return mTimeZones ? mTimeZones->GetUserTimeZone() : kNone;
}

void VRX_GPPageZone::ReadKey(VRX_ProfileBase *profile, const char *section, const char *key, VRX_String &out)
{
  out = "";
  if (profile == nullptr) return;
  const char *old = profile->mSection;
  profile->mSection = section;
  char buffer[1024] = {0};
  profile->GetStr(key, buffer, sizeof buffer, "");
  profile->mSection = old;
  out = buffer;
}

void VRX_GPPageZone::FindZoneIndex()
{
  unsigned short index = 0;
  VRX_TPopupMenu<unsigned long> *menu = GetTimeZoneMenu();
  if (menu && menu->Find(mZoneName, index)) mZoneIndex = index;
}

void VRX_GPPageZone::PrepareToDisplay(const VRX_GEN_PREFS &, const VRX_String &zone, int permanent)
{
  mZoneName = zone;
  mPermanent = permanent;
  FindZoneIndex();
  SetDisplayTimeZone(1);
  SetPageData();
}

int VRX_GPPageZone::PrepareToHide(VRX_GEN_PREFS &, VRX_String &zone, int &permanent)
{
  GetPageData();
  zone = mZoneName;
  permanent = mPermanent;
  mChanged = !SameText(mZoneName, GetSavedZone());
  if (!mChanged || !mPermanent || mConfirmed) return 1;
  const int yes = ConfirmTimeZoneChange();
  if (yes) mConfirmed = 1;
  return yes;
}

void VRX_GPPageZone::PreparePage()
{
  VRX_TPopupMenu<unsigned long> *menu = GetTimeZoneMenu();
  if (mTimeZones) {
    if (mTimeZones->GetCachedZoneCount() != mTimeZones->GetZoneCount()) mTimeZones->DownloadAllTimeZones();
    if (menu && mZoneProfile) {
      // the loaded zones, in the order of the time-zone profile
      VRX_List names(kSectionIdSize, MV_LIST_PLAIN, nullptr);
      mZoneProfile->GetSectionList(names);
      char name[256] = {0};   // room beyond the id size of any section list
      for (bool more = names.DoGetFirst(name, nullptr); more; more = names.DoGetNext(name, nullptr)) {
        U32 number = 0;
        if (mTimeZones->IsCached(name, &number)) menu->Add(VRX_String(name), (unsigned long)number);
      }
    }
  }
  if (mParamProfile) {
    char node[16];
    snprintf(node, sizeof node, "%d", (int)mDatabase.GetCurrentNodeId());
    ReadKey(mParamProfile, node, "timezone", mHostZone);
    if (mHostZone.GetSize() == 0) ReadKey(mParamProfile, "TIMEZONE", "default", mHostZone);
  }
}

void VRX_GPPageZone::SetDisplayTimeZone(int reset)
{
  ReadKey(mZoneProfile, mZoneName.GetText(), "name", mFullName);
  ReadKey(mZoneProfile, mZoneName.GetText(), "country", mRegions);
  if (IsYukon(mZoneName)) DoPatch_YST9YDT(mRegions);
  if (reset) {
    unsigned long comma = 0;
    mRegion = mRegions.Find(',', 0, comma) ? mRegions.Left(comma) : mRegions;
    mRegionZone = kNoRegionYet;
  }
}

void VRX_GPPageZone::OnTimeZoneChange()
{
  GetPageData();
  SetDisplayTimeZone(1);
  SetPageData();
}

void VRX_GPPageZone::OnRegionChange()
{
  GetPageData();
  VRX_TPopupMenu<unsigned long> *menu = GetTimeZoneMenu();
  if (menu) {
    unsigned short entry = 0;
    if (menu->FindData((unsigned long)mRegionZone, entry)) mZoneIndex = entry;
    if (mZoneIndex < menu->CountItems()) menu->GetString(mZoneIndex, mZoneName);
  }
  SetDisplayTimeZone(0);
  SetPageData();
}

void VRX_GPPageZone::OnLoadRegions()
{
  VRX_TPopupMenu<unsigned long> *menu = GetTimeZoneMenu();
  VRX_TListBox<unsigned long> *list = GetRegionTable();
  VRX_TicTac busy(0);
  busy.Start();
  GetPageData();
  if (menu && list) {
    for (unsigned short i = 0; i < menu->CountItems(); i++) {
      VRX_String zone, value;
      unsigned long number = 0;
      menu->Get(i, zone, number);
      ReadKey(mZoneProfile, zone.GetText(), "country", value);
      if (IsYukon(zone)) DoPatch_YST9YDT(value);
      ParseRegions(*list, number, value);
      for (const char *key : {"other1", "other2", "other3"}) {
        ReadKey(mZoneProfile, zone.GetText(), key, value);
        ParseRegions(*list, number, value);
      }
      busy.Next();
    }
  }
  SetDisplayTimeZone(1);
  SetPageData();
}

void VRX_GPPageZone::ParseRegions(VRX_TListBox<unsigned long> &list, unsigned long zone, const VRX_String &text)
{
  VRX_String rest = text;
  while (rest.GetSize() > 0) {
    unsigned long comma = 0;
    const VRX_String region = rest.Find(',', 0, comma) ? rest.Left(comma) : rest;
    list.Add(region, zone);
    rest = region.GetSize() + 1 < rest.GetSize() ? rest.Mid(region.GetSize() + 1) : VRX_String();
    rest.TrimLeft();
  }
}

void VRX_GPPageZone::OnServerTZ()
{
  mZoneName = mHostZone;
  FindZoneIndex();
  SetDisplayTimeZone(1);
  SetPageData();
}

void VRX_GPPageZone::OnRevertToSavedTZ()
{
  mZoneName = GetSavedZone();
  FindZoneIndex();
  SetDisplayTimeZone(1);
  SetPageData();
}
