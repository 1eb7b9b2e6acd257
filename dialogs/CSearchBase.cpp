// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchBase.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/TabStack.h>

#include "CRemoteUtils.h"
#include "CResourceInfo.h"
#include "CSearchGroups.h"
#include "CSearchPeople.h"
#include "CSearchResources.h"
#include "CUserInfo.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"
#include "Xi.h"

CSearchPrintHook *CSearchBase::sPrintHook = nullptr;

namespace {

/* Help topics by help context (choose one, browse, choose many) and page. */
struct HelpTopics {
  unsigned long context;
  unsigned short people, resources, groups;
};
const HelpTopics kHelp[] = {
    {VRX_SearchDialog::kChooseOne, 10272, 10275, 10278},
    {VRX_SearchDialog::kBrowse, 10273, 10276, 10279},
    {VRX_SearchDialog::kChooseMany, 10271, 10274, 10277},
};

void DoSelectTabCallback(Widget w, XtPointer client, XtPointer call)
{
  SearchWidgets::Forward<CSearchBase, &CSearchBase::DoSelectTab>(w, client, call);
}

}  // namespace

CSearchBase::CSearchBase(const char *name, Widget parent, int singleSelection, int browseOnly, unsigned short kinds,
                         int signInMode, int scopeFlag)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_SearchDialog(*VRX_Database::sDB, singleSelection),
      mFoundTable(nullptr), mForm(nullptr), mHelp(nullptr), mPrint(nullptr), mInformation(nullptr),
      mCancel(nullptr), mOK(nullptr), mFoundCaption(nullptr), mTabStack(nullptr), mBrowseOnly(browseOnly),
      mPeople(nullptr), mResources(nullptr), mGroups(nullptr)
{
  // The pages read these when they are made.
  mItemKinds = kinds;
  mSignInMode = signInMode;
  mScopeFlag = signInMode ? 0 : scopeFlag;
}

CSearchBase::~CSearchBase()
{
  // The tab stack may change pages while it goes: nothing more is asked.
  if (mTabStack) XtRemoveCallback(mTabStack, XmNtabSelectedCallback, DoSelectTabCallback, this);
  mCurrentPage = nullptr;
  delete mFoundTable;
  mFoundTable = nullptr;
  delete mPeople;
  delete mResources;
  delete mGroups;
}

void CSearchBase::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 640, 560);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Search Directory"));
  CUtils::SetWindowTitle(mShell, VRX_String("Search Directory"));
  struct {
    Widget *w;
    const char *name, *label;
    XtCallbackProc callback;
  } buttons[] = {
      {&mOK, "btn_ok", "OK", SearchWidgets::Forward<CSearchBase, &CSearchBase::DoOK>},
      {&mCancel, "btn_cancel", "Cancel", SearchWidgets::Forward<CSearchBase, &CSearchBase::DoCancel>},
      {&mInformation, "btn_information", "Information...",
       SearchWidgets::Forward<CSearchBase, &CSearchBase::DoInformation>},
      {&mPrint, "btn_print", "Print...", SearchWidgets::Forward<CSearchBase, &CSearchBase::DoPrint>},
      {&mHelp, "btn_help", "Help", SearchWidgets::Forward<CSearchBase, &CSearchBase::DoHelp>},
  };
  int left = 2;
  for (auto &b : buttons) {
    *b.w = DialogParts::NewButton(mForm, b.name, b.label, left, left + 18, 8, b.callback, this);
    left += 20;
  }
  XtSetSensitive(mInformation, False);
  XtSetSensitive(mPrint, False);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, SearchWidgets::Forward<CSearchBase, &CSearchBase::DoContextHelp>, this);

  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 6, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, nullptr);
  DoCreateTabStack();
  XtAddCallback(mTabStack, XmNtabSelectedCallback, DoSelectTabCallback, this);
  XtManageChild(mTabStack);

  mFoundCaption = SearchWidgets::Label(mForm, "data_found", "Found:");
  XtVaSetValues(mFoundCaption, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mTabStack, XmNtopOffset, 6,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 6, XmNrightAttachment, XmATTACH_POSITION,
                XmNrightPosition, 40, nullptr);
  mFoundTable = new TListBox<OVIAPI_xItemId>("list_found");
  mFoundTable->create(mForm);
  mFoundTable->manage();
  mFoundTable->Initialize();
  mFoundTable->SetSorting(1, nullptr);
  mFoundTable->AddListener(this);
  create_CSearchBase_receptor();
}

