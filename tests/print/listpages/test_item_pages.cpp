/* The item and list page jobs: the event page's title by class, the task
** list's heading row and column frames, the in-tray rows with their icons
** spelled out, and the search list. */
#include "agenda_fixture.h"

#include "logic/intray_fakes.h"

#include "VRX_DataView.h"
#include "VRX_Folder.h"
#include "VRX_ListBox.h"
#include "VRX_PrintingJobEvent.h"
#include "VRX_PrintingJobIntray.h"
#include "VRX_PrintingJobSearchResult.h"
#include "VRX_PrintingJobTaskList.h"
#include "VRX_PrintingOptions.h"

namespace {

class ItemPages : public AgendaFixture {};

OVIAPI_xInstanceId InstanceOf(const OVIAPI_Event &ev)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  id.xEventId = ev.xEventId;
  id.InstId = 1;
  return id;
}

/* A tree row with the symbols and texts given. */
struct Row : VRX_Folder {
  Row(VRX_Database &db, VRX_DataView &v, VRX_FolderListBox &l, FOLDER_TYPE t, std::vector<CFT_SYMBOL> icons,
      const char *text)
      : VRX_Folder(t, db, v, l, nullptr)
  {
    for (CFT_SYMBOL s : icons)
      AppendIcon(s);
    AppendString(text, 0, 0);
  }
  VRX_Folder *CreateCopy() override { return nullptr; }
};

struct View : VRX_DataView {
  explicit View(VRX_DataFrame &f) : VRX_DataView(f) {}
};

TEST_F(ItemPages, TheEventPageIsTitledByTheKindOfEntry)
{
  const struct {
    U16 cls;
    const char *title;
  } cases[] = {{0, "Meeting"}, {1, "Holiday"}, {2, "Holiday"}, {3, "Note"}, {4, "Day Event"}};
  U32 id = 100;
  for (const auto &c : cases) {
    OVIAPI_Event ev = StoreEvent(++id, kPrintDayStart + 9 * kHour, 60, "Entry", c.cls);
    ASSERT_NE(nullptr, Cached(id));
    OVIAPI_xInstanceId instance = InstanceOf(ev);
    OVIAPI_xItemId owner = Owner();
    VRX_PrintingJobEvent job(*cache);
    ASSERT_EQ(0, job.Set(21012, &owner, &instance));
    EXPECT_STREQ(c.title, job.GetTitle().GetText()) << "class " << c.cls;
    ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
    EXPECT_STREQ(c.title, job.GetTitle().GetText()) << "after the preparation, class " << c.cls;
  }
  OVIAPI_xInstanceId missing = {{999, 12}, 1};
  OVIAPI_xItemId owner = Owner();
  VRX_PrintingJobEvent job(*cache);
  ASSERT_EQ(0, job.Set(21012, &owner, &missing));
  EXPECT_STREQ("Meeting", job.GetTitle().GetText()) << "an event not found keeps the kind's name";
}

TEST_F(ItemPages, TheEventPageThroughTheDriverPrintsTheEntry)
{
  OVIAPI_Event ev = StoreEvent(120, kPrintDayStart + 9 * kHour, 60, "Budget review", 1);
  ASSERT_NE(nullptr, Cached(120));
  OVIAPI_xInstanceId instance = InstanceOf(ev);
  VRX_PrintingJobEvent job(*cache);
  VRX_PrintRequest source;
  source.object = &instance;
  ASSERT_EQ(0, job.SetSource(source));
  OVIAPI_xItemId owner = Owner();
  ASSERT_EQ(0, job.VRX_PrintingJob::Set(21012, &owner, 0));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  EXPECT_STREQ("Holiday", job.GetTitle().GetText());
  VRX_PrintingArea area(&device);
  area.SetRect(500, 500, 8000, 10500);
  ASSERT_EQ(0, job.Print(ctx.get(), &area));
  EXPECT_TRUE(job.IsDone());
  EXPECT_GT(device.Count("text "), 0u);
  bool title = false;
  for (const std::string &c : device.calls)
    title |= c.find("Budget") != std::string::npos;
  EXPECT_TRUE(title) << "the entry's title is printed";
}

struct TaskListPage {
  explicit TaskListPage(FakeDevice &d) : device(d) {}
  FakeDevice &device;
  std::vector<std::string> titles;   // texts drawn
  size_t grays = 0, frames = 0;
  std::vector<long> grayWidths;
  void Read()
  {
    for (const std::string &c : device.calls) {
      long a, b, w, h;
      char text[200];
      if (sscanf(c.c_str(), "gray %ld %ld %ld %ld", &a, &b, &w, &h) == 4) {
        grays++;
        grayWidths.push_back(w - a);
      } else if (sscanf(c.c_str(), "text %ld %ld %199[^\n]", &a, &b, text) == 3) {
        titles.push_back(text);
      } else if (c.compare(0, 5, "rect ") == 0) {
        frames++;
      }
    }
  }
  bool Drew(const char *t) const { return std::find(titles.begin(), titles.end(), t) != titles.end(); }
};

