/* The off-line pages that edit only fields of the record: Location (the
** local store's directory and the attachment limit), Download (the exit
** choice and the download window) and Reconcile (how the upload settles
** with the server).
*/
#ifndef VRX_OPPAGESETTINGS_H
#define VRX_OPPAGESETTINGS_H

#include "VRX_OfflinePrefsDlog.h"
#include "VRX_String.h"

/* The directory typed is moved to on OK only (CommitChanges), so Cancel
** leaves the store where it is; a move the data layer refuses keeps the
** dialog open and the old directory in force, and a failed one is shown
** with the call that failed. */
class VRX_OPPageLocation : public VRX_OPPageBase {
public:
  enum { kMinAttach = 10, kMaxAttach = 1000 };

  explicit VRX_OPPageLocation(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &prefs) override;
  int PrepareToHide(VRX_LST_PREFS &prefs) override;
  int CommitChanges() override;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;

  /* Blanks trimmed, "./" when empty, a final "/" added. */
  static VRX_String NormalisedDirectory(const char *typed);
  static U32 ClampAttach(U32 limit);

  U32 mMaxAttach = 0;
  VRX_String mDirectory;
  int mCreateDir = 1;
  int mPending = 0;   // a directory other than the one in force awaits OK
};

class VRX_OPPageDownload : public VRX_OPPageBase {
public:
  explicit VRX_OPPageDownload(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &prefs) override;
  int PrepareToHide(VRX_LST_PREFS &prefs) override;
  virtual void FocusFromField() = 0;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;
  void OnDownloadPeriod();

  U16 mFromValue = 1;
  S32 mFromUnit = 2;
  U16 mToValue = 1;
  S32 mToUnit = 2;
  int mPrompt = 0, mOnExit = 0, mNever = 1;
  int mRange = 1;   // "DownloadCustom"
};

class VRX_OPPageReconcile : public VRX_OPPageBase {
public:
  enum { kIgnoreConflictsText = 22439, kNoUpdateText = 22440 };

  explicit VRX_OPPageReconcile(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &prefs) override;
  int PrepareToHide(VRX_LST_PREFS &prefs) override;
  virtual void ShowAlert(unsigned long textId) = 0;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;
  /* "Ignore Conflicts when Uploading" became set. */
  void OnIgnoreConflicts();
  /* "Update Off-line Agenda from Server after Upload" changed. */
  void OnUpdateLocal();

  int mUpdateAfterUpload = 1;
  int mAskOnDeletions = 1;
  int mAskOnModifications = 1;
  int mIgnoreConflicts = 1;
};

#endif
