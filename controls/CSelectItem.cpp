// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSelectItem.h"

#include <Xm/Form.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

int CSelectItem::Display(Widget parent, int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen)
{
  std::unique_ptr<CSelectItem> dialog(new CSelectItem("CSelectItem", parent, mode, matches));
  return dialog->Show(dialog.get()) == kDialogOK ? dialog->GetOutput(chosen) : 0;
}

CSelectItem::CSelectItem(const char *name, Widget parent, int mode, VRX_XItemMap &matches)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelectNameDialog(*VRX_Database::sDB), mList(nullptr),
      mForm(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr), mMessage(nullptr)
{
  create(mShell);
  VRX_String title, message;
  title.Load(mode == 1 ? 4814 : 4813);
  message.Load(mode == 1 ? 4051 : 4050);
  DialogParts::SetMessage(mMessage, message);
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
  SetInput(matches.GetSize(), matches);
  if (mList->CountItems() > 0) mList->SetCurrentSelection(0);
  mList->AddListener(this);
}

CSelectItem::~CSelectItem() { delete mList; }

void CSelectItem::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 393, 330);
  _w = mForm;
  installDestroyHandler();
  mMessage = DialogParts::NewMessage(mForm, "data_title", 2, 5, 10, VRX_String(""));
  XtVaSetValues(mMessage, XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 5, 34, 13,
                               DialogParts::Forward<CSelectItem, &CSelectItem::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 36, 65, 13,
                                   DialogParts::Forward<CSelectItem, &CSelectItem::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 68, 96, 13,
                                 DialogParts::Forward<CSelectItem, &CSelectItem::DoHelp>, this);
  mList = DialogParts::NewList<OVIAPI_xItemId>("list_names", mForm, mMessage, 10, mOK, 10, 5, 1, LB::kBrowse);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CSelectItem, &CSelectItem::DoContextHelp>, this);
}

void CSelectItem::ListenToMessage(mID message, void *param)
{
  if (message == 25 && param == mList) {
    DialogParts::Press(mOK);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CSelectItem::GetOutput(OVIAPI_xItemId &chosen)
{
  unsigned short row = 0;
  if (mList == nullptr || !mList->GetCurrentSelection(row)) return 0;
  mList->GetData(row, chosen);
  return 1;
}

void CSelectItem::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10212); }   // "HIDD_SELECTION"
void CSelectItem::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSelectItem::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CSelectItem::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
