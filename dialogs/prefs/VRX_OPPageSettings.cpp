// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_OPPageSettings.h"

#include <string.h>

#include "VRX_Except.h"
#include "VRX_OfflineService.h"

namespace {
const unsigned long kAlreadyReported = 104964;   // 0x19A04
}  // namespace

// ---- Location ----

U32 VRX_OPPageLocation::ClampAttach(U32 limit)
{
  if (limit < kMinAttach) return kMinAttach;
  if (limit > kMaxAttach) return kMaxAttach;
  return limit;
}

VRX_String VRX_OPPageLocation::NormalisedDirectory(const char *typed)
{
  VRX_String dir(typed ? typed : "");
  dir.Trim();
  if (dir.GetText()[0] == '\0') dir = "./";
  const size_t length = strlen(dir.GetText());
  if (dir.GetText()[length - 1] != '/') dir = dir + "/";
  return dir;
}

void VRX_OPPageLocation::PrepareToDisplay(VRX_LST_PREFS &prefs)
{
  // A directory typed before stays shown until OK moves the store there.
  if (!mPending) mDirectory = prefs.OfflinePath;
  prefs.MaxAttach = mMaxAttach = ClampAttach(prefs.MaxAttach);
  mCreateDir = prefs.CreateDir;
  SetPageData();
}

int VRX_OPPageLocation::PrepareToHide(VRX_LST_PREFS &prefs)
{
  GetPageData();
  prefs.MaxAttach = mMaxAttach;
  prefs.CreateDir = mCreateDir;
  mPending = strcmp(mDirectory.GetText(), VRX_OfflinePrefs::Get()->OfflinePath) != 0;
  return 1;
}

int VRX_OPPageLocation::CommitChanges()
{
  if (!mPending) return 1;
  // A move that failed records its call; a user who gave up records none.
  VRX_Except::SetServiceError("", 0, 0);
  if (!VRX_OfflineService::Get().ChangeOfflinePath(mDatabase, mDirectory, mCreateDir)) {
    const unsigned long code = VRX_Except::sLastServiceError;
    if (code != 0 && code != kAlreadyReported)
      VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, (int)VRX_Except::sLastServiceLabel, code);
    return 0;
  }
  mPending = 0;
  return 1;
}

// ---- Download ----

void VRX_OPPageDownload::PrepareToDisplay(VRX_LST_PREFS &prefs)
{
  mFromValue = prefs.SentFromValue;
  mFromUnit = prefs.DownloadFromPeriod;
  mToValue = prefs.DownloadToValue;
  mToUnit = prefs.DownloadToPeriod;
  mPrompt = prefs.PromptOnDownload;
  mOnExit = prefs.DownloadOnExit;
  mNever = prefs.NeverDownload;
  mRange = prefs.DownloadCustom;
  SetPageData();
  if (mRange) FocusFromField();
}

int VRX_OPPageDownload::PrepareToHide(VRX_LST_PREFS &prefs)
{
  GetPageData();
  prefs.SentFromValue = mFromValue;
  prefs.DownloadFromPeriod = mFromUnit;
  prefs.DownloadToValue = mToValue;
  prefs.DownloadToPeriod = mToUnit;
  prefs.PromptOnDownload = mPrompt;
  prefs.DownloadOnExit = mOnExit;
  prefs.NeverDownload = mNever;
  prefs.DownloadCustom = mRange;
  return 1;
}

void VRX_OPPageDownload::OnDownloadPeriod()
{
  GetPageData();
  SetPageData();
}

// ---- Reconcile ----

void VRX_OPPageReconcile::PrepareToDisplay(VRX_LST_PREFS &prefs)
{
  mUpdateAfterUpload = prefs.DownloadOnUpload;
  mAskOnDeletions = prefs.ReconcileDeletions;
  mAskOnModifications = prefs.ReconcileModifications;
  // The record's CheckConflicts is the negation of "ConflictsIgnore": the
  // page's ignore-conflicts choice.
  mIgnoreConflicts = prefs.CheckConflicts;
  SetPageData();
}

int VRX_OPPageReconcile::PrepareToHide(VRX_LST_PREFS &prefs)
{
  GetPageData();
  prefs.DownloadOnUpload = mUpdateAfterUpload;
  prefs.ReconcileDeletions = mAskOnDeletions;
  prefs.ReconcileModifications = mAskOnModifications;
  prefs.CheckConflicts = mIgnoreConflicts;
  return 1;
}

void VRX_OPPageReconcile::OnIgnoreConflicts()
{
  GetPageData();
  ShowAlert(kIgnoreConflictsText);
  SetPageData();
}

void VRX_OPPageReconcile::OnUpdateLocal()
{
  GetPageData();
  if (!mUpdateAfterUpload) ShowAlert(kNoUpdateText);
  SetPageData();
}
