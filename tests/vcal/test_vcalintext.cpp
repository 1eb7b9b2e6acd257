/* Titles, the holiday prefix and description texts of imported entries;
** quoted-printable line breaks turned back into line breaks. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcalbreak.h"
#include "vcalgen.h"
#include "vcalintext.h"
#include "vcalmem.h"
#include "vcalrecord.h"

namespace {

std::string title(const std::string &src, U32 size)
{
    char buf[200];
    memset(buf, 'Z', sizeof buf);
    GetVcalTitle(buf, src.c_str(), size);
    return buf;
}

TEST(VcalInText, Titles)
{
    const std::string s70(70, 's'), s300(300, 't');
    const struct { const char *name; std::string src; U32 size; std::string out; } cases[] = {
        {"short title whole", "Christmas", 64, "Christmas"},
        {"63 characters whole", std::string(63, 'a'), 64, std::string(63, 'a')},
        {"64 characters cut", std::string(64, 'a'), 64, std::string(59, 'a') + "..."},
        {"70 characters: 59 and dots", s70, 64, std::string(59, 's') + "..."},
        {"300 characters: 59 and dots", s300, 64, std::string(59, 't') + "..."},
        {"line breaks dropped", "a\r\nb\nc", 64, "abc"},
        {"line breaks count in the cut", std::string(30, 'a') + "\n\n" + std::string(40, 'b'), 64,
         std::string(30, 'a') + std::string(27, 'b') + "..."},
        {"location of 20 whole", std::string(20, 'l'), 32, std::string(20, 'l')},
        {"location of 40: 27 and dots", std::string(40, 'l'), 32, std::string(27, 'l') + "..."},
        {"task title of 127 whole", std::string(127, 'k'), 128, std::string(127, 'k')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(title(c.src, c.size), c.out) << c.name;
}

TEST(VcalInText, HolidayPrefix)
{
    const struct { const char *name; std::string title; std::string out; } cases[] = {
        {"short", "Christmas", "(Holiday) Christmas"},
        {"53 characters whole", std::string(53, 'h'), "(Holiday) " + std::string(53, 'h')},
        {"54 characters cut", std::string(54, 'h'), "(Holiday) " + std::string(49, 'h') + "..."},
    };
    for (const auto &c : cases) {
        char buf[65];
        strcpy(buf, c.title.c_str());
        vCal_PutHolidayInTitle(buf);
        EXPECT_EQ(std::string(buf), c.out) << c.name;
    }
}

std::string comment(const vcal_param &p, bool event, const char *extra = nullptr)
{
    char *text = reinterpret_cast<char *>(1);
    ERRCODE rc = event ? GetAllEventComment(&p, extra, &text) : GetAllTodoComment(&p, extra, &text);
    EXPECT_EQ(rc, 0u);
    std::string s = text ? text : "<null>";
    free(text);
    return s;
}

TEST(VcalInText, DescriptionTexts)
{
    Rec empty;
    EXPECT_EQ(comment(empty.p, true), "<null>") << "nothing to keep";

    Rec shortDesc;
    shortDesc.p.Description = strdup(std::string(40, 'd').c_str());
    EXPECT_EQ(comment(shortDesc.p, true), "<null>") << "a short description is the title";

    Rec titleDesc;
    titleDesc.p.Description = strdup(std::string(64, 'd').c_str());
    EXPECT_EQ(comment(titleDesc.p, true), "<null>") << "the title takes 64 characters whole";

    Rec longDesc;
    longDesc.p.Description = strdup(std::string(65, 'd').c_str());
    EXPECT_EQ(comment(longDesc.p, true), std::string(65, 'd')) << "nothing after it: no line break added";

    Rec all;
    all.p.Summary = strdup("Plan");
    all.p.Description = strdup("Agenda");
    all.p.Attendee = strdup("Ann Lee\nBo Dahl");
    all.p.Location = strdup("Main hall");
    all.p.Resource = strdup("Beamer\nVan");
    all.p.Attach = strdup("file.txt");
    all.p.Related_to = strdup("42");
    EXPECT_EQ(comment(all.p, true, "Extra"),
              "Agenda\n"
              "\nThe attendees of this event are:\nAnn Lee\nBo Dahl\n"
              "\nThe event will held at location:\nMain hall\n"
              "\nThe following resources are required for this event:\nBeamer\nVan\n"
              "\nThe following is an attachment to this event:\nfile.txt\n"
              "\nThis event is related to:\n42\n"
              "Extra");
    EXPECT_EQ(comment(all.p, false),
              "Agenda\n"
              "\nThe attendees of this task are:\nAnn Lee\nBo Dahl\n"
              "\nThe task will held at location:\nMain hall\n"
              "\nThe following resources are required for this task:\nBeamer\nVan\n"
              "\nThe following is an attachment to this task:\nfile.txt\n"
              "\nThis task is related to:\n42\n");

    Rec huge;
    huge.p.Summary = strdup("x");
    huge.p.Description = strdup(std::string(40000, 'h').c_str());
    std::string cut = comment(huge.p, true);
    EXPECT_EQ(cut.size(), 32763u + 3);
    EXPECT_EQ(cut.substr(32763), "...");
    /* a text as long as a cut one, or shorter, is kept whole */
    for (size_t n : {32763u, 32766u, 32767u}) {
        Rec r;
        r.p.Summary = strdup("x");
        r.p.Description = strdup(std::string(n, 'h').c_str());
        const std::string text = comment(r.p, false);
        EXPECT_TRUE(text == (n <= 32766 ? std::string(n, 'h') : std::string(32763, 'h') + "...")) << n;
    }
}

