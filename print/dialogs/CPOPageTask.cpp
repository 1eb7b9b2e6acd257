// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageTask.h"

#include <Xm/RowColumn.h>

#include "CAlert.h"
#include "CNumberField.h"
#include "CPOPageParts.h"

using namespace POPageParts;

CPOPageTask::CPOPageTask(const char *name)
    : BxUIComponent(name), mMaxField(nullptr), mCommentToggle(nullptr), mStart(nullptr), mDue(nullptr),
      mCompletion(nullptr)
{
}

CPOPageTask::~CPOPageTask() { delete mMaxField; }

void CPOPageTask::create(Widget parent)
{
  _w = NewPage(parent, name(), "Task list");
  installDestroyHandler();
  Widget row = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, _w, XmNorientation, XmHORIZONTAL,
                                       XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment,
                                       XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  mCommentToggle = NewToggle(row, "togTaskComment", "Task comment,", 0, 0);
  NewLabel(row, "label1", "maximum char:", 0, 0);
  mMaxField = NewNumber(row, "numMaxChar1", 6, 5, 0, 0);
  mStart = NewToggle(_w, "togStartDate", "Start date", 16, 56);
  mDue = NewToggle(_w, "togDueDate", "Due date", 16, 86);
  mCompletion = NewToggle(_w, "togCompletionDate", "Completion date", 16, 116);
}

void CPOPageTask::ShowAlert(unsigned long id)
{
  Widget shell = _w;
  while (shell && !XtIsShell(shell)) shell = XtParent(shell);
  CAlert::DisplayError(shell, static_cast<U16>(id), 1131, 0);
}

void CPOPageTask::FocusMaxEdit() { mMaxField->SetFocusSelf(); }

int CPOPageTask::GetPageData()
{
  mComment = GetToggle(mCommentToggle);
  mStartDate = GetToggle(mStart);
  mDueDate = GetToggle(mDue);
  mCompletionDate = GetToggle(mCompletion);
  mMaxComment = mMaxField->GetValue();
  return 1;
}

void CPOPageTask::SetPageData()
{
  SetToggle(mCommentToggle, mComment);
  SetToggle(mStart, mStartDate);
  SetToggle(mDue, mDueDate);
  SetToggle(mCompletion, mCompletionDate);
  mMaxField->SetValue(static_cast<unsigned short>(mMaxComment));
}
