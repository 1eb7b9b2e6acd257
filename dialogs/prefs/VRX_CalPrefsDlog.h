/* The agenda preferences: the dialog's working copy of VRX_CAL_PREFS and
** its two pages, Display and Notification, over accessors of their
** widgets. A page copies its fields out of the record when it is shown and
** back only when its controls are valid.
*/
#ifndef VRX_CALPREFSDLOG_H
#define VRX_CALPREFSDLOG_H

#include "VRX_CalPrefs.h"
#include "VRX_String.h"

class VRX_Database;
class VRX_Profile;

class VRX_CPPageBase {
public:
  explicit VRX_CPPageBase(VRX_Database &db);
  virtual void PrepareToDisplay(const VRX_CAL_PREFS &prefs) = 0;
  /* 1 when the page took its controls into the record, 0 refused. */
  virtual int PrepareToHide(VRX_CAL_PREFS &prefs) = 0;
  virtual ~VRX_CPPageBase();

protected:
  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
};

class VRX_CalPrefsDlog {
public:
  explicit VRX_CalPrefsDlog(VRX_Database &db);
  /* Stores the working copy under the busy cursor. A refusal of the
  ** store is reported (ReportUpdateFailure) and gives 0; the stores keep
  ** the record in force. */
  virtual int Update();
  virtual ~VRX_CalPrefsDlog();

  void PutDataIntoPage(VRX_CPPageBase *page);
  int GetDataFromPage(VRX_CPPageBase *page);
  VRX_CAL_PREFS &GetWorkingCopy() { return mPrefs; }

protected:
  /* The failure of the store, shown to the user. */
  virtual void ReportUpdateFailure(int thrown);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  VRX_CAL_PREFS mPrefs;
};

/* The Display page: hours, interval, week start, weekend days and what
** entries show. */
class VRX_CPPageDisplay : public VRX_CPPageBase {
public:
  enum EToggle {
    eShowSaturday, eShowSunday, eDeclined, eUnconfirmed, eTitle, eLocation, eTimes, eDetails, eIcons, eOneIcon,
    eMultipleIcons, eToggleCount
  };
  enum ECombo { eWeekStart, eInterval, eColorCode };

  explicit VRX_CPPageDisplay(VRX_Database &db) : VRX_CPPageBase(db) {}
  void PrepareToDisplay(const VRX_CAL_PREFS &prefs) override;
  int PrepareToHide(VRX_CAL_PREFS &prefs) override;
  ~VRX_CPPageDisplay() override {}
  /* Reads the controls; 0 (with the alert) when the day's start is not
  ** before its end. */
  virtual int GetPageData();
  virtual void SetPageData();
  /* "Meeting Icons" switched: the one/multiple choice follows it and goes
  ** back to the page's value. */
  void MeetingIconsChanged(int on);

  /* The row of an increment (any other is "30 min") and back. */
  static unsigned short IncrementRow(S32 increment);
  static S32 IncrementOfRow(unsigned short row);
  /* The week start shown for a record: outside 0-6 Saturday, then a
  ** hidden Saturday gives Sunday and a hidden Sunday Monday. */
  static S32 CorrectWeekStart(S32 weekStart, S32 showSaturday, S32 showSunday);

  const VRX_CAL_PREFS &Fields() const { return mFields; }

protected:
  // the widgets
  virtual int GetToggle(EToggle toggle) = 0;
  virtual void SetToggle(EToggle toggle, int on) = 0;
  virtual void SetIconChoiceSensitive(int on) = 0;
  virtual void GetTimes(U16 &start, U16 &end) = 0;
  virtual void SetTimes(U16 start, U16 end) = 0;
  virtual int GetRow(ECombo combo, unsigned short &row) = 0;
  virtual void SetRow(ECombo combo, unsigned short row) = 0;
  virtual void ShowError(const VRX_String &message) = 0;

  VRX_CAL_PREFS mFields = {};   // the display fields of the record
};

/* The Notification page: mail on create, modify and delete, notification
** by mail, the pop-up warning and the new-entries check. */
class VRX_CPPageNotification : public VRX_CPPageBase {
public:
  enum EToggle { eMailOnCreate, eMailOnModify, eMailOnDelete, eReceiveEntry, eNewEntries, eCheckEntry };

  explicit VRX_CPPageNotification(VRX_Database &db) : VRX_CPPageBase(db) {}
  void PrepareToDisplay(const VRX_CAL_PREFS &prefs) override;
  int PrepareToHide(VRX_CAL_PREFS &prefs) override;
  ~VRX_CPPageNotification() override {}
  /* Reads the controls; 0 (with the alert) for an interval below the
  ** server's minimum, or above 65535, while checking is on. */
  virtual int GetPageData();
  virtual void SetPageData();
  virtual void FocusCheckNewField() = 0;
  void CheckEntryChanged(int on) { SetIntervalSensitive(on); }

  /* The server's shortest interval in minutes. */
  U16 MinimumInterval() const;
  /* Whether mail can be sent (the "Sent Entries" frame). */
  int MailAvailable() const;

  const VRX_CAL_PREFS &Fields() const { return mFields; }

protected:
  virtual int GetToggle(EToggle toggle) = 0;
  virtual void SetToggle(EToggle toggle, int on) = 0;
  /* The interval as typed; 0 when empty. */
  virtual unsigned long GetInterval() = 0;
  virtual void SetInterval(U16 minutes) = 0;
  virtual void SetIntervalSensitive(int on) = 0;
  virtual void ShowError(const VRX_String &message) = 0;

  VRX_CAL_PREFS mFields = {};
};

#endif
