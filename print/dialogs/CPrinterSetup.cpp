// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPrinterSetup.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <cstring>
#include <memory>
#include <new>

#include "CAlert.h"
#include "CAskForText.h"
#include "CComboBoxes.h"
#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {

enum { kComboChanged = 27, kLastUserId = 99 };

using DialogParts::Forward;

Widget Frame(Widget form, const char *name, const char *titleName, const char *title, const char *formName,
             Widget *inner)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, form, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                         nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(title));
  XtVaCreateManagedWidget(titleName, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                          XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  *inner = XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNmarginWidth, 6, XmNmarginHeight, 6,
                                   nullptr);
  return frame;
}

Widget Push(Widget form, const char *name, const char *text, XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, form, XmNlabelString, s, XmNwidth, 90,
                                     XmNrecomputeSize, False, XmNtopAttachment, XmATTACH_FORM, nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

Widget Label(Widget form, const char *name, const char *text, int top)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_END, XmNwidth, 90, XmNrecomputeSize, False, XmNleftAttachment,
                                     XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, nullptr);
  XmStringFree(s);
  return w;
}

/* The name given a new or renamed configuration. */
void SetName(CPrinterConfig &config, const VRX_String &name)
{
  name.CopyToBuffer(config.mName, sizeof config.mName);
  config.mName[sizeof config.mName - 1] = 0;
}

}  // namespace

CPrinterSetup *CPrinterSetup::sShown = nullptr;

void CPrinterSetup::Display(Widget parent)
{
  std::unique_ptr<CPrinterSetup> dialog(new (std::nothrow) CPrinterSetup("CPrinterSetup", parent));
  if (!dialog) throw 1000;
  dialog->InitializeDialog();
  CPrinterSetup *before = sShown;
  sShown = dialog.get();
  dialog->Show(dialog.get());
  sShown = before;
}

CPrinterSetup::CPrinterSetup(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), CPrinterConfigPopup(), mPrinterCombo(nullptr),
      mPaperCombo(nullptr), mCommandField(nullptr), mForm(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr),
      mRename(nullptr), mDelete(nullptr), mNew(nullptr), mRadio(nullptr), mToPrinter(nullptr), mToFile(nullptr),
      mPaperPopup(nullptr), mSelectedIndex(0)
{
  mSavedConfig.mId = kDefaultLetter;
  create(mShell);
}

CPrinterSetup::~CPrinterSetup()
{
  mPrinterPopup = nullptr;
  mPaperPopup = nullptr;
  delete mPrinterCombo;
  delete mPaperCombo;
  delete mCommandField;
}

void CPrinterSetup::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 470, 300);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Printer Setup");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CPrinterSetup, &CPrinterSetup::DoContextHelp>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 4, 30, 10,
                                 Forward<CPrinterSetup, &CPrinterSetup::doHelp>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   Forward<CPrinterSetup, &CPrinterSetup::doCancel>, this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 70, 96, 10, Forward<CPrinterSetup, &CPrinterSetup::doOK>,
                               this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);

  Widget form1 = nullptr, form2 = nullptr;
  Widget frame1 = Frame(mForm, "frame1", "label2", "Printer", "form1", &form1);
  XtVaSetValues(frame1, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  mDelete = Push(form1, "btn_delete", "Delete...", Forward<CPrinterSetup, &CPrinterSetup::doDelete>, this);
  XtVaSetValues(mDelete, XmNrightAttachment, XmATTACH_FORM, nullptr);
  mRename = Push(form1, "btn_rename", "Rename...", Forward<CPrinterSetup, &CPrinterSetup::doRename>, this);
  XtVaSetValues(mRename, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mDelete, XmNrightOffset, 6, nullptr);
  mNew = Push(form1, "btn_new", "New...", Forward<CPrinterSetup, &CPrinterSetup::doAdd>, this);
  XtVaSetValues(mNew, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mRename, XmNrightOffset, 6, nullptr);
  mPrinterCombo = new (std::nothrow) CU32ComboBox("cmbPrinterName");
  if (!mPrinterCombo) throw 1000;
  mPrinterCombo->create(form1);
  XtVaSetValues(mPrinterCombo->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mNew, XmNrightOffset, 8, nullptr);
  mPrinterCombo->manage();

  Widget frame2 = Frame(mForm, "frame2", "label1", "Printer Setup", "form2", &form2);
  XtVaSetValues(frame2, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame1, XmNtopOffset, 10, nullptr);
  Arg args[3];
  XtSetArg(args[0], XmNorientation, XmHORIZONTAL);
  XtSetArg(args[1], XmNradioAlwaysOne, True);
  XtSetArg(args[2], XmNmarginHeight, 0);
  mRadio = XmCreateRadioBox(form2, const_cast<char *>("radioBox"), args, 3);
  XtVaSetValues(mRadio, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 94, XmNtopAttachment, XmATTACH_FORM,
                nullptr);
  for (int i = 0; i < 2; i++) {
    XmString s = XmStringCreateLocalized(const_cast<char *>(i ? "To File" : "To Printer"));
    Widget t = XtVaCreateManagedWidget(i ? "togFile" : "togPrinter", xmToggleButtonWidgetClass, mRadio,
                                       XmNlabelString, s, nullptr);
    XmStringFree(s);
    (i ? mToFile : mToPrinter) = t;
  }
  XtManageChild(mRadio);
  Widget paperLabel = Label(form2, "lblPaperSize", "Paper Size:", 46);
  mPaperCombo = new (std::nothrow) CU32ComboBox("cmbPaperSize");
  if (!mPaperCombo) throw 1000;
  mPaperCombo->create(form2);
  XtVaSetValues(mPaperCombo->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, paperLabel,
                XmNleftOffset, 4, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 40, nullptr);
  mPaperCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(5));
  mPaperCombo->manage();
  Widget commandLabel = Label(form2, "lblCommand", "Command:", 90);
  mCommandField = new (std::nothrow) CTextField("txtCommand");
  if (!mCommandField) throw 1000;
  mCommandField->create(form2);
  XtVaSetValues(mCommandField->GetTextWidget(), XmNcolumns, 40, XmNmaxLength, static_cast<int>(kMaxCommand),
                nullptr);
  XtVaSetValues(mCommandField->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, commandLabel,
                XmNleftOffset, 4, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 84, XmNbottomAttachment,
                XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  mCommandField->manage();
}

