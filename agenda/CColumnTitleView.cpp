/* The column titles above a time grid. */
#include "CColumnTitleView.h"

#include <Xm/BulletinB.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CFontTable.h"
#include "VRX_Column.h"
#include "VRX_Except.h"

namespace {
XmString Compound(const char *text, const char *tag)
{
  return XmStringCreate(const_cast<char *>(text ? text : ""), const_cast<char *>(tag));
}
}  // namespace

CColumnTitleView::CColumnTitleView(const char *name, Widget parent, CAgendaWindow *window, int clickable)
    : BxUIComponent(name), mColorWidget(nullptr), mCombined(nullptr), mLineHeight(0), mTitleHeight(0),
      mColorTable(nullptr), mFontTable(nullptr), mFont(nullptr), mAltColumn(0), mMode(0), mCount(0),
      mLeftMargin(0), mColumns(nullptr), mColumnsSet(0), mClickable(clickable), mWindow(window), mCallbacksUsed(0)
{
  for (CallbackRecord &r : mCallbacks)
    r.view = this;
  if (CApplication *app = CApplication::GetApp()) {
    mColorTable = app->GetColorTable();
    mFontTable = app->GetFontTable();
  }
  if (mWindow)
    AddListener(mWindow);
  create(parent);
  manage();
}

CColumnTitleView::~CColumnTitleView() {}