TEST(VcalInText, ADescriptionThatCameInBeforeGathersNoParagraphNorNameOnTheWayBack)
{
    /* a description as the first import made it, exported and read again with
    ** the attendees and resources of the entry as it is now */
    const std::string first = "Agenda\n"
                              "\nThe attendees of this event are:\nAnn Lee\nBo Dahl\n"
                              "\nThe following resources are required for this event:\nBeamer\n"
                              "\nThis event is related to:\n42\n";
    Rec again;
    again.p.Summary = strdup("Plan");
    again.p.Description = strdup(first.c_str());
    again.p.Attendee = strdup("Ann Lee\nBo Dahl");
    EXPECT_EQ(comment(again.p, true), first) << "each paragraph where it stood";
    /* and once more: the same text */
    Rec third;
    third.p.Summary = strdup("Plan");
    third.p.Description = strdup(comment(again.p, true).c_str());
    third.p.Attendee = strdup("Ann Lee\nBo Dahl");
    EXPECT_EQ(comment(third.p, true), comment(again.p, true));
    /* a file's other attendees join the paragraph's, each once */
    free(third.p.Attendee);
    third.p.Attendee = strdup("Cy Fox\nBo Dahl");
    EXPECT_EQ(comment(third.p, true),
              "Agenda\n"
              "\nThe attendees of this event are:\nAnn Lee\nBo Dahl\nCy Fox\n"
              "\nThe following resources are required for this event:\nBeamer\n"
              "\nThis event is related to:\n42\n");
    /* a value for a paragraph the text lacks follows the last one */
    Rec more;
    more.p.Summary = strdup("Plan");
    more.p.Description = strdup(first.c_str());
    more.p.Attach = strdup("file.txt");
    EXPECT_EQ(comment(more.p, true), first + "\nThe following is an attachment to this event:\nfile.txt\n");
}

/* The description text of an entry as a file gives it (a SUMMARY, empty
** too, always present) and as it comes back on each later trip, when the
** text made before is the file's DESCRIPTION: the same every time. */
TEST(VcalInText, EveryDescriptionComesBackAsTheFirstImportMadeIt)
{
    const std::string longOne(70, 'l');
    const char *descriptions[] = {nullptr, "", "One line", "First line\nsecond line", "Ends in a break\n",
                                  "Two breaks\n\n", "\nStarts with a break", longOne.c_str()};
    const char *attendees[] = {nullptr, "Ann Berg", "Ann Berg\nDemo User"};
    // a room booked in the first file is text on the later trips
    for (const char *summary : {"", "Title"})
        for (const char *description : descriptions)
            for (const char *attendee : attendees)
                for (const char *room : {static_cast<const char *>(nullptr), "Meeting room 1"})
                    for (bool event : {true, false}) {
                        const std::string name = std::string(summary) + "|" + (description ? description : "<none>") +
                                                 "|" + (attendee ? attendee : "<none>") + (room ? "|room" : "") +
                                                 (event ? "|event" : "|task");
                        Rec file;
                        file.p.Summary = strdup(summary);
                        if (description) file.p.Description = strdup(description);
                        if (attendee) file.p.Attendee = strdup(attendee);
                        if (room) file.p.Resource = strdup(room);
                        const std::string first = comment(file.p, event);
                        if (description && description[0]) {
                            EXPECT_EQ(first.rfind(description, 0), 0u) << name << ": " << first;
                            if (attendee) {
                                EXPECT_EQ(first.find(std::string(description) + "\n\n"), 0u) << name << ": " << first;
                            }
                        }
                        std::string now = first;
                        for (int trip = 2; trip <= 3 && now != "<null>"; trip++) {
                            Rec again;
                            again.p.Summary = strdup(summary);
                            again.p.Description = strdup(now.c_str());
                            if (attendee) again.p.Attendee = strdup(attendee);
                            now = comment(again.p, event);
                            EXPECT_EQ(now, first) << name << ", trip " << trip;
                        }
                    }
}

