#include "CBookChooser.h"

#include "TComboBox.h"
#include "TIconStringArrayLB.h"

namespace BookChooser {

void Clear(Combo *books)
{
  if (books) books->DeleteAll();
}

void Add(Combo *books, const VRX_String &name, const OVIAPI_xAddressBookId &id)
{
  books->Add(name, id);
  unsigned short now = 0;
  if (!books->GetCurrentSelection(now)) books->SetCurrentSelection(0);
}

int Select(Combo *books, const OVIAPI_xAddressBookId &id)
{
  for (unsigned short i = 0; i < books->CountItems(); i++) {
    OVIAPI_xAddressBookId at{};
    books->GetData(i, at);
    if (at.ABId == id.ABId && at.NodeId == id.NodeId) {
      books->SetCurrentSelection(i);
      return 1;
    }
  }
  return 0;
}

int Selected(Combo *books, OVIAPI_xAddressBookId &id)
{
  unsigned short index = 0;
  if (books == nullptr || !books->GetCurrentSelection(index)) return 0;
  books->GetData(index, id);
  return 1;
}

std::vector<U16> SelectedRows(TIconStringArrayLB<unsigned long> *list)
{
  std::vector<U16> out;
  if (list == nullptr) return out;
  unsigned short count = 0;
  unsigned short *rows = list->GetSelection(count);
  for (unsigned short i = 0; i < count; i++) out.push_back(rows[i]);
  delete[] rows;
  return out;
}

}  // namespace BookChooser
