#include "CImportAddressBook.h"

#include <Xm/CascadeB.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <algorithm>
#include <string>

#include "CABFieldMenu.h"
#include "CABInfoDialog.h"
#include "CBookChooser.h"
#include "CTransferParts.h"
#include "CUtils.h"
#include "TComboBox.h"
#include "TIconStringArrayLB.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_ImportBook.h"
#include "VRX_ImportPrompts.h"

using namespace TransferParts;

namespace {

const char kModule[] = "VRX_ImportABPage";
const mID kRowSelected = 21, kRowDeselected = 22, kRowsDeleted = 26, kChanged = 27;
int sWidths[] = {50, 50};

template <void (CImportAddressBook::*Handler)()>
void Call(Widget w, XtPointer client, XtPointer call)
{
  TransferParts::Call<CImportAddressBook, Handler>(w, client, call);
}

Widget Button(Widget parent, const char *name, const char *label)
{
  Widget b = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, nullptr);
  CUtils::SetLabelString(b, VRX_String(label));
  return b;
}

/* A text field that shows a text as a label does. */
Widget Caption(Widget parent, const char *name, Widget background)
{
  Pixel bg = 0;
  XtVaGetValues(background, XmNbackground, &bg, nullptr);
  return XtVaCreateManagedWidget(name, xmTextFieldWidgetClass, parent, XmNeditable, False, XmNcursorPositionVisible,
                                 False, XmNshadowThickness, 0, XmNtraversalOn, False, XmNbackground, bg, nullptr);
}

}  // namespace

