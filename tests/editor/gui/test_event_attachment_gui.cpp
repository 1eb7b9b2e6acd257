/* The event window's attachment page under Xvfb: the buttons offered for a
** new meeting before and after a file is attached and after its removal,
** for a changed meeting, and no page for a meeting in view mode. */
#include <gtest/gtest.h>

#include "event_gui_session.h"

#include <Xm/ToggleB.h>

#include <cstdio>

#include "CAttachmentCtrl.h"
#include "CEventTabAttachment.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "VRX_Database.h"

namespace event_attachment_gui_tests {

namespace {

std::string Sensitivity(CAttachmentCtrl *c)
{
  std::string out;
  for (Widget w : {c->GetAttachButton(), c->GetSaveAsButton(), c->GetRemoveButton()})
    out += XtIsSensitive(w) ? "1" : "0";
  return out;
}

/* A click in the middle of the button. */
void Press(Widget button)
{
  ASSERT_TRUE(listtest::RunUntil([button] {
    XWindowAttributes at;
    return XtIsRealized(button) && XGetWindowAttributes(listtest::Dpy(), XtWindow(button), &at) &&
           at.map_state == IsViewable;
  }));
  Dimension w = 0, h = 0;
  XtVaGetValues(button, XmNwidth, &w, XmNheight, &h, nullptr);
  listtest::ClickAt(button, w / 2, h / 2);
  listtest::Flush();
}

/* A small file to attach; removed with the object. */
struct TempFile {
  std::string path;
  TempFile()
  {
    char name[] = "/tmp/hv_attach_XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    if (fd >= 0) {
      EXPECT_EQ(write(fd, "minutes\n", 8), 8);
      close(fd);
    }
    path = name;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

void ShowAttachmentPage(CEventWindow *w)
{
  Widget item = w->GetMenu()->GetWidget(WINEVENTSHOWATTACHMENTS);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(XtIsSensitive(item));
  XtCallCallbacks(item, XmIsToggleButton(item) ? XmNvalueChangedCallback : XmNactivateCallback, nullptr);
  listtest::Flush();
}

}  // namespace

TEST(AttachmentPage, NewMeetingAttachesAndRemovesAFile)
{
  EventGuiSession s;
  NEED_SERVER(s);
  s.db->mAllowAttachments = 1;
  CEventWindow *w = Open(NewEditor(0, "Budget", 1), eEventNew);
  CEventTabAttachment *page = w->GetAttachmentPage();
  ASSERT_NE(page, nullptr);
  ShowAttachmentPage(w);
  CAttachmentCtrl *c = page->GetControl();
  EXPECT_EQ(Sensitivity(c), "100");
  EXPECT_FALSE(XtIsManaged(c->GetFileNameLabel()));

  // The file choice cancelled: the page stays as it was.
  Press(c->GetAttachButton());
  EXPECT_EQ(Sensitivity(c), "100");

  TempFile file;
  s.ui.chosen = file.path;
  Press(c->GetAttachButton());
  for (auto &t : s.ui.errors) ADD_FAILURE() << t;
  EXPECT_EQ(s.ui.selections, 2);
  EXPECT_EQ(Sensitivity(c), "001");
  EXPECT_TRUE(XtIsManaged(c->GetFileNameLabel()));
  EXPECT_TRUE(XtIsManaged(c->GetIconButton()));
  EXPECT_EQ(LabelOf(c->GetFileNameLabel()), file.path.substr(5));
  Picture(w, "event_attachment_new");

  Press(c->GetRemoveButton());
  EXPECT_EQ(Sensitivity(c), "100");
  EXPECT_FALSE(XtIsManaged(c->GetFileNameLabel()));
  EXPECT_EQ(w->GetEditor()->GetAttachmentState(), 2);
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
  EXPECT_TRUE(s.ui.errors.empty());
}

TEST(AttachmentPage, ChangedMeetingOffersNothingAfterAttachingAndViewHasNoPage)
{
  EventGuiSession s;
  NEED_SERVER(s);
  s.db->mAllowAttachments = 1;
  U32 first = (MV_FastGetCurrentHostLocalTime() / 1440 + 7) * 1440 + 600;
  OVIAPI_xInstanceId date;
  {
    auto ed = NewMeeting({kAlice}, first, 60, "Plain");
    ed->DoProcessOnServer();
    date = FirstInstance(*ed);
  }
  CEventEditor *ed = new CEventEditor;
  ASSERT_EQ(ed->InitEventEditor(date, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 60, nullptr), 1);
  CEventWindow *w = new CEventWindow(CEventWindow::eTypeModify, eEventModify);
  w->Start(listtest::AppShell(), ed, date, kAlice, kAlice, kAlice, 1, nullptr, 0, 60);
  ASSERT_TRUE(entrytest::WaitViewable(w->baseWidget()));
  ShowAttachmentPage(w);
  CAttachmentCtrl *c = w->GetAttachmentPage()->GetControl();
  EXPECT_EQ(Sensitivity(c), "100");
  TempFile file;
  s.ui.chosen = file.path;
  Press(c->GetAttachButton());
  // Save As stays off: the attachment was changed in this window.
  EXPECT_EQ(Sensitivity(c), "000");
  EXPECT_TRUE(XtIsManaged(c->GetFileNameLabel()));
  delete w;

  CEventEditor *viewed = new CEventEditor;
  ASSERT_EQ(viewed->InitEventEditor(date, kAlice, kAlice, kAlice, eEventView, 0, nullptr, 0, 60, nullptr), 1);
  w = Open(viewed, eEventView);
  ASSERT_NE(w->GetAttachmentPage(), nullptr);
  EXPECT_FALSE(XtIsManaged(w->GetAttachmentPage()->baseWidget()));
  EXPECT_FALSE(XtIsManaged(w->GetMenu()->GetWidget(WINEVENTSHOWATTACHMENTS)));
  delete w;
  EXPECT_EQ(s.installed.alerts.errors, 0);
  EXPECT_TRUE(s.ui.errors.empty());
}

}  // namespace event_attachment_gui_tests
