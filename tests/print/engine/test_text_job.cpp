/* The text job over cached entries: the words it writes for events, day
** events and tasks, with their styles ({0} regular, {1} italic, {2} bold,
** {Sn} symbol n), and printing what fits. */
#include "agenda_fixture.h"

#include "lstevwrite.h"

namespace {

class TextJobTest : public AgendaFixture {
protected:
  std::string Event(U32 id, const VRX_TextFormat &format)
  {
    VRX_TextJob job(*cache);
    EXPECT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &format));
    VRX_Event *ev = Cached(id);
    EXPECT_NE(nullptr, ev);
    if (ev) {
      EXPECT_EQ(0, job.AppendEvent(ev));
    }
    return job.Dump();
  }
  std::string DayTask(U32 number, U16 day, const VRX_TextFormat &format = VRX_TextFormat())
  {
    VRX_TextJob job(*cache);
    EXPECT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &format));
    VRX_Task *t = CachedTask(number);
    EXPECT_NE(nullptr, t);
    if (t) {
      EXPECT_EQ(0, job.AppendTask(t, day));
    }
    return job.Dump();
  }
  std::string ListTask(U32 number)
  {
    VRX_TextJob job(*cache);
    VRX_TextFormat format;
    EXPECT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &format));
    VRX_Task *t = CachedTask(number);
    EXPECT_NE(nullptr, t);
    if (t) {
      EXPECT_EQ(0, job.AppendTask(t));
    }
    return job.Dump();
  }
};

TEST_F(TextJobTest, AMeetingWithTimesTitleAndLocation)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 90, "Budget", 0, 1, "Room 4");
  VRX_TextFormat f;
  f.mStartTime = f.mEndTime = f.mLocation = 1;
  EXPECT_EQ("{0}09:00 - 10:30 Budget {1}Location: {0}Room 4\n", Event(1, f));
  f.mBoldTimes = 1;
  f.mEndTime = 0;
  EXPECT_EQ("{2}09:00 {0}Budget {1}Location: {0}Room 4\n", Event(1, f));
}

TEST_F(TextJobTest, MoreAttendeesThanTheMaximumPrintTheirCount)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Review", 0, 30);
  VRX_TextFormat f;
  f.mAttendees = 1;
  f.mMaxAttendees = 25;
  EXPECT_EQ("{0}Review {1}Attendees count: {0}30.\n", Event(1, f));
}

TEST_F(TextJobTest, AttendeesAreListedByReplyWithoutThePrintedUser)
{
  const U32 start = kPrintDayStart + 9 * kHour;
  StoreEvent(1, start, 60, "Review", 0, 4);
  StoreAttendee(1, start, 60, 301, 1, 1);   // Ann Baker attends
  StoreAttendee(1, start, 60, 302, 0, 0);   // Carl Dunn has not answered
  StoreAttendee(1, start, 60, 400, 1, 0);   // the room refused
  VRX_TextFormat f;
  f.mAttendees = 1;
  f.mMaxAttendees = 30;
  EXPECT_EQ("{0}Review {1}Attending: {0}Ann Baker. {1}Unconfirmed: {0}Carl Dunn. {1}Resources: {0}Room 4(REFUSED).\n",
            Event(1, f));
}

