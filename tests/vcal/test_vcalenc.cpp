/* Encoding decoded records into property lines: the order of the lines, the
** value forms byte for byte, folding, quoted-printable, multi-value texts,
** trees made and extended, a large tree written as its items one by one,
** and failures. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcalenc.h"
#include "vcalmem.h"
#include "vcalrecord.h"
#include "vcaltest.h"

namespace {

/* The lines of one encoded record, each followed by "|". */
std::string encode(const vcal_param &p, U16 type = VCAL_TYPE_EVENT)
{
    vCalPropertyNode *lines = nullptr;
    EXPECT_EQ(vCal_ChangeFormatOlvekToPTree(&lines, type, &p, nullptr), 0u);
    std::string s = joinProps(lines);
    vCal_DestroyPropertyList(&lines);
    return s;
}

std::string plain(const std::string &value, const char *prefix = "SUMMARY:")
{
    char *out = nullptr;
    EXPECT_EQ(ConvertPutStrInExportForm(&out, value.c_str(), prefix), 0u);
    std::string s = out ? out : "";
    free(out);
    return s;
}

std::string qp(const std::string &value)
{
    char *out = nullptr;
    EXPECT_EQ(ConvertDescriptionInExportForm(&out, value.c_str(), "DESCRIPTION"), 0u);
    std::string s = out ? out : "";
    free(out);
    return s;
}

TEST(VcalEnc, LinesComeInTheFixedOrderWhateverTheFlags)
{
    Rec r;
    r.p.Summary = Rec::dup("Review");
    r.p.Pflag.vFlag_Summary = MV_TRUE;     /* set first */
    r.p.Dtstart = 1530;
    r.p.Pflag.vFlag_Dtstart = MV_TRUE;
    EXPECT_EQ(encode(r.p), "DTSTART:19910102T013000Z|SUMMARY:Review|");
}

/* An empty title is written in its place, folded onto a line of one
** blank: libical's reader takes the line after an empty value for it. */
TEST(VcalEnc, AnEmptyTitleIsAnEmptySummaryFoldedOntoABlank)
{
    for (const char *empty : {"", "\n", "\r\n"}) {
        Rec r;
        r.p.Summary = Rec::dup(empty);
        r.p.Description = Rec::dup("a\nb");
        r.p.Priority = 1;
        r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Description = r.p.Pflag.vFlag_Priority = MV_TRUE;
        EXPECT_EQ(encode(r.p), "SUMMARY:\r\n |DESCRIPTION;ENCODING=QUOTED-PRINTABLE:a=0D=0A=\r\nb|PRIORITY:1|");
        free(r.p.Description);
        r.p.Description = nullptr;
        r.p.Pflag.vFlag_Description = MV_FALSE;
        EXPECT_EQ(encode(r.p, VCAL_TYPE_TODO), "SUMMARY:\r\n |PRIORITY:1|");
    }
    Rec blank;
    blank.p.Summary = Rec::dup("  ");
    blank.p.Description = Rec::dup("d");
    blank.p.Pflag.vFlag_Summary = blank.p.Pflag.vFlag_Description = MV_TRUE;
    EXPECT_EQ(encode(blank.p), "SUMMARY:  |DESCRIPTION;ENCODING=QUOTED-PRINTABLE:d|") << "as it is";
}

