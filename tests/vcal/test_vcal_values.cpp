/* The vCalendar export's texts read back by our reader as the same bytes:
** a summary, a location and a description of 1 to 300 characters, with and
** without blanks, with bytes above 127 (their character set named, also
** where they would read as UTF-8). */
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "support/value_texts.h"
#include "vcaldecode.h"
#include "vcalenc.h"
#include "vcaltest.h"

namespace {

TEST(VcalValues, EveryTextTheExportWritesReadsBackTheSame)
{
    int checked = 0;
    for (size_t n = 1; n <= 300; n++)
        for (int kind = 0; kind < 5; kind++) {
            const bool blanks = kind & 1, high = kind & 2;
            const std::string value = kind == 4 ? hvtest::Utf8LookingText(n) : hvtest::ValueText(n, blanks, high);
            const std::string description = value + "\n" + hvtest::ValueText(n / 2 + 1, !blanks, high);
            vcal_param p;
            memset(&p, 0, sizeof p);
            p.vCalType = VCAL_TYPE_EVENT;
            p.Summary = strdup(value.c_str());
            p.Location = strdup(value.c_str());
            p.Description = strdup(description.c_str());
            p.Pflag.vFlag_Summary = p.Pflag.vFlag_Location = p.Pflag.vFlag_Description = MV_TRUE;
            p.Pflag.vFlag_Dtstart = MV_TRUE;
            p.Pflag.vFlag_Dtend = MV_TRUE;
            p.Dtstart = 1000;
            p.Dtend = 1060;
            VCAL_PARSETREE_HANDLE tree = nullptr;
            ASSERT_EQ(vCal_AddxItemInfoToPTree(&tree, &p, VCAL_TYPE_EVENT, nullptr), 0u);
            vCal_FreePropertyParam(&p);
            std::string text;
            ASSERT_EQ(vCal_ParseTreeToStreamPutEx(tree, &text, putToString, "1.0", "x", nullptr), 0u);
            DestroyParseTree(&tree);

            ReadResult r;
            readText(text, r);
            ASSERT_EQ(r.rc, 0u) << r.errors << "\n" << text;
            ASSERT_TRUE(r.tree && r.tree->vCalPtr && r.tree->vCalPtr->vEventPtr) << text;
            vcal_param back;
            memset(&back, 0, sizeof back);
            ASSERT_EQ(ChangeFormatPTreeToOlvek(r.tree->vCalPtr->vEventPtr, VCAL_TYPE_EVENT, &back, nullptr, 0), 0u)
                << text;
            const std::string what = std::to_string(n) + (blanks ? " blanks" : "") + (high ? " high" : "") + ":\n" + text;
            EXPECT_STREQ(back.Summary, value.c_str()) << what;
            EXPECT_STREQ(back.Location, value.c_str()) << what;
            EXPECT_STREQ(back.Description, description.c_str()) << what;
            vCal_FreePropertyParam(&back);
            checked++;
        }
    EXPECT_EQ(checked, 1500);
}

}  // namespace
