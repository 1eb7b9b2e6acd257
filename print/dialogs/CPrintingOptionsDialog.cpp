// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPrintingOptionsDialog.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/TabStack.h>

#include <memory>
#include <new>

#include "CAlert.h"
#include "CAskForText.h"
#include "CComboBoxes.h"
#include "CPOPageMakers.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_POPageBase.h"
#include "VRX_PagesToPrint.h"
#include "Xi.h"

using POPageMakers::kTabs;

namespace {

enum { kComboChanged = 27 };

/* The position in kTabs of the dialog's page. */
int TabOf(VRX_PrintOptionsDialog::EPage which)
{
  for (int i = 0; i < POPageMakers::kTabCount; i++)
    if (kTabs[i].page == which) return i;
  return -1;
}

Widget NewPush(Widget parent, const char *name, const char *text, XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, XmNwidth, 90,
                                     XmNrecomputeSize, False, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6,
                                     nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

}  // namespace

CPrintingOptionsDialog *CPrintingOptionsDialog::sShown = nullptr;

int CPrintingOptionsDialog::Display(Widget parent, VRX_PagesToPrint &pages)
{
  std::unique_ptr<CPrintingOptionsDialog> dialog(
      new (std::nothrow) CPrintingOptionsDialog("CPrintingOptionsDialog", parent, pages));
  if (!dialog) throw 1000;
  dialog->InitializeDialog();
  CPrintingOptionsDialog *before = sShown;
  sShown = dialog.get();
  int result = dialog->Show(dialog.get());
  sShown = before;
  return result;
}

CPrintingOptionsDialog::CPrintingOptionsDialog(const char *name, Widget parent, VRX_PagesToPrint &pages)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_PrintOptionsDialog(pages), mTabs(), mLayoutCombo(nullptr),
      mForm(nullptr), mTabStack(nullptr), mReset(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr),
      mFrame(nullptr), mDelete(nullptr), mRename(nullptr), mNew(nullptr), mReady(false)
{
  create(mShell);
  for (int i = 0; i < POPageMakers::kTabCount; i++)
    SetPage(kTabs[i].page, mTabs[i] ? dynamic_cast<VRX_POPageBase *>(mTabs[i]) : nullptr);
  InitialisePrintingOptions();
  Widget first = PageWidget(kDaily);
  if (pages.mPageFlags[VRX_PagesToPrint::kFlagDaily] == 0) {
    if (pages.mPageFlags[VRX_PagesToPrint::kFlagWeekly])
      first = PageWidget(kWeekly);
    else if (pages.mPageFlags[VRX_PagesToPrint::kFlagMonthly])
      first = PageWidget(kMonthly);
  }
  if (IsAddressBook()) first = PageWidget(kFonts);
  if (!first) {
    // The first tab built and shown.
    for (int i = 0; i < POPageMakers::kTabCount && !first; i++)
      if (mTabs[i] && XtIsManaged(mTabs[i]->baseWidget())) first = mTabs[i]->baseWidget();
  }
  if (first) SetVisiblePage(first);
}

CPrintingOptionsDialog::~CPrintingOptionsDialog()
{
  mReady = false;
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback",
                     DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doTabSelected>, this);
  mLayoutPopup = nullptr;
  for (int i = 0; i < kPageCount; i++) SetPage(static_cast<EPage>(i), nullptr);
  for (BxUIComponent *tab : mTabs) delete tab;
  delete mLayoutCombo;
}

void CPrintingOptionsDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 660, 400);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Layout Options");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XtAddCallback(mForm, XmNhelpCallback,
                DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::DoContextHelp>, this);

  mReset = DialogParts::NewButton(mForm, "btn_reset", "Reset", 2, 25, 10,
                                  DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doReset>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 26, 49, 10,
                                 DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doHelp>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 50, 73, 10,
                                   DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doCancel>,
                                   this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 74, 97, 10,
                               DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doOK>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);

  mFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                   XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                   XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Layout"));
  XtVaCreateManagedWidget("label", xmLabelWidgetClass, mFrame, XmNlabelString, s, XmNchildType,
                          XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, mFrame, XmNmarginWidth, 4, XmNmarginHeight, 4,
                                         nullptr);
  mDelete = NewPush(form1, "btn_delete", "Delete...",
                    DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doDelete>, this);
  XtVaSetValues(mDelete, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 6, nullptr);
  mRename = NewPush(form1, "btn_rename", "Rename...",
                    DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doRename>, this);
  XtVaSetValues(mRename, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mDelete, XmNrightOffset, 6, nullptr);
  mNew = NewPush(form1, "btn_new", "New...",
                 DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doNew>, this);
  XtVaSetValues(mNew, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mRename, XmNrightOffset, 6, nullptr);
  mLayoutCombo = new (std::nothrow) CU32ComboBox("combo_LayoutName");
  if (!mLayoutCombo) throw 1000;
  mLayoutCombo->create(form1);
  mLayoutCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(8));
  XtVaSetValues(mLayoutCombo->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 6, XmNtopAttachment,
                XmATTACH_FORM, XmNtopOffset, 6, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 6,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mNew, XmNrightOffset, 8, nullptr);
  mLayoutCombo->manage();

  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFrame, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                nullptr);
  for (int i = 0; i < POPageMakers::kTabCount; i++) {
    if (!kTabs[i].make) continue;
    mTabs[i] = kTabs[i].make(kTabs[i].name, mTabStack);
    mTabs[i]->manage();
  }
  XtAddCallback(mTabStack, "tabSelectedCallback",
                DialogParts::Forward<CPrintingOptionsDialog, &CPrintingOptionsDialog::doTabSelected>, this);
  XtManageChild(mTabStack);
}

