/* VRX_LSTFiles: the checks that run before the off-line files are used:
** existence, integrity, the repairs offered (index rebuild, conversion of an
** older data file) and the three check sequences: before on-line use of
** the files, before going off line and before signing in off line.
**
** INTEGRITY RESULTS (DataAndIndexFilesIntact)
**   0       both files usable
**   0x6002  data file damaged: kept beside its name, never deleted
**   0x6003  older format (convert)
**   0x6007  index damaged (deleted) or missing, or data file missing
**   0x6018  data file read-only      0x6019  index file read-only
**   0x601c  written by a newer version
**   other   an unclassified store code, shown with label 700
**
** Failures raised by a rebuild or a conversion become a failed check inside
** the sequences; failures of a new store or of the profiles reach the
** caller. Module "VRX_DatabaseLST". */
#ifndef VRX_LSTFILES_H
#define VRX_LSTFILES_H

#include "VRX_LSTHooks.h"
#include "VRX_OfflinePrefs.h"

class VRX_LSTFiles {
public:
  enum {
    kUsable = 0,
    kDataDamaged = 0x6002,
    kOlderFormat = 0x6003,
    kIndexDamaged = 0x6007,
    kDataReadOnly = 0x6018,
    kIndexReadOnly = 0x6019,
    kTooNew = 0x601c
  };

  explicit VRX_LSTFiles(VRX_LSTHooks &hooks) : mHooks(hooks) {}
  virtual ~VRX_LSTFiles();

  static bool IsDataFileTooNewVersionError(ERRCODE code);
  static bool IsDataFileVersionError(ERRCODE code);
  static bool IsIndexFileError(ERRCODE code);
  static bool IsDataFileError(ERRCODE code);

  bool VerifyLSTFilesExist();
  /* One of the integrity results; a damaged data file is renamed aside
  ** (its new name in DamagedCopy) and the user told where it is. */
  ERRCODE DataAndIndexFilesIntact();
  /* Raise 1003 with labels 605, 606 on failure. */
  void RebuildIndexFile();
  /* Null names: the current off-line files; raises with label 980820001. */
  void DataFileConvert(const char *dataFile, const char *indexFile);

  bool VerifyLSTFilesOnOnline(int create);
  bool VerifyLSTFilesOnOffline(int create);
  /* Going off line on a store made only for the address books (marked so
  ** until a download, LST_BooksOnlyGet): the download is offered as without
  ** a store; false when it is declined or does not finish. True for any
  ** other store. */
  bool OfferDownloadOnBooksStore();
  /* declined (may be null) is set to 1 when the user declined a question. */
  bool VerifyLSTFilesSignOffline(int create, int *declined);
  /* Before an upload: the files exist, are whole and in the current format. */
  bool VerifyLSTFilesOnUpload();

  /* The download offered at exit, as the off-line preferences ask. */
  void DownloadLSTOnExit(const VRX_LST_PREFS &prefs);

  /* Where the last damaged data file was kept; empty when none. */
  const VRX_String &DamagedCopy() const { return mDamagedCopy; }

  /* The default zone written into a missing time-zone profile. */
  static void WriteDefaultZone(VRX_Profile &zones);

protected:
  /* The store's own check (LST_Validate); tests count and replace it. */
  virtual ERRCODE Validate(const char *dataFile, const char *indexFile);

private:
  /* The repair step: true when the files may be used after it. */
  bool Repair(ERRCODE result, bool askBeforeRebuild);
  /* Rebuilds; false after a failure (alert 22842 for a too-new file). */
  bool TryRebuild();
  void KeepDamagedDataFile();

  VRX_LSTHooks &mHooks;
  VRX_String mDamagedCopy;
};

#endif
