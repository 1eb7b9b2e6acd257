#include "CImportVCalInfoDlg.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CScrolledText.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {

void DoneCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CImportVCalInfoDlg *>(client)->DoDone();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

Widget Caption(Widget form, const char *name, const char *text, Widget above)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNalignment, XmALIGNMENT_BEGINNING,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 8, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  CUtils::SetLabelString(w, VRX_String(text));
  return w;
}

}  // namespace

int CImportVCalInfoDlg::Display(Widget parent, VRX_String &occurrences, VRX_String &comments)
{
  std::unique_ptr<CImportVCalInfoDlg> dialog(
      new CImportVCalInfoDlg("CImportVCalInfoDlg", parent, occurrences, comments));
  return dialog->Show(dialog.get());
}

CImportVCalInfoDlg::CImportVCalInfoDlg(const char *name, Widget parent, VRX_String &occurrences,
                                       VRX_String &comments)
    : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
  mOccurrences->SetString(occurrences);
  mComments->SetString(comments);
}

CImportVCalInfoDlg::~CImportVCalInfoDlg()
{
  delete mComments;
  delete mOccurrences;
}

void CImportVCalInfoDlg::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, _name, 460, 380);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Entry Details"));
  CUtils::SetWindowTitle(parent, VRX_String("Entry Details"));
  mDone = DialogParts::NewButton(mForm, "pushButton", "Done", 40, 60, 10, DoneCallback, this);
  Widget occurrences = Caption(mForm, "s_occurences", "List of Occurrences:", nullptr);
  mOccurrences = new CScrolledText("data_occurences");
  mOccurrences->create(mForm);
  XtVaSetValues(mOccurrences->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, occurrences,
                XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, XmNheight, 100, nullptr);
  mOccurrences->manage();
  Widget comments = Caption(mForm, "s_comments", "Comments:", mOccurrences->baseWidget());
  mComments = new CScrolledText("data_comments");
  mComments->create(mForm);
  XtVaSetValues(mComments->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, comments, XmNtopOffset,
                4, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mDone,
                XmNbottomOffset, 10, XmNheight, 140, nullptr);
  mComments->manage();
  mOccurrences->SetModifiable(0);
  mComments->SetModifiable(0);
  XtVaSetValues(mForm, XmNdefaultButton, mDone, XmNcancelButton, mDone, nullptr);
}

void CImportVCalInfoDlg::DoDone() { SetResult(kDialogOK); }
