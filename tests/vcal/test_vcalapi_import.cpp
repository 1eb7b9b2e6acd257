/* Import of calendars into a real local store: events and their instances,
** holidays, titles and description texts, locations, statuses, reminders,
** to-dos, repeating entries, offsets, versions, progress and id lists. */
#include "vcalstore.h"

#include "vcalmem.h"

namespace vcalapi_import_tests {

std::string cal(const std::string &body, const std::string &head = "")
{
    return "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" + head + body + "END:VCALENDAR\r\n";
}

std::string ev(const std::string &lines)
{
    return "BEGIN:VEVENT\r\n" + lines + "END:VEVENT\r\n";
}

std::string todo(const std::string &lines)
{
    return "BEGIN:VTODO\r\n" + lines + "END:VTODO\r\n";
}

TEST(VcalApiImport, EventInstancesPerStartedDay)
{
    const struct { const char *name; const char *end; std::vector<std::pair<OVIAPI_TIME, U32>> inst; } cases[] = {
        {"one hour", "19980105T100000Z", {{T98(5, 9, 0), 60}}},
        {"exactly a day", "19980106T090000Z", {{T98(5, 9, 0), 1440}}},
        {"a day and a minute", "19980106T090100Z", {{T98(5, 9, 0), 1440}, {T98(6, 9, 0), 1}}},
        {"two and a half days", "19980107T210000Z",
         {{T98(5, 9, 0), 1440}, {T98(6, 9, 0), 1440}, {T98(7, 9, 0), 720}}},
    };
    for (const auto &c : cases) {
        VcalStore s;
        EXPECT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:" + std::string(c.end) +
                                       "\r\nSUMMARY:Span\r\n"))), 0u) << c.name;
        auto insts = s.instances();
        ASSERT_EQ(insts.size(), c.inst.size()) << c.name;
        for (size_t i = 0; i < insts.size(); i++) {
            EXPECT_EQ(insts[i].StartTime, c.inst[i].first) << c.name << " " << i;
            EXPECT_EQ(insts[i].Duration, c.inst[i].second) << c.name << " " << i;
        }
    }
}

TEST(VcalApiImport, TitlesClassesAndImportance)
{
    const std::string s70(70, 's');
    const struct {
        const char *name; std::string lines; std::string title; U16 cls; U32 security; U16 importance;
    } cases[] = {
        {"holiday", "CATEGORIES:HOLIDAY\r\nSUMMARY:Christmas\r\n", "(Holiday) Christmas", 4, 0, 0},
        {"untitled", "", "Untitled Imported Event", 0, 0, 0},
        {"long summary", "SUMMARY:" + s70 + "\r\n", std::string(60, 's') + "...", 0, 0, 0},
        {"a summary of 64 characters whole", "SUMMARY:" + s70.substr(0, 64) + "\r\n", s70.substr(0, 64), 0, 0, 0},
        {"description as title", "DESCRIPTION:" + std::string(40, 'd') + "\r\n", std::string(40, 'd'), 0, 0, 0},
        {"class and priority", "SUMMARY:x\r\nCLASS:CONFIDENTIAL\r\nPRIORITY:3\r\n", "x", 0, 1, 2},
        {"priority 7 becomes importance 4", "SUMMARY:x\r\nPRIORITY:7\r\n", "x", 0, 0, 4},
        {"miscellaneous", "SUMMARY:x\r\nCATEGORIES:MISCELLANEOUS\r\n", "x", 3, 0, 0},
    };
    for (const auto &c : cases) {
        VcalStore s;
        ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\n" + c.lines))), 0u)
            << c.name;
        auto insts = s.instances();
        ASSERT_EQ(insts.size(), 1u) << c.name;
        OVIAPI_Event e = s.event(insts[0].xEvInstId.xEventId);
        EXPECT_EQ(std::string(e.EventTitle), c.title) << c.name;
        EXPECT_EQ(e.ClassId, c.cls) << c.name;
        EXPECT_EQ(e.Security, c.security) << c.name;
        EXPECT_EQ(e.ImportanceLevel, c.importance) << c.name;
    }
}