void CPrinterSetup::UpdatePaperPopup()
{
  if (!mPaperPopup) return;
  mPaperPopup->DeleteAll();
  for (unsigned long id = kFirstPaper; id <= kLastPaper; id++)
    if (id != 4236 && id != 4237) PR_Popup::AddResource(*mPaperPopup, id);
}

void CPrinterSetup::InitializeDialog()
{
  mPaperCombo->set_text_columns(reinterpret_cast<void *>(40));
  mPaperCombo->set_tcombobox_editable(reinterpret_cast<void *>(0));
  mPaperPopup = mPaperCombo;
  UpdatePaperPopup();
  mPrinterCombo->set_text_columns(reinterpret_cast<void *>(20));
  mPrinterCombo->AddListener(static_cast<CDialog *>(this));
  mPrinterPopup = mPrinterCombo;
  UpdatePrinterPopup();
  ReadPrinterConfigIdFromIniFile();
  SetPrinterPopupSelection(mId);
  mSelectedIndex = SelectedIndex();
}

unsigned short CPrinterSetup::SelectedIndex() const
{
  unsigned short entry = 0;
  if (mPrinterPopup) mPrinterPopup->GetCurrentSelection(entry);
  return entry;
}

bool CPrinterSetup::MenuHolds(const char *text) const
{
  if (!mPrinterPopup) return false;
  VRX_String s;
  for (unsigned short i = 0; i < mPrinterPopup->CountItems(); i++) {
    mPrinterPopup->GetString(i, s);
    if (std::strcmp(s.GetText(), text) == 0) return true;
  }
  return false;
}

void CPrinterSetup::GetPageData()
{
  if (mPaperPopup) mPaper = static_cast<U16>(PR_Popup::Selected(*mPaperPopup, mPaper));
  VRX_String command;
  mCommandField->GetString(command);
  command.CopyToBuffer(mCommand, sizeof mCommand);
  mCommand[sizeof mCommand - 1] = 0;
  mDestination = XmToggleButtonGetState(mToPrinter) ? kPrinter : kFile;
}

void CPrinterSetup::SetPageData()
{
  if (mPaperPopup) PR_Popup::Select(*mPaperPopup, mPaper);
  mCommandField->SetString(VRX_String(mCommand));
  XmToggleButtonSetState(mToFile, mDestination ? True : False, True);
  XmToggleButtonSetState(mToPrinter, mDestination ? False : True, True);
}

void CPrinterSetup::EnableWidgets(int enable)
{
  const Boolean on = enable ? True : False;
  XtSetSensitive(mRename, on);
  XtSetSensitive(mDelete, on);
  XtSetSensitive(mRadio, on);
  XtSetSensitive(mCommandField->baseWidget(), on);
  XtSetSensitive(mPaperCombo->baseWidget(), on);
}

void CPrinterSetup::SetPrinterPopupSelection(U16 id)
{
  CPrinterConfigPopup::SetPrinterPopupSelection(id);
  SetPageData();
  mSavedConfig = *this;
  EnableWidgets(IsUserDefinedPrinterConfig(mId));
}

void CPrinterSetup::SaveConfig()
{
  GetPageData();
  SavePrinterConfigOptionsToIniFile(mId);
  if (Current().mId == mId) SaveConfigOptions();
}