TEST(VcalEnc, EveryPropertyOfAnEvent)
{
    Rec r;
    VCAL_PROPERTY_FLAGS &f = r.p.Pflag;
    r.p.Attach = Rec::dup("a.txt*^?b.txt*^?");
    r.p.Attendee = Rec::dup(";ROLE=OWNER;STATUS=CONFIRMED:Ann Lee*^?;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl*^?");
    r.p.Aalarm.RunTime = 1515;
    r.p.Categories = 3;
    r.p.Class = 1;
    r.p.Dalarm.RunTime = 1516;
    r.p.Dcreated = 0;
    r.p.Dtstart = 1530;
    r.p.Dtend = 1590;
    r.p.Due = 2880;
    r.p.Completed = 1440;
    r.p.Summary = Rec::dup("Review");
    r.p.Location = Rec::dup("Room 4");
    r.p.Resource = Rec::dup("Beamer;Van");
    r.p.Description = Rec::dup("Bring notes");
    r.p.Priority = 3;
    strcpy(r.p.vStatus, "TENTATIVE");
    VCAL_MULTI_DATE d2 = { 2970, nullptr, MV_FALSE, 0 }, d1 = { 1530, &d2, MV_FALSE, 0 };
    r.p.Exdate.NextDate = &d1;
    r.p.Uid = Rec::dup("300-12-7-1");
    f.vFlag_Attach = f.vFlag_Attendee = f.vFlag_Aalarm = f.vFlag_Categories = f.vFlag_Class = MV_TRUE;
    f.vFlag_Dalarm = f.vFlag_Dcreated = f.vFlag_Dtstart = f.vFlag_Dtend = f.vFlag_Due = MV_TRUE;
    f.vFlag_Completed = f.vFlag_Summary = f.vFlag_Location = f.vFlag_Resource = MV_TRUE;
    f.vFlag_Description = f.vFlag_Priority = f.vFlag_Status = f.vFlag_Exdate = f.vFlag_Uid = MV_TRUE;
    /* properties without an encoder are never written */
    f.vFlag_Rrule = f.vFlag_Rdate = f.vFlag_Geo = f.vFlag_Url = f.vFlag_X_ = f.vFlag_Xrule = MV_TRUE;
    EXPECT_EQ(encode(r.p),
              "ATTACH:a.txt|ATTACH:b.txt|"
              "ATTENDEE;ROLE=OWNER;STATUS=CONFIRMED:Ann Lee|ATTENDEE;ROLE=ATTENDEE;STATUS=SENT:Bo Dahl|"
              "AALARM:19910102T011500Z|CATEGORIES:MISCELLANEOUS|CLASS:CONFIDENTIAL|"
              "DALARM:19910102T011600Z|DCREATED:19910101T000000Z|DTSTART:19910102T013000Z|"
              "DTEND:19910102T023000Z|DUE:19910103T000000Z|COMPLETED:19910102T000000Z|"
              "SUMMARY:Review|LOCATION:Room 4|RESOURCES:Beamer;Van|"
              "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:Bring notes|PRIORITY:3|STATUS:TENTATIVE|"
              "EXDATE:19910102T013000Z;19910103T013000Z|UID:300-12-7-1|");
    r.p.Exdate.NextDate = nullptr;
}

TEST(VcalEnc, DateTimes)
{
    const struct { const char *name; OVIAPI_TIME t; const char *text; } cases[] = {
        {"the start of the count", 0, "19910101T000000Z"},
        {"one day, 01:30", 1530, "19910102T013000Z"},
        {"last minute of 1991", 365u * 1440 - 1, "19911231T235900Z"},
        {"1 March after a leap day", (365u + 31 + 29) * 1440 + 600, "19920301T100000Z"},
        {"1 March of a common year", (365u + 366 + 31 + 28) * 1440 + 600, "19930301T100000Z"},
        {"29 February 1992", (365u + 31 + 28) * 1440 + 61, "19920229T010100Z"},
        {"the last day of the form", 32767u * 1440 + 1439, "20800917T235900Z"},
    };
    for (const auto &c : cases) {
        char s[24] = {};
        EXPECT_EQ(LocalTimeToUTCDateStr(c.t, s), 0u) << c.name;
        EXPECT_STREQ(s, c.text) << c.name;
    }
    char s[24] = {};
    EXPECT_EQ(LocalTimeToUTCDateStr(32768u * 1440, s), 95796u) << "beyond the day count";
}

TEST(VcalEnc, CategoriesAndClasses)
{
    const char *categories[] = {"APPOINTMENT", "HOLIDAY", "HOLIDAY", "MISCELLANEOUS", "SPECIAL OCCASION",
                                "APPOINTMENT"};
    for (U16 c = 0; c <= 5; c++) {
        Rec r;
        r.p.Categories = c;
        r.p.Pflag.vFlag_Categories = MV_TRUE;
        EXPECT_EQ(encode(r.p), std::string("CATEGORIES:") + categories[c] + "|") << c;
    }
    const struct { OVIAPI_FLAGS level; const char *event; const char *todo; } classes[] = {
        {0, "PUBLIC", "PUBLIC"}, {1, "CONFIDENTIAL", "PUBLIC"}, {2, "PRIVATE", "PRIVATE"},
        {3, "PUBLIC", "CONFIDENTIAL"}, {4, "PRIVATE", "PRIVATE"}, {9, "PUBLIC", "PUBLIC"},
    };
    for (const auto &c : classes) {
        Rec r;
        r.p.Class = c.level;
        r.p.Pflag.vFlag_Class = MV_TRUE;
        EXPECT_EQ(encode(r.p, VCAL_TYPE_EVENT), std::string("CLASS:") + c.event + "|") << c.level;
        EXPECT_EQ(encode(r.p, VCAL_TYPE_TODO), std::string("CLASS:") + c.todo + "|") << c.level;
    }
}

