/* Export of a real local store's events and tasks, written out and compared
** with the text each record must give: instances, attendees and resources,
** roles and statuses, alarms, categories, classes, priorities, comments,
** tasks and their statuses; selection by time range and by id; progress. */
#include "vcalstore.h"

#include "lststore.h"
#include "vcalmem.h"
#include "vcalpout.h"

namespace vcalapi_export_tests {

/* The store's agenda for the export tests. */
struct ExportStore : VcalStore {
    OVIAPI_xEvendId review = {}, trip = {};
    OVIAPI_xTaskId report = {}, done = {}, late = {}, edge = {};
    OVIAPI_xItemId van = {303, 12};

    ExportStore()
    {
        addItem(van, OVIAPI_ITEMTYPE_RESOURCE, "", "", "Van");
        review = makeEvent("Review", 0, 1, 2, {{T98(5, 10, 0), 60}}, {owner, other, beamer, van},
                           "Bring notes\nand = signs");
        trip = makeEvent("Trip", 0, 0, 0, {{T98(6, 8, 0), 1440}, {T98(7, 8, 0), 120}}, {owner}, nullptr);
        /* the review: a 15-minute reminder, a location, tentative */
        OVIAPI_xInstanceId first = {review, 1};
        for (auto a : attendances(first)) {
            a.Reminder.ReminderType = 1;
            a.Reminder.ReminderLen = 15;
            EXPECT_EQ(EvInstAttWrite(ba, 0, &a), 0u);
        }
        OVIAPI_EventInstance inst;
        EXPECT_EQ(EvInstGetById(ba, &first, nullptr, &inst, nullptr), 0u);
        strcpy(inst.Location, "Room 4");
        inst.AppFlags1 = 1;
        EXPECT_EQ(EvInstWrite(ba, 0, &inst), 0u);

        report = makeTask("Report", T98(5, 9, 0), T98(8, 17, 0), 2, 100, T98(5, 11, 0), 3, 30, "Figures");
        done = makeTask("Done", T98(5, 9, 0), 0, 0, 100, 0, 0, 0, nullptr);
        late = makeTask("Late", T98(20, 9, 0), T98(21, 9, 0), 1, 0, 0, 0, 0, nullptr);
        edge = makeTask("Edge", 0, T98(10, 0, 0), 1, 0, 0, 0, 0, nullptr);
    }

    OVIAPI_xEvendId makeEvent(const char *title, U16 cls, U32 security, U16 importance,
                              std::vector<std::pair<OVIAPI_TIME, U32>> times, std::vector<OVIAPI_xItemId> who,
                              const char *comment)
    {
        OVIAPI_Event e;
        EXPECT_EQ(EventSetNull(ba, &e), 0u);
        strcpy(e.EventTitle, title);
        e.ClassId = cls;
        e.Security = security;
        e.ImportanceLevel = importance;
        HLIST atts = nullptr, tl = nullptr;
        ItemListCreate(&atts);
        for (auto &w : who) MV_ListAddLast(atts, &w, nullptr);
        TimeAndMiscListCreate(&tl);
        for (auto &t : times) {
            OVIAPI_TimeAndMisc tm = {t.first, t.second, 0};
            MV_ListAddLast(tl, &tm, nullptr);
        }
        OVIAPI_xEvendId id = {};
        EXPECT_EQ(EventCreate(ba, 0, 0, &e, atts, tl, comment, nullptr, &id, nullptr), 0u);
        MV_ListDestroy(&atts);
        MV_ListDestroy(&tl);
        return id;
    }

