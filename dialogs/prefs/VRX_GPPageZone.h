/* The time zone page's logic.
**
** The zones come from the data layer's time-zone profile: one section per
** zone with its "index", full "name", main regions ("country", the first
** being the zone's default region) and further region lists "other1" to
** "other3". The host's zone is named in the server parameter profile
** (section: the current node id in decimal, key "timezone"; else section
** "TIMEZONE", key "default").
**
** Leaving the page with the permanent choice and a zone other than the
** saved (permanent) one asks once per opening of the dialog; No keeps the
** page.
*/
#ifndef VRX_GPPAGEZONE_H
#define VRX_GPPAGEZONE_H

#include "VRX_GenPrefsDlog.h"
#include "VRX_TListBox.h"

class VRX_ProfileBase;

/* The first comma of the text becomes a blank (the zone "YST9YDT"). */
void DoPatch_YST9YDT(VRX_String &text);

class VRX_GPPageZone : public VRX_GPPageBase {
public:
  explicit VRX_GPPageZone(VRX_Database &db);
  void PrepareToDisplay(const VRX_GEN_PREFS &prefs, const VRX_String &zone, int permanent) override;
  int PrepareToHide(VRX_GEN_PREFS &prefs, VRX_String &zone, int &permanent) override;

  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetTimeZoneMenu() { return nullptr; }
  virtual VRX_TListBox<unsigned long> *GetRegionTable() { return nullptr; }
  virtual int ConfirmTimeZoneChange() = 0;

  /* Fills the zone combo box and reads the host's zone; once. */
  void PreparePage();
  /* The chosen zone's full name and regions; reset: its default region. */
  void SetDisplayTimeZone(int reset);
  void OnTimeZoneChange();
  void OnRegionChange();
  void OnLoadRegions();
  /* One row per region of the text, each with the zone number. */
  static void ParseRegions(VRX_TListBox<unsigned long> &list, unsigned long zone, const VRX_String &text);
  void OnServerTZ();
  void OnRevertToSavedTZ();

  const VRX_String &GetZoneName() const { return mZoneName; }
  const VRX_String &GetHostZone() const { return mHostZone; }
  const VRX_String &GetSavedZone() const;

protected:
  /* The combo box's entry of the zone name, when it has one. */
  void FindZoneIndex();
  /* A key of a section of a profile, the empty text when missing. */
  static void ReadKey(VRX_ProfileBase *profile, const char *section, const char *key, VRX_String &out);

  VRX_ProfileBase *mZoneProfile;    // not owned
  VRX_ProfileBase *mParamProfile;   // not owned; null off a connection
  VRX_TimeZones *mTimeZones;        // not owned
  int mPermanent = 0;
  unsigned short mZoneIndex = 0;
  VRX_String mZoneName;
  VRX_String mFullName;
  VRX_String mRegions;
  VRX_String mRegion;
  VRX_String mHostZone;
  U32 mRegionZone = 0;
  int mChanged = 0;
  int mConfirmed = 0;
};

#endif
