/* The in-tray preferences: the dialog's working copy of VRX_INTRAY_PREFS
** and its three pages (Accepted, Sent, Refused), each choosing between
** every entry from today onwards and a window of days, weeks, months or
** years (the sent-out folder's window reaching back as well).
*/
#ifndef VRX_INTRAYPREFSDLOG_H
#define VRX_INTRAYPREFSDLOG_H

#include "VRX_IntrayPrefs.h"

class VRX_Database;
class VRX_Profile;

class VRX_IPPageBase {
public:
  explicit VRX_IPPageBase(VRX_Database &db);
  virtual void PrepareToDisplay(const VRX_INTRAY_PREFS &prefs) = 0;
  virtual int PrepareToHide(VRX_INTRAY_PREFS &prefs) = 0;
  virtual ~VRX_IPPageBase();

protected:
  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
};

class VRX_IntrayPrefsDlog {
public:
  explicit VRX_IntrayPrefsDlog(VRX_Database &db);
  /* Stores the working copy under the busy cursor; a refusal of the store
  ** is reported and gives 0, the profile keeping the record in force. */
  virtual int Update();
  virtual ~VRX_IntrayPrefsDlog();

  void SetPageData(VRX_IPPageBase *page);
  int GetPageData(VRX_IPPageBase *page);
  VRX_INTRAY_PREFS &GetWorkingCopy() { return mPrefs; }

protected:
  virtual void ReportUpdateFailure(int thrown);

  VRX_Database &mDatabase;
  VRX_Profile *mProfile;
  VRX_INTRAY_PREFS mPrefs;
};

/* The page logic over its widgets: the choice ("btn_dateToday" on for a
** window) and one or two period controls ("dp_toNext", "dp_toLast"). */
class VRX_IPPage : public VRX_IPPageBase {
public:
  enum EPeriodCtl { eToNext, eToLast };
  struct Fields {
    S32 VRX_INTRAY_PREFS::*showCustom;
    U16 VRX_INTRAY_PREFS::*toValue;
    S32 VRX_INTRAY_PREFS::*toPeriod;
    U16 VRX_INTRAY_PREFS::*fromValue;   // null but on the Sent page
    S32 VRX_INTRAY_PREFS::*fromPeriod;
  };

  VRX_IPPage(VRX_Database &db, const Fields &fields) : VRX_IPPageBase(db), mRecordFields(fields) {}
  void PrepareToDisplay(const VRX_INTRAY_PREFS &prefs) override;
  int PrepareToHide(VRX_INTRAY_PREFS &prefs) override;
  virtual void HiliteFirstField() {}
  virtual int GetPageData();
  virtual void SetPageData();
  /* "btn_dateToday" switched: the period controls follow it. */
  void DateTodayChanged(int on) { SetPeriodsSensitive(on); }

  S32 ShowCustom() const { return mShowCustom; }

protected:
  virtual int GetShowCustom() = 0;
  virtual void SetShowCustom(int on) = 0;
  virtual void GetPeriodCtl(EPeriodCtl which, U16 &value, S32 &period) = 0;
  virtual void SetPeriodCtl(EPeriodCtl which, U16 value, S32 period) = 0;
  virtual void SetPeriodsSensitive(int on) = 0;
  bool HasFrom() const { return mRecordFields.fromValue != nullptr; }

  const Fields mRecordFields;
  S32 mShowCustom = 1;
  U16 mToValue = 1, mFromValue = 1;
  S32 mToPeriod = 2, mFromPeriod = 2;
};

/* The record's fields of each page. */
extern const VRX_IPPage::Fields kIntrayAcceptFields, kIntrayDeclineFields, kIntraySentFields;

class VRX_IPPageAccept : public VRX_IPPage {
public:
  explicit VRX_IPPageAccept(VRX_Database &db);
};

class VRX_IPPageDecline : public VRX_IPPage {
public:
  explicit VRX_IPPageDecline(VRX_Database &db);
};

class VRX_IPPageSentOut : public VRX_IPPage {
public:
  explicit VRX_IPPageSentOut(VRX_Database &db);
};

#endif
