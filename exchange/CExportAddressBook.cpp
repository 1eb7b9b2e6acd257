#include "CExportAddressBook.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "CABFieldMenu.h"
#include "CBookChooser.h"
#include "CTransferParts.h"
#include "CUtils.h"
#include "TComboBox.h"
#include "TIconStringArrayLB.h"
#include "VRX_Except.h"

using namespace TransferParts;

namespace {

const mID kRowSelected = 21, kRowDeselected = 22, kRowsDeleted = 26, kChanged = 27;
int sWidths[] = {100};

template <void (CExportAddressBook::*Handler)()>
void Call(Widget w, XtPointer client, XtPointer call)
{
  TransferParts::Call<CExportAddressBook, Handler>(w, client, call);
}

Widget Button(Widget parent, const char *name, const char *label)
{
  Widget b = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, nullptr);
  CUtils::SetLabelString(b, VRX_String(label));
  return b;
}

}  // namespace

CExportAddressBook::CExportAddressBook(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ExportABPage(db)
{
}

CExportAddressBook::~CExportAddressBook()
{
  delete mList;
  delete mBooks;
}

void CExportAddressBook::create(Widget parent)
{
  Widget page = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 8, XmNmarginHeight, 8, nullptr);
  _w = page;
  installDestroyHandler();

  Widget bookFrame = Frame(page, "ExportFrame", "s_AddressBook", "Address Book");
  XtVaSetValues(bookFrame, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  Widget row = Row(bookFrame, "selectABRowCol");
  Label(row, "sExportFrom", "Export From");
  mBooks = new TComboBox<OVIAPI_xAddressBookId>("selectABComboBox");
  mBooks->create(row);
  mBooks->manage();

  Widget fieldFrame = Frame(page, "AB_Frame", "s_ExportFields", "Export Fields");
  XtVaSetValues(fieldFrame, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, bookFrame, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, nullptr);
  Widget form = XtVaCreateManagedWidget("form1", xmFormWidgetClass, fieldFrame, XmNmarginWidth, 6, XmNmarginHeight,
                                        6, nullptr);
  Widget column = XtVaCreateManagedWidget("buttons", xmRowColumnWidgetClass, form, XmNorientation, XmVERTICAL,
                                          XmNpacking, XmPACK_COLUMN, XmNtopAttachment, XmATTACH_FORM,
                                          XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 78,
                                          XmNrightAttachment, XmATTACH_FORM, nullptr);
  mAdd = Button(column, "btn_OpenAdd", "Add");
  mDelete = Button(column, "btn_Delete", "Delete");
  mAddAll = Button(column, "btn_AddAll", "Add All");
  mUp = Button(column, "btn_Up", "Up");
  mDown = Button(column, "btn_Down", "Down");
  XtAddCallback(mAdd, XmNactivateCallback, Call<&CExportAddressBook::DoOpenAddMenu>, this);
  XtAddCallback(mDelete, XmNactivateCallback, Call<&CExportAddressBook::DoDelete>, this);
  XtAddCallback(mAddAll, XmNactivateCallback, Call<&CExportAddressBook::DoAddAll>, this);
  XtAddCallback(mUp, XmNactivateCallback, Call<&CExportAddressBook::DoUp>, this);
  XtAddCallback(mDown, XmNactivateCallback, Call<&CExportAddressBook::DoDown>, this);

  mList = new TIconStringArrayLB<unsigned long>("selectedABFields");
  mList->create(form);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 76, XmNbottomAttachment, XmATTACH_FORM,
                XmNheight, 200, nullptr);
  mList->Initialise(0, 1, sWidths, nullptr);
  mList->SetSelectionPolicy(LB::kMultipleRows);

  mMenu = XmCreatePopupMenu(form, const_cast<char *>("rootAddMenu"), nullptr, 0);
  ABFieldMenu::Build(mMenu, MenuItemChosen, this, mItems);
  mList->AddListener(this);
  mBooks->AddListener(this);
}

void CExportAddressBook::Initialize()
{
  VRX_ExportABPage::Initialize();
  GenerateAdBookMenu();
}

int CExportAddressBook::CheckInputs()
{
  GetPageData();
  return 1;
}

Widget CExportAddressBook::MenuItem(U32 fieldId) const
{
  auto it = mItems.find(fieldId);
  return it == mItems.end() ? nullptr : it->second;
}

void CExportAddressBook::MenuItemChosen(Widget w, XtPointer client, XtPointer)
{
  try {
    CExportAddressBook *page = static_cast<CExportAddressBook *>(client);
    page->AddABField(ABFieldMenu::FieldOf(w));
    page->UpdateButtons();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CExportAddressBook::DoOpenAddMenu()
{
  Position x = 0, y = 0;
  XtTranslateCoords(mAdd, 0, 0, &x, &y);
  XtVaSetValues(mMenu, XmNx, x, XmNy, y, nullptr);
  XtManageChild(mMenu);
}

void CExportAddressBook::ListenToMessage(mID message, void *param)
{
  try {
    if (param == mList && (message == kRowSelected || message == kRowDeselected || message == kRowsDeleted)) {
      UpdateButtons();
    } else if (param == mBooks && message == kChanged) {
      OVIAPI_xAddressBookId id;
      if (ChooserSelected(id)) mSettings.book = id;
      NotifyAdBookChanged();
      UpdateButtons();
    }
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CExportAddressBook", 1, thrown);
  }
}

void CExportAddressBook::EnableUpButton(int on) { Sensitive(mUp, on); }
void CExportAddressBook::EnableDownButton(int on) { Sensitive(mDown, on); }
void CExportAddressBook::EnableDeleteButton(int on) { Sensitive(mDelete, on); }

void CExportAddressBook::EnableABFieldInMenu(U32 fieldId, int on)
{
  if (Widget item = MenuItem(fieldId)) Sensitive(item, on);
}

void CExportAddressBook::ChangeABMenuFieldName(U32 fieldId, const VRX_String &label)
{
  if (Widget item = MenuItem(fieldId)) CUtils::SetLabelString(item, label);
}

U16 CExportAddressBook::ListRows() { return mList ? mList->CountItems() : 0; }

void CExportAddressBook::ListInsert(U16 row, const VRX_String &label, U32 fieldId)
{
  VRX_String cells[1] = {label};
  mList->Insert(row, static_cast<unsigned long>(fieldId), cells, 1);
}

void CExportAddressBook::ListDelete(U16 row) { mList->Delete(row); }

void CExportAddressBook::ListSwap(U16 a, U16 b) { mList->SwapItems(a, b); }

void CExportAddressBook::ListSetLabel(U16 row, const VRX_String &label) { mList->DoSetColumnString(row, 0, label); }

U32 CExportAddressBook::ListRowField(U16 row)
{
  unsigned long id = 0;
  mList->GetData(row, id);
  return static_cast<U32>(id);
}

std::vector<U16> CExportAddressBook::ListSelection() { return BookChooser::SelectedRows(mList); }

void CExportAddressBook::ListSelect(U16 row, int on) { mList->SetSelected(on, row); }

void CExportAddressBook::ChooserClear() { BookChooser::Clear(mBooks); }

void CExportAddressBook::ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id)
{
  BookChooser::Add(mBooks, name, id);
}

int CExportAddressBook::ChooserSelect(const OVIAPI_xAddressBookId &id) { return BookChooser::Select(mBooks, id); }

int CExportAddressBook::ChooserSelected(OVIAPI_xAddressBookId &id) { return BookChooser::Selected(mBooks, id); }