void CPrinterSetup::SaveOnChange()
{
  if (*this != mSavedConfig) {
    VRX_String message, title;
    message.Format(4274, mName);
    title.Load(21125);
    int answer = CAlert::AskQuestion(mShell, message, title, CAlert::kYes, 1);
    if (answer == CAlert::kYes) SaveConfig();
    if (answer == CAlert::kCancel) {
      if (mPrinterPopup) PR_Popup::Select(*mPrinterPopup, mId);
      mSelectedIndex = SelectedIndex();
      return;
    }
  }
  if (mPrinterPopup) SetPrinterPopupSelection(static_cast<U16>(PR_Popup::Selected(*mPrinterPopup, mId)));
}

void CPrinterSetup::ListenToMessage(mID message, void *param)
{
  if (message == kComboChanged && mPrinterCombo && param == static_cast<TComboBox<unsigned long> *>(mPrinterCombo)) {
    GetPageData();
    unsigned short index = SelectedIndex();
    if (index == mSelectedIndex)
      SetPrinterPopupSelection(static_cast<U16>(PR_Popup::Selected(*mPrinterPopup, mId)));
    else
      SaveOnChange();
    mSelectedIndex = SelectedIndex();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CPrinterSetup::doAdd(Widget, XtPointer, XtPointer)
{
  GetPageData();
  SaveOnChange();
  mSelectedIndex = SelectedIndex();
  VRX_String label, title, name, initial;
  label.Load(4275);
  title.Load(4325);
  initial.Load(21132);
  if (!CAskForText::Display(mShell, label, title, name, initial)) return;
  VRX_String error, setupTitle;
  setupTitle.Load(4271);
  if (MenuHolds(name.GetText())) {
    error.Format(4270, "\n", name.GetText());
    CAlert::DisplayError(mShell, error, setupTitle, 0);
    return;
  }
  U16 freeId = 0;
  char existing[kTextSize];
  for (U16 id = 1; id <= kLastUserId && !freeId; id++) {
    ReadPrinterConfigNameFromIniFile(id, existing, sizeof existing);
    if (!existing[0]) freeId = id;
  }
  if (!freeId) {
    error.Format(4276, "\n");
    CAlert::DisplayError(mShell, error, setupTitle, 0);
    SetPrinterPopupSelection(mId);
    return;
  }
  SetName(*this, name);
  U16 id = 0;
  AddPrinterConfigOptionsToIniFile(&id);
  if (mPrinterPopup) PR_Popup::Add(*mPrinterPopup, VRX_String(mName), id);
  SetPrinterPopupSelection(id);
  mSelectedIndex = SelectedIndex();
}

void CPrinterSetup::doRename(Widget, XtPointer, XtPointer)
{
  if (!IsUserDefinedPrinterConfig(mId)) return;
  VRX_String label, title, name, initial(mName);
  label.Load(4275);
  title.Load(21128);
  if (!CAskForText::Display(mShell, label, title, name, initial)) return;
  if (MenuHolds(name.GetText())) {
    VRX_String error, setupTitle;
    setupTitle.Load(4271);
    error.Format(4277, "\n", name.GetText());
    CAlert::DisplayError(mShell, error, setupTitle, 0);
    return;
  }
  SetName(*this, name);
  SavePrinterConfigOptionsToIniFile(mId);
  if (mPrinterPopup) {
    unsigned short entry = 0;
    if (mPrinterPopup->GetCurrentSelection(entry)) mPrinterPopup->Delete(entry);
    PR_Popup::Add(*mPrinterPopup, VRX_String(mName), mId);
  }
  SetPrinterPopupSelection(mId);
  mSelectedIndex = SelectedIndex();
}

void CPrinterSetup::doDelete(Widget, XtPointer, XtPointer)
{
  if (!IsUserDefinedPrinterConfig(mId)) return;
  VRX_String message, title;
  message.Format(4273, mName);
  title.Load(21129);
  if (CAlert::AskQuestion(mShell, message, title, CAlert::kYes, 0) != CAlert::kYes) return;
  U16 last = kLastUserId;
  char existing[kTextSize];
  for (U16 id = 1; id <= kLastUserId; id++) {
    ReadPrinterConfigNameFromIniFile(id, existing, sizeof existing);
    if (!existing[0]) {
      last = static_cast<U16>(id - 1);
      break;
    }
  }
  CPrinterConfig moved;
  const bool move = last != 0 && last != mId;
  if (move) {
    moved.ReadPrinterConfigOptionsFromIniFile(last);
    moved.DeletePrinterConfigOptionsFromIniFile(last);
  }
  DeletePrinterConfigOptionsFromIniFile(mId);
  if (move) {
    U16 freed = 0;
    moved.AddPrinterConfigOptionsToIniFile(&freed);
  }
  UpdatePrinterPopup();
  SetPrinterPopupSelection(kDefaultLetter);
  mSelectedIndex = SelectedIndex();
}

void CPrinterSetup::doOK(Widget, XtPointer, XtPointer)
{
  SavePrinterConfigIdToIniFile();
  SaveConfig();
  SetResult(kDialogOK);
}

void CPrinterSetup::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CPrinterSetup::doHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10180); }
void CPrinterSetup::DoContextHelp(Widget w, XtPointer client, XtPointer call) { doHelp(w, client, call); }
