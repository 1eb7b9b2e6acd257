// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COPPageLists.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/ToggleB.h>

#include "CAgendaPrefsParts.h"
#include "CNameCtrl.h"
#include "CSearchMany.h"
#include "CSelectGroup.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

Widget PushButton(Widget parent, const char *name, const char *label, XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, XmNwidth, 100,
                                     XmNheight, 30, XmNrecomputeSize, False, nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

}  // namespace

// ---- Participants ----

COPPagePeople::COPPagePeople(const char *name) : BxUIComponent(name), VRX_OPPagePR(*VRX_Database::sDB) {}

COPPagePeople::~COPPagePeople()
{
  delete mList;
  delete mNameCtrl;
}

void COPPagePeople::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  Widget add = Label(_w, "s_add", "Add:");
  XtVaSetValues(add, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 22, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, nullptr);
  mNameCtrl = new CNameAllBtn("nc_people");
  mNameCtrl->create(_w);
  mNameCtrl->SetMaxLength(255);
  mNameCtrl->InitNameCtrl(VRX_NameCtrl::kUsers | VRX_NameCtrl::kResources | VRX_NameCtrl::kGroups, 0, 0);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, add, XmNleftOffset, 6, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  mNameCtrl->manage();
  mDelete = PushButton(_w, "btn_delete", "Delete...", Forward<COPPagePeople, &COPPagePeople::DoDelete>, this);
  XtVaSetValues(mDelete, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mList = new TListBox<OVIAPI_xItemId>("list_people");
  mList->create(_w);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNameCtrl->baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_WIDGET, XmNrightWidget, mDelete, XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_FORM,
                XmNbottomOffset, 10, XmNwidth, 260, XmNheight, 257, nullptr);
  mList->Initialize();
  mList->SetSelectionPolicy(LB::kMultipleRows);
  mList->AddListener(this);
  mNameCtrl->AddListener(this);
  XtSetSensitive(mDelete, False);
  ReadTableFromProfile();
}

void COPPagePeople::ListenToMessage(mID message, void *param)
{
  if (param == static_cast<void *>(mNameCtrl) || param == static_cast<CNameCtrl *>(mNameCtrl)) {
    if (message == 36) {
      OnNameCtrl();
      mNameCtrl->ClearUserName();
    } else if (message == 33) {
      OnSearch();
    } else if (message == 34) {
      OnGroup();
    }
    return;
  }
  if (param != static_cast<void *>(mList)) return;
  if (message == 21)
    XtSetSensitive(mDelete, True);
  else if (message == 22)
    XtSetSensitive(mDelete, mList->HasSelection() ? True : False);
  else if (message == 25)
    SearchWidgets::Activate(mDelete);
}

void COPPagePeople::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize();
}

void COPPagePeople::DoDelete(Widget, XtPointer, XtPointer)
{
  OnDelete();
  XtSetSensitive(mDelete, mList->HasSelection() ? True : False);
}

int COPPagePeople::DisplaySearchDialog(VRX_XItemMap &picked) { return CSearchMany::Display(_w, picked, 0, 7, 1); }

int COPPagePeople::DisplayGroupDialog(OVIAPI_xGroupId &group) { return CSelectGroup::Display(_w, group) ? 1 : 0; }

void COPPagePeople::GetUserData()
{
  mNameCtrl->GetXId(mCurrentItem, mCurrentGroup, mIsGroup);
  mRowCount = mList->CountItems();
}

// ---- Groups ----

COPPageGroups::COPPageGroups(const char *name) : BxUIComponent(name), VRX_OPPageGroups(*VRX_Database::sDB) {}

COPPageGroups::~COPPageGroups() { delete mList; }

void COPPageGroups::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  Widget frame = Frame(_w, "frame", "s_download", "Groups to Include in Download");
  PlaceBelow(frame, nullptr, 10);
  Widget box = RadioBox(frame, "radioBox");
  XtVaSetValues(box, XmNorientation, XmHORIZONTAL, nullptr);
  const XtCallbackProc select = Forward<COPPageGroups, &COPPageGroups::DoDownloadSelect>;
  mToggles[eNone] = Toggle(box, "btn_none", "No Group", true, select, this);
  mToggles[eAll] = Toggle(box, "btn_all", "All Groups", true, select, this);
  mToggles[eSelected] = Toggle(box, "btn_selected", "Select Groups", true, select, this);
  Widget caption = Label(_w, "s_groupsSelected", "Groups Selected:");
  XtVaSetValues(caption, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  const XtCallbackProc type = Forward<COPPageGroups, &COPPageGroups::DoGroupType>;
  mToggles[ePrivate] = Toggle(_w, "btn_privateGroups", "Private groups", false, type, this);
  mToggles[eMembers] = Toggle(_w, "btn_memberOfGroups", "Members only", false, type, this);
  mToggles[ePublic] = Toggle(_w, "btn_publicGroups", "Public groups", false, type, this);
  Widget above = caption;
  for (EToggle t : {ePrivate, eMembers, ePublic}) {
    XtVaSetValues(mToggles[t], XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 4,
                  XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNwidth, 130, XmNrecomputeSize, False,
                  nullptr);
    above = mToggles[t];
  }
  mDelete = PushButton(_w, "btn_delete", "Delete", Forward<COPPageGroups, &COPPageGroups::DoDelete>, this);
  XtVaSetValues(mDelete, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 10,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mList = new TListBox<OVIAPI_xGroupId>("list_groups");
  mList->create(_w);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, caption, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_WIDGET,
                XmNrightWidget, mToggles[ePrivate], XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_FORM,
                XmNbottomOffset, 10, nullptr);
  mList->Initialize();
  mList->SetSelectionPolicy(LB::kMultipleRows);
  mList->AddListener(this);
}

