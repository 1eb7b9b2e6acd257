/* Shared set-up of the window, dialog and alert tests: one application
** shell on the test display, a profile in a private directory reached
** through the foundation's hook, Xt timers running test code inside modal
** loops, and the events a window manager or the keyboard would send. */
#ifndef HV_TESTS_APP_WINDOWENV_H
#define HV_TESTS_APP_WINDOWENV_H

#include <X11/Intrinsic.h>

#include <functional>
#include <string>
#include <vector>

#include "CWindowHooks.h"
#include "VRX_AppHooks.h"

class VRX_Profile;

namespace wintest {

/* Tests that move the pointer or type through XTest call this first: the
** program then runs on an X server of its own, where no other test's input
** reaches its windows. */
void UsePrivateServer();
/* The application shell "hvcal" of class "HarvelinCalendar", realized and
** unmapped, installed as the foundation's application shell. */
Widget AppShell();
XtAppContext App();
Display *Dpy();

/* Processes what is pending, timers included, until nothing is left. */
void Flush();
/* Processes events until done() holds; false when it never did within
** the bound (a failing test, never a measured time). */
bool RunUntil(const std::function<bool()> &done);

/* Runs fn from an Xt time-out of ms milliseconds (inside any modal loop). */
void After(unsigned long ms, std::function<void()> fn);

/* What the window manager sends when the user closes shell. */
void SendDeleteWindow(Widget shell);
/* A key press of keysym on w, dispatched as the server would. */
void PressKey(Widget w, unsigned long keysym);
/* Gives the shell's window the keyboard focus, as a window manager would,
** and processes what follows. */
void GiveFocus(Widget shell);
/* FocusIn on the shell. */
void SendFocusIn(Widget shell);
/* Button 1 pressed and released over w, dispatched as the server would
** (the toolkit's grabs apply). */
void PressAndRelease(Widget w);
/* The pointer entering or leaving w, dispatched as the server would
** (the real pointer stays where it is). */
void Cross(Widget w, bool enter);
/* Activates a push button. */
void Click(Widget button);
/* The shell's title. */
std::string TitleOf(Widget shell);
/* The screen area of the shell and extraHeight rows below it as
** HV_SCREENSHOT_DIR/name.png (.ppm without convert); empty when the
** variable is not set. */
std::string Screenshot(Widget shell, const char *name, int extraHeight = 0);
/* Names of the managed children of w, in order. */
std::vector<std::string> ManagedChildNames(Widget w);
/* Whether w is realized and its window viewable. */
bool Viewable(Widget w);
/* The label of a label or button. */
std::string LabelOf(Widget w);

/* A private directory with the profile "profile" in it, installed as the
** user's profile through the foundation's hook for the test's length. */
class TempProfile {
public:
  TempProfile();
  ~TempProfile();
  VRX_Profile &Profile() { return *mProfile; }
  std::string Path() const { return mDir + "/profile"; }
  std::string FileText() const;
  /* A fresh store over the same file. */
  VRX_Profile *Reopen() const;

private:
  class Hooks;
  std::string mDir;
  VRX_Profile *mProfile;
  Hooks *mHooks;
};

/* Records the commands the window base runs, and can still run them. */
class RecordingHooks : public CWindowHooks {
public:
  RecordingHooks();
  ~RecordingHooks() override;
  void ProcessCommand(int command, Widget w) override;
  std::vector<int> commands;
  bool runCloseWindow = true;   // CLOSEWINDOW still closes the window
};

}  // namespace wintest

#endif
