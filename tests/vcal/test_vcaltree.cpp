/* Parse tree records: creation, appends, reset, freeing, the correct-entry
** test. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcalgen.h"

TEST(VcalTree, TokenTableHas37NamesInOrderAndEndsWithNull)
{
    EXPECT_STREQ(vCal_PropertyNames[VCAL_TOK_AALARM - 1], "AALARM");
    EXPECT_STREQ(vCal_PropertyNames[VCAL_TOK_DTSTART - 1], "DTSTART");
    EXPECT_STREQ(vCal_PropertyNames[VCAL_TOK_VERSION - 1], "VERSION");
    EXPECT_STREQ(vCal_PropertyNames[VCAL_TOK_EXRULE - 1], "EXRULE");
    EXPECT_STREQ(vCal_PropertyNames[VCAL_TOK_X_ - 1], "X-");
    EXPECT_EQ(vCal_PropertyNames[37], nullptr);
}

TEST(VcalTree, NewNodesAreEmptyAndEntriesCorrect)
{
    vCalPTree *cal = nullptr;
    vEventPTree *ev = nullptr;
    vTodoPTree *td = nullptr;
    vCalPropertyNode *prop = nullptr;
    ASSERT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
    ASSERT_EQ(vCal_CreateVEventNode(&ev), 0u);
    ASSERT_EQ(vCal_CreateVTodoNode(&td), 0u);
    ASSERT_EQ(vCal_CreatePropertyNode(&prop), 0u);

    EXPECT_EQ(cal->TotalvEvent, 0);
    EXPECT_EQ(cal->TotalvTodo, 0);
    EXPECT_EQ(cal->PropertyNodePtr, nullptr);
    EXPECT_EQ(cal->vEventPtr, nullptr);
    EXPECT_EQ(cal->NextEventPtr, nullptr);
    EXPECT_EQ(cal->PrevEventPtr, nullptr);
    EXPECT_EQ(cal->vTodoPtr, nullptr);
    EXPECT_EQ(cal->NextTodoPtr, nullptr);
    EXPECT_EQ(cal->PrevTodoPtr, nullptr);
    EXPECT_EQ(cal->NextVCalPtr, nullptr);
    EXPECT_FALSE(cal->Pflag.vFlag_Version);

    EXPECT_TRUE(ev->IsEventCorrect);
    EXPECT_EQ(ev->TotalNoProperty, 0);
    EXPECT_EQ(ev->PropertyNodePtr, nullptr);
    EXPECT_EQ(ev->NextvEventNode, nullptr);
    EXPECT_TRUE(td->IsTodoCorrect);
    EXPECT_EQ(td->NextvTodoNode, nullptr);

    EXPECT_EQ(prop->TokenId, 0);
    EXPECT_EQ(prop->PropertyStr, nullptr);
    EXPECT_EQ(prop->NextPropertyPtr, nullptr);

    /* hang everything into one tree and free it whole */
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_CreateParseTree(&tree), 0u);
    prop->TokenId = VCAL_TOK_SUMMARY;
    prop->PropertyStr = strdup("SUMMARY:x");
    vCal_AppendProperty(&ev->PropertyNodePtr, prop);
    vCal_AppendEvent(cal, ev);
    vCal_AppendTodo(cal, td);
    vCal_AppendCalendar(tree, cal);
    EXPECT_TRUE(vCal_AnyValidEntityInPTree(tree));
    EXPECT_EQ(DestroyParseTree(&tree), 0u);
    EXPECT_EQ(tree, nullptr);
}

/* Lines made in one block mixed with lines of their own in one list: each
** text reads back, and the list frees each block once (the sanitizer build
** fails on a block freed twice, a text freed inside a block, or a leak). */
TEST(VcalTree, LinesOfOneBlockAndOfTheirOwnAreFreedTogether)
{
    static const char texts[] = "DTSTART:19980101T080000Z\0SUMMARY:\0UID:hv-1";
    vCalPropertyNode *list = nullptr, *one = nullptr;
    ASSERT_EQ(vCal_CreatePropertyBlock(&list, texts, sizeof texts, 3), 0u);
    ASSERT_EQ(vCal_CreatePropertyBlock(&one, "CLASS:PUBLIC", sizeof "CLASS:PUBLIC", 1), 0u);
    vCalPropertyNode *own = nullptr;
    ASSERT_EQ(vCal_CreatePropertyNode(&own), 0u);
    own->PropertyStr = strdup("LOCATION:Room 4");
    vCal_AppendProperty(&list, own);
    vCal_AppendProperty(&list, one);

    std::string seen;
    for (const vCalPropertyNode *p = list; p != nullptr; p = p->NextPropertyPtr) {
        EXPECT_EQ(p->TokenId, 0);
        seen += std::string(p->PropertyStr) + "|";
    }
    EXPECT_EQ(seen, "DTSTART:19980101T080000Z|SUMMARY:|UID:hv-1|LOCATION:Room 4|CLASS:PUBLIC|");
    EXPECT_EQ(vCal_DestroyPropertyList(&list), 0u);
    EXPECT_EQ(list, nullptr);

    vCalPropertyNode *none = reinterpret_cast<vCalPropertyNode *>(&seen);
    EXPECT_EQ(vCal_CreatePropertyBlock(&none, texts, sizeof texts, 0), (ERRCODE)VCAL_ERR_NULL_POINTER);
    EXPECT_EQ(none, nullptr);
}

