// The agenda window's context menus and its note lists under Xvfb against
// the stand-in server: a right click on an entry of the time grid or on
// empty grid posts the menu with the entry's commands or the new entries,
// an item released on runs; the notes strip's lists take the focus, move
// with the keys, show tips, and delete a selected note once confirmed.
#include "agenda_window_fixture.h"
#include "agenda_window_reads.h"

#include <X11/Shell.h>
#include <Xm/Label.h>
#include <Xm/Separator.h>

#include "CAgendaCommands.h"
#include "CDayWeekFrames.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CNoteListData.h"
#include "CNoteView.h"
#include "CPopupMenu.h"
#include "VRX_AgendaServices.h"
#include "VRX_CDate.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_StringMotif.h"
#include "XmL.h"

namespace gridtest {
namespace {

/* Today: a meeting at 10:00 and two daily notes. */
std::string TodaySeed()
{
  const std::string day = std::to_string(WeekdayToday());
  std::string seed = kServerSeed;
  seed += "[entry m]\nowner = lee\nday = " + day + "\nstart = 10:00\nduration = 60\ntitle = Planning\n";
  seed += "[entry a]\nowner = lee\nday = " + day + "\nstart = 00:00\nduration = 0\nclass = 3\ntitle = Buy milk\n";
  seed += "[entry b]\nowner = lee\nday = " + day + "\nstart = 00:00\nduration = 0\nclass = 3\ntitle = Call home\n";
  return seed;
}

/* The delete confirmation answers as told, the instance chosen. */
class Services : public VRX_AgendaServices {
public:
  int ConfirmDelete(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen) override
  {
    asked++;
    if (answer == 1)
      chosen.Add(instance);
    return answer;
  }
  bool OpenEventEditor(VRX_Database &, const OVIAPI_xInstanceId *instance, const OVIAPI_xItemId &,
                       const OVIAPI_xItemId &, const OVIAPI_xItemId &, S32 level, const VRX_String *, U16, U32, U32,
                       VRX_XItemMap *) override
  {
    opened.push_back(instance ? level : -1);
    return true;
  }
  std::vector<int> opened;
  bool CanMailAttendees() override { return true; }
  void MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &, const OVIAPI_xInstanceId *instance) override
  {
    mails.push_back({(int)action, (int)classCode, instance != nullptr});
  }
  int answer = 1;
  int asked = 0;
  struct Mail {
    int action, classCode;
    bool oneInstance;
  };
  std::vector<Mail> mails;
};

/* The refused moves onto a list. */
class DragDrop : public CNoteListDragDrop {
public:
  void RegisterList(CNoteListBox &, const OVIAPI_xItemId &) override { registered++; }
  void UnregisterList(CNoteListBox &) override { registered--; }
  void ShowAccessError(CNoteListBox &) override { refused++; }
  int registered = 0, refused = 0;
};

class Hooks : public CAgendaCommandHooks {
public:
  void CreateTask(Widget, U32 start, U32 due) override
  {
    tasks++;
    lastStart = start;
    lastDue = due;
  }
  int tasks = 0;
  U32 lastStart = 0, lastDue = 0;
};

class NoteListBoxTest : public AgendaWindowFixture {
protected:
  void BeforeCommands() override { VRX_SetAgendaServices(&services); }
  bool Up()
  {
    static const std::string seed = TodaySeed();
    return UseServer(seed.c_str());
  }
  CAgendaView &View() { return *static_cast<CAgendaView *>(window->GetDayFrame()->View()); }
  CNoteListBox &Notes() { return *window->GetDayFrame()->GetNoteView()->GetList(0); }
  Widget Grid() { return Notes().baseWidget(); }

