/* The writer: exact bytes, round trips through the reader, line ends,
** unmarked entries, put failures and progress. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "vcaltest.h"

namespace {

/* A tree built in memory: calendars of events with the given property texts. */
struct Tree {
    VCAL_PARSETREE_HANDLE h = nullptr;
    Tree() { EXPECT_EQ(vCal_CreateParseTree(&h), 0u); }
    ~Tree() { if (h) DestroyParseTree(&h); }
    vCalPTree *calendar(const std::vector<std::string> &props = {})
    {
        vCalPTree *cal = nullptr;
        EXPECT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
        addProps(&cal->PropertyNodePtr, props);
        vCal_AppendCalendar(h, cal);
        return cal;
    }
    vEventPTree *event(vCalPTree *cal, const std::vector<std::string> &props)
    {
        vEventPTree *ev = nullptr;
        EXPECT_EQ(vCal_CreateVEventNode(&ev), 0u);
        addProps(&ev->PropertyNodePtr, props);
        vCal_AppendEvent(cal, ev);
        h->TotalvEventgood++;
        return ev;
    }
    vTodoPTree *todo(vCalPTree *cal, const std::vector<std::string> &props)
    {
        vTodoPTree *td = nullptr;
        EXPECT_EQ(vCal_CreateVTodoNode(&td), 0u);
        addProps(&td->PropertyNodePtr, props);
        vCal_AppendTodo(cal, td);
        return td;
    }
    static void addProps(vCalPropertyNode **head, const std::vector<std::string> &props)
    {
        for (const std::string &p : props) {
            vCalPropertyNode *n = nullptr;
            EXPECT_EQ(vCal_CreatePropertyNode(&n), 0u);
            n->PropertyStr = strdup(p.c_str());
            vCal_AppendProperty(head, n);
        }
    }
};

TEST(VcalWrite, ExactBytesOfASmallCalendar)
{
    Tree t;
    vCalPTree *cal = t.calendar();
    t.event(cal, { "DTSTART:19980101T100000Z", "SUMMARY:Kick-off" });
    std::string out;
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, putToString, "1.0", "Harvelin Calendar", nullptr), 0u);
    EXPECT_EQ(out,
              "BEGIN:VCALENDAR\r\n"
              "PRODID:-//Harvelin Calendar\r\n"
              "VERSION:1.0\r\n"
              "BEGIN:VEVENT\r\n"
              "DTSTART:19980101T100000Z\r\n"
              "SUMMARY:Kick-off\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
}

TEST(VcalWrite, OwnLinesToDosAndTwoCalendars)
{
    Tree t;
    vCalPTree *a = t.calendar({ "TZ:-05:00" });
    t.event(a, { "DTSTART:19980101T100000Z" });
    t.todo(a, { "SUMMARY:Report" });
    vCalPTree *b = t.calendar();
    t.todo(b, { "SUMMARY:Second" });
    std::string out;
    ASSERT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, putToString, "1.0", nullptr), 0u);
    EXPECT_EQ(out,
              "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nTZ:-05:00\r\nVERSION:1.0\r\n"
              "BEGIN:VEVENT\r\nDTSTART:19980101T100000Z\r\nEND:VEVENT\r\n"
              "BEGIN:VTODO\r\nSUMMARY:Report\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"
              "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nVERSION:1.0\r\n"
              "BEGIN:VTODO\r\nSUMMARY:Second\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");

    /* without prodid and version only the calendar's own lines */
    out.clear();
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, putToString, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(out.substr(0, 28), "BEGIN:VCALENDAR\r\nTZ:-05:00\r\n");
    EXPECT_EQ(out.find("PRODID"), std::string::npos);
    EXPECT_EQ(out.find("VERSION"), std::string::npos);
}