TEST(VcalTree, DestroyParseTreeErrors)
{
    EXPECT_EQ(DestroyParseTree(nullptr), VCAL_ERR_NULL_HANDLE);
    VCAL_PARSETREE_HANDLE empty = nullptr;
    EXPECT_EQ(DestroyParseTree(&empty), VCAL_ERR_NO_CALENDAR);
    EXPECT_EQ(empty, nullptr);

    /* calendars without events */
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_CreateParseTree(&tree), 0u);
    for (int i = 0; i < 2; i++) {
        vCalPTree *cal = nullptr;
        ASSERT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
        vCal_AppendCalendar(tree, cal);
    }
    EXPECT_FALSE(vCal_AnyValidEntityInPTree(tree));
    EXPECT_EQ(DestroyParseTree(&tree), 0u);
}

TEST(VcalTree, DestroyersRefuseNullListPointer)
{
    EXPECT_EQ(vCal_DestroyVCalendarList(nullptr), VCAL_ERR_NULL_POINTER);
    EXPECT_EQ(vCal_DestroyVEventList(nullptr), VCAL_ERR_NULL_POINTER);
    EXPECT_EQ(vCal_DestroyVTodoList(nullptr), VCAL_ERR_NULL_POINTER);
    EXPECT_EQ(vCal_DestroyPropertyList(nullptr), VCAL_ERR_NULL_POINTER);
    vCalPropertyNode *none = nullptr;
    EXPECT_EQ(vCal_DestroyPropertyList(&none), 0u);
}

TEST(VcalTree, NoValidEntityWhenEveryEntryIsUnmarked)
{
    EXPECT_FALSE(vCal_AnyValidEntityInPTree(nullptr));
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_CreateParseTree(&tree), 0u);
    EXPECT_FALSE(vCal_AnyValidEntityInPTree(tree));
    vCalPTree *cal = nullptr;
    vEventPTree *ev = nullptr;
    vTodoPTree *td = nullptr;
    ASSERT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
    ASSERT_EQ(vCal_CreateVEventNode(&ev), 0u);
    ASSERT_EQ(vCal_CreateVTodoNode(&td), 0u);
    vCal_AppendCalendar(tree, cal);
    vCal_AppendEvent(cal, ev);
    vCal_AppendTodo(cal, td);
    ev->IsEventCorrect = MV_FALSE;
    td->IsTodoCorrect = MV_FALSE;
    EXPECT_FALSE(vCal_AnyValidEntityInPTree(tree));
    td->IsTodoCorrect = MV_TRUE;
    EXPECT_TRUE(vCal_AnyValidEntityInPTree(tree));
    DestroyParseTree(&tree);
}

/* Events of a calendar in list order, by their single SUMMARY line. */
static std::string eventOrder(const vCalPTree *cal)
{
    std::string s;
    for (const vEventPTree *e = cal->vEventPtr; e != nullptr; e = e->NextvEventNode)
        s += std::string(e->PropertyNodePtr->PropertyStr + strlen("SUMMARY:")) + " ";
    return s;
}

static vEventPTree *namedEvent(const char *name)
{
    vEventPTree *ev = nullptr;
    vCalPropertyNode *prop = nullptr;
    EXPECT_EQ(vCal_CreateVEventNode(&ev), 0u);
    EXPECT_EQ(vCal_CreatePropertyNode(&prop), 0u);
    prop->PropertyStr = strdup((std::string("SUMMARY:") + name).c_str());
    ev->PropertyNodePtr = prop;
    return ev;
}