  /* The pointer over x, y of w, then button 3 pressed and held until the
  ** window posted its menu. */
  bool PressRightAt(Widget w, int x, int y)
  {
    PointerTo(w, x, y);
    XTestFakeButtonEvent(Dpy(), 3, True, CurrentTime);
    XSync(Dpy(), False);
    return RunUntil([this] { return MenuPosted(); });
  }
  /* The held button released over an item (null: away from the menu). */
  bool ReleaseOver(Widget item)
  {
    if (item) {
      Dimension width = 0, height = 0;
      Position x = 0, y = 0;
      XtVaGetValues(item, XmNwidth, &width, XmNheight, &height, XmNx, &x, XmNy, &y, nullptr);
      PointerTo(XtParent(item), x + width / 2, y + height / 2);
    } else {
      PointerTo(window->baseWidget(), 2, 2);
    }
    Flush();
    XTestFakeButtonEvent(Dpy(), 3, False, CurrentTime);
    XSync(Dpy(), False);
    return RunUntil([this] { return !MenuPosted(); });
  }
  /* The window, and the posted menu in a picture of its own. */
  void ShotWithMenu(const char *name)
  {
    Screenshot(window->GetShell(), name);
    Screenshot(XtParent(window->GetPopupMenu()->GetMenuWidget()), (std::string(name) + "_menu").c_str());
  }
  bool MenuPosted()
  {
    CPopupMenu *menu = window->GetPopupMenu();
    Widget shell = menu ? XtParent(menu->GetMenuWidget()) : nullptr;
    if (!shell || !XtIsRealized(shell))
      return false;
    XWindowAttributes at;
    return XGetWindowAttributes(Dpy(), XtWindow(shell), &at) && at.map_state == IsViewable;
  }
  /* The commands the menu shows, in order. */
  std::vector<int> Items()
  {
    std::vector<int> out;
    WidgetList children = nullptr;
    Cardinal count = 0;
    XtVaGetValues(window->GetPopupMenu()->GetMenuWidget(), XmNchildren, &children, XmNnumChildren, &count, nullptr);
    for (Cardinal i = 0; i < count; i++) {
      if (!XtIsManaged(children[i]) || XmIsSeparator(children[i]))
        continue;
      XtPointer data = nullptr;
      XtVaGetValues(children[i], XmNuserData, &data, nullptr);
      out.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data)));
    }
    return out;
  }
  bool Has(int command)
  {
    for (int c : Items())
      if (c == command)
        return true;
    return false;
  }
  Widget Item(MENU_COMMAND c) { return window->GetPopupMenu()->FindWidget(c); }
  /* A point of a content row of the note list, in the grid's window. */
  bool RowPoint(int row, int &x, int &y) { return CellPoint(Grid(), XmCONTENT, row, 2, x, y); }
  std::vector<std::string> NoteTexts() { return TextsOf(Notes()); }
  int SelectedRow()
  {
    unsigned short row = 0;
    return Notes().GetCurrentSelection(row) ? row : -1;
  }

  CAgendaCommandHooks &CommandHooks() override { return recorded; }

  Hooks recorded;
  Services services;
};

TEST_F(NoteListBoxTest, ARightClickOnAnEntryPostsItsCommandsAndDeleteRuns)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  VRX_EventRect *rect = Rect(*View().GetCCLView(), "Planning");
  ASSERT_NE(rect, nullptr);
  XRectangle box = BoxOf(View(), rect);
  ASSERT_TRUE(PressRightAt(View().GetDrawingArea(), box.x + box.width / 2, box.y + box.height / 2));
  // The entry is the window's selection; the menu offers what it allows.
  ASSERT_NE(window->GetSelection(), nullptr);
  EXPECT_EQ(window->GetSelection()->GetSelectedEvent(), rect->GetEvent());
  for (int c : {EDITSELECTION, DELETESELECTION, DUPLICATESELECTION, RESCHEDULESELECTION})
    EXPECT_TRUE(Has(c)) << c;
  for (int c : {NEWEVENT, NEWTASK, VIEWWEEK})
    EXPECT_FALSE(Has(c)) << c;
  EXPECT_TRUE(XtIsSensitive(Item(DELETESELECTION)));
  EXPECT_FALSE(XtIsSensitive(Item(PRINTSELECTION)));   // no print dialog yet
  // No entry clipboard yet: a cut would only delete.
  EXPECT_FALSE(XtIsSensitive(Item(CUT)));
  EXPECT_FALSE(XtIsSensitive(Item(COPY)));
  ShotWithMenu("agenda_context_menu_entry");
  // Released on Delete: asked, refused, nothing goes.
  services.answer = 0;
  ASSERT_TRUE(ReleaseOver(Item(DELETESELECTION)));
  EXPECT_EQ(services.asked, 1);
  EXPECT_NE(Rect(*View().GetCCLView(), "Planning"), nullptr);
  // Again, confirmed: the meeting goes from the server and the grid.
  rect = Rect(*View().GetCCLView(), "Planning");
  box = BoxOf(View(), rect);
  ASSERT_TRUE(PressRightAt(View().GetDrawingArea(), box.x + box.width / 2, box.y + box.height / 2));
  services.answer = 1;
  ASSERT_TRUE(ReleaseOver(Item(DELETESELECTION)));
  EXPECT_EQ(services.asked, 2);
  EXPECT_TRUE(RunUntil([this] { return Rect(*View().GetCCLView(), "Planning") == nullptr; }));
}