    OVIAPI_xTaskId makeTask(const char *title, OVIAPI_TIME mustStart, OVIAPI_TIME due, U8 priority, U8 level,
                            OVIAPI_TIME started, U32 security, U32 reminder, const char *comment)
    {
        OVIAPI_Task t;
        EXPECT_EQ(TaskSetNull(ba, &t), 0u);
        strcpy(t.Description, title);
        t.TimeMustStart = mustStart;
        t.TimeDue = due;
        t.Priority = priority;
        t.CompletionLevel = level;
        t.TimeStarted = started;
        t.Security = security;
        t.ReminderMustStart.ReminderType = reminder ? 3 : 0;
        t.ReminderMustStart.ReminderLen = reminder;
        t.ReminderDue.ReminderLen = 0;
        OVIAPI_xTaskId id = {};
        EXPECT_EQ(TaskCreate(ba, 0, &t, &id), 0u);
        if (comment) {
            EXPECT_EQ(TaskCommentReplace(ba, 0, &id, comment, nullptr), 0u);
        }
        return id;
    }
};

std::string write(VCAL_PARSETREE_HANDLE tree, PROGRESSPROCPTR progress = nullptr)
{
    std::string out;
    EXPECT_EQ(vCal_ParseTreeToStreamPut(tree, &out, putToString, "1.0", progress), 0u);
    return out;
}

/* The calendar with its VEVENT and VTODO blocks each sorted: the store
** hands entries out in the order of its keys, which hold random numbers. */
std::string sortedBlocks(const std::string &text)
{
    std::vector<std::string> events, todos;
    std::string head, tail;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find("\r\n", pos) + 2;
        std::string line = text.substr(pos, eol - pos);
        if (line == "BEGIN:VEVENT\r\n" || line == "BEGIN:VTODO\r\n") {
            const char *endLine = line == "BEGIN:VEVENT\r\n" ? "END:VEVENT\r\n" : "END:VTODO\r\n";
            size_t end = text.find(endLine, pos) + strlen(endLine);
            (line == "BEGIN:VEVENT\r\n" ? events : todos).push_back(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        (events.empty() && todos.empty() ? head : tail) += line;
        pos = eol;
    }
    std::sort(events.begin(), events.end());
    std::sort(todos.begin(), todos.end());
    std::string out = head;
    for (auto &e : events) out += e;
    for (auto &t : todos) out += t;
    return out + tail;
}

std::string uid(const OVIAPI_xEvendId &e, unsigned inst)
{
    return "UID:300-12-" + std::to_string(e.EventId) + "-" + std::to_string(inst) + "\r\n";
}
std::string uid(const OVIAPI_xTaskId &t)
{
    return "UID:300-12-" + std::to_string(t.TaskId) + "\r\n";
}

std::string reviewBlock(const ExportStore &s)
{
    return "BEGIN:VEVENT\r\n"
           "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:Ann Lee\r\n"
           "ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl\r\n"
           "AALARM:19980105T094500Z\r\n"
           "CATEGORIES:APPOINTMENT\r\n"
           "CLASS:CONFIDENTIAL\r\n"
           "DALARM:19980105T094500Z\r\n"
           "DTSTART:19980105T100000Z\r\n"
           "DTEND:19980105T110000Z\r\n"
           "SUMMARY:Review\r\n"
           "LOCATION:Room 4\r\n"
           "RESOURCES:Beamer;Van\r\n"
           "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring notes=0D=0A=\r\n"
           "and =3D signs\r\n"
           "PRIORITY:3\r\n"
           "STATUS:TENTATIVE\r\n" +
           uid(s.review, 1) + "END:VEVENT\r\n";
}

std::string tripBlock(const ExportStore &s, unsigned inst)
{
    return std::string("BEGIN:VEVENT\r\n"
                       "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:Ann Lee\r\n"
                       "CATEGORIES:APPOINTMENT\r\n") +
           (inst == 1 ? "DTSTART:19980106T080000Z\r\nDTEND:19980107T080000Z\r\n"
                      : "DTSTART:19980107T080000Z\r\nDTEND:19980107T100000Z\r\n") +
           "SUMMARY:Trip\r\n"
           "PRIORITY:1\r\n" +
           uid(s.trip, inst) + "END:VEVENT\r\n";
}

TEST(VcalApiExport, TimeRangeGivesEveryInstanceAndTask)
{
    ExportStore s;
    VCAL_PARSETREE_HANDLE tree = reinterpret_cast<VCAL_PARSETREE_HANDLE>(&s);   /* replaced, not freed */
    ASSERT_EQ(vCal_ExportAllEventTodoCB(&tree, s.ba, &s.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                        VCAL_EXPORT_ALL, nullptr, nullptr, "1.0", nullptr, nullptr), 0u);
    std::string expected = "BEGIN:VCALENDAR\r\n"
                           "PRODID:-//Harvelin Calendar\r\n"
                           "VERSION:1.0\r\n" +
                           reviewBlock(s) + tripBlock(s, 1) + tripBlock(s, 2) +
                           "BEGIN:VTODO\r\n"
                           "AALARM:19980105T083000Z\r\n"
                           "CLASS:CONFIDENTIAL\r\n"
                           "DALARM:19980105T083000Z\r\n"
                           "DTSTART:19980105T090000Z\r\n"
                           "DUE:19980108T170000Z\r\n"
                           "COMPLETED:19980105T110000Z\r\n"
                           "SUMMARY:Report\r\n"
                           "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Figures\r\n"
                           "PRIORITY:2\r\n"
                           "STATUS:COMPLETED\r\n" +
                           uid(s.report) + "END:VTODO\r\n" +
                           "BEGIN:VTODO\r\n"
                           "DTSTART:19980105T090000Z\r\n"
                           "SUMMARY:Done\r\n"
                           "STATUS:COMPLETED\r\n" +
                           uid(s.done) + "END:VTODO\r\n" +
                           "BEGIN:VTODO\r\n"
                           "DUE:19980110T000000Z\r\n"
                           "SUMMARY:Edge\r\n"
                           "PRIORITY:1\r\n" +
                           uid(s.edge) + "END:VTODO\r\n" + "END:VCALENDAR\r\n";
    EXPECT_EQ(sortedBlocks(write(tree)), sortedBlocks(expected)) << "Late lies outside, Edge is due at the end";
    DestroyParseTree(&tree);
}

TEST(VcalApiExport, KindsAndEmptyRanges)
{
    ExportStore s;
    const struct { const char *name; U16 kind; OVIAPI_TIME from, to; ERRCODE rc; int events, todos; } cases[] = {
        {"events only", VCAL_EXPORT_EVENTS, T98(1, 0, 0), T98(10, 0, 0), 0, 3, 0},
        {"tasks only", VCAL_EXPORT_TASKS, T98(1, 0, 0), T98(10, 0, 0), 0, 0, 3},
        {"late task alone", VCAL_EXPORT_ALL, T98(21, 9, 0), T98(21, 9, 0), 0, 0, 1},
        {"nothing found", VCAL_EXPORT_ALL, T98(100, 0, 0), T98(101, 0, 0), 95765u, 0, 0},
    };
    for (const auto &c : cases) {
        VCAL_PARSETREE_HANDLE tree = nullptr;
        EXPECT_EQ(vCal_ExportAllEventTodoCB(&tree, s.ba, &s.owner, 0, c.from, c.to, nullptr, c.kind, nullptr,
                                            nullptr, "1.0", nullptr, nullptr), c.rc) << c.name;
        int events = 0, todos = 0;
        if (tree) {
            for (vEventPTree *e = tree->vCalPtr->vEventPtr; e; e = e->NextvEventNode) events++;
            for (vTodoPTree *t = tree->vCalPtr->vTodoPtr; t; t = t->NextvTodoNode) todos++;
            DestroyParseTree(&tree);
        } else {
            EXPECT_EQ(c.rc, 95765u) << c.name << ": the handle stays null";
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(todos, c.todos) << c.name;
    }
}

TEST(VcalApiExport, ByIdWithInstanceLimits)
{
    ExportStore s;
    std::vector<std::pair<OVIAPI_TIME, U32>> twenty;
    for (unsigned d = 0; d < 20; d++) twenty.push_back({T98(40 + d, 9, 0), 30});
    OVIAPI_xEvendId many = s.makeEvent("Many", 0, 0, 0, twenty, {s.owner}, nullptr);
    const struct { const char *name; OVIAPI_xEvendId id; bool limit; U16 n; bool task; int events, todos; } cases[] = {
        {"no limit: the first 15", many, false, 0, false, 15, 0},
        {"limit 1", s.trip, true, 1, false, 1, 0},
        {"limit beyond the instances", s.trip, true, 9, true, 2, 1},
    };
    for (const auto &c : cases) {
        VCAL_PARSETREE_HANDLE tree = nullptr;
        ASSERT_EQ(vCal_ExportThisEventTodoCB(&tree, s.ba, &s.owner, 0, &c.id, c.limit ? &c.n : nullptr,
                                             c.task ? &s.report : nullptr, nullptr, nullptr, "1.0", nullptr, nullptr),
                  0u) << c.name;
        int events = 0, todos = 0;
        for (vEventPTree *e = tree->vCalPtr->vEventPtr; e; e = e->NextvEventNode) events++;
        for (vTodoPTree *t = tree->vCalPtr->vTodoPtr; t; t = t->NextvTodoNode) todos++;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(todos, c.todos) << c.name;
        DestroyParseTree(&tree);
    }
    /* items by id join the tree the handle holds */
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_ExportThisEventTodo(&tree, s.ba, &s.owner, 0, &s.review, nullptr, nullptr, nullptr, nullptr,
                                       "1.0", nullptr), 0u);
    ASSERT_EQ(vCal_ExportThisEventTodo(&tree, s.ba, &s.owner, 0, nullptr, nullptr, &s.done, nullptr, nullptr,
                                       "1.0", nullptr), 0u);
    EXPECT_EQ(write(tree), "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nVERSION:1.0\r\n" + reviewBlock(s) +
                               "BEGIN:VTODO\r\nDTSTART:19980105T090000Z\r\nSUMMARY:Done\r\nSTATUS:COMPLETED\r\n" +
                               uid(s.done) + "END:VTODO\r\nEND:VCALENDAR\r\n");
    DestroyParseTree(&tree);
}

/* One instance of the review exported with an event record of the caller's
** (roles follow the stored event, read with the instance). */
std::string withRecord(ExportStore &s, const OVIAPI_Event &e, const VCAL_ITEM_LOOKUP *lookup = nullptr)
{
    OVIAPI_xInstanceId first = {s.review, 1};
    OVIAPI_EventInstance inst;
    EXPECT_EQ(EvInstGetById(s.ba, &first, nullptr, &inst, nullptr), 0u);
    VCAL_PARSETREE_HANDLE tree = nullptr;
    EXPECT_EQ(vCal_PutInstanceIntoPtreeCB(&tree, s.ba, 0, &e, inst, nullptr, "1.0", nullptr, lookup), 0u);
    std::string lines = tree ? joinProps(tree->vCalPtr->vEventPtr->PropertyNodePtr) : "";
    if (tree) DestroyParseTree(&tree);
    return lines;
}

TEST(VcalApiExport, HolidaysRolesAndStatuses)
{
    ExportStore s;
    OVIAPI_Event e = s.event(s.review);
    OVIAPI_Event holiday = e;
    holiday.ClassId = 1;
    std::string h = withRecord(s, holiday);
    EXPECT_EQ(h.find("ATTENDEE"), std::string::npos) << h;
    EXPECT_EQ(h.find("RESOURCES"), std::string::npos) << h;
    EXPECT_NE(h.find("CATEGORIES:HOLIDAY|"), std::string::npos) << h;

    /* Bo declines; the creator is not the owner */
    OVIAPI_xInstanceId first = {s.review, 1};
    for (auto a : s.attendances(first)) {
        if (a.xEvInstAttId.xItemId.ItemId != s.other.ItemId) continue;
        a.Confirmed = 1;
        a.Attending = 0;
        ASSERT_EQ(EvInstAttWrite(s.ba, 0, &a), 0u);
    }
    const struct { const char *name; OVIAPI_xItemId creator; const char *ann; const char *bo; } cases[] = {
        {"owner created it", s.owner, "OWNER", "ATTENDEE"},
        {"Bo created it", s.other, "OWNER", "ORGANIZER"},
        {"someone else created it", {999, 12}, "OWNER", "ATTENDEE"},
    };
    for (const auto &c : cases) {
        OVIAPI_Event r = e;
        r.xCreator = c.creator;
        ASSERT_EQ(LST_EventAddOrUpdate(s.ba, LST_MODE_REPLACE, &r), 0u) << c.name;
        std::string lines = withRecord(s, r);
        std::string want = std::string("ATTENDEE;ROLE=") + c.ann + ";STATUS=CONFIRMED:Ann Lee|ATTENDEE;ROLE=" + c.bo +
                           ";STATUS=DECLINED:Bo Dahl|";
        EXPECT_EQ(lines.substr(0, want.size()), want) << c.name;
    }
    ASSERT_EQ(LST_EventAddOrUpdate(s.ba, LST_MODE_REPLACE, &e), 0u);

    /* an unconfirmed attendance is SENT whatever its attending byte says */
    for (auto a : s.attendances(first)) {
        if (a.xEvInstAttId.xItemId.ItemId != s.other.ItemId) continue;
        a.Confirmed = 0;
        a.Attending = 1;
        ASSERT_EQ(EvInstAttWrite(s.ba, 0, &a), 0u);
    }
    EXPECT_NE(withRecord(s, e).find("ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl|"), std::string::npos);
}

TEST(VcalApiExport, Titles)
{
    ExportStore s;
    OVIAPI_xInstanceId first = {s.review, 1};
    OVIAPI_EventInstance inst;
    ASSERT_EQ(EvInstGetById(s.ba, &first, nullptr, &inst, nullptr), 0u);
    strcpy(inst.Title, "Own title");
    ASSERT_EQ(EvInstWrite(s.ba, 0, &inst), 0u);
    OVIAPI_Event e = s.event(s.review);
    EXPECT_NE(withRecord(s, e).find("|SUMMARY:Own title|"), std::string::npos);
    inst.Title[0] = '\0';
    ASSERT_EQ(EvInstWrite(s.ba, 0, &inst), 0u);
    EXPECT_NE(withRecord(s, e).find("|SUMMARY:Review|"), std::string::npos) << "the event's title";
    e.EventTitle[0] = '\0';
    // both empty: an empty SUMMARY, so that a reader does not take the
    // description for the title, folded onto a line of one blank
    EXPECT_NE(withRecord(s, e).find("|SUMMARY:\r\n |"), std::string::npos) << "both empty";
}

ERRCODE lookupNames(void *ctx, const OVIAPI_xItemId *id, OVIAPI_Item *item)
{
    (*static_cast<int *>(ctx))++;
    memset(item, 0, sizeof *item);
    item->ItemKey = *id;
    item->Type = id->ItemId >= 302 ? OVIAPI_ITEMTYPE_RESOURCE : OVIAPI_ITEMTYPE_PERSON;
    snprintf(item->X400_Name.GivenName, sizeof item->X400_Name.GivenName, "No%u", (unsigned)id->ItemId);
    strcpy(item->X400_Name.SurName, "Cache");
    snprintf(item->ResourceName, sizeof item->ResourceName, "Res%u", (unsigned)id->ItemId);
    return 0;
}

TEST(VcalApiExport, AttendeesThroughTheItemLookup)
{
    ExportStore s;
    int calls = 0;
    VCAL_ITEM_LOOKUP lookup = {&calls, lookupNames};
    std::string lines = withRecord(s, s.event(s.review), &lookup);
    EXPECT_EQ(calls, 4);
    const std::string want =
        "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:No300 Cache|ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:No301 Cache|";
    EXPECT_EQ(lines.substr(0, want.size()), want);
    EXPECT_NE(lines.find("|RESOURCES:Res302;Res303|"), std::string::npos) << lines;
}

U32 gReports[16];
int gCount;
U32 gStage;
U32 record(BaseAccess *ba, U32 kind, U32 stage, U32 percent)
{
    EXPECT_EQ(ba, nullptr);
    EXPECT_EQ(kind, 3u);
    if (gCount < 16) gReports[gCount] = percent;
    gCount++;
    gStage = stage;
    return 0;
}
U32 stopAtOnce(BaseAccess *, U32, U32, U32) { return 5; }

TEST(VcalApiExport, ProgressOfTheExportAndOfTheWriter)
{
    ExportStore s;
    gCount = 0;
    U32 expected = 4;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_ExportAllEventTodoCB(&tree, s.ba, &s.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                        VCAL_EXPORT_ALL, record, &expected, "1.0", nullptr, nullptr), 0u);
    ASSERT_EQ(gCount, 6);
    EXPECT_EQ(gStage, 3u);
    const U32 want[] = {35, 52, 70, 87};
    for (int i = 0; i < 4; i++) EXPECT_EQ(gReports[i], want[i]) << i;
    EXPECT_EQ(tree->TotalvEventgood, 4) << "the expected number, for the writer";
    gCount = 0;
    write(tree, record);
    EXPECT_EQ(gStage, 4u);
    EXPECT_EQ(gReports[0], 70u) << "the writer goes on from 70";
    EXPECT_EQ(gReports[1], 77u);
    DestroyParseTree(&tree);

    expected = 0;
    ASSERT_EQ(vCal_ExportAllEventTodoCB(&tree, s.ba, &s.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                        VCAL_EXPORT_EVENTS, stopAtOnce, &expected, "1.0", nullptr, nullptr), 5u);
    EXPECT_EQ(expected, 1u) << "0 counts as 1";
    ASSERT_NE(tree, nullptr) << "the item added before the stop stays";
    DestroyParseTree(&tree);
}

TEST(VcalApiExport, ArgumentsAndVersions)
{
    ExportStore s;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    U32 n = 1;
    const struct { const char *name; VCAL_PARSETREE_HANDLE *h; bool ba; bool item; OVIAPI_TIME from, to; U16 kind;
                   PROGRESSPROCPTR prog; U32 *expected; const char *version; ERRCODE rc; } cases[] = {
        {"no handle pointer", nullptr, true, true, 0, 10, 1, nullptr, nullptr, "1.0", 95771u},
        {"no session", &tree, false, true, 0, 10, 1, nullptr, nullptr, "1.0", 95746u},
        {"no item", &tree, true, false, 0, 10, 1, nullptr, nullptr, "1.0", 95795u},
        {"end before start", &tree, true, true, 10, 9, 1, nullptr, nullptr, "1.0", 95770u},
        {"kind 4", &tree, true, true, 0, 10, 4, nullptr, nullptr, "1.0", 95773u},
        {"progress without the number", &tree, true, true, 0, 10, 1, record, nullptr, "1.0", 95774u},
        {"empty version", &tree, true, true, T98(1, 0, 0), T98(10, 0, 0), 1, nullptr, &n, "", 95790u},
        {"version 2.0", &tree, true, true, T98(1, 0, 0), T98(10, 0, 0), 1, nullptr, &n, "2.0", 95794u},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(vCal_ExportAllEventTodo(c.h, c.ba ? s.ba : nullptr, c.item ? &s.owner : nullptr, 0, c.from, c.to,
                                          nullptr, c.kind, c.prog, c.expected, c.version, nullptr), c.rc) << c.name;
        EXPECT_EQ(tree, nullptr) << c.name;
    }
    EXPECT_EQ(vCal_ExportThisEventTodoCB(&tree, s.ba, &s.owner, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "1.0",
                                         nullptr, nullptr), 95757u);
    OVIAPI_Task t;
    ASSERT_EQ(TaskGetById(s.ba, 0, &s.done, &t), 0u);
    EXPECT_EQ(vCal_PutTaskIntoPTree(&tree, s.ba, 0, t, nullptr, 0, 0, nullptr, nullptr), 95790u);
    EXPECT_EQ(vCal_PutTaskIntoPTree(&tree, s.ba, 0, t, nullptr, 0, 0, "2.1", nullptr), 95794u);
    EXPECT_EQ(tree, nullptr);
    OVIAPI_xEvendId missing = {12345, 12};
    EXPECT_NE(vCal_ExportThisEventTodo(&tree, s.ba, &s.owner, 0, &missing, nullptr, nullptr, nullptr, nullptr, "1.0",
                                       nullptr), 0u);
    EXPECT_EQ(tree, nullptr);
}

/* UIDs hold the store's random event and task numbers and the instance
** number (every instance comes back as an event of its own): masked. */
std::string maskUids(std::string text)
{
    for (size_t at = text.find("UID:300-12-"); at != std::string::npos; at = text.find("UID:300-12-", at + 1)) {
        size_t from = at + 11, to = text.find("\r\n", from);
        text.replace(from, to - from, "#");
    }
    return text;
}

TEST(VcalApiRoundTrip, ExportImportExport)
{
    ExportStore a;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_ExportAllEventTodo(&tree, a.ba, &a.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                      VCAL_EXPORT_ALL, nullptr, nullptr, "1.0", nullptr), 0u);
    std::string first = write(tree);
    DestroyParseTree(&tree);

