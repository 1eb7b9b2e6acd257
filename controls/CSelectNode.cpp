// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSelectNode.h"

#include <Xm/Form.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

int CSelectNode::Display(Widget parent, HLIST nodes, VRX_String &alias, unsigned short &node)
{
  std::unique_ptr<CSelectNode> dialog(new CSelectNode("CSelectNode", parent, nodes));
  return dialog->Show(dialog.get()) == kDialogOK ? dialog->GetOutput(alias, node) : 0;
}

CSelectNode::CSelectNode(const char *name, Widget parent, HLIST nodes)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelectNodeDialog(*VRX_Database::sDB), mList(nullptr),
      mForm(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr)
{
  create(mShell);
  SetInput(nodes);
  if (mList->CountItems() > 0) mList->SetCurrentSelection(0);
}

CSelectNode::~CSelectNode() { delete mList; }

void CSelectNode::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 373, 260);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Select Node Alias or ID"));
  CUtils::SetWindowTitle(parent, VRX_String("Select Node Alias or ID"));
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 2, 31, 10,
                               DialogParts::Forward<CSelectNode, &CSelectNode::DoOK>, this);
  XtSetSensitive(mOK, False);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 34, 64, 10,
                                   DialogParts::Forward<CSelectNode, &CSelectNode::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 67, 97, 10,
                                 DialogParts::Forward<CSelectNode, &CSelectNode::DoHelp>, this);
  mList = DialogParts::NewList<unsigned long>("list_SelectNode", mForm, nullptr, 5, mOK, 10, 5, 0, LB::kBrowse);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CSelectNode, &CSelectNode::DoContextHelp>, this);
  mList->AddListener(this);
}

void CSelectNode::ListenToMessage(mID message, void *param)
{
  if (param == mList && message == 21) {
    XtSetSensitive(mOK, True);
    return;
  }
  if (param == mList && message == 25) {
    DialogParts::Press(mOK);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CSelectNode::GetOutput(VRX_String &alias, unsigned short &node)
{
  unsigned short row = 0;
  if (mList == nullptr || !mList->GetCurrentSelection(row)) return 0;
  unsigned long id = 0;
  mList->Get(row, alias, id);
  node = static_cast<unsigned short>(id);
  return 1;
}

void CSelectNode::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10213); }   // "HIDD_NODEALIAS"
void CSelectNode::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSelectNode::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CSelectNode::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
