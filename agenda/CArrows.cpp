/* The more-events arrows. */
#include "CArrows.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include "CApplication.h"
#include "CIconTable.h"

CArrows::CArrows(const char *name, Widget parent)
    : BxUIComponent(name), mIconTable(nullptr), mForm(nullptr), mLabel(nullptr), mUpPixmap(0), mDownPixmap(0),
      mBothPixmap(0), mNonePixmap(0), mUpShown(0), mDownShown(0), mDisplay(nullptr)
{
  if (CApplication *app = CApplication::GetApp())
    mIconTable = app->GetIconTable();
  create(parent);
  manage();
}

CArrows::~CArrows()
{
  Pixmap *all[] = {&mUpPixmap, &mDownPixmap, &mBothPixmap, &mNonePixmap};
  for (Pixmap *p : all)
    if (*p && mDisplay)
      XFreePixmap(mDisplay, *p);
}

void CArrows::create(Widget parent)
{
  mDisplay = XtDisplay(parent);
  Pixel background = 0;
  XtVaGetValues(parent, XmNbackground, &background, nullptr);
  if (mIconTable) {
    mUpPixmap = mIconTable->IconNameToOpaquePixmap(212, background);
    mDownPixmap = mIconTable->IconNameToOpaquePixmap(211, background);
    mBothPixmap = mIconTable->IconNameToOpaquePixmap(213, background);
    mNonePixmap = mIconTable->IconNameToOpaquePixmap(210, background);
  }
  mForm = XtVaCreateWidget("moreEventArrows_form", xmFormWidgetClass, parent, XmNwidth, 32, XmNheight, 16, nullptr);
  _w = mForm;
  installDestroyHandler();
  mLabel = XtVaCreateManagedWidget("moreEventArrows", xmLabelWidgetClass, mForm, XmNwidth, 32, XmNheight, 16,
                                   XmNlabelType, XmPIXMAP, XmNlabelPixmap,
                                   mNonePixmap ? mNonePixmap : XmUNSPECIFIED_PIXMAP, XmNrecomputeSize, False,
                                   XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
}

Pixmap CArrows::GetPixmap(int up, int down) const
{
  return up ? (down ? mBothPixmap : mUpPixmap) : (down ? mDownPixmap : mNonePixmap);
}

Pixmap CArrows::GetShownPixmap() const
{
  Pixmap p = 0;
  if (mLabel)
    XtVaGetValues(mLabel, XmNlabelPixmap, &p, nullptr);
  return p;
}

void CArrows::Show(int up, int down)
{
  Pixmap p = GetPixmap(up, down);
  if (mLabel && p)
    XtVaSetValues(mLabel, XmNlabelPixmap, p, nullptr);
}

void CArrows::DrawUp(int show)
{
  show = show ? 1 : 0;
  if (show == mUpShown)
    return;
  Show(show, mDownShown);
  mUpShown = show;
}

void CArrows::DrawDown(int show)
{
  show = show ? 1 : 0;
  if (show == mDownShown)
    return;
  Show(mUpShown, show);
  mDownShown = show;
}

void CArrows::SetVisibility(int visible)
{
  if (!mLabel)
    return;
  if (visible && !XtIsManaged(mLabel))
    XtManageChild(mLabel);
  else if (!visible && XtIsManaged(mLabel))
    XtUnmanageChild(mLabel);
}