TEST(VcalApiImport, DescriptionTextsAndLocations)
{
    const std::string loc40(40, 'l');
    const struct { const char *name; std::string lines; std::string comment; std::string location; } cases[] = {
        {"short description without summary is only the title", "DESCRIPTION:" + std::string(40, 'd') + "\r\n",
         "<none>", ""},
        {"description under a summary", "SUMMARY:Plan\r\nDESCRIPTION:Bring notes\r\n", "Bring notes", ""},
        {"short location into the instances only", "SUMMARY:x\r\nLOCATION:" + std::string(20, 'l') + "\r\n",
         "<none>", std::string(20, 'l')},
        {"long location cut, whole in the text", "SUMMARY:x\r\nLOCATION:" + loc40 + "\r\n",
         "\nThe event will held at location:\n" + loc40 + "\n", std::string(28, 'l') + "..."},
        {"a location of 32 characters whole", "SUMMARY:x\r\nLOCATION:" + loc40.substr(0, 32) + "\r\n", "<none>",
         loc40.substr(0, 32)},
        {"attendees go into the text", "SUMMARY:x\r\nATTENDEE;ROLE=OWNER:Ann Lee\r\n",
         "\nThe attendees of this event are:\nAnn Lee\n", ""},
    };
    for (const auto &c : cases) {
        VcalStore s;
        ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980106T100000Z\r\n" + c.lines))), 0u)
            << c.name;
        auto insts = s.instances();
        ASSERT_EQ(insts.size(), 2u) << c.name;
        EXPECT_EQ(s.eventComment(insts[0].xEvInstId), c.comment) << c.name;
        for (const auto &i : insts)
            EXPECT_EQ(std::string(i.Location), c.location) << c.name;
    }
}

TEST(VcalApiImport, LongDescriptionIsCut)
{
    VcalStore s;
    std::string longText(40000, 'x');
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:Long\r\n"
                                   "DESCRIPTION:" + longText + "\r\n"))), 0u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 1u);
    EXPECT_EQ(s.eventComment(insts[0].xEvInstId), std::string(32763, 'x') + "...");
}

TEST(VcalApiImport, StatusMarksEveryInstance)
{
    const struct { const char *name; const char *status; U8 flags; } cases[] = {
        {"tentative", "TENTATIVE", 1}, {"confirmed", "CONFIRMED", 0}, {"needs action", "NEEDS ACTION", 0},
    };
    for (const auto &c : cases) {
        VcalStore s;
        ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980107T100000Z\r\nSUMMARY:x\r\n"
                                       "STATUS:" + std::string(c.status) + "\r\n"))), 0u) << c.name;
        auto insts = s.instances();
        ASSERT_EQ(insts.size(), 3u) << c.name;
        for (const auto &i : insts)
            EXPECT_EQ(i.AppFlags1, c.flags) << c.name;
    }
}

TEST(VcalApiImport, AlarmGivesTheFirstInstanceAReminder)
{
    VcalStore s;
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980106T100000Z\r\nSUMMARY:x\r\n"
                                   "AALARM:19980105T083000Z\r\nDALARM:19980105T084000Z\r\n"))), 0u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 2u);
    auto first = s.attendances(insts[0].xEvInstId);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Reminder.ReminderType, 3);
    EXPECT_EQ(first[0].Reminder.ReminderLen, 30u) << "the earlier alarm";
    auto second = s.attendances(insts[1].xEvInstId);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Reminder.ReminderType, 0) << "a non-repeating event: the first instance only";
}

