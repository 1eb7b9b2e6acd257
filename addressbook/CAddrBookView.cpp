// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddrBookView.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/TabStack.h>
#include <string.h>

#include "CABEntryParts.h"
#include "CAdBookBusiness.h"
#include "CAdBookGeneral.h"
#include "CAdBookNotes.h"
#include "CAdBookPersonal.h"
#include "CAddBookEntryDlg.h"
#include "CAddrBookListBox.h"
#include "CAlert.h"
#include "CMailMessage.h"
#include "CMenu.h"
#include "CTextField.h"
#include "CWindow.h"
#include "CWindowCore.h"
#include "DialogParts.h"
#include "VRX_TicTac.h"
#include "Xi.h"

using DialogParts::Forward;

namespace {

const unsigned short kBlankTitle = 1131;

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

Dimension WidthOf(Widget w)
{
  Dimension width = 0;
  if (w) XtVaGetValues(w, XmNwidth, &width, nullptr);
  return width;
}

}  // namespace

CAddrBookView::CAddrBookView(const char *name, Widget parent, CWindow *window, VRX_AddrBookFrame &frame,
                             int listWidth)
    : BxUIComponent(name), VRX_AddrBookView(frame), mPaned(nullptr), mListForm(nullptr), mEntryPane(nullptr),
      mTabForm(nullptr), mLastLabel(nullptr), mFirstLabel(nullptr), mTabStack(nullptr), mNoSelection(nullptr),
      mList(nullptr), mGeneralPage(nullptr), mBusinessPage(nullptr), mPersonalPage(nullptr), mNotesPage(nullptr),
      mLastName(nullptr), mFirstName(nullptr), mWindow(window), mListWidth(listWidth == -1 ? kDefaultListWidth : listWidth),
      mNoSelectionWidth(500), mPagesBound(false)
{
  create(parent);
  mPagesBound = true;
}

CAddrBookView::~CAddrBookView()
{
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", Forward<CAddrBookView, &CAddrBookView::DoTabSelect>, this);
  mPagesBound = false;
  StopListening();
  if (mList) mList->DeleteTree();
  delete mGeneralPage;
  delete mBusinessPage;
  delete mPersonalPage;
  delete mNotesPage;
  delete mLastName;
  delete mFirstName;
  delete mList;
}

Widget CAddrBookView::Shell() const
{
  if (mWindow && mWindow->GetShell()) return mWindow->GetShell();
  return CWindowCore::GetCurrentShell();
}

