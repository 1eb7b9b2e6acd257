/* Entries between windows and programs under Xvfb, against the stand-in
** server: Edit > Copy of a daily note puts one "VCAL" item of "STRING" text
** on the Motif clipboard, which another X client reads as exactly its vCalendar
** text; Edit > Paste makes a new entry read back from the server; and a
** note dragged by XTest (middle button) from one day's list of the week
** onto the next day's is copied there. */
#include "agenda_window_fixture.h"

#include <X11/Shell.h>
#include <X11/Xatom.h>
#include <Xm/CutPaste.h>

#include <algorithm>
#include <cstring>

#include "CClipboard.h"
#include "CDrag.h"
#include "CDayWeekFrames.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CMenuObject.h"
#include "CNoteListSite.h"
#include "CNoteView.h"
#include "VRX_AgendaServices.h"
#include "VRX_CDate.h"
#include "VRX_SharedData.h"
#include "XmL.h"
#include "support/window_png.h"

namespace gridtest {
namespace {

int WeekdayToday()
{
  MV_DATE today;
  GetTodayDate(today);
  U16 dow = VRX_CDate(today).GetDayOfWeek();
  return dow == 0 ? 7 : dow;
}

/* Today a daily note of lee's. */
std::string Seed()
{
  std::string seed = kServerSeed;
  seed += "[entry a]\nowner = lee\nday = " + std::to_string(WeekdayToday()) +
          "\nstart = 00:00\nduration = 0\nclass = 3\ntitle = Buy milk\n";
  return seed;
}

/* Another X client of the clipboard (hv_clip_tool): its output. */
std::string ClipTool(const std::string &args)
{
  Flush();
  std::string command = std::string("DISPLAY='") + DisplayString(Dpy()) + "' '" HV_CLIP_TOOL "' " + args;
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

/* The "STRING" bytes another client reads; "formats" gets the item's formats. */
bool OtherClientReads(std::string &formats, std::string &data)
{
  const std::string out = ClipTool("get");
  const size_t line = out.find('\n'), at = out.find("string ");
  if (line == std::string::npos || at == std::string::npos) return false;
  formats = out.substr(0, line);
  data.clear();
  for (size_t i = at + 7; i + 1 < out.size() && out[i] != '\n'; i += 2)
    data += (char)std::stoi(out.substr(i, 2), nullptr, 16);
  return true;
}

/* The menu bar's button of the command is sensitive. */
bool Sensitive(CWindow *window, MENU_COMMAND command)
{
  Widget button = window && window->GetMenu() ? window->GetMenu()->GetWidget(command) : nullptr;
  return button && XtIsSensitive(button);
}

size_t Count(const std::string &text, const std::string &part)
{
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class DndTest : public AgendaWindowFixture {
protected:
  void BeforeCommands() override
  {
    static bool actions = false;
    if (!actions) CDrag::InitialApp(App(), Dpy());
    actions = true;
    CNoteListExchange::Install();
    CClipboard::Install();
    owner = XtCreatePopupShell("clipboardOwner", topLevelShellWidgetClass, AppShell(), nullptr, 0);
    XtRealizeWidget(owner);
    CClipboard::Initialise(owner);
  }
  void TearDown() override
  {
    AgendaWindowFixture::TearDown();
    CClipboard::Initialise(nullptr);
    CAgendaObject::SetClipboard(nullptr);
    CNoteListBox::SetDragDrop(nullptr);
    if (owner) XtDestroyWidget(owner);
  }
  bool Up() { return UseServer(Seed().c_str()); }
  CNoteListBox &Today(CNoteView &strip) { return *strip.GetList((U16)(WeekdayToday() - 1)); }
  /* The day's notes as the server has them: the cache emptied, the day's list built anew. */
  std::vector<std::string> NotesFromServer()
  {
    window->DoClose();
    window = nullptr;
    Flush();
    Db().GetSharedData()->GlobalRefresh();
    Open(VRD_VIEW_DAY);
    return TextsOf(*window->GetDayFrame()->GetNoteView()->GetList(0));
  }

  Widget owner = nullptr;
};

TEST_F(DndTest, CopyPutsOneVCalendarItemThatAnotherClientReadsAndPasteMakesANewEntry)
{
  if (!Up()) GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  CNoteListBox &notes = *window->GetDayFrame()->GetNoteView()->GetList(0);
  ASSERT_EQ(TextsOf(notes), (std::vector<std::string>{"Buy milk"}));
  EXPECT_FALSE(window->CanPaste());
  // Another program's text is text, not calendar text.
  ClipTool("put hello");
  std::string formats, data;
  ASSERT_TRUE(OtherClientReads(formats, data));
  EXPECT_EQ(data, "hello");
  EXPECT_TRUE(CClipboard::HasFormat(CLIP_TEXT));
  EXPECT_FALSE(CClipboard::HasFormat(CLIP_VCAL));
  EXPECT_FALSE(window->CanPaste());

  // Edit > Copy on the selected note.
  notes.SetCurrentSelection(0);
  notes.UpdateMenuForSelection(CNoteListBox::kMsgSelected);
  Flush();
  ASSERT_NE(window->GetSelection(), nullptr);
  EXPECT_TRUE(Sensitive(window, COPY));
  CMenu::ProcessCommand(COPY, window->baseWidget());
  Flush();
  ASSERT_TRUE(OtherClientReads(formats, data));
  EXPECT_EQ(formats, "formats STRING");
  EXPECT_EQ(data.find('\0'), std::string::npos) << "exactly the text, no zero byte after it";
  const std::string text = data;
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << text;
  EXPECT_EQ(Count(text, "BEGIN:VCALENDAR"), 1u);
  EXPECT_EQ(Count(text, "END:VCALENDAR\r\n"), 1u);
  EXPECT_NE(text.find("SUMMARY:Buy milk\r\n"), std::string::npos) << text;
  EXPECT_TRUE(CClipboard::HasFormat(CLIP_VCAL));
  EXPECT_TRUE(window->CanPaste());
  EXPECT_TRUE(Sensitive(window, PASTE));

  // Copying nothing leaves the clipboard as it was.
  VRX_TArray<VRX_Event *> none;
  CClipboard::Copy(&none);
  std::string same;
  ASSERT_TRUE(OtherClientReads(formats, same));
  EXPECT_EQ(same, data);

  // Edit > Paste: one more note, as the server has it.
  CMenu::ProcessCommand(PASTE, window->baseWidget());
  Flush();
  EXPECT_EQ(NotesFromServer(), (std::vector<std::string>{"Buy milk", "Buy milk"}));
  Screenshot(window->GetShell(), "dnd_pasted_note");
}

TEST_F(DndTest, ANoteDraggedWithTheMiddleButtonOntoTheNextDayIsCopiedThere)
{
  if (!Up()) GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_WEEK);
  CNoteView *strip = window->GetWeekFrame()->GetNoteView();
  ASSERT_EQ(strip->GetListCount(), 7);
  const U16 today = (U16)(WeekdayToday() - 1), next = today == 6 ? 5 : today + 1;
  CNoteListBox &from = *strip->GetList(today), &to = *strip->GetList(next);
  ASSERT_EQ(TextsOf(from), (std::vector<std::string>{"Buy milk"}));
  ASSERT_TRUE(TextsOf(to).empty());
  Widget source = from.baseWidget(), target = to.baseWidget();
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(source, XmCONTENT, 0, 2, x, y));
  Dimension tw = 0, th = 0;
  XtVaGetValues(target, XtNwidth, &tw, XtNheight, &th, nullptr);
  VRX_Database &db = Db();

  // During a drag the toolkit never runs dry: no Flush, only bounded waits.
  PointerTo(source, x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget != nullptr; }));
  EXPECT_EQ(CDrag::CurrentDragStyle(), CDrag::kStylePlain);
  EXPECT_FALSE(db.GlobalRefreshAllowed());
  EXPECT_FALSE(db.PopupRemindersAllowed());
  // Over to the next day a step at a time, and the release: queued at once
  // with the server's delays, as the toolkit's drag loop takes them itself.
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(source), DefaultRootWindow(Dpy()), x, y, &rx0, &ry0, &child);
  XTranslateCoordinates(Dpy(), XtWindow(target), DefaultRootWindow(Dpy()), tw / 2, th / 2, &rx1, &ry1, &child);
  for (int step = 1; step <= 12; step++)
    XTestFakeMotionEvent(Dpy(), -1, rx0 + (rx1 - rx0) * step / 12, ry0 + (ry1 - ry0) * step / 12, 40);
  XTestFakeMotionEvent(Dpy(), -1, rx1 + 2, ry1 + 1, 300);
  XTestFakeButtonEvent(Dpy(), 2, False, 600);
  XFlush(Dpy());
  // The picture of the drag in flight, once the pointer is over the day.
  XtAppAddTimeOut(App(), 700, [](XtPointer, XtIntervalId *) {
    if (const char *dir = getenv("HV_SCREENSHOT_DIR"))
      hvtest::WriteWindowPng(Dpy(), DefaultRootWindow(Dpy()), std::string(dir) + "/dnd_note_in_flight.png");
  }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return TextsOf(to) == std::vector<std::string>{"Buy milk"}; }));
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; }));
  // A copy: the first day keeps its note; refresh and reminders are back.
  EXPECT_EQ(TextsOf(from), (std::vector<std::string>{"Buy milk"}));
  EXPECT_TRUE(db.GlobalRefreshAllowed());
  EXPECT_TRUE(db.PopupRemindersAllowed());
  Screenshot(window->GetShell(), "dnd_note_dropped");
}

}  // namespace
}  // namespace gridtest
