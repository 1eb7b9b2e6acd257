// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAddrBookFilter.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_AddrBookFilter.h"

using DialogParts::Forward;

void (*CAddrBookFilter::sOnBuilt)(CAddrBookFilter *) = nullptr;

namespace {

enum { kComboChanged = 27 };
const unsigned short kHelpTopic = 10262;
const unsigned short kFieldIds[9] = {25001, 25002, 25052, 25046, 25049, 25047, 25041, 25044, 25042};
const VRX_ABSearchChoice::VRX_ABSEARCH_CATEGORY kFieldCategories[9] = {
    VRX_ABSearchChoice::kLastName,      VRX_ABSearchChoice::kFirstName,    VRX_ABSearchChoice::kCompany,
    VRX_ABSearchChoice::kBusinessCity,  VRX_ABSearchChoice::kBusinessCountry, VRX_ABSearchChoice::kBusinessState,
    VRX_ABSearchChoice::kHomeCity,      VRX_ABSearchChoice::kHomeCountry,  VRX_ABSearchChoice::kHomeState};
const unsigned short kRelationIds[2] = {22686, 22687};
const VRX_ABSearchChoice::VRX_ABSEARCH_CRITERIONTYPE kRelations[2] = {VRX_ABSearchChoice::kEquals,
                                                                      VRX_ABSearchChoice::kBeginsWith};

}  // namespace

// ---- one row ----

CABSearchChoice::CABSearchChoice(const char *name) : BxUIComponent(name) {}

CABSearchChoice::~CABSearchChoice()
{
  delete mValue;
  delete mRelationCombo;
  delete mFieldCombo;
}

VRX_ABSearchChoice::VRX_ABSEARCH_CATEGORY CABSearchChoice::FieldCategory(unsigned short index)
{
  return index < 9 ? kFieldCategories[index] : kNone;
}

void CABSearchChoice::create(Widget parent)
{
  Widget form = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  _w = form;
  installDestroyHandler();
  mFieldCombo = new CU32ComboBox("combo_field");
  mFieldCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(9));
  mFieldCombo->set_text_columns(reinterpret_cast<void *>(20));
  mFieldCombo->create(form);
  XtVaSetValues(mFieldCombo->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM,
                nullptr);
  mFieldCombo->manage();
  mRelationCombo = new CU32ComboBox("combo_relation");
  mRelationCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(2));
  mRelationCombo->set_text_columns(reinterpret_cast<void *>(11));
  mRelationCombo->create(form);
  XtVaSetValues(mRelationCombo->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget,
                mFieldCombo->baseWidget(), XmNleftOffset, 6, XmNtopAttachment, XmATTACH_FORM, nullptr);
  mRelationCombo->manage();
  mValue = new CTextField("edit_text");
  mValue->create(form);
  set_ctextfield_columns(mValue, 20);
  set_ctextfield_maxLength(mValue, 32);
  XtVaSetValues(mValue->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mRelationCombo->baseWidget(),
                XmNleftOffset, 6, XmNtopAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  mValue->manage();
  InitializeComboBoxes();
}

void CABSearchChoice::InitializeComboBoxes()
{
  mFieldCombo->AddListener(this);
  mRelationCombo->AddListener(this);
  for (unsigned short id : kFieldIds) {
    VRX_String text;
    mFieldCombo->Add(text.Load(id), static_cast<unsigned long>(id));
  }
  for (unsigned short id : kRelationIds) {
    VRX_String text;
    mRelationCombo->Add(text.Load(id), static_cast<unsigned long>(id));
  }
  mFieldCombo->SetCurrentSelection(static_cast<unsigned short>(0));
  mRelationCombo->SetCurrentSelection(static_cast<unsigned short>(1));
  mCategory = kLastName;
  mRelation = kBeginsWith;
}

void CABSearchChoice::ReadCombos()
{
  unsigned short at = 0;
  if (mFieldCombo->GetCurrentSelection(at) && at < 9) mCategory = kFieldCategories[at];
  if (mRelationCombo->GetCurrentSelection(at) && at < 2) mRelation = kRelations[at];
}

void CABSearchChoice::ListenToMessage(mID message, void *param)
{
  if (message != kComboChanged) return;
  if (param == mFieldCombo || param == mRelationCombo) ReadCombos();
}

