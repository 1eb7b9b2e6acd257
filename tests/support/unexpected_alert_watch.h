/* Ends a modal alert that no test answers. Tests that expect an alert
** answer it at once from its loop; one that stays up for the bound (a
** minute) is unexpected: the running test fails with the alert's title and
** text, and the alert is closed by its last button (OK, No or Cancel), so
** that the modal loop it runs ends instead of waiting for ever. Polled from
** a timer of the toolkit context, which the alert's own loop runs. */
#ifndef HV_TESTS_SUPPORT_UNEXPECTED_ALERT_WATCH_H
#define HV_TESTS_SUPPORT_UNEXPECTED_ALERT_WATCH_H

#include <gtest/gtest.h>

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/Text.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "CAlert.h"

class UnexpectedAlertWatch {
public:
  /* How long an alert may stay up before it counts as unexpected: ten
  ** times as long where the programs may run under memcheck. */
  static std::chrono::milliseconds &Bound()
  {
    static std::chrono::milliseconds bound{UnderMemcheck() ? 600000 : 60000};
    return bound;
  }

  explicit UnexpectedAlertWatch(XtAppContext context) : mContext(context) { Arm(); }
  /* Before the context goes. */
  void Stop()
  {
    if (mTimer) XtRemoveTimeOut(mTimer);
    mTimer = 0;
  }
  ~UnexpectedAlertWatch() { Stop(); }
  UnexpectedAlertWatch(const UnexpectedAlertWatch &) = delete;
  UnexpectedAlertWatch &operator=(const UnexpectedAlertWatch &) = delete;

private:
  static bool UnderMemcheck()
  {
    const char *memcheck = getenv("HV_MEMCHECK");
    return memcheck && memcheck[0];
  }
  void Arm() { mTimer = XtAppAddTimeOut(mContext, 100, Poll, this); }
  static void Poll(XtPointer client, XtIntervalId *)
  {
    UnexpectedAlertWatch *self = static_cast<UnexpectedAlertWatch *>(client);
    self->mTimer = 0;
    CAlert *alert = CAlert::GetShownAlert();
    const std::string text = alert ? TextOf(*alert) : "";
    const auto now = std::chrono::steady_clock::now();
    if (alert != self->mSeen || text != self->mText) {
      self->mSeen = alert;
      self->mText = text;
      self->mSince = now;
    } else if (alert && now - self->mSince >= Bound()) {
      String title = nullptr;
      if (alert->mShell) XtVaGetValues(alert->mShell, XtNtitle, &title, nullptr);
      ADD_FAILURE() << "an alert nobody answered: \"" << (title ? title : "") << "\": \"" << text << "\"";
      self->mSeen = nullptr;
      CloseByLastButton(*alert);
    }
    self->Arm();
  }
  static std::string TextOf(CAlert &alert)
  {
    char *t = alert.GetMessageWidget() ? XmTextGetString(alert.GetMessageWidget()) : nullptr;
    std::string out = t ? t : "";
    XtFree(t);
    return out;
  }
  static void CloseByLastButton(CAlert &alert)
  {
    if (alert.GetButton(3) && XtIsManaged(alert.GetButton(3)))
      alert.DoBtn3();
    else if (alert.GetButton(2) && XtIsManaged(alert.GetButton(2)))
      alert.DoBtn2();
    else
      alert.DoBtn1();
  }

  XtAppContext mContext;
  XtIntervalId mTimer = 0;
  CAlert *mSeen = nullptr;
  std::string mText;
  std::chrono::steady_clock::time_point mSince;
};

#endif