void CPrintingOptionsDialog::InitialisePrintingOptions()
{
  VRX_PrintingOptions::InitialisePrintingOptions();
  if (IsAddressBook()) HideOptionPagesForAddressBook();
}

void CPrintingOptionsDialog::HideOptionPagesForAddressBook()
{
  for (int i = 0; i < POPageMakers::kTabCount; i++)
    if (mTabs[i] && !kTabs[i].addressBook) mTabs[i]->unmanage();
}

void CPrintingOptionsDialog::InitializeDialog()
{
  mLayoutCombo->set_text_columns(reinterpret_cast<void *>(40));
  mLayoutCombo->AddListener(static_cast<CDialog *>(this));
  mLayoutPopup = mLayoutCombo;
  ReadLayoutIdFromIniFile();
  UpdateLayoutPopup();
  SetLayoutPopupSelection(mId);
  mReady = true;
}

Widget CPrintingOptionsDialog::PageWidget(EPage which) const
{
  int i = TabOf(which);
  return i >= 0 && mTabs[i] ? mTabs[i]->baseWidget() : nullptr;
}

VRX_POPageBase *CPrintingOptionsDialog::GetTabClass(Widget page) const
{
  if (!page) return nullptr;
  for (int i = 0; i < POPageMakers::kTabCount; i++)
    if (mTabs[i] && mTabs[i]->baseWidget() == page) return GetPage(kTabs[i].page);
  return nullptr;
}

int CPrintingOptionsDialog::ValidateTab(Widget page) { return mReady ? GetDataFromPage(GetTabClass(page)) : 1; }

int CPrintingOptionsDialog::InitializeTab(Widget page)
{
  if (mReady) PutDataIntoPage(GetTabClass(page));
  return 1;
}

void CPrintingOptionsDialog::doTabSelected(Widget, XtPointer, XtPointer call)
{
  ChangeTab(static_cast<XmTabStackCallbackStruct *>(call));
}

void CPrintingOptionsDialog::ListenToMessage(mID message, void *param)
{
  if (message == kComboChanged && mLayoutCombo && param == static_cast<TComboBox<unsigned long> *>(mLayoutCombo)) {
    if (mReady) DoLayoutPopupChanged();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CPrintingOptionsDialog::doReset(Widget, XtPointer, XtPointer) { DoReset(); }

void CPrintingOptionsDialog::doHelp(Widget, XtPointer, XtPointer)
{
  Widget current = GetCurrentPage();
  if (!current) return;
  for (int i = 0; i < POPageMakers::kTabCount; i++)
    if (mTabs[i] && mTabs[i]->baseWidget() == current) CRemoteUtils::ShowHelp(mShell, kTabs[i].help);
}

void CPrintingOptionsDialog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { doHelp(w, client, call); }

void CPrintingOptionsDialog::doCancel(Widget, XtPointer, XtPointer)
{
  DoCancel();
  SetResult(kDialogCancel);
}

void CPrintingOptionsDialog::doOK(Widget, XtPointer, XtPointer)
{
  if (!DoOK()) return;
  SaveLayoutIdToIniFile();
  SetResult(kDialogOK);
}

void CPrintingOptionsDialog::doDelete(Widget, XtPointer, XtPointer) { DoDelete(); }
void CPrintingOptionsDialog::doRename(Widget, XtPointer, XtPointer) { DoRename(); }
void CPrintingOptionsDialog::doNew(Widget, XtPointer, XtPointer) { DoSaveAs(); }

void CPrintingOptionsDialog::CannotSaveMsg()
{
  VRX_String message;
  message.Format(4357, "\n");
  CAlert::DisplayError(mShell, message, 4322, 0);
}

void CPrintingOptionsDialog::CannotSaveDupMsg(const char *name)
{
  VRX_String message;
  message.Format(4358, name, "\n");
  CAlert::DisplayError(mShell, message, 4322, 0);
}

int CPrintingOptionsDialog::DeletePermanentlyMsg()
{
  VRX_String message;
  message.Format(21131, mName);
  return CAlert::AskQuestion(mShell, message, 4324, CAlert::kYes, 0) == 0;
}

int CPrintingOptionsDialog::SaveModificationMsg()
{
  VRX_String message;
  message.Format(21078, mName);
  return CAlert::AskQuestion(mShell, message, 4324, CAlert::kYes, 1);
}

int CPrintingOptionsDialog::SaveAsPrompt(VRX_String &text)
{
  VRX_String label, title, initial(text);
  label.Load(4330);
  title.Load(4325);
  return CAskForText::Display(mShell, label, title, text, initial);
}

int CPrintingOptionsDialog::RenamePrompt(VRX_String &text)
{
  VRX_String label, title, initial(text);
  label.Load(4330);
  title.Load(21128);
  return CAskForText::Display(mShell, label, title, text, initial);
}

void CPrintingOptionsDialog::EnableDeleteAnRenameButtons(int enable)
{
  XtSetSensitive(mDelete, enable ? True : False);
  XtSetSensitive(mRename, enable ? True : False);
}
