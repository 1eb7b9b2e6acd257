#include "CSelectGroup.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ToggleB.h>

#include <cstring>
#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Database.h"

namespace {

const unsigned short kHelpTopic = 10211;
const int kMargin = 10;

CGroupPrintHook *sPrintHook = nullptr;

template <void (CSelectGroup::*Handler)(Widget, XtPointer, XtPointer)>
XtCallbackProc Cb()
{
  return DialogParts::Forward<CSelectGroup, Handler>;
}

Widget NewLabel(const char *name, Widget parent, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

Widget NewToggle(const char *name, Widget parent, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNindicatorType, XmN_OF_MANY,
                                     XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

Widget NewPush(const char *name, Widget parent, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNheight, 30, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

void Sensitive(Widget w, int on)
{
  if (w != nullptr && (XtIsSensitive(w) ? 1 : 0) != (on ? 1 : 0)) XtSetSensitive(w, on ? True : False);
}

template <class T>
TListBox<T> *NewGroupList(const char *name, Widget form, int width)
{
  TListBox<T> *list = new TListBox<T>(name);
  list->create(form);
  XtVaSetValues(list->baseWidget(), XmNwidth, width, XmNheight, 199, nullptr);
  list->manage();
  return list;
}

}  // namespace

void CSelectGroup::SetPrintHook(CGroupPrintHook *hook) { sPrintHook = hook; }

CGroupPrintHook *CSelectGroup::GetPrintHook() { return sPrintHook; }

bool CSelectGroup::Display(Widget parent, OVIAPI_xGroupId &group)
{
  if (VRX_Database::sDB == nullptr) return false;   // no server to list groups from
  std::unique_ptr<CSelectGroup> dialog(new CSelectGroup("CSelectGroup", parent));
  if (dialog->Show(dialog.get()) != kDialogOK) return false;
  group = dialog->GetGroupId();
  return true;
}

CSelectGroup::CSelectGroup(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelectGroupDialog(*VRX_Database::sDB),
      mGroupList(nullptr), mMemberList(nullptr), mForm(nullptr), mPublic(nullptr), mAll(nullptr),
      mPrivate(nullptr), mMembers(nullptr), mSelected(nullptr), mOwner(nullptr), mPrintGroups(nullptr),
      mPrintMembers(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr)
{
  create(mShell);
  InitDialog();
}

CSelectGroup::~CSelectGroup()
{
  delete mGroupList;
  delete mMemberList;
}

void CSelectGroup::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 501, 475);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Select Group"));
  CUtils::SetWindowTitle(parent, VRX_String("Select Group"));

  // The kinds of group, boxed at the top left.
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNtopOffset, kMargin, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset,
                                         kMargin, nullptr);
  Widget title = NewLabel("label", frame, "Groups Displayed:");
  XtVaSetValues(title, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 5, XmNmarginHeight, 5,
                                         nullptr);
  mPublic = NewToggle("btn_public", form1, "public");
  mAll = NewPush("btn_all", form1, "All");
  mPrivate = NewToggle("btn_private", form1, "private");
  mMembers = NewToggle("btn_members", form1, "members only");
  XtVaSetValues(mPublic, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mAll, XmNwidth, 100, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, mPublic, XmNleftOffset, 40, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mPrivate, XmNset, True, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mAll, XmNleftAttachment,
                XmATTACH_FORM, nullptr);
  XtVaSetValues(mMembers, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mPrivate, XmNleftAttachment,
                XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  Widget toggles[] = {mPublic, mPrivate, mMembers};
  for (Widget t : toggles) XtAddCallback(t, XmNvalueChangedCallback, Cb<&CSelectGroup::DoSelectGroupType>(), this);
  XtAddCallback(mAll, XmNactivateCallback, Cb<&CSelectGroup::DoAllGroups>(), this);

  // The selected group's name and owner, right of the box.
  Widget sSelected = NewLabel("s_selected", mForm, "Selected Group:");
  Widget sOwner = NewLabel("s_owner", mForm, "Group Owner:");
  mSelected = NewLabel("data_selected", mForm, "");
  mOwner = NewLabel("data_owner", mForm, "");
  XtVaSetValues(sSelected, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, frame, XmNtopOffset, 12,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, frame, XmNleftOffset, 20, nullptr);
  XtVaSetValues(sOwner, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, sSelected, XmNtopOffset, 12,
                XmNleftAttachment, XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, sSelected, nullptr);
  XtVaSetValues(mSelected, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, sSelected,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, sSelected, XmNleftOffset, 8,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, kMargin, nullptr);
  XtVaSetValues(mOwner, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, sOwner, XmNleftAttachment,
                XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, mSelected, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, kMargin, nullptr);

  // The bottom row, then the print buttons over it.
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 5, 30, kMargin, Cb<&CSelectGroup::DoOK>(), this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 38, 63, kMargin, Cb<&CSelectGroup::DoCancel>(),
                                   this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 71, 96, kMargin, Cb<&CSelectGroup::DoHelp>(), this);
  mPrintGroups = NewPush("btn_printGroups", mForm, "Print Groups...");
  mPrintMembers = NewPush("btn_printMembers", mForm, "Print Members...");
  XtVaSetValues(mPrintGroups, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 12,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, kMargin, nullptr);
  XtVaSetValues(mPrintMembers, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 12,
                XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 51, nullptr);
  XtAddCallback(mPrintGroups, XmNactivateCallback, Cb<&CSelectGroup::DoPrintGroups>(), this);
  XtAddCallback(mPrintMembers, XmNactivateCallback, Cb<&CSelectGroup::DoPrintMembers>(), this);

  // The two lists between the box and the print buttons, side by side.
  Widget sAvailable = NewLabel("s_available", mForm, "Groups Available:");
  Widget sMember = NewLabel("s_member", mForm, "Group members:");
  XtVaSetValues(sAvailable, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame, XmNtopOffset, 12,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, kMargin, nullptr);
  XtVaSetValues(sMember, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, sAvailable, XmNleftAttachment,
                XmATTACH_POSITION, XmNleftPosition, 51, nullptr);
  mGroupList = NewGroupList<OVIAPI_xGroupId>("list_groups", mForm, 246);
  mMemberList = NewGroupList<OVIAPI_xItemId>("list_members", mForm, 240);
  XtVaSetValues(mGroupList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, sAvailable,
                XmNtopOffset, 4, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mPrintGroups,
                XmNbottomOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, kMargin, XmNrightAttachment,
                XmATTACH_POSITION, XmNrightPosition, 49, nullptr);
  XtVaSetValues(mMemberList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, sMember,
                XmNtopOffset, 4, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mPrintMembers,
                XmNbottomOffset, 8, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 51,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, kMargin, nullptr);

  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Cb<&CSelectGroup::DoContextHelp>(), this);
  mGroupList->AddListener(this);
  XtManageChild(mForm);
  TListBox<OVIAPI_xGroupId> *groups = mGroupList;
  TListBox<OVIAPI_xItemId> *members = mMemberList;
  groups->Initialize();
  groups->SetSorting(1, nullptr);
  groups->SetSelectionPolicy(LB::kSingleRow);
  members->Initialize();
  members->SetSorting(1, nullptr);
  members->SetSelectionPolicy(LB::kSingleRow);
}

