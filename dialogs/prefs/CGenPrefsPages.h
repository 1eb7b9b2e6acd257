/* The four pages of the general preferences dialog.
**
**   tab_name      combo_name, data_name, btn_ou1..btn_ou4, btn_organization,
**                 btn_country, btn_adminDomain, btn_privDomain,
**                 btn_generation, btn_separator | btn_orgField,
**                 data_resource, btn_nameOnly | btn_nameNumber | btn_numberName
**   tab_dateTime  sl_short_mdy | sl_short_dmy | sl_short_ymd, edit_separator,
**                 ck_short_date_century, data_shortDate; btn_12Hour |
**                 btn_24Hour, data_timeFormat; combo_weekday, combo_day,
**                 combo_month, combo_year, sl_long_mdy | _dmy | _ymd,
**                 data_longDate
**   tab_mail      fs_application, btn_iconify (built, then hidden)
**   tab_timeZone  combo_timeZones, list_regions, btn_load, data_name,
**                 data_examples, btn_session | btn_permanent, btn_revert,
**                 btn_Restore
**
** Writing the controls from the fields (SetPageData) sends nothing into
** the pages' handlers: listening is off meanwhile.
*/
#ifndef CGENPREFSPAGES_H
#define CGENPREFSPAGES_H

#include "VRX_GPPageZone.h"
#include "VRX_GenPrefsDlog.h"

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CListener.h"
#include "TListBox.h"

class CFileSelectionField;
class CTextField;

class CGenPrefsName : public BxUIComponent, public VRX_GPPageName, public CListener {
public:
  explicit CGenPrefsName(const char *name);
  ~CGenPrefsName() override;
  const char *className() override { return "CGenPrefsName"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoResourceFormat(Widget w, XtPointer client, XtPointer call);
  virtual void DoNameFormat(Widget w, XtPointer client, XtPointer call);
  virtual void DoUseSeparator(Widget w, XtPointer client, XtPointer call);

  void GetPageData() override;
  void SetPageData() override;
  void SetNameExample(const VRX_String &text) override;
  void SetRsrcExample(const VRX_String &text) override;

private:
  CU32ComboBox *mCombo = nullptr;   // owned
  Widget mName = nullptr, mResource = nullptr;
  Widget mUnits[9] = {};            // in the order of the bits 0x1 .. 0x100
  Widget mSeparator = nullptr, mOrgField = nullptr;
  Widget mResFormats[3] = {};
};

class CGenPrefsDate : public BxUIComponent, public VRX_GPPageDate, public CListener {
public:
  explicit CGenPrefsDate(const char *name);
  ~CGenPrefsDate() override;
  const char *className() override { return "CGenPrefsDate"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoTimeFormat(Widget w, XtPointer client, XtPointer call);
  virtual void DoLongDateOrder(Widget w, XtPointer client, XtPointer call);
  virtual void DoShortCentury(Widget w, XtPointer client, XtPointer call);
  virtual void DoShortDateOrder(Widget w, XtPointer client, XtPointer call);

  void GetPageData() override;
  void SetPageData() override;
  void SetCenturyText(const VRX_String &text) override;
  void SetShortDateExample(const VRX_String &text) override;
  void SetLongDateExample(const VRX_String &text) override;
  void SetTimeExample(const VRX_String &text) override;
  VRX_TPopupMenu<unsigned long> *GetWeekDayMenu() override { return mWeekDay; }
  VRX_TPopupMenu<unsigned long> *GetDayMenu() override { return mDay; }
  VRX_TPopupMenu<unsigned long> *GetMonthMenu() override { return mMonth; }
  VRX_TPopupMenu<unsigned long> *GetYearMenu() override { return mYear; }

private:
  CU32ComboBox *mWeekDay = nullptr, *mDay = nullptr, *mMonth = nullptr, *mYear = nullptr;   // owned
  CTextField *mSeparatorField = nullptr;                                                     // owned
  Widget mShort[3] = {}, mLong[3] = {};
  Widget mCenturyToggle = nullptr, mShortExample = nullptr, mLongExample = nullptr, mTimeExample = nullptr;
  Widget m12 = nullptr, m24 = nullptr;
};

class CGenPrefsMail : public BxUIComponent, public VRX_GPPageMail {
public:
  explicit CGenPrefsMail(const char *name);
  ~CGenPrefsMail() override;
  const char *className() override { return "CGenPrefsMail"; }
  virtual void create(Widget parent);
  void GetPageData() override;
  void SetPageData() override;

private:
  CFileSelectionField *mField = nullptr;   // owned
  Widget mIconify = nullptr;
};

class CGenPrefsTimeZone : public BxUIComponent, public VRX_GPPageZone, public CListener {
public:
  explicit CGenPrefsTimeZone(const char *name);
  ~CGenPrefsTimeZone() override;
  const char *className() override { return "CGenPrefsTimeZone"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void ResizeDialog();
  virtual void DoRevert(Widget w, XtPointer client, XtPointer call);
  virtual void DoRestore(Widget w, XtPointer client, XtPointer call);
  virtual void DoLoadRegion(Widget w, XtPointer client, XtPointer call);

  int ConfirmTimeZoneChange() override;
  VRX_TPopupMenu<unsigned long> *GetTimeZoneMenu() override { return mCombo; }
  VRX_TListBox<unsigned long> *GetRegionTable() override { return mRegionList; }
  void SetPageData() override;
  void GetPageData() override;

  /* Answers the permanent question instead of asking; for tests. */
  static int (*sConfirm)();

private:
  void UpdateRestore();

  TListBox<unsigned long> *mRegionList = nullptr;   // owned
  CU32ComboBox *mCombo = nullptr;                   // owned
  Widget mRevert = nullptr, mRestore = nullptr, mLoad = nullptr;
  Widget mName = nullptr, mExamples = nullptr, mSession = nullptr, mPermanentToggle = nullptr;
  unsigned short mSavedIndex = 0xFFFF;
};

#endif
