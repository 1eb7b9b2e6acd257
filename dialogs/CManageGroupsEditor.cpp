// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CManageGroupsEditor.h"

#include "CGroupPrintHook.h"
#include "CSelectGroup.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CNameCtrl.h"
#include "CPlaceholderText.h"
#include "CRemoteUtils.h"
#include "CSearchMany.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_ManageGroupsDlog.h"

namespace {
const unsigned short kHelpTopic = 10267;
const unsigned long kKindTexts[] = {21113, 21114, 21115, 21116};   // by kind 1 to 4
enum { kNameSearch = 33, kNameResolved = 36, kRowSelected = 21, kRowDeselected = 22, kChanged = 27 };

Widget NewLabel(Widget form, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNleftAttachment,
                                     XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  XmStringFree(s);
  return w;
}

void PlaceBelow(Widget w, Widget above, int offset)
{
  XtVaSetValues(w, XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget, above, XmNtopOffset,
                offset, nullptr);
}
}  // namespace

int CManageGroupsEditor::Display(Widget parent, int publicRight, int adminRight, OVIAPI_Group &group,
                                 VRX_TListBox<OVIAPI_xGroupId> &groupList, int newGroup)
{
  std::unique_ptr<CManageGroupsEditor> dialog(new CManageGroupsEditor("CManageGroupsEditor", parent));
  dialog->InitDialog(publicRight, adminRight, group, &groupList, newGroup);
  const int ok = dialog->Show(dialog.get()) == kDialogOK;
  if (ok) group = dialog->GetGroup();
  return ok;
}

CManageGroupsEditor::CManageGroupsEditor(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ManageGroupsEditorDlog(*VRX_Database::sDB),
      mMemberList(nullptr), mNameCtrl(nullptr), mKindCombo(nullptr), mNameField(nullptr), mForm(nullptr),
      mHelp(nullptr), mCancel(nullptr), mOK(nullptr), mPrint(nullptr), mRemove(nullptr), mMembersLabel(nullptr),
      mKindLabel(nullptr), mNameLabel(nullptr)
{
  create(mShell);
}

CManageGroupsEditor::~CManageGroupsEditor()
{
  delete mMemberList;
  delete mNameCtrl;
  delete mKindCombo;
  delete mNameField;
}

void CManageGroupsEditor::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 400, 420);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Group Properties");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mNameLabel = NewLabel(mForm, "s_groupName", "Group Name:");
  PlaceBelow(mNameLabel, nullptr, 14);
  mNameField = new CTextField("edit_groupName");
  mNameField->create(mForm);
  set_ctextfield_columns(mNameField, 25);
  set_ctextfield_maxLength(mNameField, 32);
  XtVaSetValues(mNameField->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 110, nullptr);
  mNameField->manage();
  mKindLabel = NewLabel(mForm, "s_accessLevel", "Group Type:");
  PlaceBelow(mKindLabel, mNameField->baseWidget(), 14);
  mKindCombo = new TComboBox<unsigned long>("combo_security");
  mKindCombo->create(mForm);
  XtVaSetValues(mKindCombo->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNameField->baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 110, nullptr);
  mKindCombo->manage();
  mMembersLabel = NewLabel(mForm, "s_members", "Members:");
  PlaceBelow(mMembersLabel, mKindCombo->baseWidget(), 12);
  mNameCtrl = new CNameSearch("nc_members");
  mNameCtrl->create(mForm);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mMembersLabel,
                XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mNameCtrl->manage();
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 2, 19, 10,
                               DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 21, 39, 10,
                                   DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoCancel>, this);
  mRemove = DialogParts::NewButton(mForm, "btn_remove", "Remove", 41, 59, 10,
                                   DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoRemove>, this);
  mPrint = DialogParts::NewButton(mForm, "btn_print", "Print...", 61, 79, 10,
                                  DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoPrint>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 81, 98, 10,
                                 DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoHelp>, this);
  XtSetSensitive(mPrint, False);
  mMemberList = DialogParts::NewList<OVIAPI_xItemId>("list_members", mForm, mNameCtrl->baseWidget(), 8, mOK, 10, 10,
                                                     1, LB::kMultipleRows);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback,
                DialogParts::Forward<CManageGroupsEditor, &CManageGroupsEditor::DoContextHelp>, this);
}

