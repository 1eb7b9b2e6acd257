/* The buttons of the event window's attachment page by mode, attachment,
** change in this editor, connection and the server's permission. */
#include <gtest/gtest.h>

#include "VRX_Event_Editor.h"
#include "VRX_Event_TabAttachment.h"

namespace event_tab_attachment_tests {

TEST(AttachmentPageButtons, ByModeAttachmentAndConnection)
{
  struct Case {
    const char *name;
    int mode, present, changed, usable, allowed;
    int attach, saveAs, remove;
  } cases[] = {
    {"new, none, allowed", eEventNew, 0, 0, 1, 1, 1, 0, 0},
    {"new, none, not allowed", eEventNew, 0, 0, 1, 0, 0, 0, 0},
    {"new, attached", eEventNew, 1, 1, 1, 1, 0, 0, 1},
    {"modify, existing", eEventModify, 1, 0, 1, 1, 0, 1, 0},
    {"modify, attached here", eEventModify, 1, 1, 1, 1, 0, 0, 0},
    {"modify, none", eEventModify, 0, 0, 1, 1, 1, 0, 0},
    {"reply, existing", eEventReply, 1, 0, 1, 1, 0, 1, 0},
    {"reply, none", eEventReply, 0, 0, 1, 1, 0, 0, 0},
    {"view, existing", eEventView, 1, 0, 1, 1, 0, 1, 0},
    {"local store, new", eEventNew, 0, 0, 0, 1, 0, 0, 0},
    {"local store, attached", eEventNew, 1, 1, 0, 1, 0, 0, 0},
    {"local store, existing", eEventModify, 1, 0, 0, 1, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_Event_TabAttachment::Buttons b =
        VRX_Event_TabAttachment::ButtonsOf(c.mode, c.present, c.changed, c.usable, c.allowed);
    EXPECT_EQ(b.attach, c.attach);
    EXPECT_EQ(b.saveAs, c.saveAs);
    EXPECT_EQ(b.remove, c.remove);
  }
  EXPECT_EQ(VRX_Event_TabAttachment::IsUsable(nullptr), 0);
}

}  // namespace event_tab_attachment_tests
