/* CMenuObject: the Motif menu bar of a main window, built in its
** constructor from a table of MenuSpec rows.
**
**   menuBar              the window's menu bar (given)
**     <cascade name>     cascade button, labelled by its name
**       pulldown         its pulldown menu, with the rows' items
**
** Every item is named after its row ("cmd_..."), carries its row in
** XmNuserData and runs its command through CMenu::ProcessCommandCallback;
** a cascade named "Help" is the menu bar's help widget. Commands map to
** their item so that the command messages reach it: labels (71) and
** visibility (73) only with the menu-bar bit (2) of the target mask,
** toggle states (72) on any item; the rest as CBaseMenu does.
**
** Letters: the bar's titles get theirs when it is built, none of the
** Alt+letter keys the items' accelerator texts give; a menu's items get
** theirs each time it is posted, the mnemonics the resources name kept
** (CMenuMnemonics).
**
** LIMITS: 150 items of every kind and level, 256 commands. Further rows
** are not built and a message on standard error says so.
*/
#ifndef CMENUOBJECT_H
#define CMENUOBJECT_H

#include <X11/Intrinsic.h>

#include <vector>

#include "BxUIComponent.h"
#include "CBaseMenu.h"
#include "CMenu.h"

/* One row of a menu table; a table ends with a row whose name is null. */
struct MenuSpec {
  enum Kind { kLabel = 0, kPush = 1, kOneOfMany = 2, kNOfMany = 3, kCascade = 4, kSeparator = 5 };
  const char *name;            // widget and resource name
  int kind;                    // Kind; any other value makes nothing
  const MenuSpec *submenu;     // the pulldown's table of a cascade
  MENU_COMMAND command;        // 0 for labels, separators, cascades
  XtCallbackProc cascading;    // a cascade's cascading callback, or null
};

class CMenuObject : public BxUIComponent, public CBaseMenu {
public:
  enum { kMaxItems = 150, kMaxCommands = 256 };

  CMenuObject(Widget menuBar, const MenuSpec *table);
  ~CMenuObject() override;

  Widget GetWidget(MENU_COMMAND command) override;
  /* The pulldown of the cascade of that name, or null. */
  Widget GetWidget(const char *name);
  void SetupCallbacks() override;
  void ListenToMessage(mID message, void *param) override;

  Widget GetMenuBar() const { return mMenuBar; }
  int GetItemCount() const { return mRecordPosition; }

  /* The table every main window builds its menu bar from. */
  static const MenuSpec mainMenuSpec[];

private:
  void CreateWidgets();
  Widget CreatePulldown(const char *name, const MenuSpec *table, Widget parent, XtCallbackProc callback);
  Widget CreateMenuItem(const MenuSpec &row, Widget cascade, Widget parent);
  CommandCallbackRecord *NextRecord(MENU_COMMAND command);
  static Widget FindCascadeByName(Widget w, const char *name);

  Widget mMenuBar;                               // the window's menu bar
  const MenuSpec *mTable;
  std::vector<CommandCallbackRecord> mRecords;   // kMaxItems, client data of the callbacks
  int mRecordPosition;                           // records used: one per created widget
  std::vector<int> mCommandMap;                  // command -> index in mWidgets, -1 for none
  std::vector<Widget> mWidgets;                  // the items with a command
};

#endif