TEST_F(NoteListBoxTest, ARightClickOnEmptyGridOffersTheNewEntriesAndNewTaskRuns)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  VRX_EventRect *rect = Rect(*View().GetCCLView(), "Planning");
  ASSERT_NE(rect, nullptr);
  XRectangle box = BoxOf(View(), rect);
  // Just below the meeting is empty.
  Dimension height = 0;
  XtVaGetValues(View().GetDrawingArea(), XmNheight, &height, nullptr);
  const int below = box.y + box.height + 10;
  ASSERT_LT(below, (int)height) << box.y << " " << box.height;
  ASSERT_TRUE(PressRightAt(View().GetDrawingArea(), box.x + box.width / 2, below));
  EXPECT_EQ(Items(), (std::vector<int>{NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, VIEWDAY, VIEWWEEK, VIEWMONTH}));
  EXPECT_TRUE(XtIsSensitive(Item(NEWEVENT)));
  ShotWithMenu("agenda_context_menu_empty");
  ASSERT_TRUE(ReleaseOver(Item(NEWTASK)));
  EXPECT_EQ(recorded.tasks, 1);
  EXPECT_NE(recorded.lastStart, 0u);
  EXPECT_GE(recorded.lastDue, recorded.lastStart);
  // Released away from the menu: nothing runs.
  ASSERT_TRUE(PressRightAt(View().GetDrawingArea(), box.x + box.width / 2, below));
  ASSERT_TRUE(ReleaseOver(nullptr));
  EXPECT_EQ(recorded.tasks, 1);
}

TEST_F(NoteListBoxTest, TheNotesStripListsTheDaysNotesWithTheirCommands)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  ASSERT_EQ(NoteTexts(), (std::vector<std::string>{"Buy milk", "Call home"}));
  // The rows are the Motif rows: their commands as the row allows.
  CAgendaObject *row = AgendaObjectOf(Notes().GetRowData(0));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->CanDelete());
  EXPECT_TRUE(row->CanOpen());
  EXPECT_FALSE(row->CanPrint());
  EXPECT_EQ(row->GetSelectedEvent(), Notes().GetRowData(0)->AsEventData()->GetEvent());
  // A right click on a row selects it and posts the note's commands.
  int x = 0, y = 0;
  ASSERT_TRUE(RowPoint(1, x, y));
  ASSERT_TRUE(PressRightAt(Grid(), x, y));
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(window->GetSelection(), AgendaObjectOf(Notes().GetRowData(1)));
  EXPECT_EQ(window->GetFocusArea(), (int)CAgendaWindow::kFocusNotes);
  EXPECT_TRUE(Has(DELETESELECTION));
  EXPECT_TRUE(Has(EDITSELECTION));
  ShotWithMenu("agenda_note_list_menu");
  ASSERT_TRUE(ReleaseOver(nullptr));
}

TEST_F(NoteListBoxTest, AClickFocusesTheListAndTheKeysMoveTheSelection)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  CNoteView *strip = window->GetDayFrame()->GetNoteView();
  ASSERT_EQ(Notes().CountItems(), 2);
  int x = 0, y = 0;
  ASSERT_TRUE(RowPoint(0, x, y));
  ClickAt(Grid(), x, y);
  EXPECT_TRUE(RunUntil([&] { return strip->GetFocusList() == &Notes(); }));
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(window->GetSelection(), AgendaObjectOf(Notes().GetRowData(0)));
  EXPECT_TRUE(Notes().IsSelected());
  // Down, Up, End, Home and Tab move the one selected row.
  struct Step {
    const char *key;
    bool shift;
    int row;
  } steps[] = {{"Down", false, 1}, {"Up", false, 0}, {"End", false, 1}, {"Home", false, 0}, {"Tab", false, 1},
               {"Tab", true, 0}};
  for (const Step &s : steps) {
    Key(s.key, false, s.shift);
    EXPECT_TRUE(RunUntil([&] { return SelectedRow() == s.row; })) << s.key << " " << s.shift;
  }
  // Return opens the row's entry in the event editor.
  Key("Return");
  ASSERT_TRUE(RunUntil([&] { return services.opened.size() == 1; }));
  EXPECT_EQ(services.opened[0], 4);
  // The window's selection follows the keys.
  Key("Down");
  EXPECT_TRUE(RunUntil([&] { return window->GetSelection() == AgendaObjectOf(Notes().GetRowData(1)); }));
  Screenshot(window->GetShell(), "agenda_note_list_focus");
  // A click on an entry of the grid takes the selection: the list loses
  // its row and its focus.
  VRX_EventRect *rect = Rect(*View().GetCCLView(), "Planning");
  ASSERT_NE(rect, nullptr);
  XRectangle box = BoxOf(View(), rect);
  ClickAt(View().GetDrawingArea(), box.x + box.width / 2, box.y + box.height / 2, 1000);
  EXPECT_TRUE(RunUntil([&] { return strip->GetFocusList() == nullptr; }));
  EXPECT_EQ(SelectedRow(), -1);
  EXPECT_EQ(window->GetSelection(), static_cast<CAgendaObject *>(&View()));
  EXPECT_EQ(window->GetFocusArea(), (int)CAgendaWindow::kFocusTimeGrid);
}