void COPPageGroups::ListenToMessage(mID message, void *param)
{
  if (param != static_cast<void *>(mList) || (message != 21 && message != 22)) return;
  SetDeleteSensitive(GetState(mToggles[eSelected]) && mList->HasSelection());
}

void COPPageGroups::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize();
}

void COPPageGroups::DoDelete(Widget, XtPointer, XtPointer)
{
  OnDelete();
  SetDeleteSensitive(mList->HasSelection());
}

void COPPageGroups::DoGroupType(Widget, XtPointer, XtPointer) { OnGroupType(); }

void COPPageGroups::DoDownloadSelect(Widget w, XtPointer, XtPointer)
{
  // The radio box reports the toggle going off as well: act once, on the one set.
  if (!GetState(w)) return;
  OnDownloadSelect();
}

int COPPageGroups::GetToggle(EToggle which) { return GetState(mToggles[which]); }

void COPPageGroups::SetToggle(EToggle which, int on) { SetState(mToggles[which], on); }

void COPPageGroups::SetFiltersSensitive(int on)
{
  for (EToggle t : {ePrivate, eMembers, ePublic}) XtSetSensitive(mToggles[t], on ? True : False);
}

void COPPageGroups::SetDeleteSensitive(int on) { XtSetSensitive(mDelete, on ? True : False); }

// ---- Address books ----

COPPageABDownload::COPPageABDownload(const char *name) : BxUIComponent(name), VRX_OPPageADBook(*VRX_Database::sDB)
{
}

COPPageABDownload::~COPPageABDownload() { delete mList; }

void COPPageABDownload::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  Widget frame = Frame(_w, "frame", "s_download", "Download Personal Address Books");
  PlaceBelow(frame, nullptr, 10);
  XtVaSetValues(frame, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
  Widget form = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, nullptr);
  mDontInclude = PushButton(form, "btn_dontInclude", "Don't Include",
                            Forward<COPPageABDownload, &COPPageABDownload::DoDontInclude>, this);
  XtVaSetValues(mDontInclude, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mInclude = PushButton(form, "btn_include", "Include", Forward<COPPageABDownload, &COPPageABDownload::DoInclude>,
                        this);
  XtVaSetValues(mInclude, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mDontInclude, XmNbottomOffset, 6,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mList = new TIconStringArrayLB<OVIAPI_xAddressBookId>("list_addrBooks");
  mList->create(form);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mInclude,
                XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
  int widths[2] = {-1, 100};
  mList->Initialise(1, 1, widths, nullptr);
  mList->SetSelectionPolicy(LB::kMultipleRows);
  mList->AddListener(this);
}

void COPPageABDownload::InitPage()
{
  CheckIfWeShouldBeEnabled();
  VRX_OPPageADBook::InitPage();
  const Boolean any = mList->HasSelection() ? True : False;
  XtSetSensitive(mInclude, any);
  XtSetSensitive(mDontInclude, any);
}

void COPPageABDownload::ListenToMessage(mID message, void *param)
{
  if (param != static_cast<void *>(mList)) return;
  if (message == 21 || message == 22)
    OnSelectionChanged();
  else if (message == 25)
    ToggleSelection();
}

void COPPageABDownload::DoDontInclude(Widget, XtPointer, XtPointer) { OnDontIncludeButton(); }

void COPPageABDownload::DoInclude(Widget, XtPointer, XtPointer) { OnIncludeButton(); }

void COPPageABDownload::DisableContentsWithString(VRX_String &)
{
  mList->SetSensitive(0);
  XtSetSensitive(mInclude, False);
  XtSetSensitive(mDontInclude, False);
}

void COPPageABDownload::EnableIncludeButton() { XtSetSensitive(mInclude, True); }
void COPPageABDownload::DisableIncludeButton() { XtSetSensitive(mInclude, False); }
void COPPageABDownload::EnableDontIncludeButton() { XtSetSensitive(mDontInclude, True); }
void COPPageABDownload::DisableDontIncludeButton() { XtSetSensitive(mDontInclude, False); }
