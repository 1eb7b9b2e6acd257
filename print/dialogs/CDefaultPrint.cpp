// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CDefaultPrint.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CComboBoxes.h"
#include "CFile.h"
#include "CPrintEngine.h"
#include "CPrintToFile.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"

namespace {

CDefaultPrint::OptionsDialog sOptions = nullptr;
CDefaultPrint::SetupDialog sSetup = nullptr;

Widget NewLabel(Widget parent, const char *name, const char *text, bool title)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNchildType,
                                     title ? XmFRAME_TITLE_CHILD : XmFRAME_WORKAREA_CHILD, nullptr);
  XmStringFree(s);
  return w;
}

Widget NewPush(Widget parent, const char *name, const char *text, XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, XmNwidth, 100,
                                     XmNrecomputeSize, False, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6,
                                     XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

}  // namespace

void CDefaultPrint::SetOptionsDialog(OptionsDialog dialog) { sOptions = dialog; }
void CDefaultPrint::SetSetupDialog(SetupDialog dialog) { sSetup = dialog; }

void CDefaultPrint::Display(Widget parent, VRX_PagesToPrint *pages, int create)
{
  Display(parent, pages, VRX_String("file"), create);
}

void CDefaultPrint::Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName, int create)
{
  std::unique_ptr<CDefaultPrint> dialog(new CDefaultPrint("CDefaultPrint", parent, pages, create));
  dialog->InitializeDialog();
  dialog->SetFileName(fileName);
  dialog->Show(dialog.get());
}

CDefaultPrint::CDefaultPrint(const char *name, Widget parent, VRX_PagesToPrint *pages, int create)
    : BxUIComponent(name), VRX_PrintSetupDialog(), CDialog(name, parent, 1), CPrinterConfigPopup(),
      mLayoutCombo(nullptr), mPrinterCombo(nullptr), mForm(nullptr), mFrameLayout(nullptr), mFramePrinter(nullptr),
      mFormOptions(nullptr), mFormSetup(nullptr), mPreview(nullptr), mHelp(nullptr), mCancel(nullptr),
      mOK(nullptr), mOptions(nullptr), mSetup(nullptr), mPagesToPrint(pages)
{
  if (create) this->create(mShell);
}

CDefaultPrint::~CDefaultPrint()
{
  mLayoutPopup = nullptr;
  mPrinterPopup = nullptr;
  delete mLayoutCombo;
  delete mPrinterCombo;
}

void CDefaultPrint::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 470, 230);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Print Dialog"));
  CUtils::SetWindowTitle(parent, VRX_String("Print Dialog"));
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CDefaultPrint, &CDefaultPrint::DoContextHelp>, this);

  mPreview = DialogParts::NewButton(mForm, "btn_preview", "Preview...", 2, 25, 10,
                                    DialogParts::Forward<CDefaultPrint, &CDefaultPrint::DoPreview>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 26, 49, 10,
                                 DialogParts::Forward<CDefaultPrint, &CDefaultPrint::DoHelp>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 50, 73, 10,
                                   DialogParts::Forward<CDefaultPrint, &CDefaultPrint::doCancel>, this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 74, 97, 10,
                               DialogParts::Forward<CDefaultPrint, &CDefaultPrint::doOK>, this);

  struct Group { Widget *frame, *form; Widget *button; const char *frameName, *titleName, *title, *formName,
                 *comboName, *buttonName, *buttonText; CU32ComboBox **combo; XtCallbackProc callback; };
  Group groups[] = {
      {&mFrameLayout, &mFormOptions, &mOptions, "frame4", "lblLayout1", "Layout", "formOptions", "cmbLayoutName",
       "btn_options", "Options...", &mLayoutCombo, DialogParts::Forward<CDefaultPrint, &CDefaultPrint::doOptions>},
      {&mFramePrinter, &mFormSetup, &mSetup, "frame1", "lblPrinter1", "Printer", "formSetup", "cmbPrinterName",
       "btn_setup", "Setup...", &mPrinterCombo, DialogParts::Forward<CDefaultPrint, &CDefaultPrint::doSetup>},
  };
  for (Group &g : groups) {
    *g.frame = XtVaCreateManagedWidget(g.frameName, xmFrameWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                       XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                       nullptr);
    NewLabel(*g.frame, g.titleName, g.title, true);
    *g.form = XtVaCreateManagedWidget(g.formName, xmFormWidgetClass, *g.frame, XmNmarginWidth, 4,
                                      XmNmarginHeight, 4, nullptr);
    *g.button = NewPush(*g.form, g.buttonName, g.buttonText, g.callback, this);
    *g.combo = new CU32ComboBox(g.comboName);
    (*g.combo)->create(*g.form);
    XtVaSetValues((*g.combo)->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 6, XmNtopAttachment,
                  XmATTACH_FORM, XmNtopOffset, 6, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 6,
                  XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, *g.button, XmNrightOffset, 8, nullptr);
    (*g.combo)->manage();
  }
  create_CDefaultPrint_receptor(mForm);
  XtVaSetValues(mFrameLayout, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  XtVaSetValues(mFramePrinter, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFrameLayout, XmNtopOffset, 10,
                nullptr);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtSetSensitive(mPreview, CPrintEngine::Get() && CPrintEngine::Get()->CanPreview() ? True : False);
  XtSetSensitive(mOptions, sOptions ? True : False);
  XtSetSensitive(mSetup, sSetup ? True : False);
}