TEST_F(NoteListBoxTest, DeletingASelectedNoteAsksThenDeletesItOnTheServer)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Services &choosing = services;
  Open(VRD_VIEW_DAY);
  int x = 0, y = 0;
  ASSERT_TRUE(RowPoint(0, x, y));
  ClickAt(Grid(), x, y);
  ASSERT_TRUE(RunUntil([&] { return SelectedRow() == 0; }));
  ASSERT_TRUE(CMenu::IsCommandEnabled(window, DELETESELECTION));
  // The Delete key: asked, refused.
  choosing.answer = 0;
  Key("Delete");
  EXPECT_TRUE(RunUntil([&] { return choosing.asked == 1; }));
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"Buy milk", "Call home"}));
  // Confirmed: the note goes from the server and from the list.
  choosing.answer = 1;
  CMenu::ProcessCommand(DELETESELECTION, window->baseWidget());
  EXPECT_EQ(choosing.asked, 2);
  EXPECT_TRUE(RunUntil([&] { return NoteTexts() == std::vector<std::string>{"Call home"}; }));
  // The day shown again after another view keeps to what is left.
  CMenu::ProcessCommand(VIEWWEEK, window->baseWidget());
  Flush();
  CMenu::ProcessCommand(VIEWDAY, window->baseWidget());
  Flush();
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"Call home"}));
  // Read again from the server: gone there too.
  Db().GetSharedData()->GlobalRefresh();
  Flush();
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"Call home"}));
}

TEST_F(NoteListBoxTest, ARowsTipShowsItsTitleNearThePointer)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  int x = 0, y = 0;
  ASSERT_TRUE(RowPoint(1, x, y));
  // The pointer resting on a row brings its tip after the delay.
  PointerTo(Grid(), x, y);
  PointerTo(Grid(), x + 1, y);
  ASSERT_TRUE(RunUntil([&] { return Notes().GetTipShell() != nullptr; }));
  Widget label = XtNameToWidget(Notes().GetTipShell(), "tipLabel");
  ASSERT_NE(label, nullptr);
  XmString s = nullptr;
  XtVaGetValues(label, XmNlabelString, &s, nullptr);
  char *text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0,
                                                   XmOUTPUT_ALL));
  EXPECT_STREQ(text, "Call home");
  XtFree(text);
  XmStringFree(s);
  // Below the pointer.
  Position gx = 0, gy = 0, tx = 0, ty = 0;
  XtTranslateCoords(Grid(), (Position)x, (Position)y, &gx, &gy);
  XtVaGetValues(Notes().GetTipShell(), XmNx, &tx, XmNy, &ty, nullptr);
  EXPECT_GT(ty, gy);
  Screenshot(window->GetShell(), "agenda_note_list_tip");
  Screenshot(Notes().GetTipShell(), "agenda_note_list_tip_shell");
  // A key or a button takes it down.
  Key("Down");
  EXPECT_TRUE(RunUntil([&] { return Notes().GetTipShell() == nullptr; }));
}

TEST_F(NoteListBoxTest, TurningIconsOffShrinksTheIconColumnsAndKeepsTheRows)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  ASSERT_EQ(Notes().CountItems(), 2);
  EXPECT_EQ(GridColumnWidth(Grid(), 0), 18);
  EXPECT_EQ(GridColumnWidth(Grid(), 1), 18);
  VRX_CalPrefs::Get()->ShowIcons = 0;
  VRX_CAL_PREFSFLAGS changed;
  memset(&changed, 0, sizeof changed);
  changed.ShowIcons = 1;
  window->GetDayFrame()->GetNoteView()->OnCalPrefsChanged(changed);
  Flush();
  EXPECT_EQ(GridColumnWidth(Grid(), 0), 1);
  EXPECT_EQ(GridColumnWidth(Grid(), 1), 1);
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"Buy milk", "Call home"}));
  VRX_CalPrefs::Get()->ShowIcons = 1;
}

