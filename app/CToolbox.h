/* CToolbox: the Xow tool box at the top of a main window that holds its
** tool bars ("toolBox"), with its tab pixmaps from the icon table. Item
** positions and collapsed states live only in the widget. The Do... hooks
** are the tool box's callbacks; they do nothing here.
*/
#ifndef CTOOLBOX_H
#define CTOOLBOX_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"

class CIconTable;

enum ToolboxType { kXowToolbox = 1 };

class CToolbox : public BxUIComponent, public CBroadcaster {
public:
  CToolbox(const char *name, Widget parent, ToolboxType type);
  ~CToolbox() override;
  const char *className() override { return "CToolbox"; }

  virtual void DoCollapse(Widget w, XtPointer client, XtPointer call);
  virtual void DoExpand(Widget w, XtPointer client, XtPointer call);
  virtual void DoNewItem(Widget w, XtPointer client, XtPointer call);
  virtual void DoSnap(Widget w, XtPointer client, XtPointer call);
  virtual void DoSwap(Widget w, XtPointer client, XtPointer call);
  virtual void DoResize();

  Widget GetToolbox() const { return mToolbox; }

protected:
  virtual void create(Widget parent);

private:
  static void DoCollapseCallback(Widget w, XtPointer client, XtPointer call);
  static void DoExpandCallback(Widget w, XtPointer client, XtPointer call);
  static void DoNewItemCallback(Widget w, XtPointer client, XtPointer call);
  static void DoSnapCallback(Widget w, XtPointer client, XtPointer call);
  static void DoSwapCallback(Widget w, XtPointer client, XtPointer call);

  Widget mToolbox;
  CIconTable *mIconTable;
  ToolboxType mType;
};

#endif