/* What the import tells of a cut: the description text's length before its
** cut (an event's short location held by its instances, not in it) and a
** SUMMARY longer than the title field. */
TEST(VcalInText, TheLengthsBeforeTheCut)
{
    Rec r;
    r.p.Summary = strdup("Plan");
    r.p.Description = strdup(std::string(40000, 'h').c_str());
    EXPECT_EQ(vCal_ImportedCommentLength(&r.p, VCAL_TYPE_EVENT), 40000u);
    r.p.Location = strdup("Main hall");
    EXPECT_EQ(vCal_ImportedCommentLength(&r.p, VCAL_TYPE_EVENT), 40000u) << "held by the instances";
    EXPECT_EQ(vCal_ImportedCommentLength(&r.p, VCAL_TYPE_TODO), 40000u + 44) << "a task has no location field";
    EXPECT_EQ(vCal_ImportedCommentLength(nullptr, VCAL_TYPE_EVENT), 0u);
    Rec none;
    EXPECT_EQ(vCal_ImportedCommentLength(&none.p, VCAL_TYPE_TODO), 0u);

    const struct { size_t n; U16 kind; U32 cut; } titles[] = {
        {0, VCAL_TYPE_EVENT, 0},  {64, VCAL_TYPE_EVENT, 0}, {65, VCAL_TYPE_EVENT, 65},
        {128, VCAL_TYPE_TODO, 0}, {129, VCAL_TYPE_TODO, 129}, {70000, VCAL_TYPE_TODO, 70000},
    };
    for (const auto &t : titles) {
        Rec title;
        title.p.Summary = strdup(std::string(t.n, 't').c_str());
        EXPECT_EQ(vCal_ImportedTitleCut(&title.p, t.kind), t.cut) << t.n;
    }
    Rec noSummary;
    noSummary.p.Description = strdup(std::string(300, 'd').c_str());
    EXPECT_EQ(vCal_ImportedTitleCut(&noSummary.p, VCAL_TYPE_EVENT), 0u) << "the description is kept whole";
}

TEST(VcalBreak, FormattedLineBreaks)
{
    const struct { const char *name; const char *in; const char *out; } cases[] = {
        {"both cases, one at the very end", "a=0d=0Ab=0D=0A", "a\nb\n"},
        {"no sequence: copied", "plain =41 text", "plain =41 text"},
        {"a broken sequence stays", "a=0D=0", "a=0D=0"},
    };
    for (const auto &c : cases) {
        char *t = strdup(c.in);
        ASSERT_EQ(vCal_ConvertFormattedLineBreak(&t), 0u) << c.name;
        EXPECT_STREQ(t, c.out) << c.name;
        free(t);
    }
    char *t = strdup("keep=0D=0A");
    vCal_FailAllocationsAfter(0);
    EXPECT_EQ(vCal_ConvertFormattedLineBreak(&t), 95768u);
    vCal_FailAllocationsAfter(-1);
    EXPECT_STREQ(t, "keep=0D=0A") << "the text stays when no copy can be made";
    free(t);
}

TEST(VcalBreak, EveryTextFieldOfARecord)
{
    Rec r;
    r.p.Attach = strdup("a=0D=0Ab");
    r.p.Summary = strdup("s=0d=0at");
    r.p.Location = strdup("no break");
    ASSERT_EQ(vCal_ConvertAllFormattedLineBreak(&r.p), 0u);
    EXPECT_STREQ(r.p.Attach, "a\nb");
    EXPECT_STREQ(r.p.Summary, "s\nt");
    EXPECT_STREQ(r.p.Location, "no break");
    EXPECT_EQ(r.p.Description, nullptr);
}

TEST(VcalBreak, PropertyLinesInPlace)
{
    const struct { const char *name; const char *in; const char *out; } cases[] = {
        {"quoted-printable line", "DESCRIPTION; ENCODING=QUOTED-PRINTABLE:x=0D=0A=y",
         "DESCRIPTION; ENCODING=QUOTED-PRINTABLE:x     \r\ny"},
        {"lower-case names and values", "DESCRIPTION;encoding=quoted-printable:x=0d=0a=y",
         "DESCRIPTION;encoding=quoted-printable:x     \r\ny"},
        {"after another parameter", "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:a=0D=0A=b",
         "SUMMARY;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:a     \r\nb"},
        {"not quoted-printable", "DESCRIPTION;ENCODING=8BIT:x=0D=0A=y", "DESCRIPTION;ENCODING=8BIT:x=0D=0A=y"},
        {"no parameters", "DESCRIPTION:x=0D=0A=y", "DESCRIPTION:x=0D=0A=y"},
        {"without the trailing =", "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:x=0D=0Ay",
         "DESCRIPTION;ENCODING=QUOTED-PRINTABLE:x=0D=0Ay"},
        {"a parameter name of 20 characters ends the walk",
         "DESCRIPTION;ABCDEFGHIJKLMNOPQRST=1;ENCODING=QUOTED-PRINTABLE:x=0D=0A=y",
         "DESCRIPTION;ABCDEFGHIJKLMNOPQRST=1;ENCODING=QUOTED-PRINTABLE:x=0D=0A=y"},
    };
    for (const auto &c : cases) {
        std::string line = c.in;
        size_t len = line.size();
        EXPECT_EQ(vCal_ConvertFormatToASCII(&line[0]), 0u) << c.name;
        EXPECT_EQ(line, c.out) << c.name;
        EXPECT_EQ(line.size(), len) << c.name;
    }
}

}  // namespace