TEST(VcalTree, AppendsGoToTheEndWhateverWasLinkedOrFreedBetween)
{
    VCAL_PARSETREE_HANDLE tree = nullptr;
    ASSERT_EQ(vCal_CreateParseTree(&tree), 0u);
    vCalPTree *cal = nullptr, *cal2 = nullptr;
    ASSERT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
    ASSERT_EQ(vCal_CreateVCalendarNode(&cal2), 0u);
    vCal_AppendCalendar(tree, cal);
    vCal_AppendCalendar(tree, cal2);
    EXPECT_EQ(tree->vCalPtr, cal);
    EXPECT_EQ(cal->NextVCalPtr, cal2);

    vCal_AppendEvent(cal, namedEvent("a"));
    vCal_AppendEvent(cal, namedEvent("b"));
    EXPECT_EQ(eventOrder(cal), "a b ");
    EXPECT_EQ(cal->NextEventPtr, nullptr) << "only the appended-last end of the cursor moves";

    /* a node linked by hand behind the last appended one */
    cal->vEventPtr->NextvEventNode->NextvEventNode = namedEvent("c");
    vCal_AppendEvent(cal, namedEvent("d"));
    EXPECT_EQ(eventOrder(cal), "a b c d ");

    /* a chain of two appended at once, then one more */
    vEventPTree *chain = namedEvent("e");
    chain->NextvEventNode = namedEvent("f");
    vCal_AppendEvent(cal, chain);
    vCal_AppendEvent(cal, namedEvent("g"));
    EXPECT_EQ(eventOrder(cal), "a b c d e f g ");

    /* to-dos and the other calendar's events have lists of their own */
    vTodoPTree *td = nullptr, *td2 = nullptr;
    ASSERT_EQ(vCal_CreateVTodoNode(&td), 0u);
    ASSERT_EQ(vCal_CreateVTodoNode(&td2), 0u);
    vCal_AppendTodo(cal, td);
    vCal_AppendEvent(cal2, namedEvent("x"));
    vCal_AppendTodo(cal, td2);
    vCal_AppendEvent(cal, namedEvent("h"));
    EXPECT_EQ(cal->vTodoPtr, td);
    EXPECT_EQ(td->NextvTodoNode, td2);
    EXPECT_EQ(eventOrder(cal2), "x ");
    EXPECT_EQ(eventOrder(cal), "a b c d e f g h ");

    /* the list freed through its head: the next append starts a new one
    ** (the node appended last is gone; the sanitizer build sees any use) */
    EXPECT_EQ(vCal_DestroyVEventList(&cal->vEventPtr), 0u);
    vCal_AppendEvent(cal, namedEvent("new"));
    vCal_AppendEvent(cal, namedEvent("list"));
    EXPECT_EQ(eventOrder(cal), "new list ");
    EXPECT_EQ(vCal_DestroyVCalendarList(&tree->vCalPtr), 0u);
    ASSERT_EQ(vCal_CreateVCalendarNode(&cal), 0u);
    vCal_AppendCalendar(tree, cal);
    EXPECT_EQ(tree->vCalPtr, cal);
    EXPECT_EQ(cal->NextVCalPtr, nullptr);
    EXPECT_EQ(DestroyParseTree(&tree), 0u);
}

TEST(VcalTree, InitializeKeepsFlagsAndFreeReleasesEverything)
{
    vcal_param rec;
    memset(&rec, 0x5a, sizeof(rec));
    vCal_PropertyFlagSetFalse(&rec.Pflag);
    rec.Pflag.vFlag_Dtstart = MV_TRUE;
    vCal_InitializePropertyParam(&rec);
    EXPECT_TRUE(rec.Pflag.vFlag_Dtstart);
    EXPECT_EQ(rec.Summary, nullptr);
    EXPECT_EQ(rec.Rrule, nullptr);
    EXPECT_EQ(rec.Exdate.NextDate, nullptr);
    EXPECT_EQ(rec.Aalarm.RunTime, 0u);
    EXPECT_EQ(rec.Dtstart, 0u);
    EXPECT_STREQ(rec.vStatus, "");
    EXPECT_EQ(rec.Trans, 0x5a);   /* left alone */

    /* a fresh record frees nothing */
    EXPECT_EQ(vCal_FreePropertyParam(&rec), 0u);

    rec.Summary = strdup("s");
    rec.Attendee = strdup("a\nb");
    rec.Aalarm.AudioContent = strdup("beep");
    rec.OLpropertyPtr = (VCAL_OLVEK_PROPERTY *)calloc(1, sizeof(VCAL_OLVEK_PROPERTY));
    VCAL_MULTI_DATE *d1 = (VCAL_MULTI_DATE *)calloc(1, sizeof(VCAL_MULTI_DATE));
    VCAL_MULTI_DATE *d2 = (VCAL_MULTI_DATE *)calloc(1, sizeof(VCAL_MULTI_DATE));
    d1->NextDate = d2;
    rec.Exdate.NextDate = d1;
    EXPECT_EQ(vCal_FreePropertyParam(&rec), 0u);   /* LeakSanitizer checks the rest */
    EXPECT_EQ(rec.Summary, nullptr);
    EXPECT_EQ(rec.Attendee, nullptr);
    EXPECT_EQ(rec.Aalarm.AudioContent, nullptr);
    EXPECT_EQ(rec.OLpropertyPtr, nullptr);
    EXPECT_EQ(rec.Exdate.NextDate, nullptr);
    EXPECT_EQ(vCal_FreePropertyParam(nullptr), VCAL_ERR_NULL_POINTER);
}

TEST(VcalTree, FreeMultiDateKeepsTheHead)
{
    VCAL_MULTI_DATE head = { 7, nullptr, MV_FALSE, 0 };
    vCal_FreeMultiDate(&head);
    EXPECT_EQ(head.ThisDate, 7u);
    EXPECT_EQ(head.NextDate, nullptr);
}
