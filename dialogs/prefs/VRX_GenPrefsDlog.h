/* The general preferences dialog's logic and the logic of its pages.
**
** VRX_GenPrefsDlog works on a copy of the process-wide general preferences
** plus a chosen zone name and a permanent flag. Each page is filled from
** them when shown (PrepareToDisplay) and writes back when left
** (PrepareToHide, 0 keeps the page). Update stores the copy and applies a
** changed zone: for the session or permanently, every data frame told and
** the cached data refreshed.
**
** The pages' examples are formatted by the very functions of VRX_GenPrefs
** that the rest of the client uses.
*/
#ifndef VRX_GENPREFSDLOG_H
#define VRX_GENPREFSDLOG_H

#include "VRX_GenPrefs.h"
#include "VRX_String.h"
#include "VRX_TPopupMenu.h"

class VRX_Database;
class VRX_Profile;
class VRX_TimeZones;

class VRX_GPPageBase {
public:
  explicit VRX_GPPageBase(VRX_Database &db);
  virtual ~VRX_GPPageBase();
  virtual void PrepareToDisplay(const VRX_GEN_PREFS &prefs, const VRX_String &zone, int permanent) = 0;
  /* 0: the page refuses to be left. */
  virtual int PrepareToHide(VRX_GEN_PREFS &prefs, VRX_String &zone, int &permanent) = 0;

protected:
  VRX_Database &mDatabase;
  VRX_Profile *mProfile;   // not owned
};

class VRX_GenPrefsDlog {
public:
  explicit VRX_GenPrefsDlog(VRX_Database &db);
  virtual ~VRX_GenPrefsDlog();

  /* Stores the working copy (every time), then applies a changed zone. */
  virtual void Update();
  void SetPageData(VRX_GPPageBase *page);
  int GetPageData(VRX_GPPageBase *page);

  const VRX_GEN_PREFS &GetWorkingCopy() const { return mPrefs; }
  const VRX_String &GetZoneName() const { return mZoneName; }
  int GetPermanent() const { return mPermanent; }

protected:
  VRX_Database &mDatabase;
  VRX_TimeZones *mTimeZones;   // not owned
  VRX_Profile *mProfile;       // not owned
  VRX_GEN_PREFS mPrefs;
  VRX_String mZoneName;
  int mPermanent;
};

// ---- the name page ----

class VRX_GPPageName : public VRX_GPPageBase {
public:
  explicit VRX_GPPageName(VRX_Database &db);
  void PrepareToDisplay(const VRX_GEN_PREFS &prefs, const VRX_String &zone, int permanent) override;
  int PrepareToHide(VRX_GEN_PREFS &prefs, VRX_String &zone, int &permanent) override;

  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual void SetNameExample(const VRX_String &text) = 0;
  virtual void SetRsrcExample(const VRX_String &text) = 0;

  /* The examples of the given fields. */
  static void NameExample(U32 nameFormat, U16 orgUnits, U32 orgFormat, VRX_String &out);
  static void RsrcExample(U32 resFormat, VRX_String &out);

  void FormatNameExample();
  void FormatRsrcExample();
  void OnNameFormat();
  void OnOrgUnit();   // any of the nine organisation toggles
  void OnUseSeparators();
  void OnRsrcFormat();

protected:
  U32 mNameFormat = 4;
  U16 mOrgUnits = 0;
  U32 mOrgFormat = 0;
  U32 mResFormat = 0;
};

// ---- the date and time page ----

class VRX_GPPageDate : public VRX_GPPageBase {
public:
  explicit VRX_GPPageDate(VRX_Database &db);
  void PrepareToDisplay(const VRX_GEN_PREFS &prefs, const VRX_String &zone, int permanent) override;
  int PrepareToHide(VRX_GEN_PREFS &prefs, VRX_String &zone, int &permanent) override;

  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual void SetCenturyText(const VRX_String &text) = 0;
  virtual void SetShortDateExample(const VRX_String &text) = 0;
  virtual void SetLongDateExample(const VRX_String &text) = 0;
  virtual void SetTimeExample(const VRX_String &text) = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetWeekDayMenu() { return nullptr; }
  virtual VRX_TPopupMenu<unsigned long> *GetDayMenu() { return nullptr; }
  virtual VRX_TPopupMenu<unsigned long> *GetMonthMenu() { return nullptr; }
  virtual VRX_TPopupMenu<unsigned long> *GetYearMenu() { return nullptr; }

  /* The example date, 1 October 1997, in a format. */
  static void FormatExampleDate(const char *format, VRX_String &out);
  static void ShortExample(U32 order, const VRX_String &separator, int century, VRX_String &out);
  static void LongExample(U32 order, U32 weekDay, U32 day, U32 month, U32 year, VRX_String &out);
  static void TimeExample(int hour24, VRX_String &out);

  /* The century label and the rows of the four long-date combo boxes
  ** (after the "(none)" row of the weekday). */
  void PreparePage();
  void FormatShortDateExample();
  void FormatLongDateExample();
  void FormatTimeExample();
  void OnShortDateOrder();
  void OnShortSeparator();
  void OnShortCentury();
  void OnLongDateOrder();
  void OnLongWeekDay();
  void OnLongDay();
  void OnLongMonth();
  void OnLongYear();
  void OnTimeFormat();

protected:
  U32 mShortOrder = 0;
  VRX_String mSeparator;
  int mCentury = 0;
  U32 mLongOrder = 0;
  U32 mLongWeekDay = 2;
  U32 mLongDay = 0;
  U32 mLongMonth = 0;
  U32 mLongYear = 1;
  int mHour24 = 0;
};

// ---- the mail program page (built hidden) ----

class VRX_GPPageMail : public VRX_GPPageBase {
public:
  explicit VRX_GPPageMail(VRX_Database &db);
  void PrepareToDisplay(const VRX_GEN_PREFS &prefs, const VRX_String &zone, int permanent) override;
  int PrepareToHide(VRX_GEN_PREFS &prefs, VRX_String &zone, int &permanent) override;

  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;

protected:
  int mStartIconified = 0;
  VRX_String mPath;
};

#endif
