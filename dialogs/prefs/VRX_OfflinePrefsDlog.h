/* The off-line preferences: the dialog's working copy of VRX_LST_PREFS and
** the protocol of its pages. A page is filled from the working copy when it
** is shown (PrepareToDisplay) and copies its controls back when it is left
** (PrepareToHide, 0 keeps the user on it); OK commits every page's own
** profile sections (CommitChanges, 0 keeps the dialog open) and then
** stores the working copy.
**
** The off-line directory is never taken from the working copy: it changes
** only through the move of the local store, which the Location page makes
** on OK, so Update writes the directory in force.
*/
#ifndef VRX_OFFLINEPREFSDLOG_H
#define VRX_OFFLINEPREFSDLOG_H

#include "VRX_OfflinePrefs.h"

class VRX_Database;
class VRX_Profile;

class VRX_OPPageBase {
public:
  explicit VRX_OPPageBase(VRX_Database &db);
  virtual void PrepareToDisplay(VRX_LST_PREFS &prefs) = 0;
  virtual int PrepareToHide(VRX_LST_PREFS &prefs) = 0;
  /* Writes what the page keeps outside the record; 0 refuses OK. */
  virtual int CommitChanges();
  virtual void InitPage();
  virtual ~VRX_OPPageBase();

  int IsInitialised() const { return mInitialised; }

protected:
  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  int mInitialised;
};

class VRX_OfflinePrefsDlog {
public:
  explicit VRX_OfflinePrefsDlog(VRX_Database &db);
  /* Stores the working copy with the directory in force; a refusal of
  ** the store is reported and gives 0. */
  virtual int Update();
  virtual void OnOK() {}
  virtual void OnCancel() {}
  virtual ~VRX_OfflinePrefsDlog();

  void PutDataIntoPage(VRX_OPPageBase *page);
  int GetDataFromPage(VRX_OPPageBase *page);
  /* CommitChanges of the pages in order, stopping at the first refusal:
  ** the index of the page that refused, or -1 when all were committed. */
  int CommitPages(VRX_OPPageBase *const *pages, int count);
  /* OK: the pages committed, then the record stored; 0 when a page
  ** refused (its index in refused) or the store failed (refused -1). */
  int CommitAndStore(VRX_OPPageBase *const *pages, int count, int &refused);
  VRX_LST_PREFS &GetWorkingCopy() { return mPrefs; }

protected:
  virtual void ReportUpdateFailure(int thrown);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  VRX_LST_PREFS mPrefs;
};

#endif
