/* CLocalConfig: the local configuration dialog in the running program.
**
**   dialog shell, form "CLocalConfig" ("Offline Agenda Configuration")
**     frame   s_userName "User Name"           form1: s_lastName edit_lastName,
**                                               s_firstName edit_firstName,
**                                               s_initials edit_initials
**     frame1  s_fileLocation "Offline File Location"   form2: file_select
**     frame2  s_timeZone "Time Zone Configuration"     form3: list_timeZones,
**                                               data_timeZone, s_regions data_regions
**     btn_ok  btn_cancel  btn_help */
#ifndef CLOCALCONFIG_H
#define CLOCALCONFIG_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_LocalConfigDlg.h"

class CFileSelectionField;
class CTextField;

class CLocalConfig : public BxUIComponent, public CDialog, public VRX_LocalConfigDlg {
public:
  CLocalConfig(const char *name, Widget parent, VRX_Database &db);
  ~CLocalConfig() override;

  /* 1 when the user confirmed with OK: the record filled, both files written. */
  static int Display(Widget parent, VRX_Database *db, lsConfig &config, const VRX_String &tzFile,
                     const VRX_String &paramFile);
  /* Called with each new dialog before it is shown (tests). */
  static void (*sCreated)(CLocalConfig *);

  const char *className() override { return "CLocalConfig"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  int Show(BxUIComponent *content) override;
  void ResizeDialog() override;

  void AddRegion(const VRX_String &text, U32 zoneIndex) override;
  unsigned RegionCount() override;
  void SelectRegion(const VRX_String &text) override;
  int SelectedRegion(U32 &zoneIndex) override;
  void PutNames(const VRX_String &lastName, const VRX_String &firstName, const VRX_String &initials) override;
  void GetNames(VRX_String &lastName, VRX_String &firstName, VRX_String &initials) override;
  void PutZoneTexts(const VRX_String &name, const VRX_String &regions) override;
  void SetOKSensitive(int sensitive) override;
  VRX_String GetDirectory() override;
  void PutDirectory(const VRX_String &path) override;
  VRX_String ReturnTempPath() override;
  VRX_String ReturnApplicationPath() override;
  int ValidateOfflinePath(VRX_String &path, int create) override;
  void ShowLocationError(const VRX_String &text) override;
  void ShowServiceError(long label, unsigned long code) override;
  VRX_Profile *ReturnParamProfile(const VRX_String &path) override;
  void StoreOfflinePath(const VRX_String &path) override;
  VRX_String TZFileIn(const VRX_String &directory) override;
  VRX_String ParamFileIn(const VRX_String &directory) override;

private:
  void DoOK(Widget, XtPointer, XtPointer);
  void DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
  void DoHelp(Widget, XtPointer, XtPointer);
  Widget NewFrame(const char *name, const char *titleName, const char *title, const char *formName, Widget above);

  Widget mForm = nullptr, mOK = nullptr, mCancel = nullptr, mHelp = nullptr, mZoneText = nullptr,
         mRegionsText = nullptr;
  TListBox<unsigned long> *mRegions = nullptr;
  CFileSelectionField *mDirectory = nullptr;
  CTextField *mLastName = nullptr, *mFirstName = nullptr, *mInitials = nullptr;
  int mSettingNames = 0;
};

#endif
