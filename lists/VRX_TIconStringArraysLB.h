/* VRX_TIconStringArraysLB<T>: the portable model of a multi-column list.
** Every row holds a heap copy of a T (as in VRX_TListBox<T>), a number of
** icon columns and a number of text columns. Column numbers are those of
** the displayed list, which the toolkit subclass defines (icon columns
** first, then the text columns); the model tests no row or column number.
**
** Fields: the per-text-column arrays (search state and reserved entries,
** VRX_StringColumnState), mSortColumn (-1: none, after construction),
** mIconColumnCount and mStringColumnCount. The toolkit subclass sets the
** counts and creates the arrays when it initialises the list;
** AddStringColumn replaces them by longer ones.
**
** The single row icon of VRX_TIconListBox<T> is not kept by this family:
** its primitives stay at the defaults (SetIconID does nothing). Icons are
** set per column.
**
** A heap copy, or a longer array, that cannot be allocated throws the
** integer 1000; the model is then as it was.
*/
#ifndef VRX_TICONSTRINGARRAYSLB_H
#define VRX_TICONSTRINGARRAYSLB_H

#include "VRX_StringColumnState.h"
#include "VRX_TIconListBox.h"

template <class T>
class VRX_TIconStringArraysLB : public VRX_TIconListBox<T> {
public:
  /* Orders two rows by one text column; handed to DoAddStringColumn only. */
  typedef short (*CompareProc)(VRX_TIconStringArraysLB<T> *list, VRX_String &first, VRX_String &second,
                               void *firstData, void *secondData);

  explicit VRX_TIconStringArraysLB(int multiSelect)
      : VRX_TIconListBox<T>(multiSelect), mSortColumn(-1), mIconColumnCount(0), mStringColumnCount(0)
  {
  }
  ~VRX_TIconStringArraysLB() override {}

  using VRX_TIconListBox<T>::Insert;
  using VRX_TIconListBox<T>::Add;

  // ---- typed rows of several texts ----
  /* strings: count texts, entry i for text column i; the caller keeps the
  ** array. The copy of data goes again when the primitive throws. */
  virtual void Insert(const unsigned short row, const T &data, VRX_String *strings, unsigned short count)
  {
    VRX_StoreHeapCopy(data, [&](T *copy) { DoInsert(row, copy, strings, count); });
  }
  /* Answers the row the primitive put it at. */
  virtual unsigned short Add(const T &data, VRX_String *strings, unsigned short count)
  {
    return VRX_StoreHeapCopy(data, [&](T *copy) { return DoAdd(copy, strings, count); });
  }

  // ---- sorting ----
  /* Stores the column, sorts, then clears the search state. */
  virtual void SetSortColumn(short column)
  {
    mSortColumn = column;
    SortSelf();
    ResetSearchParams();
  }

  // ---- column bookkeeping ----
  /* Longer per-column arrays, then the primitive, which gets the new
  ** column's index as the count still holds it; then one more column. */
  virtual void AddStringColumn(unsigned long value, int number, CompareProc compare)
  {
    mColumnState.Grow();
    DoAddStringColumn(value, number, compare);
    mStringColumnCount++;
  }
  virtual void AddIconColumn()
  {
    DoAddIconColumn();
    mIconColumnCount++;
  }
  /* The primitive only: counts and arrays stay. */
  virtual void RemoveStringColumn(unsigned short column) { DoRemoveStringColumn(column); }
  /* Every text column, the last first; the count stays. */
  virtual void RemoveAllStringColumns()
  {
    for (unsigned short c = mStringColumnCount; c > 0; c--) DoRemoveStringColumn(static_cast<unsigned short>(c - 1));
  }
  virtual void RemoveIconColumn(unsigned short column) { DoRemoveIconColumn(column); }
  virtual void RemoveAllIconColumns()
  {
    for (unsigned short c = mIconColumnCount; c > 0; c--) DoRemoveIconColumn(static_cast<unsigned short>(c - 1));
  }

  // ---- primitives: nothing here, outputs untouched ----
  virtual void DoGetColumnIconID(unsigned short, unsigned short, unsigned short &) const {}
  virtual void DoGetColumnString(unsigned short, unsigned short, VRX_String &) const {}
  virtual void DoSetColumnIconID(unsigned short, unsigned short, unsigned short) {}
  virtual void DoSetColumnString(unsigned short, unsigned short, const VRX_String &) {}
  virtual void DoInsert(unsigned short, void *, VRX_String *, unsigned short) {}
  virtual unsigned short DoAdd(void *, VRX_String *, unsigned short) { return 0; }
  virtual void DoAddStringColumn(unsigned long, int, CompareProc) {}
  virtual void DoAddIconColumn() {}
  virtual void DoRemoveStringColumn(unsigned short) {}
  virtual void DoRemoveIconColumn(unsigned short) {}
  /* Nothing found: 0, row untouched. */
  virtual int DoFindFirst(VRX_String &, unsigned short, unsigned short &) { return 0; }
  virtual int DoFindNext(VRX_String &, unsigned short, unsigned short &) { return 0; }
  virtual void SortSelf() {}

  using VRX_TIconListBox<T>::DoInsert;
  using VRX_TIconListBox<T>::DoAdd;

  /* Exchanges the values (in the rows' own copies), the texts of every text
  ** column and the ids of every icon column; the selected states stay. */
  void SwapItems(unsigned short a, unsigned short b) override
  {
    T va, vb;
    this->GetData(a, va);
    this->GetData(b, vb);
    this->SetData(a, vb);
    this->SetData(b, va);
    for (unsigned short j = 0; j < mStringColumnCount; j++) {
      unsigned short column = static_cast<unsigned short>(mIconColumnCount + j);
      VRX_String ta, tb;
      GetColumnString(a, column, ta);
      GetColumnString(b, column, tb);
      SetColumnString(a, column, tb);
      SetColumnString(b, column, ta);
    }
    for (unsigned short i = 0; i < mIconColumnCount; i++) {
      unsigned short ia = 0, ib = 0;
      GetColumnIconID(a, i, ia);
      GetColumnIconID(b, i, ib);
      SetColumnIconID(a, i, ib);
      SetColumnIconID(b, i, ia);
    }
  }

  // ---- column access ----
  void GetColumnString(unsigned short row, unsigned short column, VRX_String &text) const
  {
    DoGetColumnString(row, column, text);
  }
  void SetColumnString(unsigned short row, unsigned short column, VRX_String text)
  {
    DoSetColumnString(row, column, text);
  }
  void GetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const
  {
    DoGetColumnIconID(row, column, iconId);
  }
  void SetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId)
  {
    DoSetColumnIconID(row, column, iconId);
  }

  /* Clears the search state of every text column. */
  void ResetSearchParams() { mColumnState.ResetSearch(); }

  short GetModelSortColumn() const { return mSortColumn; }
  unsigned short CountIconColumns() const { return mIconColumnCount; }
  unsigned short CountStringColumns() const { return mStringColumnCount; }
  const VRX_StringColumnState &ColumnState() const { return mColumnState; }

protected:
  VRX_StringColumnState mColumnState;   // one entry per text column
  S16 mSortColumn;                      // -1: no sort column
  U16 mIconColumnCount;
  U16 mStringColumnCount;
};

#endif
