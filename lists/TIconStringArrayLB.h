/* TIconStringArrayLB<T>: the multi-column list box: icon columns on the
** left, text columns after them, an optional title row, and a heap copy of
** a T per row. The string-array list model made concrete over one grid
** list box (see TGridListBox).
**
** Grid columns 0 to mIconColumnCount - 1 are the icon columns, the text
** columns follow. The strings of a row fill the text columns in order; the
** row text of the untyped model is the first text column. The column
** numbers of the column access are grid columns, passed on unchanged. Rows
** are the grid's content rows; the title row is not counted.
**
** The dialog creates it, calls create (parent), manages and attaches it,
** calls Initialise once, then fills it through the model. Sorting is the
** wrapper's (SetSorting, and SetSortColumn, which changes only the
** wrapper's sort column: the model's own stays -1 and nothing re-sorts).
*/
#ifndef TICONSTRINGARRAYLB_H
#define TICONSTRINGARRAYLB_H

#include "TGridListBox.h"
#include "VRX_TIconStringArraysLB.h"

template <class T>
class TIconStringArrayLB : public TGridListBox<VRX_TIconStringArraysLB<T>, T> {
public:
  explicit TIconStringArrayLB(const char *name) : TGridListBox<VRX_TIconStringArraysLB<T>, T>(name) {}
  /* The wrapper (and with it the rows' copies) goes first, then the
  ** per-column arrays. */
  ~TIconStringArrayLB() override
  {
    delete this->mGridList;
    this->mGridList = nullptr;
    this->mColumnState.Release();
  }

  using TGridListBox<VRX_TIconStringArraysLB<T>, T>::DoInsert;
  using TGridListBox<VRX_TIconStringArraysLB<T>, T>::DoAdd;

  /* widths: one per column, icon columns first (-1 each); titles, when not
  ** null, one per column, icon columns included. The heading look (all
  ** frame regions, lined heading cells in colour 15) is set also without
  ** titles. */
  void Initialise(int iconColumns, int stringColumns, int *widths, VRX_String *titles)
  {
    // The arrays first: when they cannot be made (1000) the counts stay.
    this->mColumnState.Create(static_cast<U16>(stringColumns));
    this->mIconColumnCount = static_cast<U16>(iconColumns);
    this->mStringColumnCount = static_cast<U16>(stringColumns);
    this->mGridList->Initialise(iconColumns + stringColumns, widths);
    if (titles != nullptr) {
      this->mGridList->AddTitleRows(1, 0);
      SetTitles(iconColumns + stringColumns, titles);
    }
    Widget grid = this->baseWidget();
    if (grid == nullptr) return;
    XtVaSetValues(grid, XmNshadowRegions, 511, nullptr);
    XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, -1, XmNcolumn, -1, XmNcellBackground, Color(15),
                  XmNcellLeftBorderType, XmBORDER_LINE, XmNcellRightBorderType, XmBORDER_LINE,
                  XmNcellBottomBorderType, XmBORDER_LINE, XmNcellTopBorderType, XmBORDER_LINE, nullptr);
  }
  /* Title row 0, columns 0 to count - 1, in colour 4. */
  void SetTitles(int count, VRX_String *titles)
  {
    for (U16 i = 0; static_cast<int>(i) < count; i++)
      this->mGridList->SetColumnTitle(0, i, titles[i], Color(4), this->DefaultTag());
  }
  void AdjustAfterResize(int count, int *widths) { this->mGridList->AdjustAfterResize(count, widths); }

  void SetSortColumn(short column) override { this->mGridList->SetSortColumn(static_cast<unsigned short>(column)); }
  void SortSelf() override {}

  void DoGetColumnString(unsigned short row, unsigned short column, VRX_String &text) const override
  {
    this->mGridList->GetCellString(row, column, text);
  }
  void DoSetColumnString(unsigned short row, unsigned short column, const VRX_String &text) override
  {
    this->mGridList->SetCellString(row, column, text, this->DefaultTag());
  }
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const override
  {
    this->mGridList->GetCellIcon(row, column, iconId);
  }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId) override
  {
    this->mGridList->SetCellIcon(row, column, iconId, 0);
  }
  void DoInsert(unsigned short row, void *data, VRX_String *strings, unsigned short count) override
  {
    this->InsertTexts(row, data, strings, count);
  }
  /* At the sorted place by the text bound for the wrapper's sort column
  ** (an empty text when no text of the row goes there), else at the end. */
  unsigned short DoAdd(void *data, VRX_String *strings, unsigned short count) override
  {
    unsigned short row = this->TextsPosition(data, strings, count);
    this->InsertTexts(row, data, strings, count);
    return row;
  }

protected:
  unsigned short TextColumn() const override { return this->mIconColumnCount; }

private:
  Pixel Color(unsigned short id) const { return this->mGridList->ColorPixel(id); }
};

#endif
