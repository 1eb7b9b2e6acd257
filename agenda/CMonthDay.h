/* CMonthDay: one day cell of the month grid, the Motif part.
**
**   CMonthDay          XiStretch at the cell's rectangle (the base widget);
**                      the user drags its edges to resize the cell
**     grid(<r>,<c>)    the cell's note list: the day number in title cell
**                      0, the day's holiday in title cell 2, the entries
**
** Colours: today's cell background 20 and a bold black number; other
** cells background 14, the number blue (21) on a weekend day of the month,
** black (4) on another day of the month, grey (18) outside it. A cell
** outside February 1991 to November 2037 is insensitive. A cell is never
** smaller than 30 x 30 pixels.
**
** The cell listens to its list: a release gives it the focus in the month
** view, a selected meeting shows its time and title in the status bar; the
** list's other messages go to the window through the cell's broadcaster
** (the list's UpdateMenuForSelection): a row selected or none, a double
** click on a row opens its entry, on the day number shows the day (13), on
** no row asks for a new meeting on the day (10 with the list).
*/
#ifndef CMONTHDAY_H
#define CMONTHDAY_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>

#include <string>

#include "BxUIComponent.h"
#include "CListener.h"
#include "CNoteView.h"
#include "VRX_MonthDay.h"
#include "VRX_Rect.h"

class CMonthView;

/* The note list of a cell: the list with a title row and no border. A
** title set again as it stands (text, colour and font, the background not
** changed since) is left alone. */
class CMonthDayList : public CNoteListBox {
public:
  enum { kTitleColumns = 3 };
  /* broadcaster: the cell's, hears the list's re-broadcasts. */
  CMonthDayList(const char *name, CBroadcaster *broadcaster) : CNoteListBox(name, broadcaster) {}
  void create(Widget parent) override;
  bool IsMonthCell() const override { return true; }
  void SetTitle(int column, const VRX_String &text, Pixel foreground, const char *tag);
  void SetBackground(Pixel pixel);
  void ViewFocus(int focused);

private:
  struct Title {
    bool set = false;
    std::string text, tag;
    Pixel foreground = 0;
  };
  void ForgetTitles();
  Title mTitles[kTitleColumns];   // as last set on the title row
};

class CMonthDay : public BxUIComponent, public VRX_MonthDay, public CBroadcaster, public CListener {
public:
  enum { kMinSize = 30 };

  CMonthDay(Widget parent, CMonthView *view, CListener *listener, U16 row, U16 col, const VRX_Rect &rect);
  ~CMonthDay() override;
  const char *className() override { return "CMonthDay"; }

  void ListenToMessage(mID message, void *data) override;
  void SetHoliday(VRX_Event *holiday) override;
  void SetDate(const MV_DATE &date, U32 start, U32 end) override;

  /* The cell at the rectangle (at least 30 x 30); the list re-laid out. */
  void SetGeometry(XRectangle &rect);
  /* The drop site and sensitivity of a valid date, or neither. */
  void SetActive(int active);
  const XRectangle &GetRect() const { return mRect; }
  U16 GetRow() const { return mRow; }
  U16 GetCol() const { return mCol; }
  CMonthDayList *GetList() const { return mList; }
  Widget GetStretch() const { return mStretch; }

private:
  void create(Widget parent);
  void DoResize(Widget w, XtPointer client, XtPointer call);
  static void DoResizeCallback(Widget w, XtPointer client, XtPointer call);
  void ShowSelectedTime();

  XRectangle mRect;
  U16 mRow, mCol;
  Widget mStretch;
  CMonthDayList *mList;   // owned; also the portable part's list
  CMonthView *mMonthView;
  int mResizing;
};

#endif
