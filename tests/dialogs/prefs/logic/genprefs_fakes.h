/* Fakes of the widget accessors of the general preferences pages and the
** scheduling hours dialog: the controls are plain fields the tests set and
** read. */
#ifndef HV_TESTS_PREFS_GENPREFS_FAKES_H
#define HV_TESTS_PREFS_GENPREFS_FAKES_H

#include <string>
#include <vector>

#include "VRX_GPPageZone.h"
#include "VRX_GenPrefsDlog.h"
#include "VRX_SchedPrefsDlog.h"

namespace gptest {

/* A combo box model: texts and data, the selected row. */
class FakeMenu : public VRX_TPopupMenu<unsigned long> {
public:
  ~FakeMenu() override { DeleteAll(); }
  unsigned short CountItems() const override { return (unsigned short)texts.size(); }
  void Enable() override {}
  void Disable() override {}
  void EnablePopUpItem(short) override {}
  void DisablePopUpItem(short) override {}
  int GetCurrentSelection(unsigned short &entry) const override
  {
    if (selected < 0) return 0;
    entry = (unsigned short)selected;
    return 1;
  }
  void SetCurrentSelection(unsigned short entry) override { selected = entry; }
  void ClearCurrentSelection() override { selected = -1; }
  void DoGetString(unsigned short entry, VRX_String &text) const override { text = texts[entry].c_str(); }
  void DoGetData(unsigned short entry, void *&data) const override { data = datas[entry]; }
  void DoSetString(unsigned short entry, const VRX_String &text) override { texts[entry] = text.GetText(); }
  void DoSetData(unsigned short entry, void *data) override { datas[entry] = data; }
  void DoInsert(unsigned short entry, const VRX_String &text, void *data) override
  {
    texts.insert(texts.begin() + entry, text.GetText());
    datas.insert(datas.begin() + entry, data);
  }
  void DoDelete(unsigned short entry) override
  {
    texts.erase(texts.begin() + entry);
    datas.erase(datas.begin() + entry);
  }
  std::vector<std::string> texts;
  std::vector<void *> datas;
  int selected = -1;
};

/* A list of rows in the order added (no sorting), one selected at most. */
class FakeList : public VRX_TListBox<unsigned long> {
public:
  FakeList() : VRX_TListBox<unsigned long>(0) {}
  ~FakeList() override { DeleteAll(); }
  unsigned short CountItems() const override { return (unsigned short)texts.size(); }
  void SwapItems(unsigned short a, unsigned short b) override
  {
    std::swap(texts[a], texts[b]);
    std::swap(datas[a], datas[b]);
    std::swap(selected[a], selected[b]);
  }
  void DoGetString(unsigned short row, VRX_String &text) const override { text = texts[row].c_str(); }
  void DoGetData(unsigned short row, void *&data) const override { data = datas[row]; }
  void DoSetString(unsigned short row, const VRX_String &text) override { texts[row] = text.GetText(); }
  void DoSetData(unsigned short row, void *data) override { datas[row] = data; }
  int DoGetSelected(unsigned short row) const override { return selected[row]; }
  void DoSetSelected(int select, unsigned short row) override { selected[row] = select; }
  void DoInsert(unsigned short row, const VRX_String &text, void *data) override
  {
    texts.insert(texts.begin() + row, text.GetText());
    datas.insert(datas.begin() + row, data);
    selected.insert(selected.begin() + row, 0);
  }
  void DoDelete(unsigned short row) override
  {
    texts.erase(texts.begin() + row);
    datas.erase(datas.begin() + row);
    selected.erase(selected.begin() + row);
  }
  std::vector<std::string> texts;
  std::vector<void *> datas;
  std::vector<int> selected;
};

/* The name page: the controls as fields. */
class NamePage : public VRX_GPPageName {
public:
  explicit NamePage(VRX_Database &db) : VRX_GPPageName(db) {}
  void GetPageData() override
  {
    mNameFormat = combo;
    mOrgUnits = units;
    mOrgFormat = orgField;
    mResFormat = resFormat;
  }
  void SetPageData() override
  {
    combo = mNameFormat;
    units = mOrgUnits;
    orgField = mOrgFormat;
    resFormat = mResFormat;
    sets++;
  }
  void SetNameExample(const VRX_String &t) override { name = t.GetText(); }
  void SetRsrcExample(const VRX_String &t) override { resource = t.GetText(); }
  U32 combo = 0, orgField = 0, resFormat = 0;
  U16 units = 0;
  int sets = 0;
  std::string name, resource;
};

class DatePage : public VRX_GPPageDate {
public:
  explicit DatePage(VRX_Database &db) : VRX_GPPageDate(db) {}
  void GetPageData() override
  {
    mShortOrder = shortOrder;
    mSeparator = separator.c_str();
    mCentury = century;
    mLongOrder = longOrder;
    unsigned short row = 0;
    if (weekDay.GetCurrentSelection(row)) mLongWeekDay = row;
    if (day.GetCurrentSelection(row)) mLongDay = row;
    if (month.GetCurrentSelection(row)) mLongMonth = row;
    if (year.GetCurrentSelection(row)) mLongYear = row;
    mHour24 = hour24;
  }
  void SetPageData() override
  {
    shortOrder = mShortOrder;
    separator = mSeparator.GetText();
    century = mCentury;
    longOrder = mLongOrder;
    weekDay.SetCurrentSelection((unsigned short)mLongWeekDay);
    day.SetCurrentSelection((unsigned short)mLongDay);
    month.SetCurrentSelection((unsigned short)mLongMonth);
    year.SetCurrentSelection((unsigned short)mLongYear);
    hour24 = mHour24;
  }
  void SetCenturyText(const VRX_String &t) override { centuryText = t.GetText(); }
  void SetShortDateExample(const VRX_String &t) override { shortExample = t.GetText(); }
  void SetLongDateExample(const VRX_String &t) override { longExample = t.GetText(); }
  void SetTimeExample(const VRX_String &t) override { timeExample = t.GetText(); }
  VRX_TPopupMenu<unsigned long> *GetWeekDayMenu() override { return &weekDay; }
  VRX_TPopupMenu<unsigned long> *GetDayMenu() override { return &day; }
  VRX_TPopupMenu<unsigned long> *GetMonthMenu() override { return &month; }
  VRX_TPopupMenu<unsigned long> *GetYearMenu() override { return &year; }

