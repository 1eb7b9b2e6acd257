/* The toolkit set-up of the list and combo tests: a private X server (so
** that pointer input made with XTest reaches only this test's windows), the
** application object with its colour and icon tables over the built-in
** resource lines, fresh top-level shells per test, real input through
** XTest, bounded waits and PNG pictures of windows. */
#ifndef HV_TESTS_LISTS_ENV_H
#define HV_TESTS_LISTS_ENV_H

// GoogleTest before the X headers, whose None and Bool macros it cannot take.
#include <gtest/gtest.h>

#include <X11/Intrinsic.h>

#include <functional>
#include <string>
#include <vector>

#include "CListener.h"
#include "VRX_String.h"

namespace listtest {

XtAppContext App();
Display *Dpy();
Widget AppShell();

/* A top-level shell, destroyed at the end of the test. */
Widget NewShell(const char *name, int width, int height);
/* Realizes and pops up the shell and waits until it is viewable. */
void Show(Widget shell);
/* Processes everything pending, timers included, after a round trip. */
void Flush();
/* Processes events until done() holds; false if it never did within the bound. */
bool RunUntil(const std::function<bool()> &done);

/* The pointer moved, through XTest, over x, y of w's window. */
void PointerTo(Widget w, int x, int y);
/* Button pressed and released where the pointer is; the press is made
** delayMs after the previous input (the X server's own clock). */
void ClickHere(unsigned button = 1, unsigned long delayMs = 0);
/* PointerTo and ClickHere. */
void ClickAt(Widget w, int x, int y, unsigned long delayMs = 0);

/* A point inside a grid's cell, in the grid's window; false when the cell
** is not shown. */
bool CellPoint(Widget grid, unsigned char rowType, int row, int column, int &x, int &y);
/* The width of a grid's content column. */
int GridColumnWidth(Widget grid, int column);

/* Writes the window as $HV_SCREENSHOT_DIR/<name>.png when that is set;
** returns the path or "". */
std::string Screenshot(Widget w, const char *name);

typedef std::vector<mID> Messages;

/* The texts of a list or option-menu model, in order. */
template <class Model>
std::vector<std::string> TextsOf(const Model &model)
{
  std::vector<std::string> out;
  VRX_String text;
  for (unsigned short i = 0; i < model.CountItems(); i++) {
    model.GetString(i, text);
    out.push_back(text.GetText());
  }
  return out;
}

/* With none of its six or more rows selected, then rows 4 and 1: the
** selection reads back empty (an array all the same), then as 1, 4. */
template <class List>
void ExpectSelectionInGridOrder(List &list)
{
  list.SelectAll(0);
  unsigned short count = 9;
  unsigned short *rows = list.GetSelection(count);
  EXPECT_EQ(count, 0);
  EXPECT_NE(rows, nullptr);
  delete[] rows;
  list.SetSelected(1, 4);
  list.SetSelected(1, 1);
  rows = list.GetSelection(count);
  EXPECT_EQ(count, 2);
  if (count == 2) {
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 4);
  }
  delete[] rows;
}

/* The untyped SetData of row 1 replaces the pointer that GetData answers;
** the list frees the new block, the former one is freed here. */
template <class List>
void ExpectUntypedDataReplaced(List &list)
{
  void *former = nullptr;
  list.GetData(1, former);
  unsigned long *mine = new unsigned long(77);
  list.SetData(1, static_cast<void *>(mine));
  void *now = nullptr;
  list.GetData(1, now);
  EXPECT_EQ(now, static_cast<void *>(mine));
  delete static_cast<unsigned long *>(former);
}

/* A form filling a new top-level shell, destroyed with the shell. */
Widget NewForm(const char *shellName, int width, int height);

/* Records the messages of the broadcasters it listens to. */
class Recorder : public CListener {
public:
  void ListenToMessage(mID message, void *param) override
  {
    messages.push_back(message);
    params.push_back(param);
  }
  void Clear()
  {
    messages.clear();
    params.clear();
  }
  std::vector<mID> messages;
  std::vector<void *> params;
};

}  // namespace listtest

#endif