void CSearchBase::DoCreateTabStack()
{
  if (mItemKinds & kPeople) mPeople = new CSearchPeople("CSearchPeople", mTabStack, this);
  if (mItemKinds & kResources) mResources = new CSearchResources("CSearchResources", mTabStack, this);
  if (mItemKinds & kGroups) mGroups = new CSearchGroups("CSearchGroups", mTabStack, this);
  if (mPeople) SetVisiblePage(mPeople->baseWidget());
}

int CSearchBase::Run() { return Show(this); }

VRX_SearchPageBase *CSearchBase::GetTabClass(Widget page)
{
  if (page == nullptr) return nullptr;
  if (mPeople && mPeople->baseWidget() == page) return mPeople;
  if (mResources && mResources->baseWidget() == page) return mResources;
  if (mGroups && mGroups->baseWidget() == page) return mGroups;
  return nullptr;
}

void CSearchBase::DoSelectTab(Widget, XtPointer, XtPointer call)
{
  ChangeTab(static_cast<XmTabStackCallbackStruct *>(call));
  UpdateInfoButton();
  UpdatePrintButton();
}

int CSearchBase::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int CSearchBase::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

void CSearchBase::ListenToMessage(mID message, void *param)
{
  if (mFoundTable && param == static_cast<void *>(mFoundTable) && message == 21) {
    if (!mFoundTable->HasSelection()) {
      XtSetSensitive(mInformation, False);
      if (!mBrowseOnly) XtSetSensitive(mOK, False);
    } else {
      if (!XtIsSensitive(mInformation) && mFoundTable->CountSelected() == 1) UpdateInfoButton();
      XtSetSensitive(mOK, True);
    }
    UpdatePrintButton();
    UpdateSingleSelectedCaption();
    return;
  }
  if (mFoundTable && mFoundTable->CountItems() > 0 && sPrintHook) XtSetSensitive(mPrint, True);
  CTabDialog::ListenToMessage(message, param);
}

unsigned short CSearchBase::HelpTopic()
{
  VRX_SearchPageBase *page = GetTabClass(GetCurrentPage());
  if (page == nullptr) return 0;
  for (const HelpTopics &h : kHelp) {
    if (h.context != mHelpContext) continue;
    if (page == mPeople) return h.people;
    return page == mResources ? h.resources : h.groups;
  }
  return 0;
}

void CSearchBase::DoHelp(Widget, XtPointer, XtPointer)
{
  unsigned short topic = HelpTopic();
  if (topic) CRemoteUtils::ShowHelp(mForm, topic);
}

void CSearchBase::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void CSearchBase::PrintTable(VRX_ListBox &table)
{
  if (sPrintHook) sPrintHook->PrintSearchResult(mShell, table);
}

void CSearchBase::DoPrint(Widget, XtPointer, XtPointer)
{
  if (mFoundTable) PrintTable(*mFoundTable);
}

void CSearchBase::DoInformation(Widget, XtPointer, XtPointer) { OnInformation(); }
void CSearchBase::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSearchBase::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }

void CSearchBase::ResizeDialog()
{
  if (mGroups) mGroups->ResizeDialog();
  if (mFoundTable) mFoundTable->AdjustAfterResize();
}

VRX_TListBox<OVIAPI_xItemId> *CSearchBase::GetTableWithFocus()
{
  return mFoundTable && mFoundTable->HasSelection() ? mFoundTable : nullptr;
}

void CSearchBase::SetFoundCaption(const VRX_String &text) { CUtils::SetLabelString(mFoundCaption, text); }

void CSearchBase::DisplayResInfoDialog(const VRX_String &name, const OVIAPI_Item &item)
{
  CResourceInfo::Display(mShell, name, item);
}

void CSearchBase::DisplayUserInfoDialog(const VRX_String &, const OVIAPI_Item &item)
{
  CUserInfo::Display(mShell, item);
}
