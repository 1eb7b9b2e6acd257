// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "CLocalConfig.h"

#include <memory>

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/Text.h>

#include "CAlert.h"
#include "CDatabase.h"
#include "CDlgAbout.h"
#include "CFile.h"
#include "CFileSelectionField.h"
#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_OfflinePrefs.h"

namespace {
enum { kHelpTopic = 10150, kLocationTitle = 19001 };
const char kModule[] = "VRX_LocalConfigDlg";

Widget NewLabel(Widget parent, const char *name, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNalignment, XmALIGNMENT_END, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

CDatabase *Program(VRX_Database &db) { return dynamic_cast<CDatabase *>(&db); }
}  // namespace

void (*CLocalConfig::sCreated)(CLocalConfig *) = nullptr;

CLocalConfig::CLocalConfig(const char *name, Widget parent, VRX_Database &db)
    : BxUIComponent(name), CDialog(name, parent, 0), VRX_LocalConfigDlg(db)
{
  create(mShell);
}

CLocalConfig::~CLocalConfig()
{
  if (mLastName) mLastName->RemoveListener(this);
  delete mRegions;
  delete mDirectory;
  delete mLastName;
  delete mFirstName;
  delete mInitials;
}

Widget CLocalConfig::NewFrame(const char *name, const char *titleName, const char *title, const char *formName,
                              Widget above)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                         XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget,
                                         above, XmNtopOffset, 10, nullptr);
  Widget label = NewLabel(frame, titleName, title);
  XtVaSetValues(label, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  return XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNmarginWidth, 8, XmNmarginHeight, 6, nullptr);
}

void CLocalConfig::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 520, 560);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Offline Agenda Configuration");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 94, 10,
                                 DialogParts::Forward<CLocalConfig, &CLocalConfig::DoHelp>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 38, 62, 10,
                                   DialogParts::Forward<CLocalConfig, &CLocalConfig::DoCancel>, this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 6, 30, 10,
                               DialogParts::Forward<CLocalConfig, &CLocalConfig::DoOK>, this);

  // The owner's name: three labelled fields.
  Widget form1 = NewFrame("frame", "s_userName", "User Name", "form1", nullptr);
  struct Row {
    const char *label, *text, *field;
    int length, columns;
    CTextField **out;
  } rows[] = {{"s_lastName", "Last Name:", "edit_lastName", kLastNameSize, 30, &mLastName},
              {"s_firstName", "First Name:", "edit_firstName", kFirstNameSize, 16, &mFirstName},
              {"s_initials", "Initials:", "edit_initials", kInitialsSize, 5, &mInitials}};
  Widget above = nullptr;
  for (const Row &r : rows) {
    CTextField *field = new CTextField(r.field);
    *r.out = field;
    field->create(form1);
    set_ctextfield_maxLength(field, r.length);
    set_ctextfield_columns(field, (short)r.columns);
    field->manage();
    XtVaSetValues(field->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 100, XmNtopAttachment,
                  above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget, above, XmNtopOffset, above ? 4 : 0,
                  nullptr);
    Widget label = NewLabel(form1, r.label, r.text);
    XtVaSetValues(label, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget,
                  field->baseWidget(), XmNrightOffset, 6, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget,
                  field->baseWidget(), XmNbottomAttachment, XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget,
                  field->baseWidget(), nullptr);
    above = field->baseWidget();
  }
  mLastName->AddListener(this);

  // The directory of the off-line files.
  Widget form2 = NewFrame("frame1", "s_fileLocation", "Offline File Location", "form2", XtParent(form1));
  mDirectory = new CFileSelectionField("file_select");
  mDirectory->create(form2);
  mDirectory->SetFileSelectMode(FSD_SELECT_DIRECTORY);
  mDirectory->SetFileNameMaxLength(255);
  mDirectory->manage();
  XtVaSetValues(mDirectory->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);

  // The regions and the chosen zone's texts.
  Widget form3 = NewFrame("frame2", "s_timeZone", "Time Zone Configuration", "form3", XtParent(form2));
  XtVaSetValues(XtParent(form3), XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 12,
                nullptr);
  Pixel background = 0;
  XtVaGetValues(mForm, XmNbackground, &background, nullptr);
  mRegions = new TListBox<unsigned long>("list_timeZones");
  mRegions->create(form3);
  mRegions->manage();
  XtVaSetValues(mRegions->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM,
                XmNbottomAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 48,
                nullptr);
  mRegions->Initialize();
  mRegions->SetSorting(1, nullptr);
  mRegions->SetSelectionPolicy(LB::kBrowse);
  mRegions->AddListener(this);
  mZoneText = XtVaCreateManagedWidget(
      "data_timeZone", xmTextWidgetClass, form3, XmNeditMode, XmMULTI_LINE_EDIT, XmNeditable, False,
      XmNcursorPositionVisible, False, XmNwordWrap, True, XmNrows, 3, XmNtraversalOn, False, XmNshadowThickness, 0,
      XmNbackground, background, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget,
      mRegions->baseWidget(), XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, nullptr);
  Widget regionsLabel = NewLabel(form3, "s_regions", "Regions:");
  XtVaSetValues(regionsLabel, XmNalignment, XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                mZoneText, XmNtopOffset, 6, XmNleftAttachment, XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, mZoneText,
                XmNleftOffset, 4, nullptr);
  mRegionsText = XtVaCreateManagedWidget(
      "data_regions", xmTextWidgetClass, form3, XmNeditMode, XmMULTI_LINE_EDIT, XmNeditable, False,
      XmNcursorPositionVisible, False, XmNwordWrap, True, XmNtraversalOn, False, XmNshadowThickness, 0,
      XmNbackground, background, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, regionsLabel, XmNleftAttachment,
      XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, mZoneText, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
      XmATTACH_FORM, nullptr);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
}

