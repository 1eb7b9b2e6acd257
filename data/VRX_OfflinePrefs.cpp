/* Off-line preferences in the user's profile. */
#include "VRX_OfflinePrefs.h"

#include <string.h>

#include "CFile.h"
#include "VRX_AutoContext.h"
#include "VRX_GenPrefsProfile.h"
#include "VRX_Profile.h"

VRX_LST_PREFS VRX_OfflinePrefs::sPrefs = {};
int VRX_OfflinePrefs::sInitialised = 0;

namespace {
const char kSection[] = "GENPREFS";

struct Section : vrx_prefs::Section {
  explicit Section(VRX_Profile &profile) : vrx_prefs::Section(profile, kSection) {}
};
}

U32 VRX_OfflinePrefs::PeriodMinutes(S32 period) { return vrx_prefs::PeriodMinutes(period); }

void VRX_OfflinePrefs::GetDefaultPath(VRX_String &path) { CFile::GetHomeDirectory(path); }

void VRX_OfflinePrefs::Read(VRX_Database &db)
{
  VRX_String home;
  GetDefaultPath(home);
  VRX_Profile *profile = db.GetProfile();
  if (profile) {
    Read(*profile, home.GetText());
    return;
  }
  VRX_LST_PREFS p;
  memset(&p, 0, sizeof p);
  home.CopyToBuffer(p.OfflinePath, sizeof p.OfflinePath);
  p.CreateDir = p.DownloadCustom = 1;
  p.SentFromValue = p.DownloadToValue = 1;
  p.DownloadFromPeriod = p.DownloadToPeriod = ePeriodMonths;
  p.NeverDownload = 1;
  p.ReconcileDeletions = p.ReconcileModifications = p.CheckConflicts = 1;
  p.DownloadPrivGroups = p.DownloadOnUpload = 1;
  CalcWindow(p);
  sPrefs = p;
  sInitialised = 1;
}

void VRX_OfflinePrefs::Write(VRX_Database &db, const VRX_LST_PREFS &p)
{
  if (VRX_Profile *profile = db.GetProfile())
    Write(*profile, p);
}

void VRX_OfflinePrefs::Update(VRX_Database &db, const VRX_LST_PREFS &p)
{
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  Write(db, p);
  sPrefs = p;
  CalcWindow(sPrefs);
}

void VRX_OfflinePrefs::CalcWindow(VRX_LST_PREFS &p)
{
  if (p.DownloadCustom) {
    p.DownloadFromMinutes = p.SentFromValue * PeriodMinutes(p.DownloadFromPeriod);
    p.DownloadToMinutes = p.DownloadToValue * PeriodMinutes(p.DownloadToPeriod);
  } else {
    p.DownloadFromMinutes = 0xFFFFFFFFu;
    p.DownloadToMinutes = 0xFFFFFFFFu;
  }
}

void VRX_OfflinePrefs::Read(VRX_Profile &profile, const char *homeDir)
{
  Section s(profile);
  VRX_LST_PREFS p;
  memset(&p, 0, sizeof p);
  profile.GetPathName("OfflinePath", p.OfflinePath, sizeof p.OfflinePath, homeDir ? homeDir : "");
  p.MaxAttach = profile.GetU32("MaxAttach", 0);
  p.CreateDir = profile.GetBOOL("CreateDir", MV_TRUE) ? 1 : 0;
  p.DownloadCustom = profile.GetBOOL("DownloadCustom", MV_TRUE) ? 1 : 0;
  p.SentFromValue = profile.GetU16("SentFromValue", 1);
  p.DownloadFromPeriod = profile.GetU16("DownloadFromPeriod", 2);
  p.DownloadToValue = profile.GetU16("DownloadToValue", 1);
  p.DownloadToPeriod = profile.GetU16("DownloadToPeriod", 2);
  p.DownloadOnExit = profile.GetBOOL("DownloadOnExit", MV_FALSE) ? 1 : 0;
  p.PromptOnDownload = profile.GetBOOL("PromptOnDownload", MV_FALSE) ? 1 : 0;
  p.NeverDownload = profile.GetBOOL("NeverDownload", MV_TRUE) ? 1 : 0;
  p.ReconcileDeletions = profile.GetBOOL("LocalDelHostClean", MV_FALSE) ? 0 : 1;
  p.ReconcileModifications = profile.GetBOOL("LocalModHostMod", MV_FALSE) ? 0 : 1;
  p.CheckConflicts = profile.GetBOOL("ConflictsIgnore", MV_FALSE) ? 0 : 1;
  p.DownloadGroupsSel = profile.GetU16("DownloadGroupsSel", 0);
  p.DownloadPrivGroups = profile.GetBOOL("DownloadPrivGroups", MV_TRUE) ? 1 : 0;
  p.DownloadPubGroups = profile.GetBOOL("DownloadPubGroups", MV_FALSE) ? 1 : 0;
  p.DownloadMembGroups = profile.GetBOOL("DownloadMembGroups", MV_FALSE) ? 1 : 0;
  p.DownloadOnUpload = profile.GetBOOL("DownloadOnUpload", MV_TRUE) ? 1 : 0;
  CalcWindow(p);
  sPrefs = p;
  sInitialised = 1;
}

void VRX_OfflinePrefs::Write(VRX_Profile &profile, const VRX_LST_PREFS &p)
{
  Section s(profile);
  profile.PutPathName("OfflinePath", p.OfflinePath);
  // Read as 32 bits, so written as 32 bits: a size above 65535 survives.
  profile.PutU32("MaxAttach", p.MaxAttach);
  profile.PutBOOL("CreateDir", p.CreateDir ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("DownloadCustom", p.DownloadCustom ? MV_TRUE : MV_FALSE);
  profile.PutU16("SentFromValue", p.SentFromValue);
  profile.PutU16("DownloadFromPeriod", (U16)p.DownloadFromPeriod);
  profile.PutU16("DownloadToValue", p.DownloadToValue);
  profile.PutU16("DownloadToPeriod", (U16)p.DownloadToPeriod);
  profile.PutBOOL("DownloadOnExit", p.DownloadOnExit ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("PromptOnDownload", p.PromptOnDownload ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("NeverDownload", p.NeverDownload ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("LocalDelHostClean", p.ReconcileDeletions ? MV_FALSE : MV_TRUE);
  profile.PutBOOL("LocalModHostMod", p.ReconcileModifications ? MV_FALSE : MV_TRUE);
  profile.PutBOOL("ConflictsIgnore", p.CheckConflicts ? MV_FALSE : MV_TRUE);
  profile.PutU16("DownloadGroupsSel", (U16)p.DownloadGroupsSel);
  profile.PutBOOL("DownloadPubGroups", p.DownloadPubGroups ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("DownloadPrivGroups", p.DownloadPrivGroups ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("DownloadMembGroups", p.DownloadMembGroups ? MV_TRUE : MV_FALSE);
  profile.PutBOOL("DownloadOnUpload", p.DownloadOnUpload ? MV_TRUE : MV_FALSE);
}

void VRX_OfflinePrefs::Update(VRX_Profile &profile, const VRX_LST_PREFS &p)
{
  Write(profile, p);
  sPrefs = p;
  CalcWindow(sPrefs);
}
