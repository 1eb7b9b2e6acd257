// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CChooseAdBook.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

void (*CChooseAdBook::sOnBuilt)(CChooseAdBook *) = nullptr;

namespace {
enum { kRowSelected = 21, kRowDeselected = 22, kRowActivated = 25, kRowsDeleted = 26 };
}

int CChooseAdBook::Display(Widget parent, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen,
                           EChooseMode mode)
{
  if (VRX_Database::sDB == nullptr) return 0;
  std::unique_ptr<CChooseAdBook> dialog(new CChooseAdBook("CChooseAdBook", parent));
  dialog->SetCaption(mode);
  dialog->SetInput(books, mode);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  return dialog->GetOutput(chosen);
}

CChooseAdBook::CChooseAdBook(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ChooseAdBookDialog(*VRX_Database::sDB)
{
  create(mShell);
}

CChooseAdBook::~CChooseAdBook() { delete mList; }

void CChooseAdBook::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 400, 290);
  _w = mForm;
  installDestroyHandler();
  XmString s = XmStringCreateLocalized(const_cast<char *>("Please select an address book from the list below:"));
  mCaption = XtVaCreateManagedWidget("s_caption", xmLabelWidgetClass, mForm, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 8,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  XmStringFree(s);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 2, 27, 10,
                               DialogParts::Forward<CChooseAdBook, &CChooseAdBook::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 36, 61, 10,
                                   DialogParts::Forward<CChooseAdBook, &CChooseAdBook::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 95, 10,
                                 DialogParts::Forward<CChooseAdBook, &CChooseAdBook::DoHelp>, this);
  mList = DialogParts::NewList<OVIAPI_xAddressBookId>("list_books", mForm, mCaption, 6, mOK, 10, 8, 0, LB::kBrowse);
  mList->AddListener(this);
  XtSetSensitive(mOK, False);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CChooseAdBook, &CChooseAdBook::DoContextHelp>, this);
}

void CChooseAdBook::SetCaption(EChooseMode mode)
{
  VRX_String title;
  if (unsigned short id = TitleId(mode)) title.Load(id);
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
}

void CChooseAdBook::SetFocusOnList() { XtSetSensitive(mOK, mList && mList->HasSelection() ? True : False); }

void CChooseAdBook::ListenToMessage(mID message, void *param)
{
  if (param == mList) {
    switch (message) {
      case kRowSelected: case kRowDeselected: SetFocusOnList(); return;
      case kRowsDeleted: XtSetSensitive(mOK, False); return;
      case kRowActivated:
        if (mList->HasSelection()) DialogParts::Press(mOK);
        return;
      default: break;
    }
  }
  CDialog::ListenToMessage(message, param);
}

void CChooseAdBook::DoOK(Widget, XtPointer, XtPointer)
{
  if (mList->HasSelection()) SetResult(kDialogOK);
}

void CChooseAdBook::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CChooseAdBook::DoHelp(Widget, XtPointer, XtPointer)
{
  if (unsigned short topic = HelpId(mMode)) CRemoteUtils::ShowHelp(mShell, topic);
}

void CChooseAdBook::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
