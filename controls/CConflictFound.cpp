// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CConflictFound.h"

#include <Xm/Form.h>

#include <memory>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include "CConflictDetailsHook.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

namespace {

CConflictDetailsHook *sDetails = nullptr;

Widget Line(Widget form, const char *name, const char *text, Widget above)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                     nullptr);
  XmStringFree(s);
  if (above == nullptr)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 12, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 6, nullptr);
  return w;
}

}  // namespace

CConflictDetailsHook::~CConflictDetailsHook() {}

void SetConflictDetailsHook(CConflictDetailsHook *hook) { sDetails = hook; }
CConflictDetailsHook *GetConflictDetailsHook() { return sDetails; }

bool CConflictFound::Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance,
                             HLIST *attendees, unsigned long start, unsigned long end)
{
  std::unique_ptr<CConflictFound> dialog(new CConflictFound("CConflictFound", parent));
  dialog->SetInput(database, instance, attendees, start, end);
  return dialog->Show(dialog.get()) == kDialogOK;
}

CConflictFound::CConflictFound(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), mForm(nullptr), mView(nullptr), mNo(nullptr), mYes(nullptr),
      mPrompt(nullptr), mMessage(nullptr), mDetailsDatabase(nullptr), mInstance(nullptr), mAttendees(nullptr),
      mStart(0), mEnd(0)
{
  create(mShell);
}

CConflictFound::~CConflictFound() {}

void CConflictFound::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 373, 133);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Conflict Found"));
  CUtils::SetWindowTitle(parent, VRX_String("Conflict Found"));
  mMessage = Line(mForm, "s_message", "A conflict exists between one or more attendees.", nullptr);
  mPrompt = Line(mForm, "s_prompt", "Do you still want to continue?", mMessage);
  mYes = DialogParts::NewButton(mForm, "btn_yes", "Yes", 4, 32, 10,
                                DialogParts::Forward<CConflictFound, &CConflictFound::doYes>, this);
  mNo = DialogParts::NewButton(mForm, "btn_no", "No", 36, 64, 10,
                               DialogParts::Forward<CConflictFound, &CConflictFound::doNo>, this);
  mView = DialogParts::NewButton(mForm, "btn_view", "View...", 68, 96, 10,
                                 DialogParts::Forward<CConflictFound, &CConflictFound::doView>, this);
  if (GetConflictDetailsHook() == nullptr) XtSetSensitive(mView, False);
  XtVaSetValues(mForm, XmNdefaultButton, mYes, XmNcancelButton, mNo, nullptr);
}

void CConflictFound::SetInput(VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *attendees,
                              unsigned long start, unsigned long end)
{
  mDetailsDatabase = database;
  mInstance = instance;
  mAttendees = attendees;
  mStart = start;
  mEnd = end;
}

void CConflictFound::doView(Widget, XtPointer, XtPointer)
{
  // The prompt stays open: its answer is still needed.
  CConflictDetailsHook *details = GetConflictDetailsHook();
  if (details != nullptr) details->Display(mShell, mDetailsDatabase, mInstance, mAttendees, mStart, mEnd);
}

void CConflictFound::doNo(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CConflictFound::doYes(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