TEST(VcalWrite, UnmarkedEntriesAreSkipped)
{
    Tree t;
    vCalPTree *cal = t.calendar({ "X-OWN:1" });
    vEventPTree *ev = t.event(cal, { "SUMMARY:hidden" });
    ev->IsEventCorrect = MV_FALSE;
    std::string out;
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, putToString, "1.0", "P", nullptr), VCAL_ERR_NO_GOOD_CALENDAR);
    EXPECT_EQ(out, "");
    EXPECT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, putToString, "1.0", nullptr), 0u);
    EXPECT_EQ(out, "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nX-OWN:1\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n");

    /* a marked to-do next to the unmarked event */
    t.todo(cal, { "SUMMARY:shown" });
    out.clear();
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, putToString, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(out, "BEGIN:VCALENDAR\r\nX-OWN:1\r\nBEGIN:VTODO\r\nSUMMARY:shown\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
}

const char *kSource =
    "BEGIN:VCALENDAR\r\n"
    "PRODID:-//Example Corp//Calendar 2.1//EN\r\n"
    "VERSION:1.0\r\n"
    "TZ:-05:00\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART:19980112T140000Z\r\n"
    "DTEND:19980112T150000Z\r\n"
    "SUMMARY:Weekly staff meeting\r\n"
    "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Agenda:=0D=0A1. Budget\r\n"
    "RRULE:W1 MO #10\r\n"
    "AALARM:19980112T135000Z;PT5M;2;\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTART:19980214T190000\r\n"
    "DTEND:19980214T220000\r\n"
    "X-VENDOR:1\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VTODO\r\n"
    "DUE:19980120T170000Z\r\n"
    "SUMMARY:Send the report\r\n"
    "END:VTODO\r\n"
    "END:VCALENDAR\r\n";

std::string treeText(VCAL_PARSETREE_HANDLE h)
{
    std::string s;
    for (const vCalPTree *c = h->vCalPtr; c; c = c->NextVCalPtr) {
        s += "C[" + joinProps(c->PropertyNodePtr) + "]";
        for (const vEventPTree *e = c->vEventPtr; e; e = e->NextvEventNode)
            s += "E[" + joinProps(e->PropertyNodePtr) + "]";
        for (const vTodoPTree *t = c->vTodoPtr; t; t = t->NextvTodoNode)
            s += "T[" + joinProps(t->PropertyNodePtr) + "]";
    }
    return s;
}

TEST(VcalWrite, ReadWriteReadGivesTheSameTreeAndTheSameBytes)
{
    ReadResult first;
    readText(kSource, first);
    ASSERT_EQ(first.rc, 0u) << first.errors << first.warnings;
    std::string out;
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(first.tree, &out, putToString, nullptr, nullptr, nullptr), 0u);
    /* the line end read is replaced by one CR LF, never CR CR CR LF */
    EXPECT_EQ(out, kSource);
    EXPECT_EQ(out.find("\r\r"), std::string::npos);
    ReadResult second;
    readText(out, second);
    ASSERT_EQ(second.rc, 0u);
    EXPECT_EQ(treeText(second.tree), treeText(first.tree));
    EXPECT_EQ(second.tree->TotalvEventgood, first.tree->TotalvEventgood);
    EXPECT_EQ(second.tree->TotalvTodogood, first.tree->TotalvTodogood);
}

TEST(VcalWrite, LfSourceComesOutWithCrLf)
{
    std::string lf = kSource;
    for (size_t i; (i = lf.find("\r\n")) != std::string::npos;)
        lf.erase(i, 1);
    ReadResult r;
    readText(lf, r);
    ASSERT_EQ(r.rc, 0u);
    std::string out;
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(r.tree, &out, putToString, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(out, kSource);
}

struct FailingSink {
    std::string out;
    size_t failAt;          /* index of the byte refused */
};

U32 putFailing(void *stream, char c)
{
    FailingSink *s = static_cast<FailingSink *>(stream);
    if (s->out.size() == s->failAt)
        return 31337;
    s->out.push_back(c);
    return 0;
}

TEST(VcalWrite, PutFailureStopsAtOnce)
{
    Tree t;
    vCalPTree *cal = t.calendar();
    t.event(cal, { "SUMMARY:x" });
    for (size_t at : { size_t(0), size_t(5), size_t(16), size_t(40) }) {
        FailingSink s = { "", at };
        EXPECT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &s, putFailing, "1.0", "Harvelin Calendar", nullptr), 31337u);
        EXPECT_EQ(s.out.size(), at);
    }
}

