// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CABSettingsDialog.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/TabStack.h>
#include <Xm/ToggleB.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_AdBookPrefs.h"
#include "Xi.h"

using DialogParts::Forward;

void (*CABSettingsDialog::sOnBuilt)(CABSettingsDialog *) = nullptr;

namespace {

enum { kComboChanged = 27 };
const unsigned short kHelpColumns = 10263, kHelpSorting = 10264, kHelpFolders = 10265;

Widget PageForm(Widget parent, const char *name)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, XmNwidth, 420, XmNheight, 170, XmNresizePolicy,
                          XmRESIZE_NONE, nullptr);
}

Widget Label(Widget form, const char *name, const char *text, int top)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_END, XmNwidth, 120, XmNrecomputeSize, False, XmNtopAttachment,
                                     XmATTACH_FORM, XmNtopOffset, top, XmNleftAttachment, XmATTACH_FORM,
                                     XmNleftOffset, 10, nullptr);
  XmStringFree(s);
  return w;
}

template <class C>
C *Combo(Widget form, const char *name, int top, CListener *listener)
{
  C *c = new C(name);
  c->set_text_columns(reinterpret_cast<void *>(40));
  c->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(10));
  c->create(form);
  XtVaSetValues(c->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 136, nullptr);
  c->manage();
  c->AddListener(listener);
  return c;
}

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

}  // namespace

// ---- Columns ----

CABSettingsColumns::~CABSettingsColumns()
{
  for (CU32ComboBox *c : mCombos) delete c;
}

void CABSettingsColumns::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  static const char *const kNames[3] = {"combo_column1", "combo_column2", "combo_column3"};
  static const char *const kLabels[3][2] = {{"s_column1", "Column 1:"}, {"s_column2", "Column 2:"},
                                            {"s_column3", "Column 3:"}};
  // Created from the third column up, as the tab lists them.
  for (int i = 2; i >= 0; i--) {
    mCombos[i] = Combo<CU32ComboBox>(form, kNames[i], 16 + 44 * i, this);
    Label(form, kLabels[i][0], kLabels[i][1], 22 + 44 * i);
  }
}

void CABSettingsColumns::ListenToMessage(mID message, void *)
{
  if (message == kComboChanged) SetData();
}

// ---- Sorting ----

CABSettingsSorting::~CABSettingsSorting()
{
  for (CS32ComboBox *c : mCombos) delete c;
}

void CABSettingsSorting::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  static const char *const kNames[3] = {"combo_primarySort", "combo_secondarySort", "combo_tertiarySort"};
  static const char *const kLabels[3][2] = {{"s_primarySort", "Primary Sort:"},
                                            {"s_secondarySort", "Secondary Sort:"},
                                            {"s_tertiarySort", "Tertiary Sort:"}};
  for (int i = 2; i >= 0; i--) {
    mCombos[i] = Combo<CS32ComboBox>(form, kNames[i], 16 + 44 * i, this);
    Label(form, kLabels[i][0], kLabels[i][1], 22 + 44 * i);
  }
}

void CABSettingsSorting::ListenToMessage(mID message, void *param)
{
  if (message != kComboChanged) return;
  if (param == mCombos[0]) OnPrimary();
  if (param == mCombos[1]) OnSecondary();
  if (param == mCombos[2]) OnTertiary();
}

// ---- Folders ----

CABSettingsFolders::~CABSettingsFolders() { delete mCombo; }

void CABSettingsFolders::create(Widget parent)
{
  Widget form = PageForm(parent, _name);
  _w = form;
  installDestroyHandler();
  Label(form, "s_groupBy", "Group By:", 22);
  mCombo = Combo<CU32ComboBox>(form, "combo_column", 16, this);
  Widget radio = XmCreateRadioBox(form, const_cast<char *>("radio_alphabetical"), nullptr, 0);
  XtVaSetValues(radio, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mCombo->baseWidget(), XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 136, nullptr);
  struct { Widget *w; const char *name, *text; } kButtons[] = {{&mThree, "btn_threeLetters", "ABC, DEF, GHI"},
                                                             {&mTwo, "btn_twoLetters", "AB, CD, EF"},
                                                             {&mOne, "btn_oneLetter", "A, B, C"},
                                                             {&mNone, "btn_noFolders", "No Folders"}};
  for (auto &b : kButtons) {
    XmString s = XmStringCreateLocalized(const_cast<char *>(b.text));
    *b.w = XtVaCreateManagedWidget(b.name, xmToggleButtonWidgetClass, radio, XmNlabelString, s, nullptr);
    XmStringFree(s);
    XtAddCallback(*b.w, XmNvalueChangedCallback, Forward<CABSettingsFolders, &CABSettingsFolders::DoSelectionChanged>,
                  this);
  }
  XtManageChild(radio);
  XtUnmanageChild(mNone);
}

int CABSettingsFolders::GetLetters()
{
  if (XmToggleButtonGetState(mThree)) return 3;
  if (XmToggleButtonGetState(mTwo)) return 2;
  if (XmToggleButtonGetState(mOne)) return 1;
  if (XmToggleButtonGetState(mNone)) return 0;
  return 3;
}

