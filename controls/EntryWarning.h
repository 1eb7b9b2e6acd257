/* EntryWarning: why an entry control did not take what was typed, shown
** in a warning over the control's window once the callback that found it
** has returned (an alert's own loop must not run inside Motif's verify
** callback). One waits at a time; Stop drops it. */
#ifndef ENTRYWARNING_H
#define ENTRYWARNING_H

#include <X11/Intrinsic.h>

#include <string>

#include "VRX_String.h"

class EntryWarning {
public:
  explicit EntryWarning(const char *module) : mModule(module) {}
  ~EntryWarning() { Stop(); }
  EntryWarning(const EntryWarning &) = delete;
  EntryWarning &operator=(const EntryWarning &) = delete;

  /* The warning, over the window of control, from the event loop. */
  void Tell(Widget control, const std::string &why);
  void Stop();

private:
  static void Show(XtPointer client, XtIntervalId *id);

  const char *mModule;       // the module an error of the alert is reported in
  Widget mControl = nullptr;
  XtIntervalId mTimer = 0;   // 0: nothing to tell
  VRX_String mText;
};

#endif
