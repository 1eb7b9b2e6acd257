/* Damaged input: every truncation and a fixed set of byte changes of a real
** file go through reading, decoding, expansion and writing without a crash,
** a leak or an out-of-bounds access (the sanitizers watch), and every result
** is one the reader documents. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <set>
#include <string>

#include "vcaldecode.h"
#include "vcalrcur.h"
#include "vcaltest.h"

namespace {

const char *kFile =
    "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nTZ:+01:00\r\n"
    "DAYLIGHT:TRUE;+02;19980329T020000;19981025T030000;CET;CEST\r\n"
    "BEGIN:VEVENT\r\nDTSTART:19980105T090000\r\nDTEND:19980105T100000\r\n"
    "SUMMARY;ENCODING=QUOTED-PRINTABLE:Caf=E9 =3D=\r\n meeting\r\n"
    "RRULE:MP1 1+ MO 2- FR #3\r\nEXRULE:W1 MO #1\r\nRDATE:19980301T090000;19980302T090000\r\n"
    "EXDATE:19980105T090000\r\nAALARM:19980105T085500;PT5M;1;\r\nCATEGORIES:MEETING;HOLIDAY\r\n"
    "CLASS:CONFIDENTIAL\r\nPRIORITY:B\r\nRESOURCES:A;B\r\nATTENDEE:x\r\nATTENDEE:y\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VTODO\r\nDTSTART:19980105T090000\r\nDUE:19980106T090000\r\nRRULE:YD1 5 300 #2\r\n"
    "STATUS:COMPLETED\r\nRNUM:4\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";

const std::set<ERRCODE> kResults = {
    0, VCAL_ERR_TEXT_ERRORS, VCAL_ERR_CANNOT_RECOVER, VCAL_ERR_UNEXPECTED_END, VCAL_ERR_NO_BEGIN,
    VCAL_ERR_NO_GOOD_CALENDAR, VCAL_ERR_VERSION,
};

U32 discard(void *, char) { return 0; }

void exercise(const std::string &text)
{
    ReadResult r;
    readText(text, r);
    ASSERT_TRUE(kResults.count(r.rc)) << r.rc;
    if (!r.tree)
        return;
    for (vCalPTree *cal = r.tree->vCalPtr; cal; cal = cal->NextVCalPtr) {
        char *daylight = nullptr;
        S16 offset = 0;
        GetDayLightTZ(cal->PropertyNodePtr, &daylight, &offset);
        free(daylight);
        for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode) {
            vcal_param rec;
            memset(&rec, 0, sizeof(rec));
            ChangeFormatPTreeToOlvek(ev, VCAL_TYPE_EVENT, &rec, nullptr, offset);
            VerifyPropertyForOlvekCompatibility(&rec, &r.tree->TotalvEventgood, VCAL_TYPE_EVENT);
            HLIST inst = nullptr;
            if (GetRecurTimeList(&inst, &rec.Pflag, rec.Rrule, rec.Xrule, rec.Rdate.NextDate,
                                 rec.Exdate.NextDate, rec.Dtstart % 1440, 60, 0) == 0)
                MV_ListDestroy(&inst);
            if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
            if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
            vCal_FreePropertyParam(&rec);
        }
        for (vTodoPTree *td = cal->vTodoPtr; td; td = td->NextvTodoNode) {
            vcal_param rec;
            memset(&rec, 0, sizeof(rec));
            ChangeFormatPTreeToOlvek(td, VCAL_TYPE_TODO, &rec, nullptr, offset);
            if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
            if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
            vCal_FreePropertyParam(&rec);
        }
    }
    int sink = 0;
    vCal_ParseTreeToStreamPut(r.tree, &sink, discard, "1.0", nullptr);
}

TEST(VcalRobust, TheWholeFileDecodes)
{
    ReadResult r;
    readText(kFile, r);
    EXPECT_EQ(r.rc, 0u) << r.errors << r.warnings;
    exercise(kFile);
}

TEST(VcalRobust, EveryTruncation)
{
    std::string text = kFile;
    for (size_t n = 0; n <= text.size(); n++)
        exercise(text.substr(0, n));
}

TEST(VcalRobust, ByteChanges)
{
    const char replacements[] = { '\0', '\r', '\n', ' ', ':', ';', '=', '#', '0', '9', 'Z', '\xff', '-' };
    std::string text = kFile;
    unsigned seed = 12345;
    for (int i = 0; i < 3000; i++) {
        seed = seed * 1103515245u + 12345u;
        std::string t = text;
        t[(seed >> 8) % t.size()] = replacements[(seed >> 20) % sizeof(replacements)];
        exercise(t);
    }
}
}  // namespace

#include "vcalmem.h"

namespace {

TEST(VcalRobust, OutOfMemoryAtEveryAllocationOfTheReader)
{
    /* a file with messages too, so that the message texts are allocated */
    std::string text = std::string(kFile) + "BEGIN:VCALENDAR\r\nFOO:1\r\nBEGIN:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    long n = 0;
    for (;; n++) {
        vCal_FailAllocationsAfter(n);
        ReadResult r;
        readText(text, r);
        vCal_FailAllocationsAfter(-1);
        if (r.rc != VCAL_ERR_NO_MEMORY) {
            EXPECT_EQ(r.rc, VCAL_ERR_TEXT_ERRORS);
            break;
        }
        EXPECT_EQ(r.tree, nullptr) << "allocation " << n;
    }
    EXPECT_GT(n, 50);
}

TEST(VcalRobust, OutOfMemoryWhileDecoding)
{
    ReadResult r;
    readText(kFile, r);
    ASSERT_EQ(r.rc, 0u);
    vEventPTree *ev = r.tree->vCalPtr->vEventPtr;
    for (long n = 0;; n++) {
        vcal_param rec;
        memset(&rec, 0, sizeof(rec));
        vCal_FailAllocationsAfter(n);
        ERRCODE rc = ChangeFormatPTreeToOlvek(ev, VCAL_TYPE_EVENT, &rec, nullptr, 60);
        vCal_FailAllocationsAfter(-1);
        if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
        if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
        vCal_FreePropertyParam(&rec);
        if (rc == 0)
            break;
        ASSERT_EQ(rc, VCAL_ERR_NO_MEMORY) << "allocation " << n;
    }
}
}  // namespace
