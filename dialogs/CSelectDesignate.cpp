// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSelectDesignate.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {
const unsigned short kHelpTopic = 10210;   // "HIDD_DESIGNATESELECT"
enum { kRowSelected = 21, kRowDeselected = 22, kRowActivated = 25, kRowsDeleted = 26 };
}

int CSelectDesignate::Display(Widget parent, VRX_XItemMap &candidates, OVIAPI_xItemId &chosen)
{
  std::unique_ptr<CSelectDesignate> dialog(new CSelectDesignate("CSelectDesignate", parent));
  dialog->PrepareDialog(candidates);
  dialog->Prepare();
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(chosen);
  return 1;
}

CSelectDesignate::CSelectDesignate(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelDesigDlog(*VRX_Database::sDB), mList(nullptr),
      mForm(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr), mLabel(nullptr)
{
  create(mShell);
}

CSelectDesignate::~CSelectDesignate() { delete mList; }

void CSelectDesignate::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 375, 278);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Act As Designate");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Work on behalf of:"));
  mLabel = XtVaCreateManagedWidget("label_peopleList", xmLabelWidgetClass, mForm, XmNlabelString, s,
                                   XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  XmStringFree(s);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10,
                               DialogParts::Forward<CSelectDesignate, &CSelectDesignate::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   DialogParts::Forward<CSelectDesignate, &CSelectDesignate::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10,
                                 DialogParts::Forward<CSelectDesignate, &CSelectDesignate::DoHelp>, this);
  mList = DialogParts::NewList<OVIAPI_xItemId>("list_people", mForm, mLabel, 4, mOK, 10, 10, 1, LB::kBrowse);
  mList->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback,
                DialogParts::Forward<CSelectDesignate, &CSelectDesignate::DoContextHelp>, this);
}

void CSelectDesignate::Prepare()
{
  if (mList->CountItems() > 0) {
    XtSetSensitive(mOK, True);
    OnSelection();
  } else {
    XtSetSensitive(mOK, False);
  }
}

void CSelectDesignate::UpdateOK() { XtSetSensitive(mOK, mList->HasSelection() ? True : False); }

void CSelectDesignate::ListenToMessage(mID message, void *param)
{
  if (param == mList) {
    switch (message) {
      case kRowSelected:
        OnSelection();
        UpdateOK();
        return;
      case kRowDeselected:
        UpdateOK();
        return;
      case kRowActivated:
        DialogParts::Press(mOK);
        return;
      case kRowsDeleted:
        XtSetSensitive(mOK, False);
        return;
      default:
        break;
    }
  }
  CDialog::ListenToMessage(message, param);
}

void CSelectDesignate::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CSelectDesignate::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSelectDesignate::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CSelectDesignate::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