void CABSettingsFolders::SetLetters(int letters)
{
  mFilling = true;
  XmToggleButtonSetState(mThree, letters == 3 ? True : False, False);
  XmToggleButtonSetState(mTwo, letters == 2 ? True : False, False);
  XmToggleButtonSetState(mOne, letters == 1 ? True : False, False);
  XmToggleButtonSetState(mNone, letters == 0 ? True : False, False);
  mFilling = false;
}

void CABSettingsFolders::EnableColumnMenu(int enable)
{
  if (enable)
    mCombo->Enable();
  else
    mCombo->Disable();
}

void CABSettingsFolders::DoSelectionChanged(Widget w, XtPointer, XtPointer)
{
  if (mFilling) return;
  OnSelectionChanged();
  EnableColumnMenu(w == mNone ? 0 : 1);
}

void CABSettingsFolders::ListenToMessage(mID message, void *param)
{
  if (message == kComboChanged && param == mCombo && !mFilling) OnSelectionChanged();
}

// ---- the dialog ----

int CABSettingsDialog::Display(Widget parent, VRX_ADBOOK_PREFS &prefs, VRX_ADBOOK_PREFSFLAGS &flags,
                               const OVIAPI_AddressBook &book, MENU_COMMAND command)
{
  std::unique_ptr<CABSettingsDialog> dialog(new CABSettingsDialog("CABSettingsDialog", parent, command));
  dialog->SetInput(prefs, book);
  dialog->mReady = true;
  // A tab stack that already chose its page shows it now.
  if (dialog->mCurrentPage) dialog->InitializeTab(dialog->mCurrentPage);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetPrefs(prefs, flags);
  return 1;
}

CABSettingsDialog::CABSettingsDialog(const char *name, Widget parent, MENU_COMMAND command)
    : BxUIComponent(name), CTabDialog(name, parent)
{
  create(mShell);
  if (command == ABCOLUMNS) SetVisiblePage(mColumnsTab->baseWidget());
  if (command == ABSORT) SetVisiblePage(mSortingTab->baseWidget());
  if (command == ABFOLDERS) SetVisiblePage(mFoldersTab->baseWidget());
}

CABSettingsDialog::~CABSettingsDialog()
{
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mReady = false;
  delete mColumnsTab;
  delete mSortingTab;
  delete mFoldersTab;
}

void CABSettingsDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 480, 290);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Address Book Settings");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10, Forward<CABSettingsDialog, &CABSettingsDialog::DoOK>,
                               this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   Forward<CABSettingsDialog, &CABSettingsDialog::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10,
                                 Forward<CABSettingsDialog, &CABSettingsDialog::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  mTabStack = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  mColumnsTab = new CABSettingsColumns("tab_columns");
  mColumnsTab->create(mTabStack);
  TabLabel(mColumnsTab->baseWidget(), "Columns");
  mColumnsTab->manage();
  mSortingTab = new CABSettingsSorting("tab_sorting");
  mSortingTab->create(mTabStack);
  TabLabel(mSortingTab->baseWidget(), "Sorting");
  mSortingTab->manage();
  mFoldersTab = new CABSettingsFolders("tab_folders");
  mFoldersTab->create(mTabStack);
  TabLabel(mFoldersTab->baseWidget(), "Folders");
  mFoldersTab->manage();
  XtAddCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  XtManageChild(mTabStack);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CABSettingsDialog, &CABSettingsDialog::DoContextHelp>, this);
  SetCCLPages();
}

void CABSettingsDialog::SetCCLPages()
{
  mColumns = mColumnsTab;
  mSorting = mSortingTab;
  mFolders = mFoldersTab;
}

VRX_ABSettingsPageBase *CABSettingsDialog::GetTabClass(Widget page)
{
  if (!mReady || page == nullptr) return nullptr;
  if (page == mColumnsTab->baseWidget()) return mColumnsTab;
  if (page == mSortingTab->baseWidget()) return mSortingTab;
  if (page == mFoldersTab->baseWidget()) return mFoldersTab;
  return nullptr;
}

int CABSettingsDialog::ValidateTab(Widget page) { return GetPageData(GetTabClass(page)); }

int CABSettingsDialog::InitializeTab(Widget page)
{
  SetPageData(GetTabClass(page));
  return 1;
}

void CABSettingsDialog::DoOK(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  // the dialing location of the record into the user's profile
  if (VRX_Database::sDB) VRX_AdBookPrefs::Update(*VRX_Database::sDB, mPrefs);
  SetResult(kDialogOK);
}

void CABSettingsDialog::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CABSettingsDialog::DoHelp(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage == nullptr) return;
  if (mCurrentPage == mColumnsTab->baseWidget()) CRemoteUtils::ShowHelp(mShell, kHelpColumns);
  if (mCurrentPage == mSortingTab->baseWidget()) CRemoteUtils::ShowHelp(mShell, kHelpSorting);
  if (mCurrentPage == mFoldersTab->baseWidget()) CRemoteUtils::ShowHelp(mShell, kHelpFolders);
}

void CABSettingsDialog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
