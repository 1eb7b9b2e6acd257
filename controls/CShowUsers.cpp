// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CShowUsers.h"

#include <Xm/Form.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"

namespace {

template <class Users>
int Run(Widget parent, Users &users, unsigned short title, unsigned short message)
{
  std::unique_ptr<CShowUsers> dialog(new CShowUsers("CShowUsers", parent));
  dialog->PrepareDialog(title, message);
  dialog->InitDialog(users);
  return dialog->Show(dialog.get());
}

}  // namespace

int CShowUsers::Display(Widget parent, VRX_XItemSet &users, unsigned short title, unsigned short message)
{
  return Run(parent, users, title, message);
}

int CShowUsers::Display(Widget parent, VRX_XItemMap &users, unsigned short title, unsigned short message)
{
  return Run(parent, users, title, message);
}

void VRX_ShowUsersDlog::CCL_Display(VRX_Database &, VRX_XItemSet &users, unsigned short titleId,
                                    unsigned short messageId)
{
  CShowUsers::Display(CWindowCore::GetCurrentShell(), users, titleId, messageId);
}

CShowUsers::CShowUsers(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ShowUsersDlog(*VRX_Database::sDB), mList(nullptr),
      mForm(nullptr), mCaption(nullptr), mHelp(nullptr), mOK(nullptr)
{
  create(mShell);
}

CShowUsers::~CShowUsers() { delete mList; }

void CShowUsers::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 329, 250);
  _w = mForm;
  installDestroyHandler();
  mCaption = DialogParts::NewMessage(mForm, "data_caption", 2, 5, 5, VRX_String(""));
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 16, 50, 10,
                               DialogParts::Forward<CShowUsers, &CShowUsers::doOK>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 52, 86, 10,
                                 DialogParts::Forward<CShowUsers, &CShowUsers::doHelp>, this);
  mList = DialogParts::NewList<OVIAPI_xItemId>("list_names", mForm, mCaption, 10, mOK, 10, 5, 1, LB::kBrowse);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CShowUsers, &CShowUsers::DoContextHelp>, this);
}

void CShowUsers::PrepareDialog(unsigned short title, unsigned short message)
{
  VRX_String titleText, messageText;
  titleText.Load(title != 0 ? title : 1131);
  messageText.Load(message != 0 ? message : 1131);
  DialogParts::SetTitle(mForm, titleText);
  CUtils::SetWindowTitle(mShell, titleText);
  DialogParts::SetMessage(mCaption, messageText);
}

void CShowUsers::doHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10214); }   // "HIDD_CANT_BOOK"
void CShowUsers::doOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CShowUsers::DoContextHelp(Widget w, XtPointer client, XtPointer call) { doHelp(w, client, call); }
