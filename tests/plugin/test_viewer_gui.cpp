/* The viewer under X: a stream in the browser's blocks, the rows and
** details, selection, the drag text, and the faults of the stream's
** buffer and end. */
#include "viewer_fixture.h"

#include <Xm/PushB.h>
#include <Xm/Text.h>

namespace {

std::string Event(const char *summary, const char *day, const char *extra = "")
{
  return std::string("BEGIN:VEVENT\r\nSUMMARY:") + summary + "\r\nDTSTART:202612" + day + "T090000Z\r\nDTEND:202612" +
         day + "T100000Z\r\n" + extra + "END:VEVENT\r\n";
}

const std::string kWeek = "BEGIN:VCALENDAR\r\nPRODID:-//Someone//EN\r\nTZ:+01:00\r\n" +
                          Event("Sprint planning", "14", "LOCATION:Meeting room 1\r\n") +
                          Event("   Design review", "15", "CATEGORIES:MISCELLANEOUS\r\n") +
                          Event("Vendor call", "16", "CATEGORIES:VACATION\r\n") +
                          "BEGIN:VTODO\r\nSUMMARY:Release notes\r\nDUE:20261218T170000Z\r\nEND:VTODO\r\n"
                          "END:VCALENDAR\r\n";

TEST_F(ViewerTest, ListsTheSameRowsWhateverTheBlocks)
{
  // Whole, the sizes browsers use, 1 byte, and a block ending inside a line.
  const std::vector<std::vector<size_t>> blockings = {{}, {8192}, {1024}, {1}, {37, 5, 1000}, {kWeek.size() - 3, 3}};
  for (const auto &blocks : blockings) {
    Open();
    EXPECT_EQ(instance->Stream(kWeek, blocks), NPERR_NO_ERROR);
    page.Flush();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Sprint planning", "Design review", "Vendor call", "Release notes"}))
        << "blocks " << (blocks.empty() ? 0 : blocks[0]);
    EXPECT_EQ(Plugin()->BufferedLength(), static_cast<long>(kWeek.size()));
    instance.reset();
  }
}

TEST_F(ViewerTest, FirstRowSelectedWithItsDetails)
{
  Open();
  instance->Stream(kWeek, {512});
  page.Flush();
  ASSERT_EQ(Table()->NumRows(), 4);
  EXPECT_EQ(Table()->HaveRowSelection(), 1);
  EXPECT_TRUE(XmLGridRowIsSelected(Table()->ItemGrid(), 0));
  EXPECT_EQ(TextOf("*Title"), "Sprint planning");
  EXPECT_NE(TextOf("*Details Body").find("Location: Meeting room 1"), std::string::npos) << TextOf("*Details Body");
  EXPECT_TRUE(XtIsSensitive(Find("*Select All")));
  page.Screenshot(shell, "plugin_viewer_week");
}

TEST_F(ViewerTest, SelectAllAndDeselectingOneOfTwo)
{
  Open();
  instance->Stream(kWeek, {});
  page.Flush();
  Widget selectAll = Find("*Select All");
  ASSERT_NE(selectAll, nullptr);
  page.Click(selectAll, 20, 10);
  EXPECT_EQ(Table()->HaveRowSelection(), 4);
  EXPECT_FALSE(XtIsSensitive(selectAll)) << "insensitive while every row is selected";
  EXPECT_EQ(TextOf("*Title"), "") << "several rows: no details";
  // Ctrl-click leaves rows 0 and 2 selected... then one of two goes.
  ClickRow(1, true);
  ClickRow(3, true);
  EXPECT_EQ(Table()->HaveRowSelection(), 2);
  EXPECT_TRUE(XtIsSensitive(selectAll));
  ClickRow(0, true);
  EXPECT_EQ(Table()->HaveRowSelection(), 1);
  EXPECT_EQ(TextOf("*Title"), "Vendor call") << "the details of the row left";
  EXPECT_EQ(TextOf("*Details Body").rfind("Date: ", 0), 0u) << "a day event shows its date only";
}

TEST_F(ViewerTest, SelectAllWithOneRowKeepsItsDetails)
{
  Open();
  instance->Stream("BEGIN:VCALENDAR\r\n" + Event("Only", "14") + "END:VCALENDAR\r\n", {});
  page.Flush();
  ASSERT_EQ(Table()->NumRows(), 1);
  Table()->SelectAllRows();
  page.Flush();
  EXPECT_EQ(TextOf("*Title"), "Only");
  EXPECT_FALSE(XtIsSensitive(Find("*Select All")));
}

TEST_F(ViewerTest, RowTextsCutAfterFiftyCharacters)
{
  const std::string fifty(50, 'a'), fiftyOne = std::string(50, 'b') + "c";
  Open();
  instance->Stream("BEGIN:VCALENDAR\r\n" + Event(fifty.c_str(), "14") + Event(fiftyOne.c_str(), "15") +
                       "BEGIN:VEVENT\r\nDTSTART:20261216T090000Z\r\nDTEND:20261216T100000Z\r\nEND:VEVENT\r\n"
                       "BEGIN:VEVENT\r\nDESCRIPTION:Only a description\r\nDTSTART:20261217T090000Z\r\n"
                       "DTEND:20261217T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                   {});
  page.Flush();
  ASSERT_EQ(Table()->NumRows(), 4);
  EXPECT_EQ(Rows()[0], fifty);
  EXPECT_EQ(Rows()[1], std::string(48, 'b') + "...");
  EXPECT_EQ(Rows()[2], "");
  EXPECT_EQ(Rows()[3], "Only a description");
}

TEST_F(ViewerTest, DragOfTheSecondOfThreeEvents)
{
  Open();
  instance->Stream("BEGIN:VCALENDAR\r\nTZ:+01:00\r\n" + Event("One", "14") + Event("Two", "15") +
                       Event("Three", "16") + "END:VCALENDAR\r\n",
                   {1});
  page.Flush();
  ClickRow(1);
  ASSERT_EQ(Table()->HaveRowSelection(), 1);
  EXPECT_EQ(DragText(),
            "BEGIN:VCALENDAR\r\n"
            "PRODID:-//VR&X\r\n"
            "TZ:+01:00\r\n"
            "VERSION:1.0\r\n" +
                Event("Two", "15") + "END:VCALENDAR\r\n");
  EXPECT_STREQ(Plugin()->VersionText(), "1.0");
}

TEST_F(ViewerTest, TodosAfterEventsAndASecondCalendarNeverDragged)
{
  Open();
  instance->Stream("BEGIN:VCALENDAR\r\nVERSION:1.0\r\n"
                   "BEGIN:VTODO\r\nSUMMARY:Task first\r\nEND:VTODO\r\n" +
                       Event("Event second", "14") +
                       "END:VCALENDAR\r\n"
                       "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" +
                       Event("Other calendar", "15") +
                       "BEGIN:VTODO\r\nSUMMARY:Other task\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                   {100});
  page.Flush();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Event second", "Task first"}));
  Table()->SelectAllRows();
  const std::string text = DragText();
  EXPECT_NE(text.find("SUMMARY:Event second"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY:Task first"), std::string::npos);
  EXPECT_EQ(text.find("Other"), std::string::npos) << text;
  Table()->UnselectAllCells();
  EXPECT_EQ(DragText().find("SUMMARY"), std::string::npos) << "nothing marked, no item";
}

TEST_F(ViewerTest, EachLineOfTheDragEndsInOneCrLf)
{
  Open();
  instance->Stream("BEGIN:VCALENDAR\nVERSION:1.0   \n"
                   "BEGIN:VEVENT\nSUMMARY:Folded\n  title\nDESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=\n b\r\r\n"
                   "DTSTART:20261214T090000Z\rDTEND:20261214T100000Z\t\nEND:VEVENT\nEND:VCALENDAR\n",
                   {3});
  page.Flush();
  ASSERT_EQ(Table()->NumRows(), 1);
  const std::string text = DragText();
  ASSERT_FALSE(text.empty());
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\r') {
      EXPECT_EQ(text.compare(i, 2, "\r\n"), 0) << i << ": " << text;
    }
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << i << ": " << text;
    }
  }
  EXPECT_EQ(text.compare(text.size() - 15, 15, "END:VCALENDAR\r\n"), 0);
}

TEST_F(ViewerTest, AReaderErrorInOneEventListsNoRows)
{
  Open();
  instance->Stream("BEGIN:VCALENDAR\r\n" + Event("Good", "14") +
                       "BEGIN:VEVENT\r\nSUMMARY:Bad\r\nDTSTART:20261399T090000Z\r\nDTEND:20261215T100000Z\r\n"
                       "END:VEVENT\r\n" +
                       Event("Good too", "16") + "END:VCALENDAR\r\n",
                   {64});
  page.Flush();
  EXPECT_EQ(Table()->NumRows(), 0);
  EXPECT_FALSE(Plugin()->Failed());
}

TEST_F(ViewerTest, EmptyAndNonCalendarStreamsShowAnEmptyTable)
{
  for (const std::string &data : {std::string(), std::string("hello\r\n"), std::string("BEGIN:VCARD\r\nEND:VCARD")}) {
    Open();
    EXPECT_EQ(instance->Stream(data, {}), NPERR_NO_ERROR);
    page.Flush();
    EXPECT_EQ(Table()->NumRows(), 0);
    instance.reset();
  }
}

TEST_F(ViewerTest, AStreamEndingBeforeTheWindowIsListedWhenItComes)
{
  Open(NP_EMBED, {}, false);
  EXPECT_EQ(Plugin()->Table(), nullptr) << "no view yet";
  EXPECT_EQ(instance->Stream(kWeek, {4096}), NPERR_NO_ERROR);
  Show();
  EXPECT_EQ(Table()->NumRows(), 4);
  EXPECT_EQ(TextOf("*Title"), "Sprint planning");
}

TEST_F(ViewerTest, AStreamEndedEarlyIsListedFromWhatArrived)
{
  Open();
  const std::string half = kWeek.substr(0, kWeek.find("BEGIN:VEVENT\r\nSUMMARY:   Design"));
  instance->Stream(half + "END:VCALENDAR\r\n", {16}, NPRES_NETWORK_ERR);
  page.Flush();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sprint planning"}));
}

TEST_F(ViewerTest, ALaterStreamIsDropped)
{
  Open();
  instance->Stream(kWeek, {});
  instance->Stream(kWeek, {});
  page.Flush();
  EXPECT_EQ(Table()->NumRows(), 4) << "listed once";
  Table()->SelectAllRows();
  EXPECT_NE(DragText().find("SUMMARY:Release notes"), std::string::npos);
}

TEST_F(ViewerTest, AStreamOverTheCapFailsWithAMessage)
{
  Open();
  std::string big = kWeek.substr(0, kWeek.size() - 15);
  big += std::string(PLUGIN_STREAM_CAP - big.size() - 15 + 1, ' ');
  big += "END:VCALENDAR\r\n";
  EXPECT_EQ(instance->Stream(big, {1 << 20}), NPERR_NO_ERROR);
  page.Flush();
  EXPECT_TRUE(instance->writeFailed) << "the browser is told to end the stream";
  EXPECT_TRUE(Plugin()->Failed());
  EXPECT_EQ(Table()->NumRows(), 0) << "nothing of it parsed";
  ASSERT_EQ(hvtest::Log().status.size(), 1u);
  EXPECT_NE(hvtest::Log().status[0].find("larger than 8 MB"), std::string::npos);
  EXPECT_EQ(TextOf("*Title"), hvtest::Log().status[0]);

  // Exactly the cap is taken.
  instance.reset();
  Open();
  std::string fits = kWeek.substr(0, kWeek.size() - 15);
  fits += std::string(PLUGIN_STREAM_CAP - fits.size() - 15, '\n');
  fits += "END:VCALENDAR\r\n";
  ASSERT_EQ(fits.size(), static_cast<size_t>(PLUGIN_STREAM_CAP));
  instance->Stream(fits, {1 << 20});
  page.Flush();
  EXPECT_FALSE(Plugin()->Failed());
  EXPECT_EQ(Table()->NumRows(), 4);
}

TEST_F(ViewerTest, NoMemoryForTheBufferFailsTheStream)
{
  Open();
  static int grows;
  grows = 0;
  CvCalPlugin::sGrowBuffer = [](void *block, size_t size) -> void * {
    return ++grows > 1 ? nullptr : realloc(block, size);
  };
  instance->Stream(kWeek + std::string(10000, ' '), {4096});
  CvCalPlugin::sGrowBuffer = realloc;
  page.Flush();
  EXPECT_TRUE(instance->writeFailed);
  EXPECT_TRUE(Plugin()->Failed());
  EXPECT_EQ(Plugin()->BufferedLength(), 0) << "nothing of a broken stream kept";
  EXPECT_EQ(Table()->NumRows(), 0) << "and nothing parsed";
  ASSERT_EQ(hvtest::Log().status.size(), 1u);
  EXPECT_NE(hvtest::Log().status[0].find("not enough memory"), std::string::npos);
  EXPECT_FALSE(Plugin()->ReadData(const_cast<char *>("x"), 1)) << "a failed stream takes nothing more";
}

TEST_F(ViewerTest, DisplayIconMakesAFullPageBehaveEmbedded)
{
  Open(NP_FULL, {{"Display", "ICON"}});
  EXPECT_EQ(Plugin()->DisplayMode(), NP_EMBED);
  instance.reset();
  Open(NP_FULL, {{"DISPLAY", "icon"}});
  EXPECT_EQ(Plugin()->DisplayMode(), NP_FULL);
  instance.reset();
  Open(NP_EMBED, {{"display", "FULL"}});
  EXPECT_EQ(Plugin()->DisplayMode(), NP_EMBED);
}

TEST_F(ViewerTest, EmbeddedRebuildKeepsRowsAndSelection)
{
  Open(NP_EMBED);
  instance->Stream(kWeek, {});
  page.Flush();
  ClickRow(2);
  ClickRow(3, true);
  // the old tree destroyed (the new one may take the same address)
  bool destroyed = false;
  XtAddCallback(
      View()->RootWidget(), XmNdestroyCallback,
      [](Widget, XtPointer flag, XtPointer) { *static_cast<bool *>(flag) = true; }, &destroyed);
  Show(500, 380);
  EXPECT_TRUE(destroyed) << "a new tree";
  ASSERT_NE(View()->RootWidget(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sprint planning", "Design review", "Vendor call", "Release notes"}));
  EXPECT_FALSE(XmLGridRowIsSelected(Table()->ItemGrid(), 0));
  EXPECT_TRUE(XmLGridRowIsSelected(Table()->ItemGrid(), 2));
  EXPECT_TRUE(XmLGridRowIsSelected(Table()->ItemGrid(), 3));
}

TEST_F(ViewerTest, FullPageOnlyMovesAndResizes)
{
  Open(NP_FULL);
  instance->Stream(kWeek, {});
  page.Flush();
  Widget before = View()->RootWidget();
  Show(200, 100);
  EXPECT_EQ(View()->RootWidget(), before);
  Dimension w = 0, h = 0;
  XtVaGetValues(before, XmNwidth, &w, XmNheight, &h, nullptr);
  EXPECT_EQ(w, 260) << "at least 260 wide";
  EXPECT_EQ(h, 300) << "at least 300 high";
}

TEST_F(ViewerTest, ButtonTwoWithoutSelectionStartsNoDrag)
{
  Open();
  instance->Stream(kWeek, {});
  page.Flush();
  Table()->UnselectAllCells();
  Widget grid = Table()->ItemGrid();
  // A drag would hold this thread in its loop until it ended; the press
  // comes back with no drag context (the drag itself: the host's tests).
  page.MoveTo(grid, 60, 10);
  page.Press(2);
  page.MoveTo(grid, 80, 30);
  EXPECT_EQ(XmGetDragContext(grid, CurrentTime), nullptr);
  page.Release(2);
  EXPECT_EQ(Table()->HaveRowSelection(), 0);
}

TEST_F(ViewerTest, EveryTableHasItsOwnIcons)
{
  Open();
  instance->Stream(kWeek, {});
  page.Flush();
  Pixmap first = 0;
  XtVaGetValues(Table()->ItemGrid(), "row", 0, "column", 0, "cellPixmap", &first, nullptr);
  hvtest::HostInstance second(funcs, NP_EMBED, {});
  Widget area2 = nullptr;
  Widget shell2 = page.NewWindow("Second page", 400, 320, &area2);
  second.SetWindow(area2, 400, 320);
  second.Stream(kWeek, {});
  page.Flush();
  CvCalPlugin *p2 = static_cast<CvCalPlugin *>(static_cast<CHarvelinPlugin *>(second.npp.pdata));
  Pixmap other = 0;
  XtVaGetValues(p2->Table()->ItemGrid(), "row", 0, "column", 0, "cellPixmap", &other, nullptr);
  EXPECT_NE(first, 0u);
  EXPECT_NE(other, 0u);
  EXPECT_NE(first, other);
  second.Destroy();
  XtDestroyWidget(shell2);
}

}  // namespace
