// The Xi creators that Motif 2.3 answers directly.
#include "Xi.h"

#include <Xm/ButtonBox.h>
#include <Xm/DropDown.h>
#include <Xm/TabStack.h>

Widget XiCreateTabStack(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XmCreateTabStack(parent, name, args, count);
}

Widget XiTabStackGetSelectedTab(Widget w) { return w ? XmTabStackGetSelectedTab(w) : nullptr; }

void XiTabStackSelectTab(Widget page, Boolean notify)
{
  if (page) XmTabStackSelectTab(page, notify);
}

Widget XiCreateButtonBox(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XmCreateButtonBox(parent, name, args, count);
}

Widget XiCreateCombinationBox(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XmCreateDropDown(parent, name, args, count);
}

String XiCombinationBoxGetValue(Widget w) { return w ? XmDropDownGetValue(w) : nullptr; }
