/* The GUI pieces of the dialog and name-control tests, over the list tests' toolkit set-up
** (lists_env.h): modal dialogs driven from inside their loops, widgets
** found by name, keys typed through XTest. */
#ifndef HV_TESTS_CONTROLS_DIALOG_ENV_H
#define HV_TESTS_CONTROLS_DIALOG_ENV_H

#include <functional>
#include <string>
#include <vector>

#include "lists_env.h"

namespace ctltest {

using namespace listtest;

/* The widget at the path (XtNameToWidget) below from, or null. */
Widget Child(Widget from, const char *path);
/* Runs action with the shell once the dialog shell of that name under
** parent is viewable; polled from the event loop the dialog runs. When it
** never shows within the bound, the flag given is cleared and nothing runs. */
void WhenShown(Widget parent, const char *shellName, std::function<void(Widget shell)> action,
               bool *shown = nullptr);
/* A long multi-click time while it lives, so that two clicks are always a
** double click; the old time after. */
struct DoubleClicks {
  int previous;
  DoubleClicks();
  ~DoubleClicks();
};
/* Clicks the middle of w through XTest, never taken for a double click. */
void Click(Widget w);
/* The point inside a grid list box of content row row, or false. */
bool RowPoint(Widget grid, int row, int &x, int &y);
/* The texts of a column of a grid list box's content rows. */
std::vector<std::string> GridTexts(Widget grid, int column = 0);
/* Types the text through XTest into the window under the pointer. */
void Type(const char *text);
/* Presses and releases the key of the keysym through XTest. */
void PressKey(unsigned long keysym);
/* The window manager's close of a shell. */
void SendDeleteWindow(Widget shell);

}  // namespace ctltest

#endif
