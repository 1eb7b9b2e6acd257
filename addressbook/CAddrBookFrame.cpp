// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddrBookFrame.h"

#include <Xm/Form.h>
#include <string.h>

#include <new>

#include "CABSettingsDialog.h"
#include "CAddrBookFilter.h"
#include "CAddrBookListBox.h"
#include "CAddrBookView.h"
#include "CShellIcon.h"
#include "CWindow.h"
#include "CWindowCore.h"
#include "VRX_AutoContext.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

CAddrBookFrame *CAddrBookFrame::CreateFrame(Widget parent, VRX_Database &db, CWindow *window,
                                            const OVIAPI_xAddressBookId &book, int listWidth)
{
  CAddrBookFrame *frame = new (std::nothrow) CAddrBookFrame("CAddrBookFrame", parent, window, db, book, listWidth);
  if (frame == nullptr) throw 1000;
  {
    VRX_AutoContext context(db, frame->GetItemId(), frame->GetWorkMode(), frame->GetViewType());
    if (frame->HasBook()) frame->Initialise();
    if (db.GetSharedData()) db.GetSharedData()->RefreshViews(nullptr, 1);
  }
  return frame;
}

CAddrBookFrame::CAddrBookFrame(const char *name, Widget parent, CWindow *window, VRX_Database &db,
                               const OVIAPI_xAddressBookId &book, int listWidth)
    : BxUIComponent(name), VRX_AddrBookFrame(db, db.GetCurrentItemId(), book), mView(nullptr), mWindow(window),
      mList(nullptr), mListWidth(listWidth)
{
  LoadBook();
  create(parent);
}

CAddrBookFrame::~CAddrBookFrame()
{
  delete mView;
  mView = nullptr;
}

void CAddrBookFrame::create(Widget parent)
{
  _w = XtVaCreateWidget("frame", xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  mView = new (std::nothrow) CAddrBookView("CAddrBookView", _w, mWindow, *this, mListWidth);
  if (mView == nullptr) throw 1000;
  mList = mView->GetTree();
  if (CListener *window = dynamic_cast<CListener *>(mWindow)) mList->AddListener(window);
  if (CBroadcaster *window = dynamic_cast<CBroadcaster *>(mWindow)) window->AddListener(mView);
  mView->manage();
  XtVaSetValues(mView->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
}

int CAddrBookFrame::GetUserData(int &width)
{
  width = mView ? mView->GetListBoxWidth() : mListWidth;
  return width;
}

void CAddrBookFrame::InitialiseViews()
{
  if (mView) mView->Initialise();
}

void CAddrBookFrame::SetFrameCaption()
{
  if (mWindow == nullptr) return;
  const OVIAPI_AddressBook &book = GetBookRecord();
  mWindow->SetTitle(VRX_String(book.Name, strnlen(book.Name, sizeof book.Name)));
  if (mWindow->GetShell()) SetShellIconName(mWindow->GetShell(), 18030);
}

void CAddrBookFrame::Close()
{
  VRX_AddrBookFrame::Close();
  BroadcastMessage(5, this);
}

void CAddrBookFrame::EditABSettings(MENU_COMMAND command)
{
  VRX_ADBOOK_PREFSFLAGS flags;
  if (!CABSettingsDialog::Display(CWindowCore::GetCurrentShell(), mPrefs, flags, GetBookRecord(), command)) return;
  VRX_TicTac busy;
  if (mView) mView->OnLocalPrefsChanged(flags);
}

void CAddrBookFrame::FilterChanged()
{
  if (mView == nullptr) return;
  VRX_ADBOOK_PREFSFLAGS flags;
  flags.mFilterChanged = 1;
  mView->OnLocalPrefsChanged(flags);
  mView->HideRightView();
  mView->ShowNoSelection();
}

void CAddrBookFrame::SetAddressBookFilter()
{
  if (!CAddrBookFilter::Display(CWindowCore::GetCurrentShell(), &mDatabase, mPrefs.mFilter)) return;
  FilterChanged();
}

void CAddrBookFrame::RemoveAddressBookFilter()
{
  mPrefs.mFilter.ClearParameters();
  FilterChanged();
}

void CAddrBookFrame::ShowNoSelection()
{
  if (mView == nullptr) return;
  mView->ShowNoSelection();
  mView->HideRightView();
}