TEST_F(TextJobTest, TaskPrioritiesCompletionAndBoxes)
{
  StoreTask(1, 0, 0, 40, 12, "Write report");
  StoreTask(2, 0, 0, 100, 3, "Done already");
  StoreTask(3, 0, 0, 0, 9, "Not begun");
  struct Row {
    U32 task;
    const char *want;
  } rows[] = {
      {1, "{S1}{0} C- Write report (40%) \n"},
      {2, "{S2}{0} 3- Done already\n"},
      {3, "{S1}{0} 9- Not begun\n"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(r.want, ListTask(r.task)) << r.task;
}

TEST_F(TextJobTest, TheDueStateOfATaskOnAPrintedDay)
{
  const U32 due = kPrintDayStart + 14 * kHour + 30;
  StoreTask(1, 0, due, 0, 2, "Call back");
  StoreTask(2, 0, due, 100, 2, "Called");
  struct Row {
    const char *what;
    U32 task;
    U16 day;
    const char *want;
  } rows[] = {
      {"due on the day", 1, kPrintDay, "{S1}{0} 2-Call back {1}Due today @ {0}14:30.\n"},
      {"a later day", 1, kPrintDay + 1, "{S1}{0} 2-Call back {1}Overdue.\n"},
      {"an earlier day", 1, kPrintDay - 1, "{S1}{0} 2-Call back {1}Due {0}Nov 8, 2023.\n"},
      {"completed", 2, kPrintDay + 1, "{S2}{0} 2-Called\n"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(r.want, DayTask(r.task, r.day)) << r.what;
}

TEST_F(TextJobTest, DayEventsStartWithTheirKind)
{
  StoreEvent(1, kPrintDayStart, 1440, "Conference", 4, 1, "Hall");
  StoreEvent(2, kPrintDayStart, 0, "Pay day", 3);
  VRX_TextJob job(*cache);
  VRX_TextFormat f;
  ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
  ASSERT_EQ(0, job.AppendDayEvent(Cached(1), kPrintDay));
  ASSERT_EQ(0, job.AppendDayEvent(Cached(2), kPrintDay));
  EXPECT_EQ("{1}Day Event: {0}Conference {1}Location: {0}Hall\n{1}Note: {0}Pay day\n", job.Dump());
}

TEST_F(TextJobTest, AnotherUsersMeetingByItsAccessLevel)
{
  // Ann lets the printing user see her normal meetings and the times of her
  // confidential ones
  OVIAPI_ItemSecurity grant;
  memset(&grant, 0, sizeof grant);
  grant.Key.xGrantor = {301, 12};
  grant.Key.xGrantee = Owner();
  grant.Key.Type = 1;
  grant.Field1 = 0x3 | (0x1 << 2);
  ASSERT_EQ(0u, LST_SecurityAddOrUpdate(Session(), LST_MODE_ADD, &grant));
  eventOwner = {301, 12};
  security = 1;
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Secret plans", 0, 1, "Attic");
  security = 0;
  StoreEvent(2, kPrintDayStart + 11 * kHour, 60, "Open meeting", 0, 1, "Hall");
  security = 4;
  StoreEvent(3, kPrintDayStart + 13 * kHour, 60, "Hidden");
  VRX_TextFormat f;
  f.mStartTime = f.mEndTime = f.mLocation = f.mOwner = 1;
  struct Row {
    U32 id;
    const char *shortForm, *longForm;
  } rows[] = {
      {1, "{0}09:00 - 10:00 \n", "{2}Title & location{0}\n\n"},
      {2, "{0}11:00 - 12:00 Open meeting {1}Location: {0}Hall\n",
       // the owner is the attendee printed: no owner line; a blank after a
       // line break is kept with it
       "{2}Title & location{0}\n"
       "Open meeting  {1}Location: {0}Hall\n\n"
       "{2}Date & time{0}\n"
       "Wednesday, November 8, 2023. 11:00 - 12:00. \n\n"
       "{1}Attendees count: {0}1.\n\n"
       "{2}Information{0} \n"
       "{1}Importance level: Normal Access level: Normal"},
      {3, "", ""},
  };
  for (const Row &r : rows) {
    VRX_Event *ev = Cached(r.id, &eventOwner);
    ASSERT_NE(nullptr, ev);
    VRX_TextJob job(*cache);
    ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
    ASSERT_EQ(0, job.AppendEvent(ev));
    EXPECT_EQ(r.shortForm, job.Dump()) << r.id;
    VRX_TextJob full(*cache);
    ASSERT_EQ(0, full.PrepareTextForPrinting(ctx.get(), &f));
    ASSERT_EQ(0, full.AppendEventLongFormat(ev));
    EXPECT_EQ(r.longForm, full.Dump()) << r.id;
  }
  // in the column layout with boxes, a meeting seen only as busy opens no box
  // it would never close
  f.mTimeColumns = f.mBoxes = 1;
  VRX_TextJob columns(*cache);
  ASSERT_EQ(0, columns.PrepareTextForPrinting(ctx.get(), &f));
  ASSERT_EQ(0, columns.AppendEvent(Cached(1, &eventOwner)));
  ASSERT_EQ(0, columns.AppendEvent(Cached(2, &eventOwner)));
  EXPECT_EQ("{0}09:0010:00\n11:0012:00{S25}Open meeting {1}Location: {0}Hall{S26}\n", columns.Dump());
}

TEST_F(TextJobTest, ADescriptionOrItsSize)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Budget");
  OVIAPI_xInstanceId inst;
  memset(&inst, 0, sizeof inst);
  inst.xEventId.EventId = 1;
  inst.xEventId.NodeId = 12;
  inst.InstId = 1;
  U32 stream = 0;
  ASSERT_EQ(0u, LST_EvInstCommentReplace(Session(), 0, &inst, "Figures   of the\nquarter", &stream));
  VRX_TextFormat f;
  f.mDescription = 1;
  f.mDescriptionLabel = 1;
  f.mMaxDescription = 100;
  EXPECT_EQ("{0}Budget {1}Description: {0}Figures of the quarter\n", Event(1, f));
  f.mKeepFormatting = 1;
  EXPECT_EQ("{0}Budget {1}Description: {0}Figures   of the\nquarter\n", Event(1, f));
  f.mMaxDescription = 10;
  EXPECT_EQ("{0}Budget {1}Description size: 25 characters\n", Event(1, f));
}

TEST_F(TextJobTest, UpcomingEntriesOfADay)
{
  // the popup reminders of the day after reach into the printed day
  reminder = {8, 2 * 1440};
  StoreEvent(1, kPrintDayStart + 1440 + 9 * kHour, 60, "Board meeting");
  reminder = {8, 60};
  StoreEvent(2, kPrintDayStart + 1440 + 9 * kHour, 60, "Too far");
  reminder = {0, 0};
  VRX_AgendaList list(*cache);
  list.Initialize();
  ASSERT_EQ(0u, list.LoadDays(7, &Owner(), kPrintDay, kPrintDay));
  VRX_Agenda *agenda = nullptr;
  ASSERT_EQ(0u, list.GetFirst(&agenda));
  VRX_OneDayEventList *dayEvents = nullptr;
  ASSERT_EQ(0u, agenda->GetOneDayDayEventList(kPrintDay, &dayEvents));
  VRX_TextJob job(*cache);
  VRX_TextFormat f;
  ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
  VRX_Event *ev = nullptr;
  for (ERRCODE rc = dayEvents->GetFirst(&ev); rc == 0; rc = dayEvents->GetNext(&ev))
    ASSERT_EQ(0, job.AppendDayEvent(ev, kPrintDay));
  EXPECT_EQ("{1}Upcoming: {0}Board meeting\n", job.Dump());

  // a task whose due reminder reaches the day
  taskReminder = {8, 3 * 1440};
  StoreTask(1, 0, kPrintDayStart + 2 * 1440 + 10 * kHour, 0, 1, "Report");
  EXPECT_EQ("{1}Upcoming: {0}Report {1}Due {0}Nov 10, 2023.\n", DayTask(1, kPrintDay));
  f.mDayEventLabel = 0;
  EXPECT_EQ("{S1}{0} 1-Report {1}Due {0}Nov 10, 2023.\n", DayTask(1, 0, f));   // no day: never upcoming
}

TEST_F(TextJobTest, TheOneTaskPrintoutNumbersAccessLevelsAsTasksDo)
{
  struct Row {
    U32 security;
    const char *level;
  } rows[] = {{0, "Normal"}, {1, "Public"}, {2, "Personal"}, {3, "Confidential"}, {4, "Secret"}};
  for (const Row &r : rows) {
    security = r.security;
    StoreTask(10 + r.security, kPrintDayStart + 8 * kHour, kPrintDayStart + 1440 + 17 * kHour, 40, 11, "Plan");
    VRX_TextJob job(*cache);
    VRX_TextFormat f;
    ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
    VRX_Task *t = CachedTask(10 + r.security);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(0, job.AppendTaskLongFormat(t));
    const std::string text = job.Dump();
    EXPECT_NE(std::string::npos, text.find(std::string("{1}Access level: ") + r.level)) << text;
    EXPECT_EQ(0u, text.find("{2}Description{0}\n{S1} B-Plan\n\n{2}Dates")) << text;
    EXPECT_NE(std::string::npos, text.find("{1}Start: {0}Nov 8, 2023 @ 08:00.")) << text;
    EXPECT_NE(std::string::npos, text.find("{1}Due: {0}Nov 9, 2023 @ 17:00.")) << text;
    EXPECT_NE(std::string::npos, text.find("{1}Completed: {0}40%")) << text;
    EXPECT_NE(std::string::npos, text.find("{1}Priority: B.\nOwner: {0}Lee. {1}Access level: ")) << text;
  }
}

TEST_F(TextJobTest, ColumnsAreAsWideAsATimeOfTheClock)
{
  VRX_TextJob job(*cache);
  VRX_TextFormat f;
  f.mTimeColumns = 1;
  ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
  EXPECT_STREQ("12:35AA", job.mText.GetIndentString(1).GetText());
  EXPECT_STREQ("", job.mText.GetIndentString(0).GetText());
  VRX_PrintRequest twelve;
  twelve.timeFormat = 0;
  VRX_PrintingContext ctx12(s->db, *cache);
  ASSERT_EQ(0, ctx12.Initialize(&device, &twelve, &layout));
  f.mMarkerColumn = 1;
  ASSERT_EQ(0, job.PrepareTextForPrinting(&ctx12, &f));
  EXPECT_STREQ("12:35pmAA", job.mText.GetIndentString(1).GetText());
  EXPECT_STREQ("AAA", job.mText.GetIndentString(0).GetText());
}

TEST_F(TextJobTest, WhatDoesNotFitWaitsForTheNextArea)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "First");
  StoreEvent(2, kPrintDayStart + 10 * kHour, 60, "Second");
  VRX_TextJob job(*cache);
  VRX_TextFormat f;
  f.mStartTime = 1;
  ASSERT_EQ(0, job.PrepareTextForPrinting(ctx.get(), &f));
  ASSERT_EQ(0, job.AppendEvent(Cached(1)));
  ASSERT_EQ(0, job.AppendEvent(Cached(2)));
  // one line of 100 high in an area of 150
  VRX_PrintingArea page(&device);
  page.SetRect(0, 0, 8500, 11000);
  VRX_PrintingArea small(&page, 0, 0, 1000, 14);
  small.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  ASSERT_EQ(0, job.PrintText(ctx.get(), &small, CPA_NO_MARGIN));
  EXPECT_FALSE(job.IsDone());
  EXPECT_TRUE(job.IsOverflow());
  EXPECT_EQ("{0}10:00 Second\n", job.Dump());
  VRX_PrintingArea big(&page, 0, 0, 1000, 1000);
  big.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM);
  ASSERT_EQ(0, job.PrintText(ctx.get(), &big, CPA_NO_MARGIN));
  EXPECT_TRUE(job.IsDone());
  EXPECT_FALSE(job.IsOverflow());
  EXPECT_GE(device.Count("text "), 4u);
  std::unique_ptr<VRX_CorePrintingJob> copy(job.CreateCopy());
  EXPECT_TRUE(copy->IsDone());
}

}  // namespace
