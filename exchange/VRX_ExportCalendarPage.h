/* VRX_ExportCalendarPage: the logic of the export dialog's calendar page:
** the participants, the kinds of entries and the period of an export, kept
** in its settings; all but the participants and the dates are remembered in
** the profile section "EXPORTCALOPTIONS". The toolkit class supplies the
** controls. */
#ifndef VRX_EXPORTCALENDARPAGE_H
#define VRX_EXPORTCALENDARPAGE_H

#include "VRX_EPageBase.h"
#include "VRX_IdMaps.h"
#include "VRX_TListBox.h"
#include "VRX_TransferSettings.h"
#include "morvane/mvdate.h"

class VRX_NameCtrl;

class VRX_ExportCalendarPage : public VRX_EPageBase {
public:
  explicit VRX_ExportCalendarPage(VRX_Database &db);
  ~VRX_ExportCalendarPage() override;

  virtual VRX_NameCtrl *GetNameCtrl() = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetExportTable() = 0;
  virtual int DisplaySearchDialog(VRX_XItemMap &items) = 0;
  virtual int DisplayGroupDialog(OVIAPI_xGroupId &group) = 0;
  virtual int IsAllChecked() = 0;
  virtual void UpdateButtons();
  virtual void EnableFromDateCtrl() = 0;
  virtual void FocusFromDateCtrl() = 0;
  virtual void DisableFromDateCtrl() = 0;
  virtual void EnableToDateCtrl() = 0;
  virtual void DisableToDateCtrl() = 0;
  virtual void EnablePreviousEdit() = 0;
  virtual void FocusPreviousEdit() = 0;
  virtual void DisablePreviousEdit() = 0;
  virtual void EnableNextEdit() = 0;
  virtual void DisableNextEdit() = 0;
  virtual void EnablePreviousMenu() = 0;
  virtual void DisablePreviousMenu() = 0;
  virtual void EnableNextMenu() = 0;
  virtual void DisableNextMenu() = 0;
  virtual void EnableDeleteButton() = 0;
  virtual void DisableDeleteButton() = 0;
  virtual void EnableGroupButton() = 0;
  virtual void DisableGroupButton() = 0;
  virtual void EnableSearchButton() = 0;
  virtual void DisableSearchButton() = 0;
  virtual void OnNameCtrl();
  virtual void OnDelete();
  virtual void OnSearch();
  virtual void OnGroup();
  virtual void OnAllEntriesRadio();
  virtual void OnFromRadio();
  virtual void OnPreviousRadio();

  void LoadProfileSettings();
  void SaveSettingsToProfile();
  /* The controls taken into the settings. */
  VRX_TransferCalSettings *GetOutput();
  int GetOKStatus();
  void AddItemToList(const OVIAPI_xItemId &item);

  const VRX_TransferCalSettings &Settings() const { return *mSettings; }
  VRX_XItemSet &Participants() { return *mParticipants; }

protected:
  void UpdateOwner();
  void DisablePeriods();
  void DisableDates();
  /* The members of a group added to the list, read in pages of pageSize
  ** (0: one page of all members). */
  void AddGroupMembers(const OVIAPI_xGroupId &group, U32 pageSize);

  VRX_TransferCalSettings *mSettings;   // owned
  VRX_XItemSet *mParticipants;          // owned; the settings' agendas
  MV_DATE mFromDate;
  MV_DATE mToDate;
};

#endif
