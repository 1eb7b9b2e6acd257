/* The address-book pages' book chooser (a combo box of books) and the rows
** selected in their field lists, shared by the export and import pages. */
#ifndef CBOOKCHOOSER_H
#define CBOOKCHOOSER_H

#include <vector>

#include "VRX_String.h"
#include "ovirecs.h"

template <class T>
class TComboBox;
template <class T>
class TIconStringArrayLB;

namespace BookChooser {

typedef TComboBox<OVIAPI_xAddressBookId> Combo;

void Clear(Combo *books);
/* Adds a book; the first one added is selected. */
void Add(Combo *books, const VRX_String &name, const OVIAPI_xAddressBookId &id);
/* 1 when the book is listed (and now selected). */
int Select(Combo *books, const OVIAPI_xAddressBookId &id);
/* 1 with the selected book, 0 when none is. */
int Selected(Combo *books, OVIAPI_xAddressBookId &id);

/* The selected rows of a list, in its order (empty without a list). */
std::vector<U16> SelectedRows(TIconStringArrayLB<unsigned long> *list);

}  // namespace BookChooser

#endif
