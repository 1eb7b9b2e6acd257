/* A display that serves many test programs at once may refuse a
** connection for a while: the application tests' session asks it again
** instead of handing the application a shell that does not exist. */
#include "test_application_env.h"

#include <X11/Xlib.h>

#include <vector>

namespace session_display_tests {
namespace {

TEST(SessionDisplay, AFullDisplayIsAskedAgainOnceAConnectionIsFree)
{
  PrivateXvfb server("640x480x24", "64");
  ASSERT_FALSE(server.Name().empty()) << "no X server";
  // every connection the server takes, held
  std::vector<Display *> held;
  for (Display *d; held.size() < 256 && (d = XOpenDisplay(server.Name().c_str())) != nullptr;) held.push_back(d);
  ASSERT_FALSE(held.empty());
  ASSERT_LT(held.size(), 256u) << "the server took every connection";
  int tries = 0;
  XtSession::BetweenTries() = [&] {
    // after the first refusal, the connections given back
    if (tries++ == 0)
      for (Display *d : held) XCloseDisplay(d);
  };
  {
    XtSession session(CApplication::FallbackResources(), {}, server.Name().c_str());
    XtSession::BetweenTries() = nullptr;
    EXPECT_EQ(tries, 1) << "the full display was not refused first";
    ASSERT_NE(session.GetDisplay(), nullptr) << "the display was not asked again";
    EXPECT_NE(session.Shell(), nullptr);
  }
  if (tries == 0)
    for (Display *d : held) XCloseDisplay(d);
}

}  // namespace
}  // namespace session_display_tests
