/* The address-book page jobs over a local address-book store and the
** tree's nodes: the list with marked entries only and in column mode, the
** selected entries with a folder and its entry both selected, column
** lines, and the text columns of a page (the entries job's gap). */
#include "logic/ab_fixture.h"

// the printing tests' recording device; its helpers of their own (a
// temporary folder as the address-book fixture has one) in a namespace apart
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_DeviceContext.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingJob.h"
#include "VRX_SharedData.h"
#include "VRX_String.h"
namespace pt {
#include "print_support.h"
}
using pt::FakeDevice;

#include "PR_ABColumns.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingJobABEntries.h"
#include "VRX_PrintingJobAddrBook.h"
#include "VRX_PrintingOptions.h"

using namespace abtest;

namespace {

VRX_ABEntryFolder *EntryNode(VRX_Folder *folder, const char *last)
{
  for (VRX_Folder *c = folder->GetFirstChild(); c; c = c->GetNextSibling()) {
    auto *e = dynamic_cast<VRX_ABEntryFolder *>(c);
    if (e && !strcmp(e->GetRecord()->mEntry.LastName, last))
      return e;
  }
  return nullptr;
}

size_t Count(const std::string &text, const std::string &what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    n++;
  return n;
}

struct Pages : ::testing::Test {
  ABStore st;
  std::unique_ptr<Tree> t;
  FakeDevice device;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;
  std::unique_ptr<VRX_PrintingContext> ctx;
  void SetUp() override
  {
    st.Entry("Adams", "Amy", "Acme");
    st.Entry("Baker", "Bob", "Builders");
    st.Entry("Dunn", "Dan", "");
    t.reset(new Tree(st));
    t->list.Initialise(*t->view);
    ctx.reset(new VRX_PrintingContext(st.s.db, st.Cache()));
    ASSERT_EQ(0, ctx->Initialize(&device, &request, &layout));
  }
  void TearDown() override
  {
    ctx.reset();
    t.reset();
  }
};

TEST_F(Pages, TheListLeavesOutUnmarkedEntriesAndKeepsTheirFolders)
{
  VRX_ABGroupFolder *abc = t->Group("ABC");
  abc->Expand();
  EntryNode(abc, "Baker")->GetRecord()->mEntry.BookMark = 1;
  VRX_ADBOOK_PREFS &prefs = t->frame->GetPrefs();
  VRX_PrintingJobAddrBook job(st.Cache());
  ASSERT_EQ(0, job.Set(22700, &st.book, &t->list.rows, &prefs));
  job.SetOptions(1, 1, 0);   // one column, marked only, all fields
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  const std::string text = job.GetTextJob().Dump();
  EXPECT_EQ(1u, Count(text, "Baker")) << text;
  EXPECT_EQ(0u, Count(text, "Adams")) << "unmarked";
  EXPECT_EQ(0u, Count(text, "Dunn")) << "in a closed folder: not a row";
  EXPECT_NE(std::string::npos, text.find("ABC")) << "the folder headings stay";
  EXPECT_NE(std::string::npos, text.find("DEF"));
  EXPECT_NE(std::string::npos, text.find("{1}Business: Company: {0}Builders")) << "the compact form";
}

TEST_F(Pages, TheListInColumnModeSkipsAColumnOfKindZero)
{
  VRX_ABGroupFolder *abc = t->Group("ABC");
  abc->Expand();
  VRX_ADBOOK_PREFS prefs = t->frame->GetPrefs();
  prefs.mColumns[0] = VRX_ADBOOK_PREFS::COL_LASTNAME;
  prefs.mColumns[1] = VRX_ADBOOK_PREFS::COL_NONE;
  prefs.mColumns[2] = VRX_ADBOOK_PREFS::COL_COMPANY;
  VRX_PrintingJobAddrBook job(st.Cache());
  ASSERT_EQ(0, job.Set(22700, &st.book, &t->list.rows, &prefs));
  job.SetOptions(2, 0, 1);   // two columns, all entries, list columns
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  const std::string text = job.GetTextJob().Dump();
  EXPECT_NE(std::string::npos, text.find("Adams Acme \n")) << text;
  EXPECT_NE(std::string::npos, text.find("Baker Builders \n")) << text;
  EXPECT_EQ(0u, Count(text, "Amy")) << "the first names' column is not printed";
}

TEST_F(Pages, AFolderAndItsEntryBothSelectedPrintTheEntryOnce)
{
  VRX_ABGroupFolder *abc = t->Group("ABC");
  abc->Expand();
  t->list.Select(EntryNode(abc, "Adams"));
  t->list.Select(abc);
  t->list.Select(t->Group("DEF"));
  VRX_PrintingJobABEntries job(st.Cache());
  ASSERT_EQ(0, job.Set(22717, &st.book, t->view.get()));
  job.SetOptions(1, 0, 0);
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  const std::string text = job.GetTextJob().Dump();
  EXPECT_EQ(1u, Count(text, "Adams")) << text;
  EXPECT_EQ(1u, Count(text, "Baker"));
  EXPECT_EQ(1u, Count(text, "Dunn")) << "from the closed folder's contents";
  EXPECT_NE(std::string::npos, text.find("{1}Business: \nCompany: {0}Acme\n")) << "the detailed form";
}

TEST_F(Pages, SelectedEntriesInColumnModeAreTitledLines)
{
  VRX_ABGroupFolder *def = t->Group("DEF");
  def->Expand();
  VRX_ABGroupFolder *abc = t->Group("ABC");
  abc->Expand();
  t->list.Select(EntryNode(abc, "Adams"));
  t->list.Select(EntryNode(def, "Dunn"));
  VRX_PrintingJobABEntries job(st.Cache());
  ASSERT_EQ(0, job.Set(22717, &st.book, t->view.get()));
  job.SetOptions(1, 0, 1);
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  const std::string text = job.GetTextJob().Dump();
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  VRX_String name, company;
  VRX_AdBookPrefs::FormatColumnTitle(name, VRX_ADBOOK_PREFS::COL_FULLNAME, book);
  VRX_AdBookPrefs::FormatColumnTitle(company, VRX_ADBOOK_PREFS::COL_COMPANY, book);
  EXPECT_NE(std::string::npos, text.find(std::string(company.GetText()) + ": Acme\n")) << text;
  EXPECT_NE(std::string::npos, text.find(std::string(name.GetText()) + ": ")) << text;
  EXPECT_EQ(std::string::npos, text.find(std::string(company.GetText()) + ": \n")) << "empty values print no line";
}

/* The right edge, in sheet units, of the column words drawn left of limit. */
long RightmostBefore(const FakeDevice &device, long limit)
{
  long right = 0;
  for (const std::string &c : device.calls) {
    long x, y;
    char t[200];
    if (sscanf(c.c_str(), "text %ld %ld %199[^\n]", &x, &y, t) != 3 || x >= limit || strncmp(t, "abcd", 4) != 0)
      continue;   // the page top's texts are not the columns'
    std::string word = t;
    while (!word.empty() && word.back() == ' ')
      word.pop_back();
    right = std::max(right, x + (long)word.size() * device.charWidth);
  }
  return right;
}

TEST_F(Pages, TheEntriesJobLeavesAGapAfterEachColumnTheListsColumnsTouch)
{
  // a sheet of 10000 units: a column is 333 thousandths, the gap 10 (100 units)
  for (long gap : {0L, 10L}) {
    VRX_TextJob text(st.Cache());
    ASSERT_EQ(0, text.PrepareTextForPrinting(ctx.get(), nullptr));
    for (int i = 0; i < 8000; i++)
      ASSERT_EQ(0, text.mText.Append("abcd "));
    VRX_PrintingJobABEntries job(st.Cache());
    VRX_PrintingArea area(&device);
    area.SetRect(0, 0, 10000, 10000);
    device.calls.clear();
    ASSERT_EQ(0, PR_PrintABColumns(job, text, ctx.get(), &area, 3, gap));
    const long column = 3330, edge = RightmostBefore(device, column);
    if (gap == 0) {
      EXPECT_GT(edge, column - 100) << "the list's columns use their whole width";
      EXPECT_LE(edge, column);
    } else {
      EXPECT_LE(edge, column - 100) << "no word in the gap";
    }
    EXPECT_GT(RightmostBefore(device, 2 * column + 1), column) << "the text goes on in the second column";
  }
}

TEST_F(Pages, ZeroColumnsFromTheProfilePrintOneColumn)
{
  EXPECT_EQ(1, PR_ABColumnCount(0));
  EXPECT_EQ(1, PR_ABColumnCount(4));
  EXPECT_EQ(3, PR_ABColumnCount(3));
  VRX_PrintingOptions options;   // the address-book columns start at 0
  options.mAddrBookColumns = 0;
  layout.options = &options;
  ASSERT_EQ(0, ctx->Initialize(&device, &request, &layout));
  VRX_ABGroupFolder *abc = t->Group("ABC");
  abc->Expand();
  t->list.Select(EntryNode(abc, "Adams"));
  VRX_PrintingJobABEntries job(st.Cache());
  ASSERT_EQ(0, job.Set(22717, &st.book, t->view.get()));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  VRX_PrintingArea area(&device);
  area.SetRect(500, 500, 8000, 10500);
  ASSERT_EQ(0, job.Print(ctx.get(), &area));
  EXPECT_TRUE(job.IsDone());
}

}  // namespace
