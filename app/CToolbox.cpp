#include "CToolbox.h"

#include <Xm/Xm.h>

#include "CApplication.h"
#include "CIconTable.h"
#include "Xow.h"

namespace {

struct TabPixmap {
  const char *resource;
  U16 icon;
};

const TabPixmap kTabPixmaps[] = {
    {XmNbottomPixmap, 224},     {XmNbottomRaisedPixmap, 225},     {XmNtopPixmap, 232},
    {XmNtopRaisedPixmap, 233},  {XmNleftPixmap, 228},             {XmNleftRaisedPixmap, 229},
    {XmNrightPixmap, 230},      {XmNrightRaisedPixmap, 231},      {XmNverticalPixmap, 234},
    {XmNverticalRaisedPixmap, 235}, {XmNhorizontalPixmap, 226},   {XmNhorizontalRaisedPixmap, 227},
};

/* The size of a pixmap as the server has it; 0 for none. */
void PixmapSize(Display *display, Pixmap p, unsigned &width, unsigned &height)
{
  width = height = 0;
  if (p == 0 || p == XmUNSPECIFIED_PIXMAP) return;
  Window root;
  int x, y;
  unsigned border, depth;
  XGetGeometry(display, p, &root, &x, &y, &width, &height, &border, &depth);
}

}  // namespace

CToolbox::CToolbox(const char *name, Widget parent, ToolboxType type)
    : BxUIComponent(name), mToolbox(nullptr), mIconTable(nullptr), mType(type)
{
  if (CApplication *app = CApplication::GetApp()) mIconTable = app->GetIconTable();
  create(parent);
  if (mType == kXowToolbox && mToolbox) XowToolBoxAddLayoutSupport(parent, mToolbox);
}

CToolbox::~CToolbox() {}

void CToolbox::create(Widget parent)
{
  if (mType != kXowToolbox) return;
  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], const_cast<String>(XmNusePreferredWidth), False); n++;
  XtSetArg(args[n], const_cast<String>(XmNusePreferredHeight), False); n++;
  XtSetArg(args[n], XmNheight, 200); n++;
  XtSetArg(args[n], XmNmarginLeft, 0); n++;
  XtSetArg(args[n], XmNmarginRight, 0); n++;
  XtSetArg(args[n], XmNmarginTop, 0); n++;
  XtSetArg(args[n], XmNmarginBottom, 0); n++;
  mToolbox = XowCreateToolBox(parent, const_cast<char *>("toolBox"), args, n);

  if (mIconTable) {
    Display *display = XtDisplay(mToolbox);
    for (const TabPixmap &tab : kTabPixmaps)
      XtVaSetValues(mToolbox, tab.resource, mIconTable->IconNameToPixmap(tab.icon), nullptr);
    unsigned width = 0, height = 0, ignored = 0;
    PixmapSize(display, mIconTable->IconNameToPixmap(226), ignored, height);
    PixmapSize(display, mIconTable->IconNameToPixmap(234), width, ignored);
    if (height) XtVaSetValues(mToolbox, XowNcollapsedHeight, static_cast<Dimension>(height), nullptr);
    if (width) XtVaSetValues(mToolbox, XowNtabExpandedWidth, static_cast<Dimension>(width), nullptr);
  }
  XtAddCallback(mToolbox, XmNnewItemCallback, DoNewItemCallback, this);
  XtAddCallback(mToolbox, XmNswapCallback, DoSwapCallback, this);
  XtAddCallback(mToolbox, XmNsnapCallback, DoSnapCallback, this);
  XtAddCallback(mToolbox, XmNcollapseCallback, DoCollapseCallback, this);
  XtAddCallback(mToolbox, XmNexpandCallback, DoExpandCallback, this);
  _w = mToolbox;
  installDestroyHandler();
}

void CToolbox::DoCollapse(Widget, XtPointer, XtPointer) {}
void CToolbox::DoExpand(Widget, XtPointer, XtPointer) {}
void CToolbox::DoNewItem(Widget, XtPointer, XtPointer) {}
void CToolbox::DoSnap(Widget, XtPointer, XtPointer) {}
void CToolbox::DoSwap(Widget, XtPointer, XtPointer) {}
void CToolbox::DoResize() {}

void CToolbox::DoCollapseCallback(Widget w, XtPointer client, XtPointer call)
{
  static_cast<CToolbox *>(client)->DoCollapse(w, nullptr, call);
}
void CToolbox::DoExpandCallback(Widget w, XtPointer client, XtPointer call)
{
  static_cast<CToolbox *>(client)->DoExpand(w, nullptr, call);
}
void CToolbox::DoNewItemCallback(Widget w, XtPointer client, XtPointer call)
{
  static_cast<CToolbox *>(client)->DoNewItem(w, nullptr, call);
}
void CToolbox::DoSnapCallback(Widget w, XtPointer client, XtPointer call)
{
  static_cast<CToolbox *>(client)->DoSnap(w, client, call);
}
void CToolbox::DoSwapCallback(Widget w, XtPointer client, XtPointer call)
{
  static_cast<CToolbox *>(client)->DoSwap(w, nullptr, call);
}