TEST(VcalApiImport, RepeatingEvents)
{
    VcalStore s;
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:Daily\r\n"
                                   "RRULE:D1 #3\r\nAALARM:19980105T084500Z\r\n") +
                                ev("DTSTART:19980112T090000Z\r\nDTEND:19980113T100000Z\r\nSUMMARY:Long\r\n"
                                   "RRULE:W1 #2\r\n"))), 0u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 5u);
    const OVIAPI_TIME starts[] = {T98(5, 9, 0), T98(6, 9, 0), T98(7, 9, 0), T98(12, 9, 0), T98(19, 9, 0)};
    const U32 durations[] = {60, 60, 60, 60, 60};
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(insts[i].StartTime, starts[i]) << i;
        EXPECT_EQ(insts[i].Duration, durations[i]) << i << ": 25 hours repeat as 60-minute instances";
    }
    for (size_t i = 0; i < 3; i++) {
        auto a = s.attendances(insts[i].xEvInstId);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Reminder.ReminderType, 3) << "every instance of a repeating event, " << i;
        EXPECT_EQ(a[0].Reminder.ReminderLen, 15u) << i;
    }
}

TEST(VcalApiImport, EventNotAfterItsStartIsSkipped)
{
    VcalStore s;
    U16 good = 0;
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T090000Z\r\nSUMMARY:Empty\r\n") +
                                ev("DTSTART:19980105T100000Z\r\nDTEND:19980105T110000Z\r\nSUMMARY:Next\r\n")),
                         nullptr, nullptr, nullptr, "1.0", &good), 0u);
    auto insts = s.instances();
    ASSERT_EQ(insts.size(), 1u);
    EXPECT_EQ(std::string(s.event(insts[0].xEvInstId.xEventId).EventTitle), "Next");
    EXPECT_EQ(good, 1) << "the skipped event is not counted";
}

TEST(VcalApiImport, ToDos)
{
    VcalStore s;
    ASSERT_EQ(importText(s, cal(todo("SUMMARY:Report\r\nDTSTART:19980105T090000Z\r\nDUE:19980106T170000Z\r\n"
                                     "PRIORITY:50\r\nCLASS:CONFIDENTIAL\r\nAALARM:19980105T080000Z\r\n"
                                     "DESCRIPTION:Quarterly figures\r\n") +
                                todo("STATUS:COMPLETED\r\nCOMPLETED:19980103T120000Z\r\n"
                                     "DTSTART:19980102T090000Z\r\n"))), 0u);
    auto tasks = s.tasks();
    ASSERT_EQ(tasks.size(), 2u);
    const OVIAPI_Task &r = tasks[0];
    EXPECT_STREQ(r.Description, "Report");
    EXPECT_EQ(r.TimeMustStart, T98(5, 9, 0));
    EXPECT_EQ(r.TimeDue, T98(6, 17, 0));
    EXPECT_EQ(r.Priority, 35) << "priority 50 capped";
    EXPECT_EQ(r.Security, 3u);
    EXPECT_EQ(r.ReminderMustStart.ReminderType, 3);
    EXPECT_EQ(r.ReminderMustStart.ReminderLen, 60u);
    EXPECT_EQ(s.taskComment(r.xTaskId), "Quarterly figures") << "no line break added";
    const OVIAPI_Task &u = tasks[1];
    EXPECT_STREQ(u.Description, "Untitled Imported Task");
    EXPECT_EQ(u.CompletionLevel, 100);
    EXPECT_EQ(u.TimeStarted, T98(3, 12, 0));
    EXPECT_EQ(s.taskComment(u.xTaskId), "<none>");
}

TEST(VcalApiImport, RepeatingToDo)
{
    VcalStore s;
    ASSERT_EQ(importText(s, cal(todo("SUMMARY:Weekly\r\nDTSTART:19980105T090000Z\r\nDUE:19980105T170000Z\r\n"
                                     "RRULE:D1 #3\r\nSTATUS:COMPLETED\r\nCOMPLETED:19980105T120000Z\r\n"))), 0u);
    auto tasks = s.tasks();
    ASSERT_EQ(tasks.size(), 3u);
    std::sort(tasks.begin(), tasks.end(),
              [](const OVIAPI_Task &a, const OVIAPI_Task &b) { return a.TimeMustStart < b.TimeMustStart; });
    const OVIAPI_TIME starts[] = {T98(5, 9, 0), T98(6, 9, 0), T98(7, 9, 0)};
    const OVIAPI_TIME dues[] = {T98(5, 17, 0), T98(6, 17, 0), T98(7, 17, 0)};   // each eight hours after its start
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(tasks[i].TimeMustStart, starts[i]) << i;
        EXPECT_EQ(tasks[i].CompletionLevel, i == 0 ? 100 : 0) << i;
        EXPECT_EQ(tasks[i].TimeStarted, i == 0 ? T98(5, 12, 0) : 0u) << i;
        EXPECT_EQ(tasks[i].TimeDue, dues[i]) << i;
    }
}