// A global refresh makes the week frame's columns anew; its day titles used
// to read the columns freed with it.
TEST_F(NoteListBoxTest, ARefreshOfAWeekShownBeforeKeepsItsDayTitles)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_WEEK);
  CMenu::ProcessCommand(VIEWDAY, window->baseWidget());
  Flush();
  Db().GetSharedData()->GlobalRefresh();
  Flush();
  CMenu::ProcessCommand(VIEWWEEK, window->baseWidget());
  Flush();
  Db().GetSharedData()->GlobalRefresh();
  Flush();
  EXPECT_EQ(window->GetWeekFrame()->GetNoteView()->GetListCount(), 7);
  EXPECT_EQ(TextsOf(*window->GetWeekFrame()->GetNoteView()->GetList((U16)(WeekdayToday() - 1))),
            (std::vector<std::string>{"Buy milk", "Call home"}));
}

TEST_F(NoteListBoxTest, SendMailOpensTheMailToTheAttendeesOfTheSelectedEntry)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  Open(VRD_VIEW_DAY);
  VRX_EventRect *rect = Rect(*View().GetCCLView(), "Planning");
  ASSERT_NE(rect, nullptr);
  XRectangle box = BoxOf(View(), rect);
  ASSERT_TRUE(PressRightAt(View().GetDrawingArea(), box.x + box.width / 2, box.y + box.height / 2));
  ASSERT_TRUE(ReleaseOver(nullptr));
  CMenu::ProcessCommand(POPUPSENDMAIL, window->baseWidget());
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].action, 5);   // a message
  EXPECT_EQ(services.mails[0].classCode, 0);
  EXPECT_TRUE(services.mails[0].oneInstance);
}

TEST_F(NoteListBoxTest, ANoteDroppedOnTheNextDayMovesOrCopiesThere)
{
  if (!Up())
    GTEST_SKIP() << "no stand-in server";
  DragDrop dragDrop;
  CNoteListBox::SetDragDrop(&dragDrop);
  Open(VRD_VIEW_WEEK);
  CNoteView *strip = window->GetWeekFrame()->GetNoteView();
  ASSERT_EQ(strip->GetListCount(), 7);
  EXPECT_EQ(dragDrop.registered, 7);
  const U16 today = (U16)(WeekdayToday() - 1), other = today == 6 ? 5 : today + 1;
  CNoteListBox &from = *strip->GetList(today), &to = *strip->GetList(other);
  auto texts = [](CNoteListBox &l) { return TextsOf(l); };
  ASSERT_EQ(texts(from), (std::vector<std::string>{"Buy milk", "Call home"}));
  // What a drag from the list carries: the selected row of the day.
  VRX_Event *event = nullptr;
  VRX_Task *task = nullptr;
  EXPECT_FALSE(from.GetDragEntry(event, task));
  from.SetCurrentSelection(0);
  ASSERT_TRUE(from.GetDragEntry(event, task));
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(task, nullptr);
  EXPECT_TRUE(from.IsMoveAllowed());
  const U32 minute = UTCToLocal(event->GetStartTime()) % 1440;
  // Moved: the row goes over, at the same time of day.
  ASSERT_TRUE(to.TransferEvent(event, CNoteListBox::kDragMove));
  ASSERT_TRUE(RunUntil([&] { return texts(to) == std::vector<std::string>{"Buy milk"}; }));
  EXPECT_EQ(texts(from), (std::vector<std::string>{"Call home"}));
  unsigned short icon = 0;
  to.GetColumnIconID(0, 0, icon);
  EXPECT_EQ(icon, VRX_NoteListBox::kIconNote);
  VRX_Event *moved = to.GetRowData(0)->AsEventData()->GetEvent();
  EXPECT_EQ(UTCToLocal(moved->GetStartTime()) % 1440, minute);
  // Copied back: a new instance on the first day, the moved one stays.
  ASSERT_TRUE(from.TransferEvent(moved, CNoteListBox::kDragCopy));
  ASSERT_TRUE(RunUntil([&] { return texts(from).size() == 2; }));
  EXPECT_EQ(texts(to), (std::vector<std::string>{"Buy milk"}));
  EXPECT_EQ(dragDrop.refused, 0);
  // Other styles do nothing.
  EXPECT_FALSE(from.TransferEvent(moved, 0));
  window->DoClose();
  window = nullptr;
  Flush();
  EXPECT_EQ(dragDrop.registered, 0);
  CNoteListBox::SetDragDrop(nullptr);
}

}  // namespace
}  // namespace gridtest
