#include "CMotifPluginView.h"

#include <X11/IntrinsicP.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "CEventsTableView.h"
#include "MiscUtil.h"
#include "XmL.h"

CMotifPluginView::CMotifPluginView(CHarvelinPlugin *controller, short displayMode)
    : CPluginView(controller), mTable(new (std::nothrow) CEventsTableView), mDisplayMode(displayMode)
{
}

CMotifPluginView::~CMotifPluginView()
{
  free(mURL);
  Destroy();
  delete mTable;
}

void CMotifPluginView::RootDestroyed(Widget, XtPointer client, XtPointer)
{
  // The browser may destroy its widget, and the tree with it, first.
  CMotifPluginView *view = static_cast<CMotifPluginView *>(client);
  view->mRoot = view->mForm = view->mSelectAll = view->mTitle = view->mBody = view->mLabel = nullptr;
  if (view->mTable != nullptr) view->mTable->SetGrids(nullptr, nullptr);
}

void CMotifPluginView::Destroy()
{
  if (mRoot == nullptr) return;
  Widget root = mRoot;
  XtRemoveCallback(root, XmNdestroyCallback, RootDestroyed, this);
  RootDestroyed(root, this, nullptr);
  XtDestroyWidget(root);
}

NPError CMotifPluginView::SetWindow(NPWindow *window)
{
  if (window == nullptr || mTable == nullptr) return NPERR_NO_ERROR;
  mWidth = window->width > 260 ? window->width : 260;
  mHeight = window->height > 300 ? window->height : 300;
  mX = static_cast<short>(window->x);
  mY = static_cast<short>(window->y);
  if (mRoot != nullptr && mDisplayMode == NP_FULL) {
    XtConfigureWidget(mRoot, mX, mY, static_cast<Dimension>(mWidth), static_cast<Dimension>(mHeight), 0);
    return NPERR_NO_ERROR;
  }
  const bool rebuild = mRoot != nullptr;
  if (rebuild) Destroy();
  const NPSetWindowCallbackStruct *ws = static_cast<NPSetWindowCallbackStruct *>(window->ws_info);
  if (ws == nullptr || ws->display == nullptr || window->window == nullptr) return NPERR_NO_ERROR;
  Widget parent = XtWindowToWidget(ws->display, static_cast<Window>(reinterpret_cast<uintptr_t>(window->window)));
  if (parent == nullptr) return NPERR_NO_ERROR;
  Build(parent);
  if (rebuild) mTable->RefillTheTable();
  XtConfigureWidget(mRoot, mX, mY, static_cast<Dimension>(mWidth), static_cast<Dimension>(mHeight), 0);
  return NPERR_NO_ERROR;
}

