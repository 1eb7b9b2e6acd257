/* CToolbar: a row of command buttons of a main window, built from a table
** of ToolbarComponentSpec rows and following the command messages like
** the menu bar does.
**
**   toolBarFrame         the base widget (shadow 1 with the frame flag)
**     toolBarForm
**       <tool bar name>  the Xow tool bar ("MainToolbar")
**         <row name>     Xow button, toggle, label or a 20-pixel gap
**
** Messages reach only the first component of a command, in row order:
** 71 label and 73 visibility only with the tool-bar bit (1) of the target
** mask, 72 toggle state, 74 icon mode; the rest as CBaseMenu does. A
** message for a command that no component shows is ignored, also a query.
*/
#ifndef CTOOLBAR_H
#define CTOOLBAR_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CBaseMenu.h"
#include "CMenu.h"

class CIconTable;

/* One row of a tool-bar table; a table ends with a row whose name is null. */
struct ToolbarComponentSpec {
  enum Kind { kLabel = 0, kPush = 1, kToggle = 2, kSeparator = 3 };
  const char *name;          // widget name, also the label's resource name
  int kind;                  // Kind
  MENU_COMMAND command;
  XtCallbackProc activate;   // run on activation, or null
  int right;                 // non-zero: placed at the right end
  int icons[8];              // mode 0 normal, armed, raised, insensitive; then mode 1; 0 none
};

enum ToolbarType { kXowToolbar = 1 };
enum ToolbarDisplayType { kIconsOnly = 0, kLabelsOnly = 1, kIconsAndLabels = 2 };

class CToolbarComponent : public BxUIComponent {
public:
  CToolbarComponent(Widget parent, const ToolbarComponentSpec *row, ToolbarType type,
                    ToolbarDisplayType display);
  ~CToolbarComponent() override;

  bool HasCommand(MENU_COMMAND command) const { return mCommand == command; }
  Widget GetWidget() const { return mWidget; }
  /* Switches the pixmaps to the mode's set of icons. */
  void SetMode(CommandMode mode);
  /* Shows a toggle state. */
  void SetState(char state);
  const char *className() override { return "CToolbarComponent"; }

private:
  void CreateButton(unsigned char buttonType);
  void CreateLabel();
  void CreateSeparator();
  void SetPixmaps(int first, bool withInsensitive);

  CommandCallbackRecord *mRecord;   // owned; client data of the callbacks
  int mKind;
  [[maybe_unused]] ToolbarType mType;
  ToolbarDisplayType mDisplay;
  MENU_COMMAND mCommand;
  Widget mParent;
  Widget mWidget;
  int mIcons[8];
  CIconTable *mIconTable;
  XtCallbackProc mActivate;
};

class CToolbar : public BxUIComponent, public CBaseMenu {
public:
  CToolbar(const char *name, Widget parent, const ToolbarComponentSpec *table, int count, ToolbarType type,
           ToolbarDisplayType display, char frameFlag);
  ~CToolbar() override;

  void ListenToMessage(mID message, void *param) override;
  void SetupCallbacks() override;
  Widget GetWidget(MENU_COMMAND command) override;
  CToolbarComponent *GetComponent(MENU_COMMAND command);
  /* The Xow tool bar itself. */
  Widget GetToolbarWidget() const { return mToolbar; }
  const char *className() override { return "CToolbar"; }

  /* The main tool bar of every main window and the agenda's date bar. */
  static const ToolbarComponentSpec mainToolbarSpec[];
  static const int kMainToolbarCount = 18;
  static const ToolbarComponentSpec agendaToolbarSpec[];
  static const int kAgendaToolbarCount = 8;

private:
  void create(Widget parent);
  void CreateButtons();

  ToolbarType mType;
  const ToolbarComponentSpec *mTable;
  ToolbarDisplayType mDisplay;
  int mCount;
  char mFrameFlag;
  CIconTable *mIconTable;
  CToolbarComponent **mComponents;   // mCount entries, owned
  Widget mToolbar;
  Widget mFrame;
  Widget mForm;
};

#endif
