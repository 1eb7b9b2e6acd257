/* The summary popup of an occurrence under Xvfb against the stand-in
** server: the reply icons of a row, a long comment and more participants
** than fit ("n more..." last, the window inside the screen), a daily note
** with a comment showing no details, a very long comment cut, and the
** release taking the popup down. */
#include <gtest/gtest.h>

#include "editor_fixture.h"

#include <Xm/Text.h>
#include <X11/extensions/XTest.h>

#include <map>
#include <memory>
#include <string>

#include "CEventWindowPopup.h"
#include "VRX_DataNotifier.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "dialog_env.h"
#include "entry_env.h"
#include "fake_models.h"
#include "support/calserver_node.h"

namespace event_popup_gui_tests {

namespace {

const int kPeople = 40;
const OVIAPI_xItemId kOwner = {300, 12};

std::string Seed()
{
  std::string s = "[node]\nid = 12\nname = demo\n[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n";
  for (int i = 1; i <= kPeople; i++)
    s += "[user p" + std::to_string(i) + "]\nitem = " + std::to_string(300 + i) + "\npassword = x" +
         std::to_string(i) + "\nsurname = Person" + (i < 10 ? "0" : "") + std::to_string(i) + "\n";
  return s;
}

struct Quiet : VRX_DataNotifier {
  void NotifyModifications(VRX_DataView *, U32) override {}
  void NotifyModifications(VRX_DataFrame &, U32) override {}
  void NotifyPreGlobalRefresh() override {}
  void NotifyGlobalRefresh() override {}
  void NotifyAddressBookRefresh() override {}
};

/* Alice signed in on a node of many people; entries made with a comment
** and read back as the item cache's occurrences. */
struct PopupSession {
  Installed installed;
  TempDir dir;
  hvtest::CalServerNode server{dir.path, Seed().c_str()};
  Quiet quiet;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;
  PopupSession()
  {
    VRX_SetDataNotifier(&quiet);
    VRX_SetAppHooks(&installed.alerts);
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(kOwner, "wonder");
    db->BuildTimeZones();
    VRX_Database::sDB = db.get();
    VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    VRX_GenPrefs::FlushItemNameCache();
    up = true;
  }
  ~PopupSession()
  {
    if (db) {
      try {
        db->HostDisconnect();
      } catch (...) {
      }
      db.reset();
    }
    VRX_Database::sDB = nullptr;
    VRX_SetDataNotifier(nullptr);
  }
  /* Alice's occurrence of a new entry with the first n others and the
  ** comment. */
  VRX_Event *NewEntry(U16 eventClass, int others, const std::string &comment)
  {
    OVIAPI_Event e;
    db->EventSetNull(&e);
    strcpy(e.EventTitle, "Planning");
    e.ClassId = eventClass;
    HLIST atts = nullptr, times = nullptr;
    ItemListCreate(&atts);
    MV_ListAddLast(atts, &kOwner, nullptr);
    for (int i = 1; i <= others; i++) {
      OVIAPI_xItemId who = {(OVIAPI_ITEMID)(300 + i), 12};
      MV_ListAddLast(atts, &who, nullptr);
    }
    TimeAndMiscListCreate(&times);
    U32 start = LocalToUTC(kDay + 600);
    OVIAPI_TimeAndMisc tm = {start, 60, 0};
    MV_ListAddLast(times, &tm, nullptr);
    OVIAPI_xEvendId id = {};
    db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&atts);
    MV_ListDestroy(&times);
    OVIAPI_xInstanceId instance = {id, 1};
    if (!comment.empty()) {
      VRX_String text(comment.c_str());
      U32 size = 0;
      db->EvInstCommentReplace(0, instance, text, &size);
    }
    HLIST owner = nullptr, found = nullptr;
    ItemListCreate(&owner);
    MV_ListAddLast(owner, &kOwner, nullptr);
    db->GetSharedData()->DownloadConflictingEvents(owner, start + 1, start + 59, &found);
    MV_ListDestroy(&owner);
    VRX_Event *event = nullptr;
    OVIAPI_xEvInstAttId att;
    if (found) {
      MV_ListGetFirst(found, &att, &event);
      MV_ListDestroy(&found);
    }
    return event;
  }
};

#define NEED_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

/* A press at the point of the root window, as the view hands it on. */
XButtonEvent PressAt(int x, int y)
{
  XButtonEvent e;
  memset(&e, 0, sizeof e);
  e.type = ButtonPress;
  e.button = Button3;
  e.x_root = x;
  e.y_root = y;
  e.time = CurrentTime;
  return e;
}

struct Geometry {
  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
};

Geometry Of(Widget shell)
{
  Geometry g;
  XtVaGetValues(shell, XmNx, &g.x, XmNy, &g.y, XmNwidth, &g.width, XmNheight, &g.height, nullptr);
  return g;
}

/* Clicks anywhere: the popup holds the pointer and goes at the release. */
void Release()
{
  Display *dpy = listtest::Dpy();
  XTestFakeButtonEvent(dpy, 1, True, 0);
  XTestFakeButtonEvent(dpy, 1, False, 0);
  XFlush(dpy);
}

/* A table keeping the icons of its columns. */
class IconTable : public FakeList<OVIAPI_xEvInstAttId, VRX_TIconArrayListBox<OVIAPI_xEvInstAttId>> {
public:
  std::map<std::pair<int, int>, unsigned short> icons;
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short id) override
  {
    icons[{row, column}] = id;
  }
};

}  // namespace

