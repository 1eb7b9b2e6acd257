/* CTaskPageDetails: the comment and the attached file of a task. */
// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CTaskPageDetails.h"

#include <Xm/Form.h>

#include "CScrolledText.h"
#include "CUtils.h"
#include "TaskDialogParts.h"
#include "VRX_TaskDialog.h"

using namespace TaskDialogParts;

const char CTaskPageDetails::kModule[] = "CTaskPageDetails";

CTaskPageDetails::CTaskPageDetails(const char *name) : BxUIComponent(name) {}

CTaskPageDetails::~CTaskPageDetails() { delete mText; }

void CTaskPageDetails::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 10, XmNmarginHeight, 10, nullptr);
  installDestroyHandler();
  Widget row = XtVaCreateManagedWidget("attachment", xmFormWidgetClass, _w, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM, nullptr);
  At(Label(row, "s_attachment", "Attachment:"), 0, 6);
  mName = Label(row, "s_attachName", "");
  At(mName, 100, 6);
  mAttach = Button(row, "btn_attach", "Attach...", Forward<CTaskPageDetails, &CTaskPageDetails::DoAttach>, this);
  At(mAttach, 300, 0);
  mSaveAs = Button(row, "btn_saveAs", "Save As...", Forward<CTaskPageDetails, &CTaskPageDetails::DoSaveAs>, this);
  At(mSaveAs, 390, 0);
  mRemove = Button(row, "btn_remove", "Remove", Forward<CTaskPageDetails, &CTaskPageDetails::DoRemove>, this);
  At(mRemove, 480, 0);

  Widget label = Label(_w, "s_comments", "Comments:");
  XtVaSetValues(label, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, row, XmNtopOffset, 12, XmNleftAttachment,
                XmATTACH_FORM, nullptr);
  mText = new CScrolledText("text_comments");
  mText->create(_w);
  XtVaSetValues(mText->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, label, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, nullptr);
  set_text_rows(mText, 8);
  mText->manage();
}

void CTaskPageDetails::PreparePage(VRX_TaskDialog *dialog)
{
  VRX_TaskPageDetails::PreparePage(dialog);
  mText->SetModifiable(dialog->GetMode() != eTaskView);
  SetPageData();
}

int CTaskPageDetails::GetPageData()
{
  mText->GetString(mComment);
  return 1;
}

void CTaskPageDetails::SetPageData()
{
  mText->SetString(mComment);
  Buttons b = GetButtons();
  XtSetSensitive(mAttach, b.attach ? True : False);
  XtSetSensitive(mSaveAs, b.saveAs ? True : False);
  XtSetSensitive(mRemove, b.remove ? True : False);
  CUtils::SetLabelString(mName, mAttachState == 1 ? mShortName : VRX_String(""));
}

void CTaskPageDetails::FocusCommentField()
{
  if (mText->GetTextWidget() && XtIsRealized(mText->GetTextWidget()))
    XmProcessTraversal(mText->GetTextWidget(), XmTRAVERSE_CURRENT);
  mText->SelectAll();
}