TEST(VcalEnc, PlainTextLosesLineBreaksAndFolds)
{
    const struct { const char *name; std::string value; std::string line; } cases[] = {
        {"LF vanishes", "a\nb", "SUMMARY:ab"},
        {"CR LF and lone CR vanish", "a\r\nb\rc", "SUMMARY:abc"},
        {"trailing LF dropped", "ab\n", "SUMMARY:ab"},
        {"empty value", "", "SUMMARY:"},
        {"bytes above 127 name their character set", "Caf\xe9", "SUMMARY;CHARSET=ISO-8859-1:Caf\xe9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plain(c.value), c.line) << c.name;

    /* 100 characters of words: "word " x 20 */
    std::string words;
    for (int i = 0; i < 20; i++)
        words += "word ";
    std::string folded = plain(words);
    size_t cut = folded.find("\r\n");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_LE(cut, 76u);
    EXPECT_EQ(folded.substr(0, cut), "SUMMARY:" + words.substr(0, cut - 8));
    EXPECT_EQ(folded[cut + 2], ' ') << "the continuation starts with the blank";
    EXPECT_EQ(folded.substr(0, cut) + folded.substr(cut + 2), "SUMMARY:" + words);
    /* column 76 is reached before value character 68; the last blank before it is character 64 */
    EXPECT_EQ(folded, "SUMMARY:" + words.substr(0, 64) + "\r\n" + words.substr(64));

    std::string one(100, 'x');
    EXPECT_EQ(plain(one), "SUMMARY:" + one) << "no blank: one physical line";
}

TEST(VcalEnc, QuotedPrintableDescription)
{
    const std::string p = "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:";
    ASSERT_EQ(p.size(), 38u);
    const struct { const char *name; std::string value; std::string line; } cases[] = {
        {"line break", "x\ny", p + "x=0D=0A=\r\ny"},
        {"CR LF and lone CR", "x\r\ny\rz", p + "x=0D=0A=\r\ny=0D=0A=\r\nz"},
        {"a break at the very end is the value's own", "x\n", p + "x=0D=0A"},
        {"two breaks at the end: no soft break before the next line", "x\n\n", p + "x=0D=0A=\r\n=0D=0A"},
        {"equals sign escaped", "a=41", p + "a=3D41"},
        {"40 characters", std::string(40, 'd'), p + std::string(29, 'd') + "=\r\n" + std::string(11, 'd')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qp(c.value), c.line) << c.name;
    /* bytes above 127 escaped, and their character set named */
    EXPECT_EQ(qp("K\xe4se"), "DESCRIPTION;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:K=E4se");
    /* no soft break splits an escape */
    std::string eq = qp(std::string(28, 'd') + "==");
    EXPECT_EQ(eq, p + std::string(28, 'd') + "=3D=\r\n=3D");
}

TEST(VcalEnc, QuotedPrintableReadsBackAsTheText)
{
    Rec r;
    r.p.Description = Rec::dup("Budget = 41\nSecond line");
    r.p.Pflag.vFlag_Description = MV_TRUE;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &r.p, VCAL_TYPE_EVENT, nullptr), 0u);
    r.p.Pflag.vFlag_Dtstart = MV_TRUE;
    std::string text;
    ASSERT_EQ(vCal_ParseTreeToStreamPutEx(tree, &text, putToString, "1.0", "x", nullptr), 0u);
    DestroyParseTree(&tree);
    EXPECT_NE(text.find("Budget =3D 41=0D=0A=\r\nSecond line\r\n"), std::string::npos) << text;
}

TEST(VcalEnc, MultiValueTexts)
{
    const struct { const char *name; const char *input; std::string lines; } cases[] = {
        {"two values", "a*^?b*^?", "ATTACH:a|ATTACH:b|"},
        {"last marker missing", "a*^?b", "ATTACH:a|ATTACH:b|"},
        {"empty input", "", "ATTACH:|"},
        {"a marker starting a piece is text", "*^?x", "ATTACH:*^?x|"},
    };
    for (const auto &c : cases) {
        Rec r;
        r.p.Attach = Rec::dup(c.input);
        r.p.Pflag.vFlag_Attach = MV_TRUE;
        EXPECT_EQ(encode(r.p), c.lines) << c.name;
    }
}

TEST(VcalEnc, TreesMadeAndExtended)
{
    Rec todo(VCAL_TYPE_TODO), event;
    todo.p.Summary = Rec::dup("Report");
    todo.p.Pflag.vFlag_Summary = MV_TRUE;
    event.p.Summary = Rec::dup("Meeting");
    event.p.Pflag.vFlag_Summary = MV_TRUE;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &todo.p, VCAL_TYPE_TODO, nullptr), 0u);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->TotalvCalgood, 1);
    EXPECT_EQ(tree->TotalvEventgood, 0);
    ASSERT_NE(tree->vCalPtr, nullptr);
    EXPECT_EQ(tree->vCalPtr->NextVCalPtr, nullptr);
    EXPECT_EQ(tree->vCalPtr->PropertyNodePtr, nullptr) << "a calendar without own lines";
    EXPECT_EQ(tree->vCalPtr->vEventPtr, nullptr);
    ASSERT_NE(tree->vCalPtr->vTodoPtr, nullptr);
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &event.p, VCAL_TYPE_EVENT, nullptr), 0u);
    ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &event.p, VCAL_TYPE_EVENT, nullptr), 0u);
    EXPECT_EQ(joinProps(tree->vCalPtr->vTodoPtr->PropertyNodePtr), "SUMMARY:Report|");
    ASSERT_NE(tree->vCalPtr->vEventPtr, nullptr);
    ASSERT_NE(tree->vCalPtr->vEventPtr->NextvEventNode, nullptr);
    EXPECT_EQ(joinProps(tree->vCalPtr->vEventPtr->PropertyNodePtr), "SUMMARY:Meeting|");
    EXPECT_EQ(tree->vCalPtr->vTodoPtr->NextvTodoNode, nullptr);
    EXPECT_EQ(tree->TotalvEventgood, 0) << "counts stay";
    DestroyParseTree(&tree);
}