    VcalStore b;
    ASSERT_EQ(importText(b, first), 0u);
    ASSERT_EQ(vCal_ExportAllEventTodo(&tree, b.ba, &b.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                      VCAL_EXPORT_ALL, nullptr, nullptr, "1.0", nullptr), 0u);
    std::string second = write(tree);
    DestroyParseTree(&tree);

    /* Tasks come back line for line. Events come back with every line but
    ** the people and resources the new store does not book: those now stand
    ** in their description texts. */
    std::string expected = first;
    auto replace = [&](const std::string &from, const std::string &to) {
        size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl\r\n", "");
    replace("RESOURCES:Beamer;Van\r\n", "");
    replace("DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring notes=0D=0A=\r\nand =3D signs\r\n",
            "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring notes=0D=0A=\r\nand =3D signs=0D=0A=\r\n=0D=0A=\r\n"
            "The attendees of this event are:=0D=0A=\r\nAnn Lee=0D=0A=\r\nBo Dahl=0D=0A=\r\n=0D=0A=\r\n"
            "The following resources are required for this event:=0D=0A=\r\nBeamer=0D=0A=\r\nVan=0D=0A\r\n");
    for (int i = 0; i < 2; i++)
        replace("SUMMARY:Trip\r\nPRIORITY:1\r\n",
                "SUMMARY:Trip\r\nDESCRIPTION;ENCODING=QUOTED-PRINTABLE:=0D=0A=\r\n"
                "The attendees of this event are:=0D=0A=\r\nAnn Lee=0D=0A\r\nPRIORITY:1\r\n");
    EXPECT_EQ(sortedBlocks(maskUids(second)), sortedBlocks(maskUids(expected)));

    /* a second round changes the tasks no more */
    VcalStore c;
    ASSERT_EQ(importText(c, second), 0u);
    ASSERT_EQ(vCal_ExportAllEventTodo(&tree, c.ba, &c.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                      VCAL_EXPORT_TASKS, nullptr, nullptr, "1.0", nullptr), 0u);
    std::string third = write(tree);
    DestroyParseTree(&tree);
    std::string secondTasks = sortedBlocks(maskUids(second));
    secondTasks = secondTasks.substr(0, secondTasks.find("BEGIN:VEVENT")) +
                  secondTasks.substr(secondTasks.find("BEGIN:VTODO"));
    EXPECT_EQ(sortedBlocks(maskUids(third)), secondTasks);
}

TEST(VcalApiExport, OutOfMemoryAtEveryAllocationIsAFailure)
{
    ExportStore s;
    for (long n = 0;; n++) {
        VCAL_PARSETREE_HANDLE tree = nullptr;
        vCal_FailAllocationsAfter(n);
        ERRCODE rc = vCal_ExportAllEventTodo(&tree, s.ba, &s.owner, 0, T98(1, 0, 0), T98(10, 0, 0), nullptr,
                                             VCAL_EXPORT_ALL, nullptr, nullptr, "1.0", nullptr);
        vCal_FailAllocationsAfter(-1);
        if (tree) DestroyParseTree(&tree);
        if (rc == 0) {
            EXPECT_GT(n, 20) << "the export allocates";
            break;
        }
        EXPECT_EQ(rc, 95768u) << n;
        ASSERT_LT(n, 400);
    }
}

}  // namespace vcalapi_export_tests
