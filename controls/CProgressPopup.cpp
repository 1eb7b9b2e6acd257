#include "CProgressPopup.h"

#include <Xm/BulletinB.h>
#include <Xm/Frame.h>

#include "CApplication.h"
#include "CColorTable.h"
#include "CModalShells.h"
#include "CProgressDialog.h"
#include "CUtils.h"
#include "XmL.h"

CProgressPopup::CProgressPopup(const char *name, Widget parent, unsigned short titleId)
    : BxUIComponent(name), CDialog(name, parent, 0), mBoard(nullptr), mFrame(nullptr), mProgress(nullptr)
{
  create(mShell);
  VRX_String title;
  title.Load(titleId);
  CUtils::SetWindowTitle(mShell, title);
}

CProgressPopup::~CProgressPopup()
{
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, static_cast<BxUIComponent *>(this));
    _w = nullptr;  // the shell, destroyed by the dialog base, takes the board with it
  }
}

void CProgressPopup::create(Widget parent)
{
  mBoard = XtVaCreateWidget(_name, xmBulletinBoardWidgetClass, parent, XmNwidth, 361, XmNheight, 103,
                            XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0, NULL);
  _w = mBoard;
  installDestroyHandler();
  mFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mBoard, XmNx, 18, XmNy, 18, XmNwidth, 324,
                                   XmNheight, 68, NULL);
  CApplication *app = CApplication::GetApp();
  CColorTable *colours = app ? app->GetColorTable() : nullptr;
  mProgress = XtVaCreateManagedWidget(
      "Progress", xmlProgressWidgetClass, mFrame, XmNbackground, colours ? colours->CColorToPixel(23) : 0,
      XmNforeground, colours ? colours->CColorToPixel(24) : 1, XmNheight, 20, XmNshowPercentage, True, NULL);
  HvProtectFromClose(mShell);
}

void CProgressPopup::StartDisplay()
{
  manage();
  XtPopup(mShell, XtGrabNone);
  CModalShells::Add(mShell);
}

void CProgressPopup::SetPourcent(unsigned short percent)
{
  if (percent > 100 || !mProgress) return;
  int value = 0;
  XtVaGetValues(mProgress, XmNvalue, &value, NULL);
  XtAppContext app = XtWidgetToApplicationContext(mProgress);
  for (int v = value; v <= (int)percent; ++v) {
    XtVaSetValues(mProgress, XmNvalue, v, NULL);
    while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
  }
}

void CProgressPopup::StopDisplay()
{
  CModalShells::Remove(mShell);
  XtPopdown(mShell);
  unmanage();
}