void CAddrBookView::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmFrameWidgetClass, parent, XmNshadowThickness, 0, nullptr);
  installDestroyHandler();
  mPaned = XiCreatePaned(_w, const_cast<char *>("split_vertical"), nullptr, 0);
  XtVaSetValues(mPaned, XmNorientation, XmHORIZONTAL, nullptr);
  mListForm = XtVaCreateManagedWidget("addBookListBoxForm", xmFormWidgetClass, mPaned, XmNwidth, mListWidth, nullptr);
  mList = new CAddrBookListBox(mListForm);
  mList->AddListener(this);

  // a narrow window narrows the tree: the entry form keeps the room its labels need
  mEntryPane = XtVaCreateManagedWidget("addBookEntryForm", xmFormWidgetClass, mPaned, XmNwidth, 700, XmNpaneMinimum,
                                       kEntryMinimumWidth, nullptr);
  XtVaSetValues(mListForm, XmNpaneMinimum, kMinimumWidth - kEntryMinimumWidth - kSashRoom, nullptr);
  mTabForm = XtVaCreateWidget("tabStackForm", xmFormWidgetClass, mEntryPane, XmNfractionBase, 100,
                              XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                              XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  using CABEntryParts::PlaceBeside;
  mLastLabel = CABEntryParts::Label(mTabForm, "s_lastName", "Last Name:");
  mLastName = CABEntryParts::Field(mTabForm, "edit_lastName", 40, nullptr);
  PlaceBeside(mLastLabel, mLastName->baseWidget(), -1, -1, 1, 49);
  mFirstLabel = CABEntryParts::Label(mTabForm, "s_firstName", "First Name:");
  mFirstName = CABEntryParts::Field(mTabForm, "edit_firstName", 32, nullptr);
  PlaceBeside(mFirstLabel, mFirstName->baseWidget(), -1, -1, 51, 99);

  // the names' row keeps the fields' own height (a share of a short window
  // cut their text); the labels stand beside the fields, the tabs below them
  Widget row = mLastName->baseWidget();
  for (Widget field : {row, mFirstName->baseWidget()})
    XtVaSetValues(field, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, XmNbottomAttachment, XmATTACH_NONE, nullptr);
  for (Widget label : {mLastLabel, mFirstLabel})
    XtVaSetValues(label, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, row, XmNbottomAttachment,
                  XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, row, nullptr);

  mTabStack = XiCreateTabStack(mTabForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, row, XmNtopOffset, 4, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 4, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 4,
                XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  mGeneralPage = new CAdBookGeneral("tab_general");
  mGeneralPage->create(mTabStack);
  TabLabel(mGeneralPage->baseWidget(), "General");
  mBusinessPage = new CAdBookBusiness("tab_business");
  mBusinessPage->create(mTabStack);
  TabLabel(mBusinessPage->baseWidget(), "Business");
  mPersonalPage = new CAdBookPersonal("tab_personal");
  mPersonalPage->create(mTabStack);
  TabLabel(mPersonalPage->baseWidget(), "Personal");
  mNotesPage = new CAdBookNotes("tab_notes");
  mNotesPage->create(mTabStack);
  TabLabel(mNotesPage->baseWidget(), "Notes");
  for (BxUIComponent *page : {static_cast<BxUIComponent *>(mGeneralPage), static_cast<BxUIComponent *>(mBusinessPage),
                              static_cast<BxUIComponent *>(mPersonalPage), static_cast<BxUIComponent *>(mNotesPage)})
    page->manage();
  XtAddCallback(mTabStack, "tabSelectedCallback", Forward<CAddrBookView, &CAddrBookView::DoTabSelect>, this);
  XtManageChild(mTabStack);

  mNoSelection = CABEntryParts::Label(mEntryPane, "s_noSelection", "No Selection");
  XtVaSetValues(mNoSelection, XmNwidth, mNoSelectionWidth, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtManageChild(mPaned);

  SetCCLPages(mGeneralPage, mBusinessPage, mPersonalPage, mNotesPage);
  if (mListWidth > 0) SetABListBoxWidth(mListWidth);
  HideEntryForm();
  const int writable = mABFrame.IsWritable();
  mLastName->SetModifiable(writable);
  mFirstName->SetModifiable(writable);
}

// ---- VRX_AddrBookView ----

VRX_AddrBookListBox *CAddrBookView::GetListBox() { return mList; }

void CAddrBookView::Initialise()
{
  SetCCLPages(mGeneralPage, mBusinessPage, mPersonalPage, mNotesPage);
  VRX_AddrBookView::Initialise();
  mGeneralPage->CheckMode();
  mBusinessPage->CheckMode();
  mPersonalPage->CheckMode();
  mNotesPage->CheckMode();
}

void CAddrBookView::InitListBox()
{
  VRX_AddrBookView::InitListBox();
  ResetColumnHeaders();
}

void CAddrBookView::ResetColumnHeaders()
{
  if (mList == nullptr) return;
  const VRX_ADBOOK_PREFS &prefs = mABFrame.GetPrefs();
  for (U16 i = 0; i < prefs.mColumnCount && i < VRX_ADBOOK_PREFS::kMaxColumns; i++) {
    if (prefs.mSortKeys[0] == (S16)i) mList->SelectColumn(i);
    VRX_String title;
    VRX_AdBookPrefs::FormatColumnTitle(title, prefs.mColumns[i], mABFrame.GetBookRecord());
    mList->SetColumnTitle(i, title);
  }
}

void CAddrBookView::SelectFolder(U16 row)
{
  if (mList) mList->SetCurrentSelection(row);
}

void CAddrBookView::RefreshList()
{
  if (mList) mList->VRX_AddrBookListBox::RefreshList();
}

int CAddrBookView::ShowABRecDialog(OVIAPI_AddressBookEntry &entry, int mode)
{
  return CAddBookEntryDlg::Display(Shell(), static_cast<EABEntryDialogMode>(mode), entry, mABFrame.GetBookRecord());
}

int CAddrBookView::DisplayDeleteWarning()
{
  if (!mAskBeforeDelete) return 1;
  mAskBeforeDelete = 0;
  const OVIAPI_AddressBook &book = mABFrame.GetBookRecord();
  VRX_String question;
  question.Format(kAskDelete, VRX_String(book.Name, strnlen(book.Name, sizeof book.Name)).GetText());
  return CAlert::AskQuestion(Shell(), question, kBlankTitle, CAlert::kYes, 0) == 0 ? 1 : 0;
}

int CAddrBookView::AskQuestion(const VRX_String &text)
{
  VRX_String message = text;
  return CAlert::AskQuestion(Shell(), message, kBlankTitle, CAlert::kYes, 0) == 0 ? 1 : 0;
}

void CAddrBookView::ShowInformation(const VRX_String &text)
{
  VRX_String message = text;
  CAlert::DisplayInformation(Shell(), message, kBlankTitle);
}

void CAddrBookView::ShowError(const VRX_String &text)
{
  VRX_String message = text;
  CAlert::DisplayError(Shell(), message, kBlankTitle, 0);
}

void CAddrBookView::GetNames(VRX_String &last, VRX_String &first)
{
  mLastName->GetString(last);
  mFirstName->GetString(first);
}

void CAddrBookView::MailMessage(const OVIAPI_xInstanceId &instance, VRX_String &caption, unsigned long flags)
{
  CMailMessage::Display(Shell(), &instance.xEventId, &instance, caption, (U32)flags);
}

void CAddrBookView::SetData()
{
  if (!mEntryOnForm) {
    ShowNoSelection();
    HideRightView();
    return;
  }
  HideNoSelection();
  ShowRightView();
  // The data layer keeps an empty last name as one space.
  mLastName->SetString(strcmp(mRecord.LastName, " ") == 0 ? "" : mRecord.LastName);
  mFirstName->SetString(mRecord.FirstName);
  mGeneralPage->SetData(mRecord);
  mBusinessPage->SetData(mRecord);
  mPersonalPage->SetData(mRecord);
  mNotesPage->SetData(mRecord);
}

int CAddrBookView::GetData()
{
  if (!mEntryOnForm) return 1;
  return VRX_AddrBookView::GetData();
}

// ---- messages ----

void CAddrBookView::ListenToMessage(mID message, void *param)
{
  switch (message) {
    case kMsgNewEntry: CreateNewEntry(); break;
    case kMsgSelected: OnSelectionChanged(); break;
    case kMsgColumn: OnColumnSort((U16)(uintptr_t)param); break;
    case kMsgExpandAll: {
      VRX_TicTac busy;
      mList->StopUpdates();
      mList->ExpandAllFolders();
      mList->StartUpdates();
      mList->ForceUpdate();
      break;
    }
    case kMsgCollapseAll:
      mList->StopUpdates();
      mList->CollapseAllFolders();
      mList->StartUpdates();
      mList->ForceUpdate();
      OnSelectionChanged();
      HideRightView();
      ShowNoSelection();
      break;
    case kMsgHideDetails: HideEntryForm(); break;
    case kMsgShowDetails: ShowEntryForm(); break;
    case kMsgDuplicate:
      mList->StopUpdates();
      DuplicateSelectedEntry();
      mList->StartUpdates();
      mList->ForceUpdate();
      break;
    case kMsgDelete:
      StopListening();
      DeleteSelectedEntry();
      StartListening();
      break;
    case kMsgTreeWidth:
      if (param) SetABListBoxWidth(*static_cast<int *>(param));
      break;
    case kMsgBookmark:
    case kMsgUnbookmark: {
      const int set = message == kMsgBookmark;
      mList->StopUpdates();
      BookmarkSelectedEntry(set);
      mList->StartUpdates();
      mList->ForceUpdate();
      if (mWindow) {
        CMenu::SetCommandStatus(mWindow, ABBOOKMARKENTRY, set ? 0 : 1);
        CMenu::SetCommandStatus(mWindow, ABUNBOOKMARKENTRY, set ? 1 : 0);
      }
      break;
    }
    case kMsgNextBookmark: SelectNextBookmark(); break;
    case kMsgButton:
      if (mWindow) mWindow->RedirectClipboardToWidget(nullptr);
      break;
    default: break;
  }
}

void CAddrBookView::DoTabSelect(Widget, XtPointer, XtPointer call)
{
  ChangeTab(static_cast<XmTabStackCallbackStruct *>(call));
}

VRX_ABPageBase *CAddrBookView::GetTabClass(Widget page)
{
  if (!mPagesBound || page == nullptr) return nullptr;
  if (page == mGeneralPage->baseWidget()) return mGeneralPage;
  if (page == mBusinessPage->baseWidget()) return mBusinessPage;
  if (page == mPersonalPage->baseWidget()) return mPersonalPage;
  if (page == mNotesPage->baseWidget()) return mNotesPage;
  return nullptr;
}

int CAddrBookView::ValidateTab(Widget page)
{
  VRX_ABPageBase *tab = GetTabClass(page);
  if (tab && mEntryOnForm) {
    tab->GetData(mRecord);
    if (tab->IsModified()) mChanged = 1;
  }
  return 1;
}

int CAddrBookView::InitializeTab(Widget page)
{
  VRX_ABPageBase *tab = GetTabClass(page);
  if (tab && mEntryOnForm) tab->SetData(mRecord);
  return 1;
}

// ---- the details pane ----

void CAddrBookView::HideEntryForm()
{
  if (!XtIsManaged(mEntryPane)) return;
  mListWidth = WidthOf(mListForm);
  mNoSelectionWidth = WidthOf(mNoSelection);
  XtUnmanageChild(mEntryPane);
}

void CAddrBookView::ShowEntryForm()
{
  if (XtIsManaged(mEntryPane)) return;
  XtManageChild(mEntryPane);
  if (mListWidth > 0) SetABListBoxWidth(mListWidth);
  if (mNoSelectionWidth > 0) XtVaSetValues(mNoSelection, XmNwidth, (Dimension)mNoSelectionWidth, nullptr);
}

int CAddrBookView::IsEntryFormShown() const { return XtIsManaged(mEntryPane) ? 1 : 0; }

int CAddrBookView::GetListBoxWidth() { return XtIsManaged(mEntryPane) ? (int)WidthOf(mListForm) : mListWidth; }

void CAddrBookView::SetABListBoxWidth(int width)
{
  if (width <= 0) return;
  mListWidth = width;
  XtVaSetValues(mListForm, XmNwidth, (Dimension)width, nullptr);
}

void CAddrBookView::HideRightView() { XtUnmanageChild(mTabForm); }
void CAddrBookView::ShowRightView() { XtManageChild(mTabForm); }
void CAddrBookView::ShowNoSelection() { XtManageChild(mNoSelection); }
void CAddrBookView::HideNoSelection() { XtUnmanageChild(mNoSelection); }
