/* A help viewer on the tests' display: the mailbox shell of the help link
** and a fake viewer that records each command written to it. */
#ifndef HV_TESTS_CONTROLS_HELP_VIEWER_FAKE_H
#define HV_TESTS_CONTROLS_HELP_VIEWER_FAKE_H

#include "app/test_remote_peer.h"

#include <X11/Shell.h>

#include <memory>
#include <string>

#include "CHelpUtils.h"
#include "dialog_env.h"

namespace ctltest {

struct HelpViewer {
  std::unique_ptr<remotetest::FakeViewer> viewer;
  HelpViewer()
  {
    CHelpUtils::sShell = XtCreatePopupShell("invisible", topLevelShellWidgetClass, AppShell(), nullptr, 0);
    XtRealizeWidget(CHelpUtils::sShell);
    XSync(Dpy(), False);   // the mailbox exists for the viewer's connection
    viewer.reset(new remotetest::FakeViewer(DisplayString(Dpy()), XtWindow(CHelpUtils::sShell)));
  }
  ~HelpViewer()
  {
    viewer.reset();
    XtDestroyWidget(CHelpUtils::sShell);
    CHelpUtils::sShell = nullptr;
  }
  /* The commands received, for a failure's message. */
  std::string Received()
  {
    std::string all;
    for (const std::string &m : viewer->Messages()) all += "[" + m.substr(m.rfind('\0', m.size() - 2) + 1) + "]";
    return all;
  }
  /* Whether a command asked for the topic of that name. */
  bool Asked(const std::string &topic)
  {
    for (const std::string &m : viewer->Messages())
      if (m.find("HelpGo \"" + topic + "\"") != std::string::npos) return true;
    return false;
  }
};

}  // namespace ctltest

#endif
