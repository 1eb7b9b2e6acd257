/* TIconArrayListBox<T>: the list whose rows begin with a fixed number of
** icon columns followed by one text column over the rest of the width: a
** typed value, a text and an icon id per icon column in every row. The
** icon-array list model made concrete over one grid list box (see
** TGridListBox).
**
** Initialise (n) lays out n icon columns of 18 pixels and the text column
** (grid column n, mTextColumn), on which the wrapper sorts; it must come
** before the first row. The row icon (SetIconID) is the picture of icon
** column 0. The owner calls AdjustAfterResize (n) with the same n whenever
** it changes the list's size.
*/
#ifndef TICONARRAYLISTBOX_H
#define TICONARRAYLISTBOX_H

#include <vector>

#include "TGridListBox.h"
#include "VRX_TIconArrayListBox.h"

template <class T>
class TIconArrayListBox : public TGridListBox<VRX_TIconArrayListBox<T>, T> {
public:
  explicit TIconArrayListBox(const char *name) : TGridListBox<VRX_TIconArrayListBox<T>, T>(name), mTextColumn(0) {}
  ~TIconArrayListBox() override {}

  using TGridListBox<VRX_TIconArrayListBox<T>, T>::DoAdd;

  void Initialise(unsigned short iconColumns)
  {
    std::vector<int> widths = Widths(iconColumns);
    this->mGridList->Initialise(static_cast<int>(widths.size()), widths.data());
    mTextColumn = iconColumns;
    this->mGridList->SetSortColumn(iconColumns);
  }
  void AdjustAfterResize(unsigned short iconColumns)
  {
    std::vector<int> widths = Widths(iconColumns);
    this->mGridList->AdjustAfterResize(static_cast<int>(widths.size()), widths.data());
  }

  /* The icon of the first icon column. */
  void DoSetIconID(unsigned short row, unsigned short iconId) override
  {
    this->mGridList->SetCellIcon(row, 0, iconId, 0);
  }
  /* Reads the first icon column back, so that SwapItems exchanges the row
  ** icons instead of clearing them. */
  void DoGetIconID(unsigned short row, unsigned short &iconId) const override
  {
    this->mGridList->GetCellIcon(row, 0, iconId);
  }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short iconId) override
  {
    this->mGridList->SetCellIcon(row, column, iconId, 0);
  }
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &iconId) const override
  {
    this->mGridList->GetCellIcon(row, column, iconId);
  }

  /* A row of several texts: text i in grid column mTextColumn + i, so the
  ** grid needs count text columns after the icons (Initialise sets up one).
  ** data is stored unchanged: a heap block the wrapper may free. Answers
  ** the row: its sorted place by the text bound for the sort column, or the
  ** end with sorting off. */
  virtual unsigned short DoAdd(void *data, VRX_String *texts, unsigned short count)
  {
    unsigned short row = this->TextsPosition(data, texts, count);
    this->InsertTexts(row, data, texts, count);
    return row;
  }

protected:
  unsigned short TextColumn() const override { return mTextColumn; }

private:
  /* n icon columns, then the text column over what they leave. */
  static std::vector<int> Widths(unsigned short iconColumns)
  {
    std::vector<int> widths(iconColumns, -1);
    widths.push_back(100);
    return widths;
  }

  U16 mTextColumn;   // grid column of the row text: the number of icon columns
};

#endif
