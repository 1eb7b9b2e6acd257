// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CABInfoDialog.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/TabStack.h>

#include <memory>

#include "CApplication.h"
#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "Xi.h"

using DialogParts::Forward;

void (*CABInfoDialog::sOnBuilt)(CABInfoDialog *) = nullptr;

namespace {

enum { kTextChanged = 27 };
const unsigned short kNewWord = 22324, kEditWord = 22325, kAddressBook = 22463, kCreate = 4137, kOK = 4140;
const unsigned short kHelpGeneral = 10244, kHelpLabels = 10245;

Widget Label(Widget form, const char *name, const char *text, int top, int left)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left, nullptr);
  XmStringFree(s);
  return w;
}

void SetLabel(Widget w, const VRX_String &text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText()));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

CTextField *Field(Widget form, const char *name, int top, int left)
{
  CTextField *f = new CTextField(name);
  f->create(form);
  set_ctextfield_columns(f, 30);
  set_ctextfield_maxLength(f, 64);
  XtVaSetValues(f->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, left, nullptr);
  f->manage();
  return f;
}

Widget PageForm(Widget parent, const char *name)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, XmNwidth, 400, XmNheight, 170, XmNresizePolicy,
                          XmRESIZE_NONE, nullptr);
}

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

}  // namespace

// ---- General ----

CABInfoGeneral::CABInfoGeneral(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ABInfoPageGeneral(db) {}

CABInfoGeneral::~CABInfoGeneral() { delete mNameField; }

void CABInfoGeneral::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  mNameCaption = Label(form, "s_name", "Name:", 24, 10);
  mNameField = Field(form, "edit_name", 18, 150);
  mNameField->AddListener(this);
  mEntriesCaption = Label(form, "s_numberEntries", "Number of Entries:", 64, 10);
  mEntriesLabel = Label(form, "num_entries", "0", 64, 150);
  mNameLabel = Label(form, "lbl_name", "", 24, 150);
  XtUnmanageChild(mNameLabel);
}

void CABInfoGeneral::SetPageInput(CABInfoDialog *dialog)
{
  mDialog = dialog;
  mNewBook = dialog->IsNewBook();
  if (mNewBook) {
    XtUnmanageChild(mEntriesCaption);
    XtUnmanageChild(mEntriesLabel);
  }
}

int CABInfoGeneral::GetPageData()
{
  mNameField->GetString(mName);
  return 1;
}

void CABInfoGeneral::SetPageData()
{
  // A book that may not be changed shows its name read-only.
  mNameField->SetString(mName);
  mNameField->SetModifiable(mEditable);
  SetLabel(mNameLabel, mName);
  if (mShowEntries) {
    XtManageChild(mEntriesCaption);
    XtManageChild(mEntriesLabel);
  } else {
    XtUnmanageChild(mEntriesCaption);
    XtUnmanageChild(mEntriesLabel);
  }
  if (mShowEntries) {
    char text[16];
    snprintf(text, sizeof text, "%u", static_cast<unsigned>(mEntries));
    SetLabel(mEntriesLabel, VRX_String(text));
  }
}

void CABInfoGeneral::SetFocusToTitle()
{
  if (mEditable) mNameField->BeFocus();
}

void CABInfoGeneral::ListenToMessage(mID message, void *param)
{
  if (message != kTextChanged || param != mNameField || mDialog == nullptr) return;
  mDialog->EnableOK(mNameField->IsEmpty() ? 0 : 1);
}

// ---- Labels ----

CABInfoLabels::CABInfoLabels(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ABInfoPageLabels(db) {}

CABInfoLabels::~CABInfoLabels()
{
  for (CTextField *f : mFields) delete f;
}

void CABInfoLabels::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  for (int i = 0; i < 4; i++) {
    char caption[16], label[16], field[16];
    snprintf(caption, sizeof caption, "s_label%d", i + 1);
    snprintf(label, sizeof label, "Label %d:", i + 1);
    snprintf(field, sizeof field, "edit_label%d", i + 1);
    Label(form, caption, label, 16 + 36 * i, 10);
    mFields[i] = Field(form, field, 10 + 36 * i, 100);
  }
}

