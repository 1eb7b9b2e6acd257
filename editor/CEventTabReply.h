/* CEventTabReply: the reply area of the event window (reply and view).
**
**   tab_reply                 XmForm
**     frame2                  lblSummary "Summary:", form4:
**       form2                 lblTime "Date:", lblLocation, lblTitle, lblOwner
**       form3                 s_time, s_location, s_title, s_owner
**     frame                   s_userName, form: btn_attend, btn_notAttend,
**                             btn_confirmLater, btn_otherTime (reply only)
**
** The answer is the window logic's mAttend, mNotAttend, mUndecided and
** mOtherTime (1 chosen, 0 not, -1 mixed); the buttons' messages (57) run
** its handlers. Not a meeting: "Keep In Agenda", "Remove From Agenda",
** "Decide Later", no other-time button, location or owner line.
*/
#ifndef CEVENTTABREPLY_H
#define CEVENTTABREPLY_H

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "VRX_String.h"

class C3stageToggleButton;
class VRX_Event_Window;

class CEventTabReply : public CListener {
public:
  explicit CEventTabReply(VRX_Event_Window &window);
  ~CEventTabReply() override;
  CEventTabReply(const CEventTabReply &) = delete;
  CEventTabReply &operator=(const CEventTabReply &) = delete;

  /* The answer after a click: the buttons' states a, n, l given the
  ** answer before (a0, n0, l0); a click never leaves no answer. */
  static void ResolveAnswer(int a0, int n0, int l0, int &a, int &n, int &l);

  void create(Widget parent);
  /* The layout of the window's mode and event class. */
  void InitPage();
  Widget baseWidget() const { return mForm; }
  void ListenToMessage(mID message, void *param) override;
  /* The buttons into the window's answer flags (reply mode). */
  void GetPageData();
  /* The window's summary texts and answer flags shown. */
  void SetPageData();
  /* The title cut again to the width of its label. */
  void DoResize();

  C3stageToggleButton *GetAttendButton() const { return mAttend; }
  C3stageToggleButton *GetNotAttendButton() const { return mNotAttend; }
  C3stageToggleButton *GetLaterButton() const { return mLater; }
  C3stageToggleButton *GetOtherTimeButton() const { return mOtherTime; }

private:
  static void DoResizeHandler(Widget w, XtPointer client, XEvent *event, Boolean *go_on);
  bool IsMeeting() const;

  VRX_Event_Window &mWindow;
  Widget mForm = nullptr, mSummaryFrame = nullptr, mAnswerFrame = nullptr, mValues = nullptr;
  Widget mTimeCaption = nullptr, mTimeValue = nullptr, mLocationValue = nullptr, mTitleValue = nullptr;
  Widget mOwnerValue = nullptr, mUserName = nullptr;
  C3stageToggleButton *mAttend = nullptr, *mNotAttend = nullptr, *mLater = nullptr, *mOtherTime = nullptr;
  VRX_String mShownTitle;
  int mPrevious[3] = {0, 0, 0};   // mAttend, mNotAttend, mUndecided at the last GetPageData
};

#endif
