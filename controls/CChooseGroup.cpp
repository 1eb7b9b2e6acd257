// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CChooseGroup.h"

#include <Xm/Form.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

int CChooseGroup::Display(Widget parent, VRX_Database *database, VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen)
{
  std::unique_ptr<CChooseGroup> dialog(new CChooseGroup("CChooseGroup", parent, database));
  dialog->SetInput(matches.GetSize(), matches);
  return dialog->Show(dialog.get()) == kDialogOK ? dialog->GetOutput(chosen) : 0;
}

CChooseGroup::CChooseGroup(const char *name, Widget parent, VRX_Database *database)
    : BxUIComponent(name), CDialog(name, parent, 1),
      VRX_ChooseGroupDialog(database != nullptr ? *database : *VRX_Database::sDB), mList(nullptr), mForm(nullptr),
      mHelp(nullptr), mCancel(nullptr), mOK(nullptr), mMessage(nullptr)
{
  create(mShell);
}

CChooseGroup::~CChooseGroup() { delete mList; }

void CChooseGroup::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 379, 320);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Choose Group"));
  CUtils::SetWindowTitle(parent, VRX_String("Choose Group"));
  mMessage = DialogParts::NewMessage(
      mForm, "data_caption", 2, 10, 5,
      VRX_String("The group name is not unique, please select one from the following list."));
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 5, 34, 10,
                               DialogParts::Forward<CChooseGroup, &CChooseGroup::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 36, 65, 10,
                                   DialogParts::Forward<CChooseGroup, &CChooseGroup::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 68, 97, 10,
                                 DialogParts::Forward<CChooseGroup, &CChooseGroup::DoHelp>, this);
  mList = DialogParts::NewList<OVIAPI_xGroupId>("list_groups", mForm, mMessage, 2, mOK, 7, 10, 1, LB::kSingleRow);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CChooseGroup, &CChooseGroup::DoContextHelp>, this);
  mList->AddListener(this);
}

void CChooseGroup::ListenToMessage(mID message, void *param)
{
  if (param == mList && message == 25) {
    DialogParts::Press(mOK);
    return;
  }
  if (param == mList && message == 21) {
    SetSelectionName();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CChooseGroup::SetSelectionName()
{
  if (mOK != nullptr) XtSetSensitive(mOK, mList != nullptr && mList->HasSelection() ? True : False);
}

int CChooseGroup::GetOutput(OVIAPI_xGroupId &chosen)
{
  // The user may have taken the selection away: then nothing was chosen.
  unsigned short row = 0;
  if (mList == nullptr || !mList->GetCurrentSelection(row)) return 0;
  mList->GetData(row, chosen);
  return 1;
}

void CChooseGroup::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10014); }   // "HIDD_GROUP_SELECT"
void CChooseGroup::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CChooseGroup::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CChooseGroup::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
