/* Helpers of the application tests: a private toolkit session on the test
** display, a temporary home directory, an answering machine for alerts and
** a recorder of application broadcasts. */
#ifndef TEST_APPLICATION_ENV_H
#define TEST_APPLICATION_ENV_H

#include <gtest/gtest.h>

#include "VRX_Database.h"

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/Text.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CAlert.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CListener.h"
#include "support/private_xvfb.h"
#include "support/unexpected_alert_watch.h"

/* A home directory of its own for the profile; removed with its contents. */
class TempHome {
public:
  TempHome()
  {
    char pattern[] = "/tmp/hv_app_test.XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (dir != nullptr) mDir = dir;
    const char *old = getenv("HOME");
    if (old != nullptr) mOld = old, mHadOld = true;
    setenv("HOME", mDir.c_str(), 1);
  }
  ~TempHome()
  {
    std::string cmd = "rm -rf '" + mDir + "'";
    if (!mDir.empty() && system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << mDir;
    if (mHadOld)
      setenv("HOME", mOld.c_str(), 1);
    else
      unsetenv("HOME");
  }
  const std::string &Dir() const { return mDir; }

private:
  std::string mDir, mOld;
  bool mHadOld = false;
};

/* A toolkit session: context, display and application shell of the class
** "HarvelinCalendar", with the fallback lines and -xrm lines given; an
** alert nobody answers fails the running test (UnexpectedAlertWatch).
** The display (DISPLAY unless named) may refuse a connection while it
** serves many test programs at once: it is asked again for up to 30
** seconds; a session that never got one has no display and no shell. */
class XtSession {
public:
  explicit XtSession(String *fallback, const std::vector<std::string> &xrm = {}, const char *display = nullptr)
  {
    XtToolkitInitialize();
    CColorTable::RegisterPixelConverter();
    mContext = XtCreateApplicationContext();
    if (fallback != nullptr) XtAppSetFallbackResources(mContext, fallback);
    std::vector<std::string> words = {"hvcal"};
    for (const std::string &line : xrm) {
      words.push_back("-xrm");
      words.push_back(line);
    }
    std::vector<char *> argv;
    for (std::string &w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    for (int tries = 0; mDisplay == nullptr && tries < 300; tries++) {
      if (tries > 0) {
        if (BetweenTries()) BetweenTries()();
        usleep(100000);
      }
      int argc = static_cast<int>(words.size());
      std::vector<char *> left = argv;   // the call takes its options out
      mDisplay = XtOpenDisplay(mContext, display, "hvcal", "HarvelinCalendar", nullptr, 0, &argc, left.data());
    }
    if (mDisplay != nullptr)
      mShell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, mDisplay,
                                  XtNmappedWhenManaged, False, XtNwidth, 10, XtNheight, 10, nullptr);
    mAlerts.reset(new UnexpectedAlertWatch(mContext));
  }
  // The shell goes with the context: converted pixels are freed through
  // the application shell when the display closes.
  ~XtSession()
  {
    mAlerts.reset();
    XtDestroyApplicationContext(mContext);
  }
  XtSession(const XtSession &) = delete;
  XtSession &operator=(const XtSession &) = delete;

  /* Runs the loop until done() or the round count is used up. */
  template <class Done> bool ProcessUntil(Done done, int rounds = 20000)
  {
    for (int i = 0; i < rounds && !done(); i++) {
      XFlush(mDisplay);
      if (XtAppPending(mContext))
        XtAppProcessEvent(mContext, XtIMAll);
      else
        usleep(500);
    }
    return done();
  }

  /* Run before each new try of the display (a test's own). */
  static std::function<void()> &BetweenTries()
  {
    static std::function<void()> hook;
    return hook;
  }

  XtAppContext Context() const { return mContext; }
  Display *GetDisplay() const { return mDisplay; }
  Widget Shell() const { return mShell; }

private:
  XtAppContext mContext = nullptr;
  Display *mDisplay = nullptr;
  Widget mShell = nullptr;
  std::unique_ptr<UnexpectedAlertWatch> mAlerts;
};

/* Records the messages the application broadcasts. */
class BroadcastRecorder : public CListener {
public:
  void ListenToMessage(mID message, void *param) override
  {
    mMessages.push_back(message);
    mParams.push_back(param);
  }
  std::vector<mID> mMessages;
  std::vector<void *> mParams;
};

/* Answers every alert that appears with its first button and keeps its text. */
class AlertAnswerer {
public:
  explicit AlertAnswerer(XtAppContext context) : mContext(context) { Arm(); }
  ~AlertAnswerer()
  {
    if (mTimer) XtRemoveTimeOut(mTimer);
  }
  std::vector<std::string> mTexts;

private:
  void Arm() { mTimer = XtAppAddTimeOut(mContext, 20, Poll, this); }
  static void Poll(XtPointer client, XtIntervalId *)
  {
    AlertAnswerer *self = static_cast<AlertAnswerer *>(client);
    self->mTimer = 0;
    if (CAlert *alert = CAlert::GetShownAlert()) {
      char *text = XmTextGetString(alert->GetMessageWidget());
      self->mTexts.push_back(text != nullptr ? text : "");
      XtFree(text);
      alert->DoBtn1();
    }
    self->Arm();
  }
  XtAppContext mContext;
  XtIntervalId mTimer = 0;
};

#endif