TEST(EventPopup, ReplyIconsOfARow)
{
  struct Case {
    const char *name;
    U8 confirmed, attending, timeOk;
    unsigned short reply, otherTime;
  } cases[] = {
      {"no answer yet, even with another time", 0, 0, 0, 1047, 0},
      {"will attend", 1, 1, 1, 1045, 0},
      {"will attend, another time proposed", 1, 1, 0, 1045, 1055},
      {"will not attend", 1, 0, 1, 1046, 0},
      {"will not attend, another time proposed", 1, 2, 0, 1046, 1055},
  };
  HLIST some = nullptr;
  EventAttendListCreate(&some);
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  OVIAPI_EventAttendance a;
  memset(&a, 0, sizeof a);
  MV_ListAddLast(some, &id, &a);
  for (const Case &c : cases) {
    IconTable table;
    table.Add(VRX_String("x"), id);
    a.Confirmed = c.confirmed;
    a.Attending = c.attending;
    a.TimeOk = c.timeOk;
    VRX_EventWindowPopUp::SetIconReplyEventAttend(table, 0, a, some);
    EXPECT_EQ(table.icons[std::make_pair(0, 0)], c.reply) << c.name;
    EXPECT_EQ(table.icons[std::make_pair(0, 1)], c.otherTime) << c.name;
  }
  HLIST none = nullptr;
  EventAttendListCreate(&none);
  IconTable empty;
  empty.Add(VRX_String("x"), id);
  VRX_EventWindowPopUp::SetIconReplyEventAttend(empty, 0, a, none);
  EXPECT_TRUE(empty.icons.empty()) << "no attendances: nothing set";
  MV_ListDestroy(&some);
  MV_ListDestroy(&none);
}

TEST(EventPopup, AVeryLongCommentIsCut)
{
  struct Case {
    size_t size, shown;
  } cases[] = {{0, 0}, {51199, 51199}, {51200, 51200}, {51201, 51199}, {90000, 51199}};
  for (const Case &c : cases) {
    VRX_String text(std::string(c.size, 'a').c_str());
    VRX_EventWindowPopUp::CutComment(text);
    EXPECT_EQ(text.GetSize(), c.shown) << c.size;
  }
}

TEST(EventPopup, ALongCommentAndMoreParticipantsThanFit)
{
  PopupSession s;
  NEED_SERVER(s);
  std::string comment;
  for (int i = 1; i <= 60; i++) comment += "Line " + std::to_string(i) + " of the agenda of the planning meeting\n";
  VRX_Event *event = s.NewEntry(0, kPeople, comment);
  ASSERT_NE(event, nullptr);
  Screen *screen = XtScreen(listtest::AppShell());
  int width = WidthOfScreen(screen), maxHeight = (int)(0.9 * HeightOfScreen(screen));
  XButtonEvent press = PressAt(width - 20, maxHeight - 20);
  CEventWindowPopup *popup = nullptr;
  CEventWindowPopup::Display(listtest::AppShell(), event, &press, &popup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(CEventWindowPopup::Shown(), popup);
  Widget shell = popup->GetShell();
  ASSERT_TRUE(entrytest::WaitViewable(shell));
  listtest::Flush();
  EXPECT_EQ(popup->GetAttendanceCount(), (U32)kPeople + 1);
  EXPECT_TRUE(XtIsManaged(XtParent(popup->GetDetailsText())));
  // The participants' grid, "grid" as every list box names its own.
  std::vector<std::string> rows = ctltest::GridTexts(XtNameToWidget(shell, "*frame.grid"), 2);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_LT(rows.size(), (size_t)kPeople + 1);
  VRX_String more;
  more.Format(22493, (int)(kPeople + 1 - (rows.size() - 1)));
  EXPECT_EQ(rows.back(), more.GetText());
  Geometry g = Of(shell);
  EXPECT_LE(g.x + g.width, width) << "moved left to end at the screen's edge";
  EXPECT_LE(g.y + g.height, maxHeight) << "moved up to end at nine tenths of the screen";
  EXPECT_GE(g.width, width / 3);
  listtest::Screenshot(shell, "editor_event_popup");
  Release();
  EXPECT_TRUE(listtest::RunUntil([] { return CEventWindowPopup::Shown() == nullptr; }));
}

TEST(EventPopup, ADailyNoteWithACommentShowsNoDetails)
{
  PopupSession s;
  NEED_SERVER(s);
  VRX_Event *note = s.NewEntry(3, 1, "Bring the slides");
  ASSERT_NE(note, nullptr);
  XButtonEvent press = PressAt(10, 10);
  CEventWindowPopup *popup = nullptr;
  CEventWindowPopup::Display(listtest::AppShell(), note, &press, &popup);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(entrytest::WaitViewable(popup->GetShell()));
  EXPECT_FALSE(XtIsManaged(XtParent(popup->GetDetailsText())));
  EXPECT_EQ(std::string(popup->GetCommentText().GetText()), "Bring the slides");
  Geometry g = Of(popup->GetShell());
  EXPECT_EQ(g.x, 10);
  EXPECT_EQ(g.y, 10);
  Release();
  EXPECT_TRUE(listtest::RunUntil([] { return CEventWindowPopup::Shown() == nullptr; }));
}

}  // namespace event_popup_gui_tests
