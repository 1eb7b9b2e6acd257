/* TGridListBox<Model, T>: what the Motif list boxes share. Model is one of
** the typed list models of T; the list box is that model made concrete
** over one grid list box (TIconListBox<T>), created under the list box's
** own component name and owned. Every primitive of the model is one call
** of the wrapper: a row is a content row of the grid, its data pointer the
** wrapper's per-row entry, its selected state the grid's, and its text the
** text of the grid column that TextColumn names.
**
** Not itself a GUI-builder component, it offers create, manage and
** baseWidget so that generated code handles it like one. A listener given
** to AddListener hears the grid's messages (21 to 26, 38, 45) with this
** list box as the pointer. The destructor deletes the wrapper, which frees
** the data of every row still present (message 26 when there were rows).
*/
#ifndef TGRIDLISTBOX_H
#define TGRIDLISTBOX_H

#include <new>

#include <Xm/Xm.h>

#include "LBSelectionPolicy.h"
#include "TIconListBox.h"

template <class Model, class T>
class TGridListBox : public Model {
public:
  explicit TGridListBox(const char *name) : Model(0), mGridList(new TIconListBox<T>(name)) {}
  ~TGridListBox() override { delete mGridList; }

  // ---- queries and primitives, each one call of the wrapper ----
  unsigned short CountItems() const override { return mGridList->CountRows(); }
  int HasSelection() const override { return mGridList->HasSelection(); }
  int GetCurrentSelection(unsigned short &row) const override { return mGridList->GetCurrentSelection(row); }
  void SetCurrentSelection(unsigned short row) override { mGridList->SetCurrentSelection(row); }
  /* Deselects every selected row. */
  void ClearCurrentSelection() override { mGridList->ClearCurrentSelection(); }
  unsigned short CountSelected() const override { return mGridList->CountSelected(); }
  /* The selected rows in the grid's order, a new array (delete[]); with none
  ** selected the count is 0 and the array has no element. */
  unsigned short *GetSelection(unsigned short &count) const override
  {
    int n = 0;
    int *rows = mGridList->GetSelection(n);
    count = static_cast<unsigned short>(n);
    unsigned short *out = new (std::nothrow) unsigned short[n > 0 ? n : 1];
    if (out == nullptr) {
      delete[] rows;
      throw 1000;
    }
    for (int i = 0; i < n; i++) out[i] = static_cast<unsigned short>(rows[i]);
    delete[] rows;
    return out;
  }
  void SelectAll(int select) override { mGridList->SelectAll(select); }
  /* Frees every row's data, removes the rows; message 26 when there were any. */
  void DeleteAll() override { mGridList->DeleteAll(); }
  void StopUpdates() override { mGridList->StopUpdates(); }
  void StartUpdates() override { mGridList->StartUpdates(); }
  void ForceUpdate() override { mGridList->ForceUpdate(); }
  int IsUpdating() const override { return mGridList->IsUpdating(); }
  void DoGetString(unsigned short row, VRX_String &text) const override
  {
    mGridList->GetCellString(row, TextColumn(), text);
  }
  void DoGetData(unsigned short row, void *&data) const override { mGridList->GetData(row, data); }
  void DoSetString(unsigned short row, const VRX_String &text) override
  {
    mGridList->SetCellString(row, TextColumn(), text, DefaultTag());
  }
  /* The row's pointer becomes data; the former one is not freed. */
  void DoSetData(unsigned short row, void *data) override { mGridList->SetData(row, data); }
  int DoGetSelected(unsigned short row) const override { return mGridList->GetSelected(row); }
  void DoSetSelected(int select, unsigned short row) override { mGridList->SetSelected(select, row); }
  /* A new row's cell has no text: an empty text leaves it so (a list that
  ** makes its titles later marks the cell next). */
  void DoInsert(unsigned short row, const VRX_String &text, void *data) override
  {
    mGridList->InsertRow(row, 1);
    if (text.GetSize() > 0)
      mGridList->SetCellString(row, TextColumn(), text, DefaultTag());
    mGridList->SetData(row, data);
  }
  /* At the sorted place when sorting is on, else at the end; answers the row. */
  unsigned short DoAdd(const VRX_String &text, void *data) override
  {
    unsigned short row = mGridList->GetInsertionPosition(text, data);
    DoInsert(row, text, data);
    return row;
  }
  void DoDelete(unsigned short row) override { mGridList->DoDelete(row, 1); }

  // ---- GUI-builder operations ----
  virtual void create(Widget parent) { mGridList->create(parent); }
  void manage() { mGridList->manage(); }
  Widget baseWidget() const { return mGridList->baseWidget(); }
  void AddListener(CListener *listener) { mGridList->AddListener(listener, this); }
  void SetSorting(int sorted, TListCompareProc compare) { mGridList->SetSorting(sorted, compare); }
  void SetSensitive(int sensitive) { mGridList->SetSensitive(sensitive); }
  /* A Motif list policy (0 single, 1 multiple, 2 extended, 3 browse). */
  void set_list_selectionPolicy(void *value) { this->mMultiSelect = mGridList->set_list_selectionPolicy(value); }
  /* A list-box policy; the model selects several rows only for multiple rows. */
  void SetSelectionPolicy(LB::SelectionPolicy policy)
  {
    this->mMultiSelect = 0;
    mGridList->SetSelectionPolicy(reinterpret_cast<void *>(LB::GridPolicy(policy)));
    this->mMultiSelect = LB::IsMultiple(policy);
  }
  int HasFocus() const { return mGridList->HasFocus(); }

  TIconListBox<T> *GetGridList() const { return mGridList; }

protected:
  /* The grid column of the row text. */
  virtual unsigned short TextColumn() const = 0;

  /* Inserts a row of several texts at row: text i in grid column
  ** TextColumn() + i; then the data pointer, stored unchanged. */
  void InsertTexts(unsigned short row, void *data, VRX_String *texts, unsigned short count)
  {
    mGridList->InsertRow(row, 1);
    for (unsigned short i = 0; i < count; i++)
      mGridList->SetCellString(row, TextColumn() + i, texts[i], DefaultTag());
    mGridList->SetData(row, data);
  }
  /* The sorted place of a row of several texts (the end with sorting off):
  ** its key is the text bound for the wrapper's sort column, or an empty
  ** text when none of the row's texts goes there. */
  unsigned short TextsPosition(void *data, VRX_String *texts, unsigned short count) const
  {
    int at = static_cast<int>(mGridList->GetSortColumn()) - TextColumn();
    VRX_String none;
    return mGridList->GetInsertionPosition(at >= 0 && at < count ? texts[at] : none, data);
  }

  static char *DefaultTag() { return const_cast<char *>(XmFONTLIST_DEFAULT_TAG); }

  TIconListBox<T> *mGridList;   // owned
};

#endif
