/* CDayTaskPane: the task list of the day beside the day frame's grid and
** notes. The task tree lives in a layer above the agenda, which installs the
** maker with SetDayTaskPaneHook; without one the day frame has no task pane. */
#ifndef CDAYTASKPANE_H
#define CDAYTASKPANE_H

#include "morvane/defs.h"

typedef struct _WidgetRec *Widget;

class CListener;
class CWindow;
class VRX_DataFrame;

class CDayTaskPane {
public:
  virtual ~CDayTaskPane();
  /* The first download; its context menus in that window. */
  virtual void Initialise(CWindow *window) = 0;
  /* The tasks of that day (1 January 1991 is day 1). */
  virtual void ShowDaily(U16 day) = 0;
  /* Who hears the list's selections. */
  virtual void AddListener(CListener *listener) = 0;
};

class CDayTaskPaneHook {
public:
  virtual ~CDayTaskPaneHook();
  /* The pane in the form parent, its alerts over shell; owned by the caller. */
  virtual CDayTaskPane *NewDayTaskPane(VRX_DataFrame &frame, Widget shell, Widget parent, U16 day) = 0;
};

void SetDayTaskPaneHook(CDayTaskPaneHook *hook);
CDayTaskPaneHook *GetDayTaskPaneHook();

#endif
