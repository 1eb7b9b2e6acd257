/* VRX_ImportCalendarPage: the logic of the import dialog's calendar page:
** the kinds of entries (events, tasks) and the period of an import, kept in
** its settings and remembered in the profile section "IMPORTCALOPTIONS"
** (the dates are not stored). The toolkit class supplies the controls. */
#ifndef VRX_IMPORTCALENDARPAGE_H
#define VRX_IMPORTCALENDARPAGE_H

#include "VRX_ImportPageBase.h"
#include "VRX_TransferSettings.h"
#include "morvane/mvdate.h"

class VRX_ImportCalendarPage : public VRX_ImportPageBase {
public:
  explicit VRX_ImportCalendarPage(VRX_Database &db);
  ~VRX_ImportCalendarPage() override;

  virtual void UpdateButtons();
  virtual void EnableFromDateCtrl() = 0;
  virtual void DisableFromDateCtrl() = 0;
  virtual void EnableToDateCtrl() = 0;
  virtual void DisableToDateCtrl() = 0;
  virtual void EnablePreviousEdit() = 0;
  virtual void DisablePreviousEdit() = 0;
  virtual void EnableNextEdit() = 0;
  virtual void DisableNextEdit() = 0;
  virtual void EnablePreviousMenu() = 0;
  virtual void DisablePreviousMenu() = 0;
  virtual void EnableNextMenu() = 0;
  virtual void DisableNextMenu() = 0;
  virtual void FocusFromDateCtrl() = 0;
  virtual void FocusPreviousEdit() = 0;
  virtual void OnAllEntriesRadio();
  virtual void OnFromRadio();
  virtual void OnPreviousRadio();

  void LoadProfileSettings();
  void SaveSettingsToProfile(const VRX_TransferCalSettings &settings);
  /* The controls taken into the settings. */
  VRX_TransferCalSettings *GetOutput();
  int GetOKStatus();

  VRX_TransferCalSettings &Settings() { return *mSettings; }

protected:
  void UpdateOwner();
  void DisablePeriods();
  void DisableDates();

  VRX_TransferCalSettings *mSettings;   // owned; agendas null
  MV_DATE mFromDate;
  MV_DATE mToDate;
};

#endif
