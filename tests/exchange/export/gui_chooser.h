/* What the export dialogs' tests share: a widget's sensitivity, and a click
** on a row of Export Data's chooser. */
#ifndef HV_TESTS_EXCHANGE_EXPORT_GUI_CHOOSER_H
#define HV_TESTS_EXCHANGE_EXPORT_GUI_CHOOSER_H

#include "CTransferDialog.h"
#include "dialog_env.h"

namespace exporttest {

inline bool Sensitive(Widget w) { return w && XtIsSensitive(w); }

/* Clicks the chooser's row and waits until the list has it selected; chooser
** is the test's record of the dialog built (it may be set while waiting). */
inline bool ClickChooserRow(CTransferDialog *const &chooser, Widget shell, unsigned short row)
{
  using namespace ctltest;
  // rows 1 and 2 give the rows' height (RowPoint takes a heading row for 0)
  Widget grid = Child(shell, "*rowColumn.grid");
  int x = 0, y1 = 0, y2 = 0;
  if (grid == nullptr || !RowPoint(grid, 1, x, y1) || !RowPoint(grid, 2, x, y2)) return false;
  const int y = y1 + (static_cast<int>(row) - 1) * (y2 - y1) + 3;
  PointerTo(grid, -3, -3);
  ClickAt(grid, x, y, 600);
  return RunUntil([&] {
    unsigned short now = 99;
    return chooser && chooser->List()->GetCurrentSelection(now) && now == row;
  });
}

}  // namespace exporttest

#endif