int CLocalConfig::Display(Widget parent, VRX_Database *db, lsConfig &config, const VRX_String &tzFile,
                          const VRX_String &paramFile)
{
  if (db == nullptr) db = VRX_Database::sDB;
  if (db == nullptr) return 0;
  CAboutServerDialog::Display(parent);
  std::unique_ptr<CLocalConfig> dialog(new CLocalConfig("CLocalConfig", parent, *db));
  dialog->InitDialog(config, tzFile, paramFile);
  if (sCreated) sCreated(dialog.get());
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

void CLocalConfig::ListenToMessage(mID message, void *param)
{
  // The region list is the only sender of 21, the last-name field the
  // only one of 27 listened to.
  if (message == 21) {
    OnRegionChange();
    return;
  }
  if (message == CTextField::kMsgChanged) {
    if (!mSettingNames) OnLastNameChange();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CLocalConfig::Show(BxUIComponent *content)
{
  PrepareShow(content);
  mRegions->AdjustAfterResize();   // the column over the width the list has now
  unsigned short row = 0;
  if (mRegions->GetCurrentSelection(row)) mRegions->SetCurrentSelection(row);
  return RunModal(content);
}

void CLocalConfig::ResizeDialog()
{
  CDialog::ResizeDialog();
  if (mRegions) mRegions->AdjustAfterResize();
}

void CLocalConfig::DoOK(Widget, XtPointer, XtPointer)
{
  if (OnOK()) SetResult(kDialogOK);
}

void CLocalConfig::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }

void CLocalConfig::AddRegion(const VRX_String &text, U32 zoneIndex) { mRegions->Add(text, zoneIndex); }

unsigned CLocalConfig::RegionCount() { return mRegions->CountItems(); }

void CLocalConfig::SelectRegion(const VRX_String &text)
{
  unsigned short row = 0;
  if (!mRegions->Find(text, row)) row = 0;
  mRegions->SetCurrentSelection(row);
}

int CLocalConfig::SelectedRegion(U32 &zoneIndex)
{
  if (mRegions->CountItems() == 0) return 0;
  unsigned short row = 0;
  if (!mRegions->GetCurrentSelection(row)) row = 0;
  unsigned long data = 0;
  mRegions->GetData(row, data);
  zoneIndex = (U32)data;
  return 1;
}

void CLocalConfig::PutNames(const VRX_String &lastName, const VRX_String &firstName, const VRX_String &initials)
{
  mSettingNames = 1;
  mLastName->SetString(lastName);
  mFirstName->SetString(firstName);
  mInitials->SetString(initials);
  mSettingNames = 0;
}

void CLocalConfig::GetNames(VRX_String &lastName, VRX_String &firstName, VRX_String &initials)
{
  mLastName->GetString(lastName);
  mFirstName->GetString(firstName);
  mInitials->GetString(initials);
}

void CLocalConfig::PutZoneTexts(const VRX_String &name, const VRX_String &regions)
{
  DialogParts::SetMessage(mZoneText, name);
  DialogParts::SetMessage(mRegionsText, regions);
}

void CLocalConfig::SetOKSensitive(int sensitive) { XtSetSensitive(mOK, sensitive ? True : False); }

VRX_String CLocalConfig::GetDirectory()
{
  VRX_String path;
  mDirectory->GetFileSelection(path, 1);
  path.Trim();
  if (path.GetSize() == 0) path = "./";
  return path;
}

void CLocalConfig::PutDirectory(const VRX_String &path) { mDirectory->SetFileSelection(path); }

VRX_String CLocalConfig::ReturnTempPath()
{
  VRX_String dir;
  CFile::GetTempDirectory(dir);
  return dir;
}

VRX_String CLocalConfig::ReturnApplicationPath()
{
  VRX_String dir;
  CFile::GetHomeDirectory(dir);
  return dir;
}

int CLocalConfig::ValidateOfflinePath(VRX_String &path, int create)
{
  CDatabase *db = Program(VRX_LocalConfigDlg::mDatabase);
  return db ? db->ValidateOfflinePath(path, create) : 1;
}

void CLocalConfig::ShowLocationError(const VRX_String &text)
{
  VRX_String message = text, title;
  title.Load(kLocationTitle);
  // OK is the only answer: shown until it is given.
  while (CAlert::DisplayError(CWindowCore::GetCurrentShell(), message, title, 0) != 0) {
  }
}

void CLocalConfig::ShowServiceError(long label, unsigned long code)
{
  VRX_Except::UnexpectedServiceError(kModule, (int)label, code);
}

VRX_Profile *CLocalConfig::ReturnParamProfile(const VRX_String &path)
{
  VRX_String p = path;
  CDatabase *db = Program(VRX_LocalConfigDlg::mDatabase);
  return db ? db->ReturnProfileWritable(p) : nullptr;
}

void CLocalConfig::StoreOfflinePath(const VRX_String &path)
{
  VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();
  strncpy(prefs.OfflinePath, path.GetText(), sizeof prefs.OfflinePath - 1);
  prefs.OfflinePath[sizeof prefs.OfflinePath - 1] = '\0';
  VRX_OfflinePrefs::Update(VRX_LocalConfigDlg::mDatabase, prefs);
}

VRX_String CLocalConfig::TZFileIn(const VRX_String &directory)
{
  CDatabase *db = Program(VRX_LocalConfigDlg::mDatabase);
  return directory + (db ? db->GetTZFile() : VRX_String("OfflineTimeZones"));
}

VRX_String CLocalConfig::ParamFileIn(const VRX_String &directory)
{
  CDatabase *db = Program(VRX_LocalConfigDlg::mDatabase);
  return directory + (db ? db->GetParamFile() : VRX_String("OfflineParameters"));
}