void CSelectGroup::SetPrintSensitive(int sensitive)
{
  int on = sensitive && sPrintHook != nullptr;
  Sensitive(mPrintGroups, on);
  Sensitive(mPrintMembers, on);
}

void CSelectGroup::SetPageData()
{
  XmToggleButtonSetState(mPrivate, (mGroupTypes & kPrivate) ? True : False, False);
  XmToggleButtonSetState(mMembers, (mGroupTypes & kMembersOnly) ? True : False, False);
  XmToggleButtonSetState(mPublic, (mGroupTypes & kPublic) ? True : False, False);
  int has = HasGroups();
  Sensitive(mGroupList->baseWidget(), has);
  Sensitive(mMemberList->baseWidget(), has && mHasSelection);
  Sensitive(mOK, has);
  SetPrintSensitive(has);
  if (!has) {
    mGroupName = "";
    mOwnerName = "";
  }
  CUtils::SetLabelStringIfRequired(mSelected, mGroupName);
  CUtils::SetLabelStringIfRequired(mOwner, mOwnerName);
}

int CSelectGroup::GetPageData()
{
  mGroupTypes = (XmToggleButtonGetState(mPrivate) ? kPrivate : 0) |
                (XmToggleButtonGetState(mMembers) ? kMembersOnly : 0) |
                (XmToggleButtonGetState(mPublic) ? kPublic : 0);
  unsigned short row = 0;
  mHasSelection = mGroupList->GetCurrentSelection(row) ? 1 : 0;
  if (mHasSelection)
    mGroupList->GetData(row, mGroupId);
  else
    std::memset(&mGroupId, 0, sizeof mGroupId);
  return 1;
}

void CSelectGroup::ListenToMessage(mID message, void *param)
{
  if (param == mGroupList && message == 21) {
    OnGroupSelect();
    Sensitive(mMemberList->baseWidget(), 1);
    SetPrintSensitive(1);
    return;
  }
  if (param == mGroupList && message == 26) {
    SetPrintSensitive(0);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CSelectGroup::PrintGroup(ListStruct **groups)
{
  if (sPrintHook) sPrintHook->PrintGroups(mShell, groups, CGroupPrintHook::kGroupList);
}

void CSelectGroup::PrintMember(ListStruct **groups)
{
  if (sPrintHook) sPrintHook->PrintGroups(mShell, groups, CGroupPrintHook::kOneGroup);
}

void CSelectGroup::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CSelectGroup::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSelectGroup::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CSelectGroup::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
void CSelectGroup::DoPrintGroups(Widget, XtPointer, XtPointer) { OnPrintGroups(); }
void CSelectGroup::DoPrintMembers(Widget, XtPointer, XtPointer) { OnPrintMembers(); }
void CSelectGroup::DoSelectGroupType(Widget, XtPointer, XtPointer) { OnCheckBox(); }

void CSelectGroup::DoAllGroups(Widget, XtPointer, XtPointer)
{
  Widget toggles[] = {mPublic, mPrivate, mMembers};
  for (Widget t : toggles) XmToggleButtonSetState(t, True, True);
}
