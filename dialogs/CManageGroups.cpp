// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CManageGroups.h"

#include "CGroupPrintHook.h"
#include "CSelectGroup.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CManageGroupsEditor.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {
const unsigned short kHelpTopic = 10152;
enum { kRowSelected = 21, kRowDeselected = 22, kRowActivated = 25 };
}

void CManageGroups::Display(Widget parent)
{
  std::unique_ptr<CManageGroups> dialog(new CManageGroups("CManageGroups", parent));
  dialog->InitDialog();
  dialog->Show(dialog.get());
}

CManageGroups::CManageGroups(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ManageGroupsDlog(*VRX_Database::sDB), mGroupList(nullptr),
      mForm(nullptr), mHelp(nullptr), mOK(nullptr), mPrint(nullptr), mDelete(nullptr), mEdit(nullptr), mNew(nullptr),
      mLabel(nullptr)
{
  create(mShell);
}

CManageGroups::~CManageGroups() { delete mGroupList; }

void CManageGroups::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 300);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Manage Groups");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Select a Group:"));
  mLabel = XtVaCreateManagedWidget("s_selectGroup", xmLabelWidgetClass, mForm, XmNlabelString, s, XmNtopAttachment,
                                   XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset,
                                   10, nullptr);
  XmStringFree(s);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 1, 16, 10,
                               DialogParts::Forward<CManageGroups, &CManageGroups::DoOK>, this);
  mNew = DialogParts::NewButton(mForm, "btn_new", "New...", 17, 32, 10,
                                DialogParts::Forward<CManageGroups, &CManageGroups::DoNew>, this);
  mEdit = DialogParts::NewButton(mForm, "btn_edit", "Edit...", 34, 49, 10,
                                 DialogParts::Forward<CManageGroups, &CManageGroups::DoEdit>, this);
  mDelete = DialogParts::NewButton(mForm, "btn_delete", "Delete", 51, 66, 10,
                                   DialogParts::Forward<CManageGroups, &CManageGroups::DoDelete>, this);
  mPrint = DialogParts::NewButton(mForm, "btn_print", "Print...", 68, 83, 10,
                                  DialogParts::Forward<CManageGroups, &CManageGroups::DoPrint>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 85, 99, 10,
                                 DialogParts::Forward<CManageGroups, &CManageGroups::DoHelp>, this);
  mGroupList = DialogParts::NewList<OVIAPI_xGroupId>("list_groups", mForm, mLabel, 4, mOK, 10, 10, 1,
                                                     LB::kMultipleRows);
  mGroupList->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CManageGroups, &CManageGroups::DoContextHelp>, this);
}

int CManageGroups::DisplayManageGroupsEditor(OVIAPI_Group &group, VRX_TListBox<OVIAPI_xGroupId> &list, int newGroup)
{
  return CManageGroupsEditor::Display(mShell, mPublicRight, mAdminRight, group, list, newGroup);
}

void CManageGroups::SetPageData()
{
  const int none = HasNoneRow(*mGroupList);
  const unsigned short selected = mGroupList->CountSelected();
  XtSetSensitive(mGroupList->baseWidget(), !none);
  XtSetSensitive(mPrint, !none && CSelectGroup::GetPrintHook() != nullptr);
  XtSetSensitive(mDelete, !none && selected > 0);
  XtSetSensitive(mEdit, !none && selected == 1);
}

void CManageGroups::ListenToMessage(mID message, void *param)
{
  if (param == mGroupList && (message == kRowSelected || message == kRowDeselected)) {
    GetPageData();
    SetPageData();
    return;
  }
  if (param == mGroupList && message == kRowActivated) {
    DialogParts::Press(mEdit);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CManageGroups::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CManageGroups::DoNew(Widget, XtPointer, XtPointer) { OnNewGroup(); }
void CManageGroups::DoPrint(Widget, XtPointer, XtPointer) { OnPrintGroup(); }

void CManageGroups::PrintGroup(HLIST *groups)
{
  if (CGroupPrintHook *hook = CSelectGroup::GetPrintHook()) hook->PrintGroups(mShell, groups, CGroupPrintHook::kGroupList);
}
void CManageGroups::DoEdit(Widget, XtPointer, XtPointer) { OnEditGroup(); }
void CManageGroups::DoDelete(Widget, XtPointer, XtPointer) { OnDeleteGroup(); }
void CManageGroups::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CManageGroups::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