TEST_F(ItemPages, ATaskListWithTheDueDateOnlyHasTwoFramedHeadings)
{
  VRX_PrintingOptions options;
  options.mTaskOptions[2] = 0;   // start
  options.mTaskOptions[3] = 1;   // due
  options.mTaskOptions[4] = 0;   // completed
  layout.options = &options;
  ASSERT_EQ(0, ctx->Initialize(&device, &request, &layout));
  FakeRows rows;
  VRX_PrintingJobTaskList job(*cache);
  ASSERT_EQ(0, job.Set(21007, nullptr, &rows));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  VRX_PrintingArea area(&device);
  area.SetRect(500, 500, 8000, 10500);
  size_t before = device.Count("gray ");
  device.calls.clear();
  ASSERT_EQ(0, job.Print(ctx.get(), &area));
  TaskListPage page(device);
  page.Read();
  EXPECT_TRUE(page.Drew("Due"));
  EXPECT_TRUE(page.Drew("Description"));
  EXPECT_FALSE(page.Drew("Start"));
  EXPECT_FALSE(page.Drew("Completed"));
  EXPECT_GE(page.grays, before + 2);
  // "Due" is one date sample wide: "23 Sep, 1995 A" and "AA"
  const long sample = (long)strlen("23 Sep, 1995 AAA") * device.charWidth;
  bool dueWidth = false;
  for (long w : page.grayWidths)
    dueWidth |= std::labs(w - sample) <= 10;
  EXPECT_TRUE(dueWidth) << "a heading cell as wide as the date sample";
}

TEST_F(ItemPages, ATaskListWithoutDateOptionsHasNoHeading)
{
  VRX_PrintingOptions options;
  for (int i = 2; i <= 4; i++)
    options.mTaskOptions[i] = 0;
  layout.options = &options;
  ASSERT_EQ(0, ctx->Initialize(&device, &request, &layout));
  FakeRows rows;
  VRX_PrintingJobTaskList job(*cache);
  ASSERT_EQ(0, job.Set(21007, nullptr, &rows));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  VRX_PrintingArea area(&device);
  area.SetRect(500, 500, 8000, 10500);
  device.calls.clear();
  ASSERT_EQ(0, job.Print(ctx.get(), &area));
  TaskListPage page(device);
  page.Read();
  EXPECT_FALSE(page.Drew("Due"));
  EXPECT_FALSE(page.Drew("Description"));
  EXPECT_TRUE(job.IsDone()) << "an empty list is one page";
}

TEST_F(ItemPages, InTrayRowsSpellOutTheirIcons)
{
  PlainFrame frame(s->db, Owner());
  View view(frame);
  FakeRows rows;
  VRX_Database &db = s->db;
  // root, two users (the first collapsed), a folder, an invitation and its attendee
  auto *root = new Row(db, view, rows, FOLDER_TYPE_NODE, {}, "In-tray");
  auto *ann = new Row(db, view, rows, FOLDER_TYPE_NODE, {}, "Ann Baker");
  auto *carl = new Row(db, view, rows, FOLDER_TYPE_NODE, {}, "Carl Dunn");
  auto *folder = new Row(db, view, rows, FOLDER_TYPE_NODE, {CFT_FOLDER}, "New");
  auto *invitation = new Row(db, view, rows, FOLDER_TYPE_NODE, {CFT_HOLIDAY}, "Company day");
  auto *refused = new Row(db, view, rows, FOLDER_TYPE_LEAF, {CFT_REPLY_DECLINED}, "Ann Baker");
  auto *silent = new Row(db, view, rows, FOLDER_TYPE_LEAF, {CFT_REPLY_UNANSWERED}, "Carl Dunn");
  root->AddChildLast(ann);
  root->AddChildLast(carl);
  carl->AddChildLast(folder);
  folder->AddChildLast(invitation);
  invitation->AddChildLast(refused);
  invitation->AddChildLast(silent);
  root->Expand();
  carl->Expand();
  folder->Expand();
  rows.rows = {ann, carl, folder, invitation, refused, silent};

  VRX_PrintingJobIntray job(*cache);
  ASSERT_EQ(0, job.Set(21014, nullptr, &rows));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  // the job's text through a page: what a person reads on the sheet
  VRX_PrintingArea area(&device);
  area.SetRect(500, 500, 8000, 10500);
  device.calls.clear();
  ASSERT_EQ(0, job.Print(ctx.get(), &area));
  std::vector<std::string> lines;
  long y = -1;
  for (const std::string &c : device.calls) {
    long a, b;
    char t[200];
    if (sscanf(c.c_str(), "text %ld %ld %199[^\n]", &a, &b, t) != 3)
      continue;
    if (b != y)
      lines.push_back("");
    y = b;
    lines.back() += t;
  }
  const std::vector<std::string> expected = {"Ann Baker (Closed)", "Carl Dunn", "New", "Holiday: Company day",
                                             "Ann Baker (Not attending)", "Carl Dunn (Unconfirmed)"};
  ASSERT_GE(lines.size(), expected.size());
  std::vector<std::string> body(lines.end() - (long)expected.size(), lines.end());
  EXPECT_EQ(expected, body);
  EXPECT_TRUE(job.IsDone());

  root->RecursiveDelete(1);
}

}  // namespace