void CABSearchChoice::SetSearchCriteria(VRX_ABSEARCH_CATEGORY category, VRX_ABSEARCH_CRITERIONTYPE relation,
                                        const VRX_String &value)
{
  unsigned short field = 0, rel = 0;
  for (unsigned short i = 0; i < 9; i++)
    if (kFieldCategories[i] == category) field = i;
  for (unsigned short i = 0; i < 2; i++)
    if (kRelations[i] == relation) rel = i;
  mFieldCombo->SetCurrentSelection(field);
  mRelationCombo->SetCurrentSelection(rel);
  mCategory = kFieldCategories[field];
  mRelation = kRelations[rel];
  mValue->SetString(value);
}

void CABSearchChoice::GetSearchCriteria(VRX_ABSEARCH_CATEGORY &category, VRX_ABSEARCH_CRITERIONTYPE &relation,
                                        VRX_String &value)
{
  ReadCombos();
  category = mCategory;
  relation = mRelation;
  mValue->GetString(value);
}

void CABSearchChoice::BeFocus() { mValue->BeFocus(); }

// ---- the dialog ----

int CAddrBookFilter::Display(Widget parent, VRX_Database *, VRX_AddrBookFilter &filter)
{
  std::unique_ptr<CAddrBookFilter> dialog(new CAddrBookFilter("CAddrBookFilter", parent));
  dialog->SetInput(filter);
  if (sOnBuilt) sOnBuilt(dialog.get());
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(filter);
  return 1;
}

CAddrBookFilter::CAddrBookFilter(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
}

CAddrBookFilter::~CAddrBookFilter()
{
  for (CABSearchChoice *&c : mChoices) {
    delete c;
    c = nullptr;
  }
}

void CAddrBookFilter::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 580, 200);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Address Book Filter");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 2, 19, 10, Forward<CAddrBookFilter, &CAddrBookFilter::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 21, 39, 10,
                                   Forward<CAddrBookFilter, &CAddrBookFilter::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 41, 59, 10,
                                 Forward<CAddrBookFilter, &CAddrBookFilter::DoHelp>, this);
  mMore = DialogParts::NewButton(mForm, "btn_more", "More", 61, 79, 10,
                                 Forward<CAddrBookFilter, &CAddrBookFilter::DoMore>, this);
  mFewer = DialogParts::NewButton(mForm, "btn_fewer", "Fewer", 81, 98, 10,
                                  Forward<CAddrBookFilter, &CAddrBookFilter::DoFewer>, this);
  XtUnmanageChild(mFewer);
  // The rows above the buttons, room for three.
  mRows = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, mForm, XmNorientation, XmVERTICAL,
                                  XmNpacking, XmPACK_COLUMN, XmNnumColumns, 1, XmNtopAttachment, XmATTACH_FORM,
                                  XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                  XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);

  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CAddrBookFilter, &CAddrBookFilter::DoContextHelp>, this);
}

U16 CAddrBookFilter::AddSearchChoice()
{
  if (mCount >= kRoom) return static_cast<U16>(mCount - 1);
  CABSearchChoice *row = new (std::nothrow) CABSearchChoice("abChoice");
  if (row == nullptr) throw 1000;
  row->create(mRows);
  row->manage();
  mChoices[mCount++] = row;
  UpdateButtons();
  row->BeFocus();
  return static_cast<U16>(mCount - 1);
}

void CAddrBookFilter::RemoveSearchChoice()
{
  if (mCount <= 1) return;
  mCount--;
  delete mChoices[mCount];
  mChoices[mCount] = nullptr;
  UpdateButtons();
  mChoices[mCount - 1]->BeFocus();
}

void CAddrBookFilter::UpdateButtons()
{
  XtSetSensitive(mMore, mCount >= kMaxRows ? False : True);
  if (mCount >= 2)
    XtManageChild(mFewer);
  else
    XtUnmanageChild(mFewer);
}

VRX_ABSearchChoice *CAddrBookFilter::GetSearchChoice(U16 row) { return row < mCount ? mChoices[row] : nullptr; }

void CAddrBookFilter::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CAddrBookFilter::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CAddrBookFilter::DoMore(Widget, XtPointer, XtPointer)
{
  if (mCount < kMaxRows) AddSearchChoice();
}
void CAddrBookFilter::DoFewer(Widget, XtPointer, XtPointer) { RemoveSearchChoice(); }
void CAddrBookFilter::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CAddrBookFilter::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void CAddrBookFilter::AfterManageInitialise()
{
  if (mCount > 0) mChoices[0]->BeFocus();
}