/* Record i of a generated agenda: every seventh a to-do, the others events
** with one to four attendees; folded summaries, quoted-printable
** descriptions with line breaks and bytes above 127, attachments. */
void fillRecord(Rec &r, int i)
{
    vcal_param &p = r.p;
    VCAL_PROPERTY_FLAGS &f = p.Pflag;
    p.vCalType = i % 7 == 3 ? VCAL_TYPE_TODO : VCAL_TYPE_EVENT;
    std::string summary = "Item " + std::to_string(i);
    for (int w = 0; w < i % 5 * 6; w++)
        summary += " word" + std::to_string(w);
    p.Summary = Rec::dup(summary);
    p.Description = Rec::dup(i % 3 == 0 ? "Agenda:\r\n1. = budget\r\n2. caf\xc3\xa9" : "Notes");
    p.Uid = Rec::dup("uid-" + std::to_string(i));
    p.Priority = (U32)(i % 4);
    f.vFlag_Summary = f.vFlag_Description = f.vFlag_Uid = f.vFlag_Priority = MV_TRUE;
    if (p.vCalType == VCAL_TYPE_TODO) {
        p.Due = 4000000u + (U32)i * 37u;
        f.vFlag_Due = MV_TRUE;
        return;
    }
    p.Dtstart = 4000000u + (U32)i * 61u;
    p.Dtend = p.Dtstart + 45;
    p.Aalarm.RunTime = p.Dtstart - 10;
    p.Categories = (OVIAPI_EVCLASSID)(i % 5);
    p.Class = (OVIAPI_FLAGS)(i % 5);
    std::string people;
    for (int a = 0; a <= i % 4; a++)
        people += ";ROLE=ATTENDEE;STATUS=SENT:Person " + std::to_string(i * 4 + a) + VCAL_MULTI_MARK;
    p.Attendee = Rec::dup(people);
    p.Location = Rec::dup("Room " + std::to_string(i % 50) + "\nBuilding B");
    f.vFlag_Dtstart = f.vFlag_Dtend = f.vFlag_Aalarm = f.vFlag_Categories = f.vFlag_Class = MV_TRUE;
    f.vFlag_Attendee = f.vFlag_Location = MV_TRUE;
    if (i % 6 == 0) {
        p.Attach = Rec::dup("http://example.com/" + std::to_string(i) + VCAL_MULTI_MARK + "b.txt");
        f.vFlag_Attach = MV_TRUE;
    }
}

std::string writeTree(VCAL_PARSETREE_HANDLE tree)
{
    std::string out;
    EXPECT_EQ(vCal_ParseTreeToStreamPutEx(tree, &out, putToString, "1.0", "Harvelin Calendar", nullptr), 0u);
    return out;
}