void CManageGroupsEditor::UpdateSecurityPopup()
{
  mKindCombo->DeleteAll();
  for (int kind = VRX_ManageGroupsDlog::kPublic; kind <= VRX_ManageGroupsDlog::kMembersOnly; kind++) {
    if (kind == VRX_ManageGroupsDlog::kPublic && !mPublicRight) continue;
    if (kind == VRX_ManageGroupsDlog::kAdmin && !mAdminRight) continue;
    VRX_String text;
    text.Load(static_cast<unsigned short>(kKindTexts[kind - 1]));
    mKindCombo->Add(text, kKindTexts[kind - 1]);
  }
}

void CManageGroupsEditor::InitDialog(int publicRight, int adminRight, const OVIAPI_Group &group,
                                     VRX_TListBox<OVIAPI_xGroupId> *groupList, int newGroup)
{
  mPublicRight = publicRight;
  mAdminRight = adminRight;
  UpdateSecurityPopup();
  VRX_ManageGroupsEditorDlog::InitDialog(publicRight, adminRight, group, groupList, newGroup);
  mNameCtrl->AddListener(this);
  mMemberList->AddListener(this);
  mKindCombo->AddListener(this);
  mNameField->AddListener(this);
  if (newGroup) {
    XtVaSetValues(mForm, XmNinitialFocus, mNameField->GetTextWidget(), nullptr);
    CPlaceholderText::Mark(mNameField->GetTextWidget());
    mNameField->SelectAll();
  }
}

void CManageGroupsEditor::ListenToMessage(mID message, void *param)
{
  try {
    if (Handle(message, param)) return;
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CManageGroupsEditor", 200, thrown);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CManageGroupsEditor::Handle(mID message, void *param)
{
  if (param == mNameCtrl && message == kNameResolved) {
    OnAddMember();
    return 1;
  }
  if (param == mNameCtrl && message == kNameSearch) {
    OnSearch();
    return 1;
  }
  if (param == mMemberList && (message == kRowSelected || message == kRowDeselected)) {
    OnMemberSelect();
    return 1;
  }
  if ((param == mKindCombo || param == mNameField) && message == kChanged) {
    GetPageData();
    SetPageData();
    return 1;
  }
  return 0;
}

int CManageGroupsEditor::DisplaySearchDialog(VRX_XItemMap &map) { return CSearchMany::Display(mForm, map, 0, 7, 1); }

VRX_NameCtrl *CManageGroupsEditor::GetNameCtrl() { return mNameCtrl; }

int CManageGroupsEditor::GetPageData()
{
  unsigned short entry = 0;
  if (mKindCombo->GetCurrentSelection(entry)) {
    unsigned long id = 0;
    mKindCombo->GetData(entry, id);
    for (U32 kind = 1; kind <= 4; kind++)
      if (kKindTexts[kind - 1] == id) mKind = kind;
  }
  mNameField->GetString(mNewName);
  return 1;
}

void CManageGroupsEditor::SetPageData()
{
  VRX_String shown;
  mNameField->GetString(shown);
  if (shown.Compare(mNewName.GetText()) != 0) mNameField->SetString(mNewName);
  unsigned short entry = 0;
  if (mKind >= 1 && mKind <= 4 && mKindCombo->FindData(kKindTexts[mKind - 1], entry))
    mKindCombo->SetCurrentSelection(entry);
  const int none = HasNoneRow();
  const int rows = mMemberList->CountItems() > 0;
  const int named = mNewName.GetSize() > 0;
  XtSetSensitive(mMemberList->baseWidget(), !none && rows);
  XtSetSensitive(mOK, !none && rows && named);
  XtSetSensitive(mRemove, !none && rows && mMemberList->HasSelection());
  XtSetSensitive(mPrint, !none && rows && named && CSelectGroup::GetPrintHook() != nullptr);
}

void CManageGroupsEditor::DoPrint(Widget, XtPointer, XtPointer) { OnPrintMember(); }

void CManageGroupsEditor::PrintMember(HLIST *members, VRX_String &name, U32 access, OVIAPI_xItemId &owner)
{
  if (CGroupPrintHook *hook = CSelectGroup::GetPrintHook()) hook->PrintOneGroup(mShell, members, name, access, owner);
}

void CManageGroupsEditor::DoOK(Widget, XtPointer, XtPointer)
{
  if (OnOK()) SetResult(kDialogOK);
}

void CManageGroupsEditor::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CManageGroupsEditor::DoRemove(Widget, XtPointer, XtPointer) { OnDeleteMember(); }
void CManageGroupsEditor::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CManageGroupsEditor::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
