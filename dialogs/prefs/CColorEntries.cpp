// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CColorEntries.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>

#include <memory>

#include "CAgendaPrefsParts.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CComboBoxes.h"
#include "CIconTable.h"
#include "CMenu.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_CalPrefs.h"
#include "VRX_Except.h"
#include "Xi.h"

using DialogParts::Forward;

void (*CColorEntries::sOnBuilt)(CColorEntries *) = nullptr;

namespace {

const unsigned short kHelp = 10015;   // "HIDD_QUICK_COLOR_DLG"
const U16 kLegendIcon = 210;
enum { kTextChanged = 27 };

struct LegendButton {
  const char *name, *label;
};
// by entry colour: 0-4 importance, 5-10 attendance, 11-14 ownership
const LegendButton kButtons[15] = {
    {"btn_extremely", "Highest Importance."},
    {"btn_very", "High Importance."},
    {"btn_normal", "Normal Importance."},
    {"btn_veryLow", "Low Importance."},
    {"btn_not", "Lowest Importance."},
    {"btn_accepted", "Accepted Meetings."},
    {"btn_unconfirmed", "Unconfirmed Meetings."},
    {"btn_refused", "Refused Meetings."},
    {"btn_acceptedTentative", "Accepted Tentative Meetings."},
    {"btn_unconfirmedTentative", "Unconfirmed Tentative Meetings."},
    {"btn_refusedTentative", "Refused Tentative Meetings."},
    {"btn_owned", "Owned Meetings."},
    {"btn_invitedTo", "Meetings Invited To."},
    {"btn_ownedTentative", "Owned Tentative Meetings."},
    {"btn_invitedTentative", "Tentative Meetings Invited To."},
};
// the legends: name, first and last entry colour
const struct {
  const char *name;
  int first, last;
} kLegends[3] = {{"importanceLevel", 0, 4}, {"attendanceStatus", 5, 10}, {"entryOwnership", 11, 14}};

}  // namespace

int CColorEntries::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return 0;
  std::unique_ptr<CColorEntries> dialog(new CColorEntries("CColorEntries", parent));
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  return 1;
}

void CColorEntries::Install() { CMenu::SetCommandHandler(COLORS, Run); }

int CColorEntries::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != COLORS || VRX_Database::sDB == nullptr) return 0;
  try {
    return Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CColorEntries", 200, thrown);
  }
  return 0;
}

CColorEntries::CColorEntries(const char *name, Widget parent) : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
  InitDialog();
}

CColorEntries::~CColorEntries() { delete mCombo; }

void CColorEntries::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CColorEntries", 330, 330);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("Meeting Colors");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5, Forward<CColorEntries, &CColorEntries::DoHelp>, this);
  Widget cancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5,
                                         Forward<CColorEntries, &CColorEntries::DoCancel>, this);
  Widget ok =
      DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CColorEntries, &CColorEntries::DoOK>, this);

  Widget label = AgendaPrefsParts::Label(mForm, "s_colorBy", "Color meetings by:");
  XtVaSetValues(label, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 15, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, nullptr);
  mCombo = new CU32ComboBox("combo_scheme");
  mCombo->create(mForm);
  mCombo->set_text_columns(reinterpret_cast<void *>(20));
  mCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(3));
  XtVaSetValues(mCombo->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, label, XmNleftOffset, 8, nullptr);
  mCombo->manage();
  // ownership, importance, attendance: one place below the combo box
  for (int l : {2, 0, 1}) {
    Widget box = XtVaCreateManagedWidget(kLegends[l].name, xmRowColumnWidgetClass, mForm, XmNorientation,
                                         XmVERTICAL, XmNpacking, XmPACK_TIGHT, nullptr);
    XtVaSetValues(box, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mCombo->baseWidget(), XmNtopOffset, 10,
                  XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 20, nullptr);
    mLegends[l] = box;
    for (int v = kLegends[l].first; v <= kLegends[l].last; v++) {
      Widget b = XiCreateIconButton(box, const_cast<char *>(kButtons[v].name), nullptr, 0);
      XmString s = XmStringCreateLocalized(const_cast<char *>(kButtons[v].label));
      XtVaSetValues(b, XmNlabelString, s, XmNiconPlacement, XmIconLeft, nullptr);
      XtVaSetValues(b, XtVaTypedArg, "armColor", XmRString, "#C0C0C0", 8, nullptr);
      XmStringFree(s);
      XtManageChild(b);
      mButtons[v] = b;
    }
  }
  mCombo->Initialize(4030, 4032);
  mCombo->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CColorEntries, &CColorEntries::DoContextHelp>, this);
}

void CColorEntries::InitDialog()
{
  CApplication *app = CApplication::GetApp();
  mColors = app ? app->GetColorTable() : nullptr;
  mIcons = app ? app->GetIconTable() : nullptr;
  for (U16 v = 0; v < 15; v++) SetColor(v, mButtons[v]);
  const S32 code = VRX_CalPrefs::Get()->ColorCode;
  if (code >= 0 && code <= 2)
    mCombo->SetCurrentSelection((unsigned short)code);
  else
    mCombo->ClearCurrentSelection();
  ListenToMessage(kTextChanged, mCombo);
}

void CColorEntries::SetColor(U16 eventColor, Widget button)
{
  if (!mColors || !mIcons || !button) return;
  Pixel first = 0, second = 0, third = 0;
  mColors->EventColorToPixels(eventColor, first, second, third);
  Pixmap pixmap = mIcons->IconNameToOpaquePixmap(kLegendIcon, first);
  if (pixmap) XtVaSetValues(button, XmNpixmap, pixmap, nullptr);
}

void CColorEntries::ListenToMessage(mID message, void *param)
{
  if (message != kTextChanged || param != static_cast<void *>(mCombo)) {
    CDialog::ListenToMessage(message, param);
    return;
  }
  unsigned short row = 0;
  if (!mCombo->GetCurrentSelection(row) || row > 2) {
    // No scheme chosen: the first, whose change message follows.
    mCombo->SetCurrentSelection(0);
    row = 0;
  }
  mScheme = row;
  for (int l = 0; l < 3; l++) {
    if (l == (int)row)
      XtManageChild(mLegends[l]);
    else
      XtUnmanageChild(mLegends[l]);
  }
}

int CColorEntries::Update()
{
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  prefs.ColorCode = (S32)mScheme;
  try {
    VRX_CalPrefs::Update(*VRX_Database::sDB, prefs);
  } catch (int thrown) {
    try {
      VRX_Except::UnexpectedException("CColorEntries", 100, thrown);
    } catch (int) {
    }
    return 0;
  }
  return 1;
}

void CColorEntries::DoOK(Widget, XtPointer, XtPointer)
{
  // Stored before the dialog closes, so a refusal keeps it open.
  if (Update()) SetResult(kDialogOK);
}

void CColorEntries::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CColorEntries::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelp); }
void CColorEntries::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