TEST(VcalEnc, ALargeTreeWritesAsItsItemsWrittenOneByOne)
{
    const std::string head = "BEGIN:VCALENDAR\r\nPRODID:-//Harvelin Calendar\r\nVERSION:1.0\r\n";
    const std::string tail = "END:VCALENDAR\r\n";
    const int n = 3000;
    VCAL_PARSETREE_HANDLE all = nullptr;
    std::string events, todos;
    for (int i = 0; i < n; i++) {
        Rec r;
        fillRecord(r, i);
        ASSERT_EQ(vCal_AddxItemInfoToPTree(&all, &r.p, r.p.vCalType, nullptr), 0u) << i;
        /* the same record alone in a tree of its own */
        VCAL_PARSETREE_HANDLE one = nullptr;
        ASSERT_EQ(vCal_AddxItemInfoToPTree(&one, &r.p, r.p.vCalType, nullptr), 0u) << i;
        std::string text = writeTree(one);
        DestroyParseTree(&one);
        ASSERT_EQ(text.compare(0, head.size(), head), 0) << i;
        ASSERT_GE(text.size(), head.size() + tail.size());
        ASSERT_EQ(text.substr(text.size() - tail.size()), tail) << i;
        (r.p.vCalType == VCAL_TYPE_TODO ? todos : events) +=
            text.substr(head.size(), text.size() - head.size() - tail.size());
    }
    std::string written = writeTree(all);
    EXPECT_TRUE(written == head + events + todos + tail)
        << "the large tree's text differs from its items' texts, " << written.size() << " bytes against "
        << (head + events + todos + tail).size();
    EXPECT_NE(events.find("=0D=0A"), std::string::npos);
    EXPECT_NE(events.find(" word23"), std::string::npos);
    EXPECT_NE(events.find("\r\n word"), std::string::npos) << "long summaries folded";
    EXPECT_EQ(all->vCalPtr->NextVCalPtr, nullptr);
    DestroyParseTree(&all);
}

TEST(VcalEnc, Failures)
{
    Rec r;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    EXPECT_EQ(vCal_AddxItemInfoToPTree(nullptr, &r.p, VCAL_TYPE_EVENT, nullptr), 95771u);
    EXPECT_EQ(vCal_AddxItemInfoToPTree(&tree, nullptr, VCAL_TYPE_EVENT, nullptr), 95767u);
    EXPECT_EQ(vCal_AddxItemInfoToPTree(&tree, &r.p, 1, nullptr), 95764u);
    EXPECT_EQ(tree, nullptr);

    char *out = nullptr;
    EXPECT_EQ(ConvertPutStrInExportForm(&out, nullptr, "SUMMARY:"), 95781u);
    EXPECT_EQ(ConvertPutStrInExportForm(&out, "x", nullptr), 95781u);
    EXPECT_EQ(ConvertDescriptionInExportForm(&out, nullptr, "DESCRIPTION"), 95781u);

    /* a flag without its text: the record fails, nothing is handed back */
    r.p.Pflag.vFlag_Summary = MV_TRUE;
    EXPECT_EQ(vCal_AddxItemInfoToPTree(&tree, &r.p, VCAL_TYPE_EVENT, nullptr), 95781u);
    EXPECT_EQ(tree, nullptr);
    vCalPropertyNode *lines = reinterpret_cast<vCalPropertyNode *>(&r);   /* must stay untouched */
    EXPECT_EQ(vCal_ChangeFormatOlvekToPTree(&lines, VCAL_TYPE_EVENT, &r.p, nullptr), 95781u);
    EXPECT_EQ(lines, reinterpret_cast<vCalPropertyNode *>(&r));
}

TEST(VcalEnc, OutOfMemoryAtEveryAllocation)
{
    Rec r;
    r.p.Summary = Rec::dup("Review");
    r.p.Attendee = Rec::dup("a*^?b*^?");
    r.p.Description = Rec::dup("x\ny");
    r.p.Pflag.vFlag_Summary = r.p.Pflag.vFlag_Attendee = r.p.Pflag.vFlag_Description = MV_TRUE;
    for (long n = 0;; n++) {
        vCal_FailAllocationsAfter(n);
        VCAL_PARSETREE_HANDLE tree = nullptr;
        ERRCODE rc = vCal_AddxItemInfoToPTree(&tree, &r.p, VCAL_TYPE_EVENT, nullptr);
        vCal_FailAllocationsAfter(-1);
        if (rc == 0) {
            EXPECT_EQ(joinProps(tree->vCalPtr->vEventPtr->PropertyNodePtr),
                      "ATTENDEEa|ATTENDEEb|SUMMARY:Review|DESCRIPTION;ENCODING=QUOTED-PRINTABLE:x=0D=0A=\r\ny|");
            DestroyParseTree(&tree);
            break;
        }
        EXPECT_EQ(rc, 95768u) << n;
        EXPECT_EQ(tree, nullptr) << n;
        ASSERT_LT(n, 50);
    }
}

}  // namespace
