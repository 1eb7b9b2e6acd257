// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchGroups.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/ToggleB.h>

#include "CSearchBase.h"
#include "CUtils.h"
#include "SearchWidgets.h"

CSearchGroups::CSearchGroups(const char *name, Widget parent, CSearchBase *window)
    : BxUIComponent(name), VRX_SearchGroupPage(*window, window->GetFoundSet()), mList(nullptr), mSelected(nullptr),
      mOwner(nullptr), mPrivate(nullptr), mOthers(nullptr)
{
  create(parent);
  manage();
  mList->AddListener(this);
}

CSearchGroups::~CSearchGroups() { delete mList; }

void CSearchGroups::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  CUtils::SetTabLabelString(_w, VRX_String("Groups"));
  Widget caption = SearchWidgets::Label(_w, "s_groups", "Groups Available:");
  XtVaSetValues(caption, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 4, nullptr);

  // The right side: the selected group, its owner, the filters.
  Widget info = SearchWidgets::Column(_w, "rowColumn", XmVERTICAL);
  XtVaSetValues(info, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 4, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 50, nullptr);
  SearchWidgets::Label(info, "s_selected", "Selected Group:");
  mSelected = SearchWidgets::Label(info, "data_selected", "");
  SearchWidgets::Label(info, "s_owner", "Group Owner:");
  mOwner = SearchWidgets::Label(info, "data_owner", "");
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, info, nullptr);
  Widget title = SearchWidgets::Label(frame, "s_groupsDisplayed", "Groups Displayed:");
  XtVaSetValues(title, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  Widget boxes = SearchWidgets::Column(frame, "form1", XmHORIZONTAL);
  mPrivate = SearchWidgets::CheckBox(boxes, "btn_private", "Private", 1);
  mOthers = SearchWidgets::CheckBox(boxes, "btn_public", "Others", 1);
  for (Widget box : {mPrivate, mOthers})
    XtAddCallback(box, XmNvalueChangedCallback, SearchWidgets::Forward<CSearchGroups, &CSearchGroups::DoSearch>,
                  this);

  mList = new TListBox<OVIAPI_xGroupId>("list_groups");
  mList->create(_w);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, caption, XmNtopOffset, 2,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, XmNrightAttachment, XmATTACH_POSITION,
                XmNrightPosition, 48, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  mList->Initialize();
  mList->SetSorting(1, nullptr);
}

void CSearchGroups::ListenToMessage(mID message, void *)
{
  if (message == 21) OnSelectedGroupChanged();
}

void CSearchGroups::DoSearch(Widget, XtPointer, XtPointer) { OnSearch(); }

void CSearchGroups::GetFilters(int &others, int &privateGroups)
{
  others = mOthers && XmToggleButtonGetState(mOthers) ? 1 : 0;
  privateGroups = mPrivate && XmToggleButtonGetState(mPrivate) ? 1 : 0;
}

void CSearchGroups::SetGroupName(const VRX_String &name) { SearchWidgets::SetLabel(mSelected, name); }

void CSearchGroups::SetGroupOwner(const VRX_String &owner) { SearchWidgets::SetLabel(mOwner, owner); }

void CSearchGroups::ResizeDialog()
{
  if (mList) mList->AdjustAfterResize();
}