void CColumnTitleView::create(Widget parent)
{
  static bool defaultsSet = false;
  if (!defaultsSet) {
    defaultsSet = true;
    static const String defaults[] = {
        (String) "*fontList: -*-helvetica-medium-r-*-*-*-120-*-*-*-*-iso8859-*=NORMAL,"
                 "-*-helvetica-bold-r-*-*-*-120-*-*-*-*-iso8859-*=BOLD",
        nullptr};
    setDefaultResources(parent, defaults);
  }
  _w = XtVaCreateWidget("CColumnTitleView", xmBulletinBoardWidgetClass, parent, XmNmarginWidth, 0,
                        XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  installDestroyHandler();
}

void CColumnTitleView::Initialise(void *, Widget widget)
{
  mColorWidget = widget;
  if (mFontTable)
    mFont = mFontTable->FontNameToFontStruct(CFontTable::kHeadingFont);
  mLineHeight = mFont ? mFont->ascent + mFont->descent : 14;
  mTitleHeight = 2 * mLineHeight;
  if (_w)
    XtVaSetValues(_w, XmNheight, (Dimension)mTitleHeight, nullptr);
}

const char *CColumnTitleView::TitleText(U16 index, U16 mode) const
{
  const VRX_Column &c = mColumns[index];
  return (mode == 0 ? c.GetTitle() : mode == 1 ? c.GetShortTitle() : c.GetShortestTitle()).GetText();
}

U16 CColumnTitleView::Recalc()
{
  for (U16 mode = 0; mode < 2; mode++) {
    bool fits = true;
    for (U16 i = 0; i < mCount && fits; i++) {
      const char *t = TitleText(i, mode);
      const int w = mFont ? XTextWidth(mFont, t, (int)std::strlen(t)) : 0;
      fits = w <= (int)mColumns[i].GetWidth() - 5;
    }
    if (fits)
      return mMode = mode;
  }
  return mMode = 2;
}

void CColumnTitleView::SetColumns(U16 count, VRX_Column *columns, S32 leftMargin)
{
  mCount = count;
  mColumns = columns;
  mLeftMargin = leftMargin;
  mColumnsSet = 1;
  Recalc();
  mFontIds.assign(count, kFontNormal);
  const std::string labelName = std::string(name()) + "_titleLabel";
  for (U16 i = 0; i < count; i++) {
    XmString s = Compound(TitleText(i, mMode), "NORMAL");
    const VRX_Column &c = mColumns[i];
    if (i < mTitles.size()) {
      XtVaSetValues(mTitles[i], XmNheight, (Dimension)mTitleHeight, XmNwidth, (Dimension)c.GetWidth(), XmNx,
                    (Position)c.GetLeft(), XmNy, 0, XmNlabelString, s, nullptr);
    } else {
      Widget w = XtVaCreateWidget(labelName.c_str(), mClickable ? xmPushButtonWidgetClass : xmLabelWidgetClass, _w,
                                  XmNheight, (Dimension)mTitleHeight, XmNwidth, (Dimension)c.GetWidth(), XmNx,
                                  (Position)c.GetLeft(), XmNy, 0, XmNlabelString, s, XmNrecomputeSize, False,
                                  nullptr);
      if (mClickable && mCallbacksUsed < kMaxCallbacks)
        XtAddCallback(w, XmNactivateCallback, ActivateCallback, &mCallbacks[mCallbacksUsed++]);
      mTitles.push_back(w);
    }
    XmStringFree(s);
    XtVaSetValues(_w, XmNheight, (Dimension)mTitleHeight, nullptr);
    XtManageChild(mTitles[i]);
  }
  while (mTitles.size() > count) {
    XtDestroyWidget(mTitles.back());
    mTitles.pop_back();
  }
}

void CColumnTitleView::RecalcColumns(U16 count, VRX_Column *columns)
{
  mCount = count;
  mColumns = columns;
  Recalc();
  for (U16 i = 0; i < count && i < mTitles.size(); i++) {
    const U16 id = i < mFontIds.size() ? mFontIds[i] : (U16)kFontNormal;
    XmString s;
    if (id == kFontNormal || id == kFontBold) {
      s = Compound(TitleText(i, mMode), id == kFontBold ? "BOLD" : "NORMAL");
    } else {
      std::fprintf(stderr, "CColumnTitleView::RecalcColumns: invalid ColumnFontID for column: %d\n", i);
      s = Compound("", "NORMAL");
    }
    const VRX_Column &c = mColumns[i];
    XtVaSetValues(mTitles[i], XmNheight, (Dimension)mTitleHeight, XmNwidth, (Dimension)c.GetWidth(), XmNx,
                  (Position)c.GetLeft(), XmNy, 0, XmNlabelString, s, nullptr);
    XmStringFree(s);
  }
  if (mCombined && count > 0)
    XtVaSetValues(mCombined, XmNwidth, (Dimension)std::max<S32>(1, mColumns[0].GetLeft() - mLeftMargin), nullptr);
}

void CColumnTitleView::SetBoldTitle(U16 column)
{
  if (column >= mTitles.size() || column >= mFontIds.size())
    return;
  mFontIds[column] = kFontBold;
  XmString s = Compound(TitleText(column, mMode), "BOLD");
  XtVaSetValues(mTitles[column], XmNlabelString, s, nullptr);
  XmStringFree(s);
}

void CColumnTitleView::SetForeground(U16 column, Pixel pixel)
{
  if (column < mTitles.size())
    XtVaSetValues(mTitles[column], XmNforeground, pixel, nullptr);
}

void CColumnTitleView::AddBusyTimeTitle()
{
  if (mCombined || !mColumns || mCount == 0)
    return;
  VRX_String text;
  text.Load(4660);
  XmString s = Compound(text.GetText(), "NORMAL");
  const S32 width = mColumns[0].GetLeft() - mLeftMargin - 3;
  mCombined = XtVaCreateManagedWidget("BusyTimeColumnTitle", xmLabelWidgetClass, _w, XmNx, (Position)mLeftMargin,
                                      XmNy, 0, XmNwidth, (Dimension)std::max<S32>(1, width), XmNheight,
                                      (Dimension)mTitleHeight, XmNborderWidth, 1, XmNborderColor,
                                      mColorTable ? mColorTable->CColorToPixel(10) : 0, XmNlabelString, s,
                                      XmNrecomputeSize, False, nullptr);
  XmStringFree(s);
}

bool CColumnTitleView::PtInRect(const XPoint &p, const XRectangle &r)
{
  return p.x >= r.x && p.x < r.x + (int)r.width && p.y >= r.y && p.y < r.y + (int)r.height;
}

bool CColumnTitleView::FindColumn(const XPoint &p, U16 &index) const
{
  for (U16 i = 0; i < mCount && mColumns; i++) {
    XRectangle r = {(short)mColumns[i].GetLeft(), 0, mColumns[i].GetWidth(), 10};
    if (PtInRect(p, r)) {
      index = i;
      return true;
    }
  }
  return false;
}

void CColumnTitleView::ActivateCallback(Widget w, XtPointer client, XtPointer call)
{
  try {
    static_cast<CallbackRecord *>(client)->view->DoButtonPress(w, client, call);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CColumnTitleView", thrown);
  }
}

void CColumnTitleView::DoButtonPress(Widget w, XtPointer, XtPointer call)
{
  XmPushButtonCallbackStruct *cb = static_cast<XmPushButtonCallbackStruct *>(call);
  if (cb && cb->click_count == 1)
    HandleButtonDoubleClick(w, cb->event);
}

void CColumnTitleView::HandleButtonDoubleClick(Widget w, XEvent *)
{
  for (size_t i = 0; i < mTitles.size(); i++)
    if (mTitles[i] == w) {
      BroadcastMessage(kMsgOpenColumn, (void *)(unsigned long)i);
      return;
    }
}
