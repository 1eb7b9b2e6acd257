/* VRX_MonthView: the portable month view over a month frame.
**
** It owns the cells of the grid (made by NewMonthDay, one per row and
** shown weekday), dates them from the frame's first date shown, names the
** frame's columns after the weekdays and fills the cells' note lists from
** the frame's downloaded events and, afterwards, from the item cache's
** modifications. While the shown dates stay the same a refresh hands only
** the modifications to the lists; when they change (a step, a new date)
** every cell is dated again and filled from the new download. Every
** refresh runs with the lists' updates held back.
**
** FAILURES
**   Module "VRX_MonthView": 100 copy of the frame date, 200 today's date
**   (1003). A cell not made throws 1000.
*/
#ifndef VRX_MONTHVIEW_H
#define VRX_MONTHVIEW_H

#include "VRX_DataView.h"
#include "VRX_Rect.h"
#include "morvane/mvdate.h"

class VRX_MonthDay;
class VRX_MonthFrame;
class VRX_NoteListBox;

class VRX_MonthView : public VRX_DataView {
public:
  enum { kRows = 6, kColumns = 7 };

  explicit VRX_MonthView(VRX_MonthFrame &frame);
  /* Deletes the cells. */
  ~VRX_MonthView() override;

  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  /* The frame's new days: the cells made again and refilled. */
  void OnShownDaysChanged() override;
  /* The cells' rows worded again in the new formats. */
  void OnGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times) override;
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGlobalRefresh() override;
  void OnPreGlobalRefresh() override;

  /* Cells made, dated and filled; the next GlobalRefresh only clears the skip. */
  virtual void Initialise();
  virtual void Reinitialise() { InitMonthDayDates(); }
  virtual VRX_MonthDay *NewMonthDay(U16 row, U16 col, const VRX_Rect &rect) = 0;
  virtual void DeleteMonthDay(VRX_MonthDay *day);
  virtual void InvalidateMonthDay(VRX_MonthDay *) {}
  /* 1 when the shown dates changed. */
  virtual int GlobalRefresh(int force);
  virtual void AddDownloadedToListBoxes();
  virtual void AddModificationsToListBoxes();

  void CreateMonthDays();
  void InitMonthDayDates();
  void InitWeekDayNames();
  /* The frame date copied; whether it differed. */
  bool SetDateFromFrame();
  void EmptyAllListBoxes();
  /* The cell whose range holds the UTC time, or null. */
  VRX_MonthDay *FindMonthDay(U32 time) const;
  void FindAllHolidays();
  void DeleteMonthDays();

  VRX_MonthDay *GetMonthDay(U16 row, U16 col) const
  {
    return row < kRows && col < kColumns ? mMonthDays[row][col] : nullptr;
  }
  VRX_MonthFrame &GetMonthFrame() const { return mFrame; }
  const MV_DATE &GetShownDate() const { return mShownDate; }

protected:
  /* Holds back the updates of every list for its lifetime. */
  class StopUpdates {
  public:
    explicit StopUpdates(VRX_MonthView &view);
    ~StopUpdates();

  private:
    VRX_MonthView &mView;
  };

  VRX_MonthFrame &mFrame;
  VRX_MonthDay *mMonthDays[kRows][kColumns];
  VRX_NoteListBox *mListBoxes[kRows][kColumns];
  MV_DATE mShownDate;      // all 0xFF until first dated
  int mSkipRefresh;
};

#endif