std::vector<U32> gPercent;

U32 recordPercent(struct BaseAccess *session, U32 kind, U32 stage, U32 percent)
{
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(kind, 3u);
    EXPECT_EQ(stage, 4u);
    gPercent.push_back(percent);
    return 1;   /* ignored by the writer */
}

TEST(VcalWrite, ProgressPercentages)
{
    Tree t;
    vCalPTree *cal = t.calendar();
    t.event(cal, { "SUMMARY:a" });
    t.event(cal, { "SUMMARY:b" });
    t.todo(cal, { "SUMMARY:c" });
    std::string out;
    gPercent.clear();
    t.h->TotalvEventgood = 3;
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, putToString, nullptr, nullptr, recordPercent), 0u);
    EXPECT_EQ(gPercent, (std::vector<U32>{ 70, 80, 90 }));

    gPercent.clear();
    t.h->TotalvEventgood = 0;
    ASSERT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, putToString, "1.0", recordPercent), 0u);
    EXPECT_EQ(t.h->TotalvEventgood, 1);
    EXPECT_EQ(gPercent, (std::vector<U32>{ 70, 98, 98 }));
}

TEST(VcalWrite, ArgumentErrors)
{
    Tree t;
    vCalPTree *cal = t.calendar();
    t.event(cal, { "SUMMARY:a" });
    std::string out;
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(nullptr, &out, putToString, nullptr, nullptr, nullptr), VCAL_ERR_NULL_HANDLE);
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(t.h, nullptr, putToString, nullptr, nullptr, nullptr), VCAL_ERR_NULL_STREAM);
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(t.h, &out, nullptr, nullptr, nullptr, nullptr), VCAL_ERR_NULL_PUTFUNC);
    EXPECT_EQ(vCal_ParseTreeToStreamPut(nullptr, &out, putToString, "1.0", nullptr), VCAL_ERR_NULL_HANDLE);
    EXPECT_EQ(vCal_ParseTreeToStreamPut(t.h, nullptr, putToString, "1.0", nullptr), VCAL_ERR_NULL_STREAM);
    EXPECT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, nullptr, "1.0", nullptr), VCAL_ERR_NULL_PUTFUNC);
    EXPECT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, putToString, nullptr, nullptr), VCAL_ERR_VERSION_ARGS);
    EXPECT_EQ(vCal_ParseTreeToStreamPut(t.h, &out, putToString, "", nullptr), VCAL_ERR_VERSION_ARGS);
    EXPECT_EQ(out, "");

    Tree empty;
    EXPECT_EQ(vCal_ParseTreeToStreamPut(empty.h, &out, putToString, "1.0", nullptr), VCAL_ERR_NO_CALENDAR);
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(empty.h, &out, putToString, "1.0", nullptr, nullptr),
              VCAL_ERR_NO_GOOD_CALENDAR);
}

TEST(VcalWrite, PutALine)
{
    std::string out;
    EXPECT_EQ(vCal_PutALineToStream(&out, putToString, ""), 0u);
    EXPECT_EQ(out, "\r\n");
    out.clear();
    EXPECT_EQ(vCal_PutALineToStream(&out, putToString, "SUMMARY:x\r\r"), 0u);
    EXPECT_EQ(out, "SUMMARY:x\r\n");
    out.clear();
    /* inner CR LF pairs (folding made by the encoder) stay */
    EXPECT_EQ(vCal_PutALineToStream(&out, putToString, "DESCRIPTION:a\r\n b"), 0u);
    EXPECT_EQ(out, "DESCRIPTION:a\r\n b\r\n");
    EXPECT_EQ(vCal_PutALineToStream(&out, putToString, nullptr), VCAL_ERR_NULL_STRING);
}
}  // namespace