  U32 shortOrder = 0, longOrder = 0;
  std::string separator;
  int century = 0, hour24 = 0;
  FakeMenu weekDay, day, month, year;
  std::string centuryText, shortExample, longExample, timeExample;
};

class MailPage : public VRX_GPPageMail {
public:
  explicit MailPage(VRX_Database &db) : VRX_GPPageMail(db) {}
  void GetPageData() override
  {
    mStartIconified = iconic;
    mPath = path.c_str();
  }
  void SetPageData() override
  {
    iconic = mStartIconified;
    path = mPath.GetText();
  }
  int iconic = 0;
  std::string path;
};

/* The zone page; the time-zone profile may be replaced by the test's. */
class ZonePage : public VRX_GPPageZone {
public:
  explicit ZonePage(VRX_Database &db) : VRX_GPPageZone(db) {}
  void UseZoneProfile(VRX_ProfileBase *profile) { mZoneProfile = profile; }
  void GetPageData() override
  {
    unsigned short index = 0;
    if (menu.GetCurrentSelection(index)) {
      mZoneIndex = index;
      menu.GetString(index, mZoneName);
    }
    mPermanent = permanent;
    unsigned short row = 0;
    if (regions.GetCurrentSelection(row)) {
      unsigned long zone = 0;
      regions.Get(row, mRegion, zone);
      mRegionZone = (U32)zone;
    } else {
      mRegion = "";
      mRegionZone = 0;
    }
  }
  void SetPageData() override
  {
    if (mZoneIndex < menu.CountItems()) menu.SetCurrentSelection(mZoneIndex);
    permanent = mPermanent;
    fullName = mFullName.GetText();
    examples = mRegions.GetText();
    unsigned short row = 0;
    if (regions.CountItems() && regions.Find(mRegion, row)) regions.SetCurrentSelection(row);
  }
  VRX_TPopupMenu<unsigned long> *GetTimeZoneMenu() override { return &menu; }
  VRX_TListBox<unsigned long> *GetRegionTable() override { return &regions; }
  int ConfirmTimeZoneChange() override
  {
    asked++;
    return answer;
  }
  /* The user picks the zone of the menu's entry. */
  void Choose(const char *zone)
  {
    for (size_t i = 0; i < menu.texts.size(); i++)
      if (menu.texts[i] == zone) menu.selected = (int)i;
    OnTimeZoneChange();
  }
  const VRX_String &Region() const { return mRegion; }
  FakeMenu menu;
  FakeList regions;
  int permanent = 0, asked = 0, answer = 1;
  std::string fullName, examples;
};

/* The scheduling dialog over four time fields and a day. */
class SchedDialog : public VRX_SchedPrefsDlog {
public:
  explicit SchedDialog(VRX_Database &db) : VRX_SchedPrefsDlog(db) {}
  U16 GetDay() override { return day; }
  void SetPageData() override
  {
    normalStart = mNormalStart;
    normalEnd = mNormalEnd;
    extendedStart = mExtendedStart;
    extendedEnd = mExtendedEnd;
  }
  int GetPageData() override
  {
    mNormalStart = normalStart;
    mNormalEnd = normalEnd;
    mExtendedStart = extendedStart;
    mExtendedEnd = extendedEnd;
    return 1;
  }
  void ShowError(U16 id) override { errors.push_back(id); }
  void SetHours(U16 ns, U16 ne, U16 es, U16 ee)
  {
    normalStart = ns;
    normalEnd = ne;
    extendedStart = es;
    extendedEnd = ee;
  }
  /* The user picks another day: the change-of-day rule of the dialog. */
  void ChooseDay(U16 d)
  {
    day = d;
    if (PrepareToHide()) PrepareToDisplay();
  }
  OVIAPI_OperPref &Working() { return mPrefs; }
  U16 day = 0;
  U16 normalStart = 0, normalEnd = 0, extendedStart = 0, extendedEnd = 0;
  std::vector<U16> errors;
};

}  // namespace gptest

#endif