TEST(VcalApiImport, OffsetsOfCalendarsWithoutTimeZone)
{
    const struct { const char *name; const char *head; bool haveDefault; S16 def; OVIAPI_TIME start; } cases[] = {
        {"no TZ, default 60", "", true, 60, T98(5, 8, 0)},
        {"no TZ, default beyond 720", "", true, 800, T98(5, 9, 0)},
        {"no TZ, no default", "", false, 0, T98(5, 9, 0)},
        {"TZ of the calendar wins", "TZ:+02:00\r\n", true, 60, T98(5, 7, 0)},
    };
    for (const auto &c : cases) {
        VcalStore s;
        S16 def = c.def;
        ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000\r\nDTEND:19980105T100000\r\nSUMMARY:x\r\n"),
                                    c.head),
                             c.haveDefault ? &def : nullptr), 0u) << c.name;
        auto insts = s.instances();
        ASSERT_EQ(insts.size(), 1u) << c.name;
        EXPECT_EQ(insts[0].StartTime, c.start) << c.name;
    }
}

U32 gReports[8];
int gReportCount;
U32 record(BaseAccess *ba, U32 kind, U32 stage, U32 percent)
{
    EXPECT_EQ(ba, nullptr);
    EXPECT_EQ(kind, 3u);
    EXPECT_EQ(stage, 2u);
    if (gReportCount < 8) gReports[gReportCount] = percent;
    gReportCount++;
    return 0;
}
U32 stop(BaseAccess *, U32, U32, U32) { return 7; }

TEST(VcalApiImport, ProgressAndStop)
{
    VcalStore s;
    gReportCount = 0;
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:x\r\n") +
                                todo("SUMMARY:t\r\n")),
                         nullptr, nullptr, record), 0u);
    ASSERT_EQ(gReportCount, 2);
    EXPECT_EQ(gReports[0], 65u);
    EXPECT_EQ(gReports[1], 98u);

    VcalStore t;
    EXPECT_EQ(importText(t, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:x\r\n") +
                                todo("SUMMARY:t\r\n")),
                         nullptr, nullptr, stop), 7u);
    EXPECT_EQ(t.instances().size(), 1u) << "the entry made before the stop stays";
    EXPECT_EQ(t.tasks().size(), 0u);
}

TEST(VcalApiImport, VersionsAndArguments)
{
    VcalStore s;
    const std::string text = cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:x\r\n"));
    EXPECT_EQ(importText(s, text, nullptr, nullptr, nullptr, "2.0"), 95794u) << "another version is refused";
    EXPECT_EQ(importText(s, text, nullptr, nullptr, nullptr, ""), 95790u);
    EXPECT_EQ(s.instances().size(), 0u) << "nothing imported";
    ReadResult r;
    readText(text, r);
    ASSERT_NE(r.tree, nullptr);
    EXPECT_EQ(vCal_AgendaFromParseTreeForXItemIdAddExt(nullptr, s.ba, s.owner, 0, nullptr, "1.0", nullptr, 0,
                                                       nullptr), 95771u);
    EXPECT_EQ(vCal_AgendaFromParseTreeForXItemIdAddExt(r.tree, nullptr, s.owner, 0, nullptr, "1.0", nullptr, 0,
                                                       nullptr), 95746u);
    EXPECT_EQ(vCal_AgendaFromParseTreeForXItemIdAddExt(r.tree, s.ba, s.owner, 0, nullptr, nullptr, nullptr, 0,
                                                       nullptr), 95790u);
    EXPECT_EQ(vCal_AgendaFromParseTreeForXItemIdAdd(r.tree, s.ba, s.owner, 0, nullptr, "1.0", 0, nullptr), 0u);
    EXPECT_EQ(s.instances().size(), 1u);
}

