/* VRX_ListBox: find, select and the kept selection over the primitives. */
#include "VRX_ListBox.h"

#include "ListSearch.h"

#include <new>

VRX_ListBox::VRX_ListBox(int multiSelect) : mMultiSelect(multiSelect), mSavedTop(0), mSaveDepth(0) {}

VRX_ListBox::~VRX_ListBox() {}

int VRX_ListBox::Find(const VRX_String &text, unsigned short &row) const
{
  return ListFindText(CountItems(), [this](unsigned short i, VRX_String &t) { DoGetString(i, t); }, text, 0, row);
}

int VRX_ListBox::FindPartial(const VRX_String &text, unsigned short &row) const
{
  return ListFindText(CountItems(), [this](unsigned short i, VRX_String &t) { DoGetString(i, t); }, text, 1, row);
}

int VRX_ListBox::HasSelection() const
{
  if (mMultiSelect) {
    unsigned short n = CountItems();
    for (unsigned short i = 0; i < n; i++)
      if (DoGetSelected(i)) return 1;
    return 0;
  }
  unsigned short row;
  return GetCurrentSelection(row);
}

void VRX_ListBox::SetString(unsigned short row, const VRX_String &text) { DoSetString(row, text); }

void VRX_ListBox::SaveTopSelection()
{
  if (mMultiSelect) {
    unsigned short count = 0;
    unsigned short *rows = GetSelection(count);
    if (count > 0 && rows != nullptr) mSavedTop = rows[0];
    delete[] rows;
  } else {
    GetCurrentSelection(mSavedTop);
  }
  mSaveDepth++;
}

void VRX_ListBox::FixTopSelection()
{
  unsigned short n = CountItems();
  if (mSaveDepth > 0) mSaveDepth--;
  if (mSavedTop >= n) mSavedTop = static_cast<U16>(n - 1);
  if (mSaveDepth != 0 || n == 0) return;
  if (mMultiSelect) SetSelected(1, mSavedTop);
  else SetCurrentSelection(mSavedTop);
  ForceUpdate();
}

unsigned short VRX_ListBox::GetSavedTopSelection() const
{
  unsigned short n = CountItems();
  return mSavedTop < n ? mSavedTop : static_cast<unsigned short>(n - 1);
}

int VRX_ListBox::GetCurrentSelection(unsigned short &row) const
{
  unsigned short n = CountItems();
  for (unsigned short i = 0; i < n; i++)
    if (DoGetSelected(i)) {
      row = i;
      return 1;
    }
  return 0;
}

void VRX_ListBox::SetCurrentSelection(unsigned short row)
{
  unsigned short current;
  if (GetCurrentSelection(current) && current != row) DoSetSelected(0, current);
  DoSetSelected(1, row);
}

void VRX_ListBox::ClearCurrentSelection()
{
  unsigned short current;
  if (GetCurrentSelection(current)) DoSetSelected(0, current);
}

int VRX_ListBox::Select(const VRX_String &text, unsigned short &row)
{
  int found = Find(text, row);
  if (found) SetCurrentSelection(row);
  return found;
}

int VRX_ListBox::SelectPartial(const VRX_String &text, unsigned short &row)
{
  int found = FindPartial(text, row);
  if (found) SetCurrentSelection(row);
  return found;
}

unsigned short VRX_ListBox::CountSelected() const
{
  unsigned short n = CountItems(), count = 0;
  for (unsigned short i = 0; i < n; i++)
    if (DoGetSelected(i)) count++;
  return count;
}

unsigned short *VRX_ListBox::GetSelection(unsigned short &count) const
{
  count = CountSelected();
  if (count == 0) return nullptr;
  unsigned short *rows = new (std::nothrow) unsigned short[count];
  if (rows == nullptr) throw 1000;
  unsigned short n = CountItems(), k = 0;
  for (unsigned short i = 0; i < n && k < count; i++)
    if (DoGetSelected(i)) rows[k++] = i;
  count = k;
  return rows;
}

void VRX_ListBox::SelectRange(int select, unsigned short first, unsigned short last)
{
  if (last < first) return;
  for (unsigned int i = first; i <= last; i++) DoSetSelected(select, static_cast<unsigned short>(i));
}

void VRX_ListBox::SelectAll(int select)
{
  unsigned short n = CountItems();
  for (unsigned short i = 0; i < n; i++) DoSetSelected(select, i);
}

void VRX_ListBox::Delete(unsigned short row) { DoDelete(row); }

void VRX_ListBox::DeleteAll()
{
  for (unsigned short i = CountItems(); i > 0; i--) Delete(static_cast<unsigned short>(i - 1));
}

void VRX_ListBox::StopUpdates() {}

void VRX_ListBox::StartUpdates() {}

void VRX_ListBox::ForceUpdate() {}

int VRX_ListBox::IsUpdating() const { return 1; }

void VRX_ListBox::DoGet(unsigned short row, VRX_String &text, void *&data) const
{
  DoGetString(row, text);
  DoGetData(row, data);
}

void VRX_ListBox::DoSet(unsigned short row, const VRX_String &text, void *data)
{
  DoSetString(row, text);
  DoSetData(row, data);
}

unsigned short VRX_ListBox::DoAdd(const VRX_String &text, void *data)
{
  unsigned short row = CountItems();
  DoInsert(row, text, data);
  return row;
}
