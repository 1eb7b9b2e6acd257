#include "CPrintToFile.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CAlert.h"
#include "CFile.h"
#include "CFileSelectionField.h"
#include "CUtils.h"
#include "DialogParts.h"

int CPrintToFile::Display(Widget parent, CFile **file)
{
  std::unique_ptr<CPrintToFile> dialog(new CPrintToFile("CPrintToFile", parent));
  dialog->InitializeDialog(file);
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

CPrintToFile::CPrintToFile(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), mField(nullptr), mForm(nullptr), mLabel(nullptr),
      mCancel(nullptr), mOK(nullptr)
{
  create(mShell);
}

CPrintToFile::~CPrintToFile() { delete mField; }

void CPrintToFile::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 440, 130);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Select File"));
  CUtils::SetWindowTitle(parent, VRX_String("Select File"));
  XmString text = XmStringCreateLocalized(const_cast<char *>("File:"));
  mLabel = XtVaCreateManagedWidget("label", xmLabelWidgetClass, mForm, XmNlabelString, text, XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_FORM,
                                   XmNtopOffset, 18, nullptr);
  XmStringFree(text);
  mField = new CFileSelectionField("fileNameSelect");
  mField->create(mForm);
  mField->SetFileSelectMode(FSD_ANY);
  mField->SetFileNameMaxLength(128);
  XtVaSetValues(mField->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, mLabel, XmNleftOffset, 8, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  mField->manage();
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 52, 76, 10,
                                   DialogParts::Forward<CPrintToFile, &CPrintToFile::doCancel>, this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 77, 97, 10,
                               DialogParts::Forward<CPrintToFile, &CPrintToFile::doOK>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
}

void CPrintToFile::InitializeDialog(CFile **file)
{
  mFile = file;
  if (file && *file) mField->SetFileSelection(VRX_String((*file)->GetFileName()));
}

void CPrintToFile::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CPrintToFile::doOK(Widget, XtPointer, XtPointer)
{
  if (GetOutput()) SetResult(kDialogOK);
}

void CPrintToFile::GetPath(VRX_String &path) { mField->GetFileSelection(path, 1); }
void CPrintToFile::ClearPath() { mField->SetFileSelection(VRX_String("")); }

int CPrintToFile::AskReplace(VRX_String &message, unsigned short titleId)
{
  return CAlert::AskQuestion(mShell, message, titleId, CAlert::kYes, 0) == CAlert::kYes;
}

void CPrintToFile::ShowError(unsigned short messageId, unsigned short titleId)
{
  CAlert::DisplayError(mShell, messageId, titleId, 0);
}