TEST(VcalApiImport, ListsCollectWhatWasMade)
{
    VcalStore s;
    VCAL_HLIST_STRUCT lists = {};
    ASSERT_EQ(importText(s, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980106T100000Z\r\nSUMMARY:a\r\n") +
                                ev("DTSTART:19980110T090000Z\r\nDTEND:19980110T100000Z\r\nSUMMARY:b\r\n") +
                                todo("SUMMARY:t\r\n") + todo("SUMMARY:u\r\n")),
                         nullptr, &lists), 0u);
    U32 n = 0;
    ASSERT_NE(lists.hInstanceIdList, nullptr);
    MV_ListGetElemNum(lists.hInstanceIdList, &n);
    EXPECT_EQ(n, 3u);
    ASSERT_NE(lists.hTaskIdList, nullptr);
    MV_ListGetElemNum(lists.hTaskIdList, &n);
    EXPECT_EQ(n, 2u);
    ASSERT_NE(lists.hAttendeeList, nullptr);
    MV_ListGetElemNum(lists.hAttendeeList, &n);
    EXPECT_EQ(n, 1u) << "the target only";
    MV_ListDestroy(&lists.hInstanceIdList);
    MV_ListDestroy(&lists.hTaskIdList);
    MV_ListDestroy(&lists.hAttendeeList);

    /* the caller's attendees attend every event */
    VcalStore t;
    VCAL_HLIST_STRUCT mine = {};
    ItemListCreate(&mine.hAttendeeList);
    MV_ListAddLast(mine.hAttendeeList, &t.owner, nullptr);
    MV_ListAddLast(mine.hAttendeeList, &t.other, nullptr);
    ASSERT_EQ(importText(t, cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980105T100000Z\r\nSUMMARY:a\r\n")),
                         nullptr, &mine), 0u);
    auto insts = t.instances();
    ASSERT_EQ(insts.size(), 1u);
    EXPECT_EQ(t.attendances(insts[0].xEvInstId).size(), 2u);
    MV_ListDestroy(&mine.hInstanceIdList);
    MV_ListDestroy(&mine.hAttendeeList);
}

TEST(VcalApiImport, OutOfMemoryAtEveryAllocationIsAFailure)
{
    const std::string text =
        cal(ev("DTSTART:19980105T090000Z\r\nDTEND:19980106T100000Z\r\nSUMMARY:x\r\nDESCRIPTION:d\r\n"
               "LOCATION:" + std::string(40, 'l') + "\r\nAALARM:19980105T083000Z\r\nRRULE:D1 #2\r\n") +
            todo("SUMMARY:t\r\nDESCRIPTION:u\r\nDTSTART:19980105T090000Z\r\n"));
    for (long n = 0;; n++) {
        VcalStore s;
        ReadResult r;
        readText(text, r);
        ASSERT_NE(r.tree, nullptr);
        VCAL_HLIST_STRUCT lists = {};
        vCal_FailAllocationsAfter(n);
        ERRCODE rc = vCal_AgendaFromParseTreeForXItemIdAddExt(r.tree, s.ba, s.owner, 0, nullptr, "1.0", nullptr, 0,
                                                              &lists);
        vCal_FailAllocationsAfter(-1);
        if (lists.hTaskIdList) MV_ListDestroy(&lists.hTaskIdList);
        if (lists.hInstanceIdList) MV_ListDestroy(&lists.hInstanceIdList);
        if (lists.hAttendeeList) MV_ListDestroy(&lists.hAttendeeList);
        if (rc == 0) {
            EXPECT_EQ(s.instances().size(), 2u);
            EXPECT_EQ(s.tasks().size(), 1u);
            EXPECT_GT(n, 5) << "the import allocates";
            break;
        }
        EXPECT_EQ(rc, 95768u) << n;
        ASSERT_LT(n, 200);
    }
}

}  // namespace vcalapi_import_tests
