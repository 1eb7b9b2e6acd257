/* The paste tests' fixture: hvcal under twm on the demo node, another
** program holding the clipboard (hv_clip_owner) in one of its ways, the
** keys and clicks of a paste, and a field's text read as another program
** reads it. With HV_MEMCHECK set, hvcal runs under memcheck. */
#ifndef HV_TESTS_E2E_CLIPBOARD_PASTE_FIXTURE_H
#define HV_TESTS_E2E_CLIPBOARD_PASTE_FIXTURE_H

// The fixture first: its server records come before the X headers.
#include "e2e/tour/first_hour_fixture.h"
#include "e2e/clipboard/clip_owner.h"
#include "e2e/tour/under_twm.h"

#include <X11/XKBlib.h>

#include <memory>

namespace e2e {

/* The bells the X server rang (XKB's notices, on a connection of its own). */
class Bells {
public:
  explicit Bells(const std::string &display) : mDpy(XOpenDisplay(display.c_str()))
  {
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!mDpy || !XkbQueryExtension(mDpy, &opcode, &mEvent, &error, &major, &minor)) return;
    XkbSelectEvents(mDpy, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(mDpy, False);
  }
  ~Bells()
  {
    if (mDpy) XCloseDisplay(mDpy);
  }
  Bells(const Bells &) = delete;
  Bells &operator=(const Bells &) = delete;
  /* How many rang so far. */
  size_t Rung()
  {
    if (!mDpy) return 0;
    XSync(mDpy, False);
    while (XPending(mDpy)) {
      XEvent ev;
      XNextEvent(mDpy, &ev);
      if (ev.type == mEvent && reinterpret_cast<XkbAnyEvent *>(&ev)->xkb_type == XkbBellNotify) mRung++;
    }
    return mRung;
  }

private:
  Display *mDpy;
  int mEvent = -1;
  size_t mRung = 0;
};

class PasteFixture : public UnderTwm<FirstHourFixture> {
protected:
  std::unique_ptr<ClipOwner> owner;
  int owners = 0;

  void SetUp() override
  {
    UnderTwm::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* Another program takes the clipboard with the text, in its way. */
  void Offer(const char *way, const std::string &text)
  {
    owner.reset();
    owner.reset(new ClipOwner(display, way, text, dir.path + "/owner" + std::to_string(++owners) + ".log"));
    ASSERT_TRUE(owner->Ready()) << "the owner did not take the clipboard";
  }
  void ShiftInsert() { Chord({XK_Shift_L}, XK_Insert); }
  /* The field clicked at its end, its text selected and replaced by the
  ** keys typed; false when it is not shown. */
  bool Retype(Window shell, const char *name, const char *under, const char *typed)
  {
    if (!ClickEnd(shell, name, under)) return false;
    Key(XK_Home);
    Chord({XK_Shift_L}, XK_End);
    Key(XK_BackSpace);
    TypeText(typed);
    return true;
  }
  /* Shift+Insert (or the middle button where the pointer is, or Edit >
  ** Paste Text), and the owner's answer (without an owner, hvcal's own
  ** copy with Shift+Insert) of the text taken in: the owner
  ** answered (its log says so once it has), and hvcal answers a request
  ** sent after that answer reached it. */
  void PasteFromOwner(Window shell, bool middleButton = false, bool fromMenu = false)
  {
    const auto answered = [&] { return owner ? owner->AskedFor("STRING") + owner->AskedFor("UTF8_STRING") : 0; };
    const size_t before = answered();
    if (fromMenu) {
      ASSERT_TRUE(FromMenu(shell, "Edit", "", "cmd_paste")) << "no Paste Text";
    } else if (middleButton) {
      XTestFakeButtonEvent(dpy, 2, True, 0);
      XTestFakeButtonEvent(dpy, 2, False, 0);
      XSync(dpy, False);
    } else {
      ShiftInsert();
    }
    if (owner) {
      EXPECT_TRUE(hvtest::WaitFor([&] { return answered() > before; }, 30)) << "hvcal did not ask for the text";
    }
    editres->Tree(shell);
  }
  /* The field clicked at its end, the keys typed, the text offered by
  ** another program in its way and pasted with Shift+Insert (the middle
  ** button at the field's end for PRIMARY): the field's text then (empty
  ** when the field is not shown). */
  std::string TypedAndPasted(Window shell, const char *name, const char *under, const char *typed, const char *way,
                             const std::string &text)
  {
    if (!ClickEnd(shell, name, under)) return "";
    TypeText(typed);
    Offer(way, text);
    if (HasFatalFailure() || !ClickEnd(shell, name, under)) return "";
    PasteFromOwner(shell, std::string(way) == "primary");
    return FieldText(shell, name, under);
  }
};

}  // namespace e2e

#endif
