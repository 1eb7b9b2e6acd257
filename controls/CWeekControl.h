/* CWeekControl: a row of seven on/off day buttons labelled with the short
** day names, from a chosen first day of the week. Day numbers count from
** 0 = Sunday to 6 = Saturday. A click turns its button over and broadcasts
** 58 with the control.
*/
#ifndef CWEEKCONTROL_H
#define CWEEKCONTROL_H

#include "BxUIComponent.h"
#include "CListener.h"

class CWeekControl : public BxUIComponent, public CBroadcaster {
public:
  enum { kDays = 7, kClicked = 58, kFirstDayText = 20037 };

  explicit CWeekControl(const char *name);
  ~CWeekControl() override;
  const char *className() override { return "CWeekControl"; }
  virtual void create(Widget parent);
  virtual void DoButtonClick(Widget button, XtPointer call);

  /* Labels the buttons from first (7 or more counts as Sunday); the on/off
  ** states stay. */
  void SetDayStrings(unsigned short first);
  /* Turns on the first button showing day; a day without one changes nothing. */
  void SetData(unsigned short day);
  /* Whether the button at position 0-6 is on, and its day; 0 and day left
  ** as it was for any other position. */
  int GetData(unsigned short position, unsigned short &day) const;

  Widget DayButton(unsigned short position) const { return position < kDays ? mDayButtons[position] : nullptr; }

private:
  struct CallbackArg {
    CWeekControl *component;
    int argument;
  };
  static void DoButtonClickCallback(Widget w, XtPointer client, XtPointer call);

  Widget mToolbar;
  Widget mDayButtons[kDays];
  CallbackArg *mCallbackArgs;  // owned, kDays entries
  unsigned short mButtonDays[kDays];
};

#endif
