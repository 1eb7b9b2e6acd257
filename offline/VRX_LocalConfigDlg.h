/* VRX_LocalConfigDlg: the local configuration of a store made without a
** server: the owner's name, the directory of the off-line files and the
** time zone, chosen by region from the built-in zone table. OK writes
** "OfflineTimeZones" and "OfflineParameters" into the directory and makes
** it the off-line directory preference; the caller makes the store.
**
** The zone table is written to a temporary file (removed with the object)
** and read back through the profile routines. The platform class shows the
** dialog and implements the pure members. */
#ifndef VRX_LOCALCONFIGDLG_H
#define VRX_LOCALCONFIGDLG_H

#include <string>
#include <utility>
#include <vector>

#include "VRX_String.h"
#include "lsConfig.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Profile;

class VRX_LocalConfigDlg {
public:
  static const char kDefaultRegion[];   // "U.S.A. (Eastern)"
  enum { kLastNameSize = 40, kFirstNameSize = 16, kInitialsSize = 5 };

  explicit VRX_LocalConfigDlg(VRX_Database &database);
  virtual ~VRX_LocalConfigDlg();
  VRX_LocalConfigDlg(const VRX_LocalConfigDlg &) = delete;
  VRX_LocalConfigDlg &operator=(const VRX_LocalConfigDlg &) = delete;

  /* Fills the dialog: the zones and regions, the settings directory as the
  ** proposed location, the names, the default region selected. */
  void InitDialog(lsConfig &config, const VRX_String &tzFile, const VRX_String &paramFile);
  void SetInput(lsConfig &config, const VRX_String &tzFile, const VRX_String &paramFile);
  void LoadRegions();
  /* One row per comma-separated region of text ("NONE" adds none). */
  void ParseRegions(U32 zoneIndex, const VRX_String &text);
  void OnRegionChange();
  void OnLastNameChange();
  /* 1 accepted (files written, preference stored), 0 the dialog stays. */
  int OnOK();

  int GetPageData();
  void SetPageData();
  /* The section name of the zone of the selected region. */
  VRX_String GetTimeZone();
  /* The name fields into name; 0 when the last name is empty. */
  int GetUserName(OVIAPI_X400Name &name);
  /* Writes the built-in table to path; 0 on success. */
  static int MakeTZFile(const VRX_String &path);

  const std::vector<std::pair<std::string, U32>> &Zones() const { return mZones; }
  const VRX_String &ZoneName() const { return mZoneName; }
  const VRX_String &ZoneRegions() const { return mZoneRegions; }
  const VRX_String &TempTZFile() const { return mTempTZFile; }
  int PathValid() const { return mPathValid; }

  // ---- what the platform gives ----
  /* Adds a row at its sorted place. */
  virtual void AddRegion(const VRX_String &text, U32 zoneIndex) = 0;
  virtual unsigned RegionCount() = 0;
  /* Selects the row with the text, row 0 when none has it. */
  virtual void SelectRegion(const VRX_String &text) = 0;
  /* The zone index of the selected row (row 0 when none is); 0 without rows. */
  virtual int SelectedRegion(U32 &zoneIndex) = 0;
  virtual void PutNames(const VRX_String &lastName, const VRX_String &firstName, const VRX_String &initials) = 0;
  virtual void GetNames(VRX_String &lastName, VRX_String &firstName, VRX_String &initials) = 0;
  virtual void PutZoneTexts(const VRX_String &name, const VRX_String &regions) = 0;
  virtual void SetOKSensitive(int sensitive) = 0;
  /* The directory field's text, trimmed, "./" before a bare name. */
  virtual VRX_String GetDirectory() = 0;
  virtual void PutDirectory(const VRX_String &path) = 0;
  /* The cache directory and the settings directory, each ending in "/". */
  virtual VRX_String ReturnTempPath() = 0;
  virtual VRX_String ReturnApplicationPath() = 0;
  /* The off-line location check (it may change path); 0 the user gave up. */
  virtual int ValidateOfflinePath(VRX_String &path, int create) = 0;
  /* The modal "Unable to create profile file" alert. */
  virtual void ShowLocationError(const VRX_String &text) = 0;
  virtual void ShowServiceError(long label, unsigned long code) = 0;
  /* A profile over the parameter file, made when missing; the caller deletes it. */
  virtual VRX_Profile *ReturnParamProfile(const VRX_String &path) = 0;
  /* The off-line preference's directory stored. */
  virtual void StoreOfflinePath(const VRX_String &path) = 0;
  /* The names of the time-zone and parameter files in a directory. */
  virtual VRX_String TZFileIn(const VRX_String &directory) = 0;
  virtual VRX_String ParamFileIn(const VRX_String &directory) = 0;

protected:
  lsConfig *mConfig = nullptr;
  int mPathValid = 1;
  VRX_Database &mDatabase;
  std::vector<std::pair<std::string, U32>> mZones;   // section name, index; file order
  VRX_String mZoneName, mZoneRegions;
  VRX_String mTempTZFile, mTZFile, mParamFile;

private:
  std::string ZoneOf(U32 zoneIndex) const;
  int CheckLocation(const VRX_String &path, VRX_String &named);
};

#endif