CImportAddressBook::CImportAddressBook(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ImportABPage(db)
{
}

CImportAddressBook::~CImportAddressBook()
{
  delete mTable;
  delete mBooks;
}

void CImportAddressBook::create(Widget parent)
{
  Widget page = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 8, XmNmarginHeight, 8, nullptr);
  _w = page;
  installDestroyHandler();
  Widget all = XtVaCreateManagedWidget("rowColumn", xmFormWidgetClass, page, XmNtopAttachment, XmATTACH_FORM,
                                       XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_FORM, nullptr);

  Widget bookFrame = Frame(all, "ImportFrame", "s_AddressBook", "Address Book");
  XtVaSetValues(bookFrame, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  Widget form4 = XtVaCreateManagedWidget("form4", xmFormWidgetClass, bookFrame, XmNmarginWidth, 6, XmNmarginHeight,
                                         4, nullptr);
  Widget row = Row(form4, "selectABRowCol");
  XtVaSetValues(row, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  Label(row, "sImportFrom", "Import Into");
  mBooks = new TComboBox<OVIAPI_xAddressBookId>("selectABComboBox");
  mBooks->create(row);
  mBooks->manage();
  mNew = Button(row, "btn_NewABBook", "New...");
  XtAddCallback(mNew, XmNactivateCallback, Call<&CImportAddressBook::DoNewAB>, this);
  Widget form3 = XtVaCreateManagedWidget("form3", xmFormWidgetClass, form4, XmNtopAttachment, XmATTACH_WIDGET,
                                         XmNtopWidget, row, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                         XmATTACH_FORM, nullptr);
  mWarning = Caption(form3, "limitWarningLabel", page);
  XtVaSetValues(mWarning, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);

  Widget fieldFrame = Frame(all, "AB_Frame", "s_ImportFields", "Import Fields");
  XtVaSetValues(fieldFrame, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, bookFrame, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, nullptr);
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, fieldFrame, XmNmarginWidth, 6, XmNmarginHeight,
                                         6, nullptr);
  // above the caption while it has a text: a read-only text, its lines wrapped
  Pixel bg = 0;
  XtVaGetValues(page, XmNbackground, &bg, nullptr);
  mNote = XtVaCreateWidget("columnsNote", xmTextWidgetClass, form1, XmNeditMode, XmMULTI_LINE_EDIT, XmNeditable,
                           False, XmNwordWrap, True, XmNscrollHorizontal, False, XmNrows, 3,
                           XmNcursorPositionVisible, False, XmNshadowThickness, 0, XmNtraversalOn, False,
                           XmNbackground, bg, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                           XmNrightAttachment, XmATTACH_FORM, nullptr);
  mCaption = Caption(form1, "recordCount", page);
  XtVaSetValues(mCaption, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_POSITION, XmNrightPosition, 76, nullptr);
  Widget column = XtVaCreateManagedWidget("buttons", xmRowColumnWidgetClass, form1, XmNorientation, XmVERTICAL,
                                          XmNpacking, XmPACK_COLUMN, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                                          mCaption, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 78,
                                          XmNrightAttachment, XmATTACH_FORM, nullptr);
  mNext = Button(column, "btn_Next", "Next");
  mPrev = Button(column, "btn_Previous", "Previous");
  mMapTo = Button(column, "btn_MapTo", "Map To");
  mReset = Button(column, "btn_Reset", "Reset");
  XtAddCallback(mNext, XmNactivateCallback, Call<&CImportAddressBook::DoNext>, this);
  XtAddCallback(mPrev, XmNactivateCallback, Call<&CImportAddressBook::DoPrevious>, this);
  XtAddCallback(mMapTo, XmNactivateCallback, Call<&CImportAddressBook::DoOpenMapToMenu>, this);
  XtAddCallback(mReset, XmNactivateCallback, Call<&CImportAddressBook::DoReset>, this);

  mTable = new TIconStringArrayLB<unsigned long>("selectedABFields");
  mTable->create(form1);
  mTable->manage();
  XtVaSetValues(mTable->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mCaption, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 76,
                XmNbottomAttachment, XmATTACH_FORM, XmNheight, 180, nullptr);
  mTable->Initialise(0, 2, sWidths, nullptr);
  mTable->SetSelectionPolicy(LB::kMultipleRows);

  mMenu = XmCreatePopupMenu(form1, const_cast<char *>("rootAddMenu"), nullptr, 0);
  BuildMenu();
  mTable->AddListener(this);
  mBooks->AddListener(this);
}

void CImportAddressBook::BuildMenu() { ABFieldMenu::Build(mMenu, MenuItemChosen, this, mItems); }

Widget CImportAddressBook::MenuItem(U32 fieldId) const
{
  auto it = mItems.find(fieldId);
  return it == mItems.end() ? nullptr : it->second;
}

void CImportAddressBook::MenuItemChosen(Widget w, XtPointer client, XtPointer)
{
  try {
    static_cast<CImportAddressBook *>(client)->OnMapTo(ABFieldMenu::FieldOf(w));
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CImportAddressBook::InitPage()
{
  mInitialised = 1;
  OVIAPI_xAddressBookId id;
  if (ChooserSelected(id)) NotifyAdBookChanged();
  SetPageData();
}

int CImportAddressBook::CheckInputs()
{
  GetPageData();
  return 1;
}

int CImportAddressBook::PreSelectAB(const OVIAPI_xAddressBookId &id)
{
  if (!ChooserSelect(id)) return 0;
  NotifyAdBookChanged();
  return 1;
}

void CImportAddressBook::DoNewAB()
{
  OVIAPI_xAddressBookId id = {0, 0};
  if (!CABInfoDialog::Display(baseWidget(), id)) return;
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  try {
    mDatabase.AddressBookGetById(0, id, book);
  } catch (int code) {
    if (code != 0) VRX_Except::ThrowServiceError(kModule, 10, code);
    return;
  }
  ChooserAdd(VRX_String(book.Name), id);
  ChooserSelect(id);
  EnableABMenu(1);
  UpdateButtons();
  NotifyAdBookChanged();
}

void CImportAddressBook::DoOpenMapToMenu()
{
  Position x = 0, y = 0;
  XtTranslateCoords(mMapTo, 0, 0, &x, &y);
  XtVaSetValues(mMenu, XmNx, x, XmNy, y, nullptr);
  XtManageChild(mMenu);
}

void CImportAddressBook::ListenToMessage(mID message, void *param)
{
  try {
    if (param == mTable && (message == kRowSelected || message == kRowDeselected || message == kRowsDeleted)) {
      UpdateButtons();
    } else if (param == mBooks && message == kChanged) {
      NotifyAdBookChanged();
      UpdateButtons();
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CImportAddressBook", 1, thrown);
  }
}

void CImportAddressBook::EnableNextButton(int on) { Sensitive(mNext, on); }
void CImportAddressBook::EnablePrevButton(int on) { Sensitive(mPrev, on); }
void CImportAddressBook::EnableClearButton(int on) { Sensitive(mReset, on); }
void CImportAddressBook::EnableFieldsMenu(int on) { Sensitive(mMapTo, on); }

void CImportAddressBook::EnableABMenu(int on)
{
  if (mBooks) Sensitive(mBooks->baseWidget(), on);
  Sensitive(mMapTo, on);
}

void CImportAddressBook::EnableABFieldInMenu(U32 fieldId, int on)
{
  if (Widget item = MenuItem(fieldId)) Sensitive(item, on);
}

void CImportAddressBook::ChangeABMenuFieldName(U32 fieldId, const VRX_String &label)
{
  if (Widget item = MenuItem(fieldId)) CUtils::SetLabelString(item, label);
}

void CImportAddressBook::ShowLimitWarning(const VRX_String &text)
{
  if (mWarning) XmTextFieldSetString(mWarning, const_cast<char *>(text.GetText()));
}

void CImportAddressBook::ShowColumnsNote(const VRX_String &text)
{
  if (mNote == nullptr || mCaption == nullptr) return;
  XmTextSetString(mNote, const_cast<char *>(text.GetText()));
  const bool shown = text.GetSize() != 0;
  if (shown == (XtIsManaged(mNote) != False)) return;
  // the dialog grows by the note's lines, so the table keeps its rows
  XtWidgetGeometry want;
  XtQueryGeometry(mNote, nullptr, &want);
  const int lines = static_cast<int>(want.height) + 4;
  Widget dialog = baseWidget();
  while (XtParent(dialog) != nullptr && !XtIsShell(XtParent(dialog))) dialog = XtParent(dialog);
  Dimension height = 0;
  XtVaGetValues(dialog, XmNheight, &height, nullptr);
  if (shown) {
    XtVaSetValues(mCaption, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNote, XmNtopOffset, 4, nullptr);
    XtManageChild(mNote);
    XtVaSetValues(dialog, XmNheight, static_cast<Dimension>(height + lines), nullptr);
  } else {
    XtUnmanageChild(mNote);
    XtVaSetValues(mCaption, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 0, nullptr);
    if (height > lines) XtVaSetValues(dialog, XmNheight, static_cast<Dimension>(height - lines), nullptr);
  }
}

void CImportAddressBook::UpdateRecordCaption(const VRX_String &text)
{
  if (mCaption) XmTextFieldSetString(mCaption, const_cast<char *>(text.GetText()));
}

U16 CImportAddressBook::TableRows() { return mTable ? mTable->CountItems() : 0; }

void CImportAddressBook::TableClear()
{
  if (mTable) mTable->DeleteAll();
}

void CImportAddressBook::TableAddRow(const VRX_String &text)
{
  VRX_String cells[2] = {text, VRX_String("")};
  mTable->Add(0ul, cells, 2);
}

void CImportAddressBook::TableSetCell(U16 row, U16 column, const VRX_String &text)
{
  mTable->DoSetColumnString(row, column, text);
}

U32 CImportAddressBook::TableRowField(U16 row)
{
  unsigned long id = 0;
  mTable->GetData(row, id);
  return static_cast<U32>(id);
}

void CImportAddressBook::SetTableRowField(U16 row, U32 fieldId)
{
  mTable->SetData(row, static_cast<unsigned long>(fieldId));
}

std::vector<U16> CImportAddressBook::TableSelection() { return BookChooser::SelectedRows(mTable); }

void CImportAddressBook::TableSelectOnly(U16 row)
{
  mTable->SelectAll(0);
  mTable->SetSelected(1, row);
}

void CImportAddressBook::ChooserClear() { BookChooser::Clear(mBooks); }

void CImportAddressBook::ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id)
{
  BookChooser::Add(mBooks, name, id);
}

int CImportAddressBook::ChooserSelect(const OVIAPI_xAddressBookId &id) { return BookChooser::Select(mBooks, id); }

int CImportAddressBook::ChooserSelected(OVIAPI_xAddressBookId &id) { return BookChooser::Selected(mBooks, id); }

int CImportAddressBook::AskYesNo(const VRX_String &question)
{
  return VRX_ImportPrompts::Get().Ask(question) ? 1 : 0;
}
