// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CMultiDelete.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CAlert.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"

int CMultiDelete::Display(Widget parent, const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen, int askOnly)
{
  chosen->DeleteAll();
  std::unique_ptr<CMultiDelete> dialog(new CMultiDelete("CMultiDelete", parent));
  dialog->StopListening();
  int needed = dialog->InitDialog(instance, chosen);
  return dialog->Ask(parent, needed, askOnly, instance, chosen);
}

int CMultiDelete::Display(Widget parent, VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen, int askOnly)
{
  chosen->DeleteAll();
  std::unique_ptr<CMultiDelete> dialog(new CMultiDelete("CMultiDelete", parent));
  dialog->StopListening();
  int needed = dialog->InitDialog(selected, chosen);
  // The earliest of the selected instances is the one the question names.
  OVIAPI_xInstanceId first, id;
  OVIAPI_EventInstance record, earliest;
  memset(&first, 0, sizeof first);
  bool any = false;
  for (bool ok = selected->GetFirst(id, record); ok; ok = selected->GetNext(id, record)) {
    if (!any || EvInstCompareByTime(&record, &earliest, 0) < 0) {
      first = id;
      earliest = record;
      any = true;
    }
  }
  return dialog->Ask(parent, needed, askOnly, first, chosen);
}

int CMultiDelete::Ask(Widget parent, int needed, int askOnly, const OVIAPI_xInstanceId &first,
                      VRX_XEvInstSet *chosen)
{
  StartListening();
  if (needed && !askOnly)
    return Show(this) == kDialogOK ? 1 : 0;
  VRX_String title, question;
  GetInstanceTitle(first, title);
  question.Format(4335, title.GetText());
  if (CAlert::AskQuestion(parent, question, 1131, CAlert::kYes, 0) != CAlert::kYes)
    return 0;
  OVIAPI_Event event;
  OVIAPI_EventInstance record;
  VRX_MultiDeleteDialog::mDatabase.LorR_EvInstGetById(first, &event, &record, nullptr);
  chosen->Add(first);
  return 1;
}

CMultiDelete::CMultiDelete(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_MultiDeleteDialog(*VRX_Database::sDB), mList(nullptr),
      mForm(nullptr), mLabel(nullptr), mDeleteAll(nullptr), mDelete(nullptr), mCancel(nullptr), mHelp(nullptr)
{
  create(mShell);
}

CMultiDelete::~CMultiDelete() { delete mList; }

void CMultiDelete::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 478, 279);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Delete Entries"));
  CUtils::SetWindowTitle(parent, VRX_String("Delete Entries"));
  XmString text = XmStringCreateLocalized((char *)"Select the entries you wish to delete:");
  mLabel = XtVaCreateManagedWidget("s_select", xmLabelWidgetClass, mForm, XmNlabelString, text, XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_FORM,
                                   XmNtopOffset, 10, nullptr);
  XmStringFree(text);
  mDeleteAll = DialogParts::NewButton(mForm, "btn_deleteAll", "Delete All...", 2, 25, 13,
                                      DialogParts::Forward<CMultiDelete, &CMultiDelete::doDeleteAll>, this);
  mDelete = DialogParts::NewButton(mForm, "btn_delete", "Delete...", 26, 49, 13,
                                   DialogParts::Forward<CMultiDelete, &CMultiDelete::doDelete>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 50, 73, 13,
                                   DialogParts::Forward<CMultiDelete, &CMultiDelete::doCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 74, 97, 13,
                                 DialogParts::Forward<CMultiDelete, &CMultiDelete::doHelp>, this);
  mList = new TIconArrayListBox<OVIAPI_xInstanceId>("list_events");
  mList->create(mForm);
  mList->manage();
  DialogParts::PlaceBetween(mList->baseWidget(), mLabel, 10, mDelete, 10, 10);
  mList->Initialise(2);
  mList->SetSelectionPolicy(LB::kMultipleRows);
  XtVaSetValues(mForm, XmNdefaultButton, mDelete, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CMultiDelete, &CMultiDelete::DoContextHelp>, this);
  mList->AddListener(this);
}

void CMultiDelete::ListenToMessage(mID message, void *param)
{
  if (param == mList && (message == 21 || message == 22)) {
    StopListening();
    try {
      OnSelectionChanged(0);
    } catch (int thrown) {
      DialogParts::ReportFailure(thrown);
    }
    StartListening();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CMultiDelete::doHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10156); }
void CMultiDelete::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CMultiDelete::doDelete(Widget, XtPointer, XtPointer)
{
  if (OnDelete())
    SetResult(kDialogOK);
}

void CMultiDelete::doDeleteAll(Widget, XtPointer, XtPointer)
{
  if (OnDeleteAll())
    SetResult(kDialogOK);
}

void CMultiDelete::DoContextHelp(Widget w, XtPointer client, XtPointer call) { doHelp(w, client, call); }
void CMultiDelete::DisableDeleteButton() { XtSetSensitive(mDelete, False); }
void CMultiDelete::EnableDeleteButton() { XtSetSensitive(mDelete, True); }

int CMultiDelete::ShowCaution(unsigned short textId)
{
  return CAlert::AskQuestion(CWindowCore::GetCurrentShell(), textId, 1131, CAlert::kYes, 0) == CAlert::kYes;
}