int CABInfoLabels::GetPageData()
{
  for (int i = 0; i < 4; i++) mFields[i]->GetString(mLabels[i]);
  return 1;
}

void CABInfoLabels::SetPageData()
{
  for (int i = 0; i < 4; i++) {
    mFields[i]->SetString(mLabels[i]);
    mFields[i]->SetModifiable(mEditable);
  }
}

// ---- the dialog ----

int CABInfoDialog::Display(Widget parent, OVIAPI_xAddressBookId &id)
{
  if (VRX_Database::sDB == nullptr) return 0;
  std::unique_ptr<CABInfoDialog> dialog(new CABInfoDialog("CABInfoDialog", parent));
  dialog->InitDialog(id);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(id);
  return 1;
}

CABInfoDialog::CABInfoDialog(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_ABInfoBook(*VRX_Database::sDB)
{
  create(mShell);
}

CABInfoDialog::~CABInfoDialog()
{
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mReady = false;
  delete mGeneral;
  delete mLabels;
}

void CABInfoDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 440, 290);
  _w = mForm;
  installDestroyHandler();
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10, Forward<CABInfoDialog, &CABInfoDialog::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   Forward<CABInfoDialog, &CABInfoDialog::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10, Forward<CABInfoDialog, &CABInfoDialog::DoHelp>,
                                 this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack1"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  mGeneral = new CABInfoGeneral("tab_general", VRX_ABInfoBook::mDatabase);
  mGeneral->create(mTabStack);
  TabLabel(mGeneral->baseWidget(), "General");
  mLabels = new CABInfoLabels("tab_labels", VRX_ABInfoBook::mDatabase);
  mLabels->create(mTabStack);
  TabLabel(mLabels->baseWidget(), "Labels");
  mGeneral->manage();
  mLabels->manage();
  XtAddCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  XtManageChild(mTabStack);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CABInfoDialog, &CABInfoDialog::DoContextHelp>, this);
}

void CABInfoDialog::InitDialog(OVIAPI_xAddressBookId id)
{
  SetInput(id);
  VRX_String word, rest, title;
  word.Load(IsNewBook() ? kNewWord : kEditWord);
  rest.Load(kAddressBook);
  title = word;
  title += " ";
  title += rest;
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
  VRX_String ok;
  XmString s = XmStringCreateLocalized(const_cast<char *>(ok.Load(IsNewBook() ? kCreate : kOK).GetText()));
  XtVaSetValues(mOK, XmNlabelString, s, nullptr);
  XmStringFree(s);
  mGeneral->SetPageInput(this);
  mReady = true;
  SetVisiblePage(mGeneral->baseWidget());
  // A tab stack that already chose its first page shows it now.
  if (mCurrentPage) InitializeTab(mCurrentPage);
}

VRX_ABInfoPageBase *CABInfoDialog::GetTabClass(Widget page)
{
  if (!mReady || page == nullptr) return nullptr;
  if (page == mGeneral->baseWidget()) return mGeneral;
  if (page == mLabels->baseWidget()) return mLabels;
  return nullptr;
}

int CABInfoDialog::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int CABInfoDialog::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

void CABInfoDialog::AfterManageInitialise() { mGeneral->SetFocusToTitle(); }

void CABInfoDialog::EnableOK(int enable) { XtSetSensitive(mOK, enable ? True : False); }

void CABInfoDialog::DoOK(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  try {
    if (!OnOK()) return;
  } catch (int thrown) {
    // The store refused: shown, and the dialog stays open.
    CApplication::ReportCallbackException("CABInfoDialog", thrown);
    return;
  }
  SetResult(kDialogOK);
}

void CABInfoDialog::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CABInfoDialog::DoHelp(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage == nullptr) return;
  CRemoteUtils::ShowHelp(mShell, mCurrentPage == mLabels->baseWidget() ? kHelpLabels : kHelpGeneral);
}

void CABInfoDialog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
