/* A tour fixture with twm managing its X server from the start. */
#ifndef HV_TESTS_E2E_TOUR_UNDER_TWM_H
#define HV_TESTS_E2E_TOUR_UNDER_TWM_H

#include "support/private_twm.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace e2e {

/* The window's frame under a window manager (the root's child that holds
** it), the window itself without one. */
inline Window FrameOf(Display *dpy, Window w)
{
  for (Window root = 0, parent = 0, *children = nullptr;; w = parent) {
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
  }
  return w;
}

/* Whether the first window's frame stands over the second's among the
** root's children. */
inline bool FrameOver(Display *dpy, Window upper, Window lower)
{
  const Window a = FrameOf(dpy, upper), b = FrameOf(dpy, lower);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  int ia = -1, ib = -1;
  if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
    for (unsigned i = 0; i < count; i++) {
      if (children[i] == a) ia = (int)i;
      if (children[i] == b) ib = (int)i;
    }
  if (children) XFree(children);
  return ia >= 0 && ib >= 0 && ia > ib;
}

template <class Fixture>
class UnderTwm : public Fixture {
protected:
  std::unique_ptr<PrivateTwm> twm;
  std::string twmExtra;   // lines added to twm's configuration

  void SetUp() override
  {
    Fixture::SetUp();
    if (this->HasFatalFailure() || this->IsSkipped()) return;
    twm.reset(new PrivateTwm(this->dpy, this->display, this->dir.path, twmExtra));
    ASSERT_TRUE(twm->Ready()) << "twm did not start: " << SeedText(this->dir.path + "/twm.log");
  }
};

}  // namespace e2e

#endif
