/* CBaseMenu: the base of every object that shows commands (the menu bar,
** each tool bar, the status bar). It listens on the command system's
** sMenus from construction to destruction and applies the command messages
** to the one widget that shows the command in this object (GetWidget):
**   70 sensitivity   71 label   73 visibility (manage or unmanage)
**   75 the answer: the widget is sensitive and shown
** A message naming another window than the widget's is ignored; a query
** naming no window is answered "disabled" by an object without the
** command. Listeners hear a broadcast last registered first, so the object
** registered first has the last word on a query.
*/
#ifndef CBASEMENU_H
#define CBASEMENU_H

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "CMenuCommand.h"

struct CommandStateRecord;

class CBaseMenu : public CListener {
public:
  CBaseMenu();
  ~CBaseMenu() override;
  CBaseMenu(const CBaseMenu &) = delete;
  CBaseMenu &operator=(const CBaseMenu &) = delete;

  void ListenToMessage(mID message, void *param) override;
  /* The widget that shows the command here, or null. */
  virtual Widget GetWidget(MENU_COMMAND command) = 0;
  virtual void SetupCallbacks() = 0;
  virtual void Initialise();

protected:
  /* The widget of the record's command when the record concerns it (its
  ** window or every window), else null. */
  Widget Concerned(const CommandStateRecord &record);
};

#endif