void CDefaultPrint::set_cdefaultprint_height(int height)
{
  if (mForm) XtVaSetValues(mForm, XmNheight, static_cast<Dimension>(height), nullptr);
}

void CDefaultPrint::InitializeDialog()
{
  InitialisePrintingConfig();
  InitialisePrintingOptions();
  if (!mLayoutCombo || !mPrinterCombo) return;
  mLayoutCombo->set_text_columns(reinterpret_cast<void *>(44));
  mLayoutCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(8));
  mLayoutCombo->AddListener(static_cast<CDialog *>(this));
  mPrinterCombo->set_text_columns(reinterpret_cast<void *>(44));
  mPrinterCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(4));
  mPrinterCombo->AddListener(static_cast<CDialog *>(this));
  mPrinterPopup = mPrinterCombo;
  UpdatePrinterPopup();
  PR_Popup::Select(*mPrinterPopup, CPrinterConfig::mId);
  mLayoutPopup = mLayoutCombo;
  UpdateLayoutPopup();
  PR_Popup::Select(*mLayoutPopup, static_cast<unsigned long>(VRX_PrintingOptions::mId));
}

void CDefaultPrint::SetFileName(const VRX_String &name) { mFileName = MakeFileName(name); }

void CDefaultPrint::ListenToMessage(mID message, void *param)
{
  if (message == 27 && mPrinterCombo && param == static_cast<TComboBox<unsigned long> *>(mPrinterCombo)) {
    CPrinterConfig::mId = static_cast<U16>(PR_Popup::Selected(*mPrinterPopup, CPrinterConfig::mId));
    ReadPrinterConfigOptionsFromIniFile(CPrinterConfig::mId);
    return;
  }
  if (message == 27 && mLayoutCombo && param == static_cast<TComboBox<unsigned long> *>(mLayoutCombo)) {
    VRX_PrintingOptions::mId = static_cast<S32>(PR_Popup::Selected(*mLayoutPopup, VRX_PrintingOptions::mId));
    ReadLayoutOptionsFromIniFile(VRX_PrintingOptions::mId);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CDefaultPrint::DoPreview(Widget, XtPointer, XtPointer)
{
  CPrintEngine *engine = CPrintEngine::Get();
  if (!engine || !engine->CanPreview()) return;
  XtSetSensitive(mPreview, False);
  try {
    SaveLayoutIdToIniFile();
    SavePrinterConfigIdToIniFile();
    long width = 0, height = 0;
    GetPaperSize(GetPaperID(mPaper), &width, &height);
    if (mSheetMetric.Orientation != 1)
      engine->PrintPreview(mShell, this, mPagesToPrint, height, width, 1);
    else
      engine->PrintPreview(mShell, this, mPagesToPrint, width, height, 0);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CDefaultPrint", thrown);
  }
  if (mPreview) XtSetSensitive(mPreview, True);
}

void CDefaultPrint::Print(CFile *file)
{
  if (CPrintEngine *engine = CPrintEngine::Get()) {
    engine->PrintStatus(mShell, this, mPagesToPrint, this, file);
    return;
  }
  VRX_String message("The printing engine is not part of this program yet: nothing was printed.");
  CAlert::DisplayInformation(mShell, message, 4192);
}

void CDefaultPrint::doOK(Widget, XtPointer, XtPointer)
{
  SaveLayoutIdToIniFile();
  SavePrinterConfigIdToIniFile();
  UpdateData();
  std::unique_ptr<CFile> given, chosen;
  bool cancelled = false;
  try {
    if (mDestination != 0) {
      given.reset(new CFile(VRX_String(mFileName)));
      CFile *file = given.get();
      if (CPrintToFile::Display(mShell, &file)) {
        if (file != given.get()) chosen.reset(file);
        Print(file);
      } else {
        cancelled = true;
      }
    } else {
      CTempFile temp;
      Print(&temp);
    }
  } catch (int thrown) {
    CApplication::ReportCallbackException("CDefaultPrint", thrown);
  }
  if (!cancelled) SetResult(kDialogOK);
}

void CDefaultPrint::doOptions(Widget, XtPointer, XtPointer)
{
  if (!sOptions) return;
  SaveLayoutIdToIniFile();
  sOptions(mShell, mPagesToPrint);
  ReadLayoutIdFromIniFile();
  UpdateLayoutPopup();
  SetLayoutPopupSelection(VRX_PrintingOptions::mId);
}

void CDefaultPrint::doSetup(Widget, XtPointer, XtPointer)
{
  if (!sSetup) return;
  SavePrinterConfigIdToIniFile();
  sSetup(mShell);
  ReadPrinterConfigIdFromIniFile();
  UpdatePrinterPopup();
  SetPrinterPopupSelection(CPrinterConfig::mId);
}

void CDefaultPrint::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10023); }
void CDefaultPrint::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CDefaultPrint::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