void CMotifPluginView::Build(Widget parent)
{
  mDetailsShown = 0;
  mRoot = XmCreateFrame(parent, (char *)"RootWin", nullptr, 0);
  XtAddCallback(mRoot, XmNdestroyCallback, RootDestroyed, this);
  mForm = XtVaCreateWidget("container", xmFormWidgetClass, mRoot, XmNresizePolicy, XmRESIZE_NONE, XmNuserData, this,
                           nullptr);

  Widget title = XtVaCreateManagedWidget(
      "Grid1iTitle", xmlGridWidgetClass, mForm, XmNtopAttachment, XmATTACH_POSITION, XmNtopPosition, 5,
      XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 1, XmNhorizontalSizePolicy, XmVARIABLE,
      XmNverticalSizePolicy, XmVARIABLE, XmNselectionPolicy, XmSELECT_NONE, nullptr);
  XmLGridAddColumns(title, XmCONTENT, -1, 2);
  XmLGridAddRows(title, XmHEADING, -1, 3);
  XtVaSetValues(title, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellColumnSpan, 1, XmNcellRowSpan, 1,
                nullptr);
  XtVaSetValues(title, XmNcolumn, 0, XmNcolumnWidth, 5, nullptr);
  XtVaSetValues(title, XmNcolumn, 1, XmNcolumnWidth, 50, nullptr);
  XmLGridSetStrings(title, (char *)"VCal Items\n\nType|Title");

  Widget grid = XtVaCreateManagedWidget(
      "Grid1", xmlGridWidgetClass, mForm, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, title,
      XmNbottomAttachment, XmATTACH_POSITION, XmNbottomPosition, 75, XmNleftAttachment, XmATTACH_POSITION,
      XmNleftPosition, 1, XmNrightAttachment, XmATTACH_OPPOSITE_WIDGET, XmNrightWidget, title,
      XmNhorizontalSizePolicy, XmVARIABLE, XmNverticalSizePolicy, XmCONSTANT, XmNselectionPolicy,
      XmSELECT_MULTIPLE_ROW, nullptr);
  XmLGridAddColumns(grid, XmCONTENT, -1, 2);
  XtVaSetValues(grid, XmNcellDefaults, True, XmNcellLeftBorderType, XmBORDER_NONE, XmNcellRightBorderType,
                XmBORDER_NONE, XmNcellTopBorderType, XmBORDER_NONE, XmNcellBottomBorderType, XmBORDER_NONE, nullptr);
  XtVaSetValues(grid, XmNcolumn, 0, XmNcolumnWidth, 7, XmNcellDefaults, True, XmNcellType, XmPIXMAP_CELL, nullptr);
  XtVaSetValues(grid, XmNcolumn, 1, XmNcolumnWidth, 50, XmNcellDefaults, True, XmNcellType, XmSTRING_CELL,
                XmNcellAlignment, XmALIGNMENT_LEFT, XmNcellMarginLeft, 10, nullptr);

  mTable->SetGrids(title, grid);
  mTable->InitEventViewCallbacks();
  mTable->InitializeDrag();
  mTable->RegisterDragSource();
  mTable->Initialize();

  mSelectAll = XtVaCreateManagedWidget(
      "Select All", xmPushButtonWidgetClass, mForm, XmNheight, 50, XmNwidth, 100, XmNtopAttachment, XmATTACH_WIDGET,
      XmNtopWidget, grid, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, grid,
      XmNleftOffset, 20, XmNrightAttachment, XmATTACH_OPPOSITE_WIDGET, XmNrightWidget, grid, XmNrightOffset, 20,
      nullptr);
  XtAddCallback(mSelectAll, XmNactivateCallback, SelectAllCallback, this);
  mSelectAllEnabled = 1;

  mLabel = XtVaCreateManagedWidget("Event Details", xmLabelWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                   XmNbottomAttachment, XmATTACH_POSITION, XmNbottomPosition, 5, XmNleftAttachment,
                                   XmATTACH_WIDGET, XmNleftWidget, grid, XmNleftOffset, 10, XmNrightAttachment,
                                   XmATTACH_FORM, nullptr);

  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], XmNeditMode, XmMULTI_LINE_EDIT), n++;
  XtSetArg(args[n], XmNeditable, False), n++;
  XtSetArg(args[n], XmNtraversalOn, False), n++;
  XtSetArg(args[n], XmNwordWrap, True), n++;
  XtSetArg(args[n], XmNresizeWidth, False), n++;
  XtSetArg(args[n], XmNresizeHeight, False), n++;
  XtSetArg(args[n], XmNscrollHorizontal, False), n++;
  mTitle = XmCreateScrolledText(mForm, (char *)"Title", args, n);
  Widget titleWindow = XtParent(mTitle);
  XtVaSetValues(titleWindow, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, title, XmNbottomAttachment,
                XmATTACH_POSITION, XmNbottomPosition, 50, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, grid,
                XmNleftOffset, 10, XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 99, nullptr);
  XtManageChild(mTitle);

  XtSetArg(args[n], XmNscrollVertical, False), n++;
  mBody = XmCreateScrolledText(mForm, (char *)"Details Body", args, n);
  XtVaSetValues(XtParent(mBody), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, titleWindow, XmNbottomAttachment,
                XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, mSelectAll, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, grid, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_OPPOSITE_WIDGET,
                XmNrightWidget, titleWindow, nullptr);
  XtManageChild(mBody);

  Pixel background = 0;
  XtVaGetValues(mBody, XmNbackground, &background, nullptr);
  XtVaSetValues(grid, XmNcolumn, 0, XmNcellDefaults, True, XmNcellBackground, background, nullptr);
  XtVaSetValues(grid, XmNcolumn, 1, XmNcellDefaults, True, XmNcellBackground, background, nullptr);

  XtManageChild(mForm);
  XtManageChild(mRoot);
}

void CMotifPluginView::ShowDetailsFromParam(const vcal_param *param)
{
  HideDetails();
  char *title = nullptr, *details = nullptr;
  GetDetailsFromParam(param, &title, &details);
  ShowDetails(title, details);
  free(title);
  free(details);
}

void CMotifPluginView::ShowDetails(const char *title, const char *body)
{
  if (title != nullptr && mTitle != nullptr) XmTextSetString(mTitle, const_cast<char *>(title));
  if (body != nullptr && mBody != nullptr) XmTextSetString(mBody, const_cast<char *>(body));
  mDetailsShown = 1;
}

void CMotifPluginView::HideDetails()
{
  if (!mDetailsShown) return;
  if (mTitle != nullptr) XmTextSetString(mTitle, (char *)"");
  if (mBody != nullptr) XmTextSetString(mBody, (char *)"");
  mDetailsShown = 0;
}

void CMotifPluginView::EnableSelectAllButton()
{
  if (mSelectAll == nullptr || mSelectAllEnabled) return;
  XtSetSensitive(mSelectAll, True);
  mSelectAllEnabled = 1;
}

void CMotifPluginView::DisableSelectAllButton()
{
  if (mSelectAll == nullptr || !mSelectAllEnabled) return;
  XtSetSensitive(mSelectAll, False);
  mSelectAllEnabled = 0;
}

void CMotifPluginView::SetURL(const char *url)
{
  free(mURL);
  mURL = url != nullptr ? strdup(url) : nullptr;
}

void CMotifPluginView::SelectAllCallback(Widget, XtPointer client, XtPointer)
{
  CMotifPluginView *view = static_cast<CMotifPluginView *>(client);
  if (view->mTable != nullptr) view->mTable->SelectAllRows();
}
