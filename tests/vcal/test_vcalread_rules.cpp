/* The reader over repeat rules the rule grammar refuses (a month's last days
** of the vCalendar 1.0 grammar, "MD1 LD" and "MD1 1-"): the entry is kept
** without its rules, and a warning names the rule; a rule the grammar takes
** stays. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vcalmsg.h"
#include "vcaltest.h"

namespace {

std::string Entry(const std::string &rules)
{
    return "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nSUMMARY:Month end\r\n"
           "DTSTART:19980131T090000Z\r\nDTEND:19980131T100000Z\r\n" +
           rules + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

TEST(VcalReadRules, ARuleTheGrammarRefusesLeavesTheEntryWithoutItsRules)
{
    const struct {
        const char *name, *rules, *left;   // left: the rule the warning names, or none
        const char *props;                 // the event's lines kept, "|" after each
    } rows[] = {
        {"last day", "RRULE:MD1 LD\r\n", "MD1 LD", ""},
        {"last day from the end", "RRULE:MD1 1-\r\n", "MD1 1-", ""},
        {"with its count", "RRULE:MD1 LD #6\r\n", "MD1 LD #6", ""},
        {"an exclusion too", "RRULE:MD1 31 #3\r\nEXRULE:MD2 LD\r\n", "MD2 LD", ""},
        {"a rule the grammar takes", "RRULE:MD1 31 #3\r\n", nullptr, "RRULE:MD1 31 #3|"},
    };
    for (const auto &r : rows) {
        ReadResult out;
        readText(Entry(r.rules), out);
        EXPECT_EQ(out.rc, 0u) << r.name << ": " << out.errors;
        EXPECT_EQ(out.errors, "") << r.name;
        ASSERT_NE(out.tree, nullptr) << r.name;
        ASSERT_EQ(out.tree->TotalvEventgood, 1) << r.name;
        const vEventPTree *ev = out.tree->vCalPtr->vEventPtr;
        std::string props = joinProps(ev->PropertyNodePtr);
        props.erase(std::remove(props.begin(), props.end(), '\r'), props.end());
        EXPECT_EQ(props, "SUMMARY:Month end|DTSTART:19980131T090000Z|DTEND:19980131T100000Z|" +
                             std::string(r.props))
            << r.name;
        EXPECT_EQ(ev->Pflag.vFlag_Rrule, r.left ? MV_FALSE : MV_TRUE) << r.name;
        EXPECT_EQ(ev->Pflag.vFlag_Xrule, MV_FALSE) << r.name;
        if (r.left)
            EXPECT_NE(out.warnings.find(std::string(vCal_RuleLeftOutText) + " \"" + r.left + "\""),
                      std::string::npos)
                << r.name << ": " << out.warnings;
        else
            EXPECT_EQ(out.warnings.find(vCal_RuleLeftOutText), std::string::npos) << r.name;
    }
}

TEST(VcalReadRules, ARuleThatIsNoRuleAtAllIsLeftOutTheSameWay)
{
    ReadResult out;
    readText(Entry("RRULE:every day\r\n"), out);
    EXPECT_EQ(out.errors, "");
    ASSERT_NE(out.tree, nullptr);
    EXPECT_EQ(out.tree->TotalvEventgood, 1);
    EXPECT_NE(out.warnings.find("line 7: " + std::string(vCal_RuleLeftOutText) + " \"every day\""), std::string::npos)
        << out.warnings;
}

}  // namespace
