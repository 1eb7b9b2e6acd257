/* The choose-book dialog's logic. */
#include "VRX_ChooseAdBookDialog.h"

#include <string.h>

VRX_ChooseAdBookDialog::~VRX_ChooseAdBookDialog() {}

unsigned short VRX_ChooseAdBookDialog::TitleId(int mode)
{
  switch (mode) {
    case kOpen: return 22565;
    case kDelete: return 22564;
    case kInfo: return 22563;
    default: return 0;
  }
}

unsigned short VRX_ChooseAdBookDialog::HelpId(int mode)
{
  switch (mode) {
    case kOpen: return 10250;
    case kDelete: return 10251;
    case kInfo: return 10252;
    default: return 0;
  }
}

void VRX_ChooseAdBookDialog::SetInput(VRX_XAddressBookMap &books, EChooseMode mode)
{
  mMode = mode;
  mBooks = &books;
  FillAdBookTable();
  SetFocusOnList();
}

void VRX_ChooseAdBookDialog::FillAdBookTable()
{
  VRX_TListBox<OVIAPI_xAddressBookId> *list = GetAdBookTable();
  if (list == nullptr) return;
  list->DeleteAll();
  if (mBooks == nullptr) return;
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (bool more = mBooks->GetFirst(id, book); more; more = mBooks->GetNext(id, book)) {
    char name[sizeof book.Name + 1];
    memcpy(name, book.Name, sizeof book.Name);
    name[sizeof book.Name] = '\0';
    list->Add(VRX_String(name), id);
  }
  if (list->CountItems() > 0) list->SetCurrentSelection(0);
}

int VRX_ChooseAdBookDialog::GetOutput(OVIAPI_xAddressBookId &chosen)
{
  VRX_TListBox<OVIAPI_xAddressBookId> *list = GetAdBookTable();
  unsigned short row = 0;
  if (list == nullptr || !list->GetCurrentSelection(row)) return 0;
  list->GetData(row, chosen);
  return 1;
}
