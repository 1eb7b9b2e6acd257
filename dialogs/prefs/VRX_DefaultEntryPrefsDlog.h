/* The entry defaults: the dialog's working copy of VRX_DEFAULT_ENTRY_PREFS
** and its four pages (Meetings, Day Events, Daily Notes, Tasks) over
** accessors of their combo boxes and reminder controls. A page checks each
** reminder that is on against the server's longest lead time; a refused
** page shows the cut-down reminder and leaves the record as it was.
*/
#ifndef VRX_DEFAULTENTRYPREFSDLOG_H
#define VRX_DEFAULTENTRYPREFSDLOG_H

#include "VRX_DefaultEntryPrefs.h"

class VRX_Database;
class VRX_Profile;
class VRX_PopupMenu;
class VRX_DefaultEntryPrefsDlog;

/* One reminder as a page holds it. */
struct VRX_DEPReminder {
  S32 on;
  S32 type;     // ERemType
  U32 length;   // units
  S32 unit;     // ERemIndex
};

class VRX_DEPPageBase {
public:
  explicit VRX_DEPPageBase(VRX_Database &db);
  virtual void PrepareToDisplay(const VRX_DEFAULT_ENTRY_PREFS &prefs) = 0;
  virtual int PrepareToHide(VRX_DEFAULT_ENTRY_PREFS &prefs) = 0;
  virtual ~VRX_DEPPageBase();
  void SetInput(VRX_DefaultEntryPrefsDlog *dialog) { mDialog = dialog; }

protected:
  /* The reminder checked against the server's limit; 1 accepted. */
  virtual int VerifyLimits(VRX_DEPReminder &reminder);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  VRX_DefaultEntryPrefsDlog *mDialog = nullptr;
};

class VRX_DefaultEntryPrefsDlog {
public:
  explicit VRX_DefaultEntryPrefsDlog(VRX_Database &db);
  /* Stores the working copy; a refusal of the store is reported and
  ** gives 0, the stores keeping the record in force. */
  virtual int Update();
  virtual ~VRX_DefaultEntryPrefsDlog();

  void PutDataIntoPage(VRX_DEPPageBase *page);
  int GetDataFromPage(VRX_DEPPageBase *page);
  VRX_DEFAULT_ENTRY_PREFS &GetWorkingCopy() { return mPrefs; }

protected:
  virtual void ReportUpdateFailure(int thrown);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  VRX_DEFAULT_ENTRY_PREFS mPrefs;
};

/* A page of one reminder and an access level, with an importance level on
** the Meetings page. */
class VRX_DEPPageOneReminder : public VRX_DEPPageBase {
public:
  /* The record's fields of the page; importance null for none. */
  struct Fields {
    S32 VRX_DEFAULT_ENTRY_PREFS::*importance;
    S32 VRX_DEFAULT_ENTRY_PREFS::*security;
    S32 VRX_DEFAULT_ENTRY_PREFS::*on;
    S32 VRX_DEFAULT_ENTRY_PREFS::*type;
    S32 VRX_DEFAULT_ENTRY_PREFS::*length;
    S32 VRX_DEFAULT_ENTRY_PREFS::*unit;
  };

  VRX_DEPPageOneReminder(VRX_Database &db, const Fields &fields) : VRX_DEPPageBase(db), mRecordFields(fields) {}
  void PrepareToDisplay(const VRX_DEFAULT_ENTRY_PREFS &prefs) override;
  int PrepareToHide(VRX_DEFAULT_ENTRY_PREFS &prefs) override;
  virtual void FocusRemValueField() = 0;
  virtual int GetPageData();
  virtual void SetPageData();

  S32 Importance() const { return mImportance; }
  S32 Security() const { return mSecurity; }
  const VRX_DEPReminder &Reminder() const { return mReminder; }

protected:
  virtual VRX_PopupMenu *ImportanceCombo() = 0;   // null on the pages without
  virtual VRX_PopupMenu &SecurityCombo() = 0;
  virtual void SetReminder(const VRX_DEPReminder &reminder) = 0;
  virtual void GetReminder(VRX_DEPReminder &reminder) = 0;

  const Fields mRecordFields;
  S32 mImportance = 2;
  S32 mSecurity = 0;
  VRX_DEPReminder mReminder = {0, 0, 0, 0};
};

class VRX_DEPPageEntries : public VRX_DEPPageOneReminder {
public:
  explicit VRX_DEPPageEntries(VRX_Database &db);
};

class VRX_DEPPageDayEvent : public VRX_DEPPageOneReminder {
public:
  explicit VRX_DEPPageDayEvent(VRX_Database &db);
};

class VRX_DEPPageDailyNote : public VRX_DEPPageOneReminder {
public:
  explicit VRX_DEPPageDailyNote(VRX_Database &db);
};

class VRX_DEPPageTasks : public VRX_DEPPageBase {
public:
  enum EWhich { eStart, eDue };

  explicit VRX_DEPPageTasks(VRX_Database &db) : VRX_DEPPageBase(db) {}
  void PrepareToDisplay(const VRX_DEFAULT_ENTRY_PREFS &prefs) override;
  int PrepareToHide(VRX_DEFAULT_ENTRY_PREFS &prefs) override;
  virtual void FocusStartRemValueField() = 0;
  virtual void FocusDurRemValueField() = 0;
  virtual int GetPageData();
  virtual void SetPageData();

  U16 Priority() const { return mPriority; }
  S32 Security() const { return mSecurity; }
  const VRX_DEPReminder &Start() const { return mStart; }
  const VRX_DEPReminder &Due() const { return mDue; }

protected:
  virtual VRX_PopupMenu &PriorityCombo() = 0;
  virtual VRX_PopupMenu &SecurityCombo() = 0;
  virtual void SetReminder(EWhich which, const VRX_DEPReminder &reminder) = 0;
  virtual void GetReminder(EWhich which, VRX_DEPReminder &reminder) = 0;

  U16 mPriority = 1;
  S32 mSecurity = 0;
  VRX_DEPReminder mStart = {0, 0, 0, 0}, mDue = {0, 0, 0, 0};
};

#endif
