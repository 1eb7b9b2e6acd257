/* CColumnTitleView: one title per column above a time grid (the day's
** date, a member's name). It shows the longest title variant that fits
** every column (title, short title, shortest title), can mark one title
** bold, and, when clickable, broadcasts message 20 with the column index
** when a title is activated.
**
**   CColumnTitleView            bulletin board, the base widget
**     <name>_titleLabel         one push button (clickable) or label per column
**     BusyTimeColumnTitle       "Combined" over the busy-time strip, or none
*/
#ifndef CCOLUMNTITLEVIEW_H
#define CCOLUMNTITLEVIEW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>

#include <vector>

#include "BxUIComponent.h"
#include "CListener.h"
#include "morvane/defs.h"

class CAgendaWindow;
class CColorTable;
class CFontTable;
class VRX_Column;

class CColumnTitleView : public BxUIComponent, public CBroadcaster {
public:
  enum { kMaxCallbacks = 50, kMsgOpenColumn = 20 };
  enum { kFontNormal = 1, kFontBold = 2 };

  CColumnTitleView(const char *name, Widget parent, CAgendaWindow *window, int clickable);
  ~CColumnTitleView() override;

  const char *className() override { return "CColumnTitleView"; }
  virtual void create(Widget parent);
  void Initialise(void *parentComponent, Widget widget);
  void SetColumns(U16 count, VRX_Column *columns, S32 leftMargin);
  void RecalcColumns(U16 count, VRX_Column *columns);
  void SetBoldTitle(U16 column);
  void SetForeground(U16 column, Pixel pixel);
  void SetAltColumn(U16 column) { mAltColumn = column; }
  void HighlightColumn(U16) {}
  void UnhighlightAllColumns() {}
  void AddBusyTimeTitle();
  bool FindColumn(const XPoint &p, U16 &index) const;
  static bool PtInRect(const XPoint &p, const XRectangle &r);
  /* The title mode that fits every column (0 title, 1 short, 2 shortest). */
  U16 Recalc();

  S32 GetTitleHeight() const { return mTitleHeight; }
  U16 GetMode() const { return mMode; }
  const std::vector<Widget> &GetTitles() const { return mTitles; }
  Widget GetCombined() const { return mCombined; }

  virtual void DoButtonPress(Widget w, XtPointer client, XtPointer call);
  virtual void HandleButtonDoubleClick(Widget w, XEvent *event);

private:
  struct CallbackRecord {
    CColumnTitleView *view;
  };
  static void ActivateCallback(Widget w, XtPointer client, XtPointer call);
  void SetTitle(U16 index, Widget w);
  const char *TitleText(U16 index, U16 mode) const;

  Widget mColorWidget;
  CallbackRecord mCallbacks[kMaxCallbacks];
  std::vector<Widget> mTitles;
  Widget mCombined;
  S32 mLineHeight;
  S32 mTitleHeight;
  CColorTable *mColorTable;
  CFontTable *mFontTable;
  XFontStruct *mFont;
  U16 mAltColumn;
  U16 mMode;
  U16 mCount;
  S32 mLeftMargin;
  VRX_Column *mColumns;             // the frame's, borrowed
  std::vector<U16> mFontIds;        // 1 normal, 2 bold
  S32 mColumnsSet;
  S32 mClickable;
  CAgendaWindow *mWindow;
  U16 mCallbacksUsed;
};

#endif
