/* The node topology of the seeded server profile as the client reads it:
** the section lists by mode, the node and alias lists, a node opened by
** its alias. */
#include "csfixture.h"

#include "apiinfo.h"
#include "morvane/list.h"

#include <string>
#include <vector>

namespace nodes_tests {

namespace {

std::vector<std::string> Names(HLIST list)
{
    std::vector<std::string> out;
    char name[40] = {0};
    for (ERRCODE rc = MV_ListGetFirst(list, name, NULL); rc == 0; rc = MV_ListGetNext(list, name, NULL))
        out.push_back(name);
    return out;
}

}  // namespace

TEST_F(ServerFixture, ProfileSectionsByMode)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    struct Case {
        const char *name;
        U32 mode;
        ERRCODE rc;
        std::vector<std::string> sections;
    } cases[] = {
        {"every section", 0, 0, {"IPC", "LIMITS", "LCK", "CLIENTLOGIN", "TIMEZONE", "TOPOLOGY", "12"}},
        {"numeric sections", 1, 0, {"12"}},
        {"unknown mode", 2, OVI_E_BADARG, {}},
    };
    for (const Case &c : cases) {
        HLIST list = nullptr;
        EXPECT_EQ(c.rc, Server_GetProfileSections(ba, c.mode, OVI_SERVER_PROFILE, &list)) << c.name;
        if (c.rc == 0) {
            EXPECT_EQ(c.sections, Names(list)) << c.name;
        }
        MV_ListDestroy(&list);
    }
    CloseTcp(&ba);
}

TEST_F(ServerFixture, NodeAndAliasListsAndANodeOpenedByItsAlias)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    HLIST nodes = nullptr;
    ASSERT_EQ(0u, ServerNodeIdListGet(ba, 0, OVI_SERVER_PROFILE, &nodes));
    U32 n = 0;
    MV_ListGetElemNum(nodes, &n);
    ASSERT_EQ(1u, n);
    U16 id = 0;
    ASSERT_EQ(0u, MV_ListGetFirst(nodes, &id, NULL));
    EXPECT_EQ(12u, id);
    MV_ListDestroy(&nodes);

    HLIST aliases = nullptr;
    ASSERT_EQ(0u, ServerAliasesListGet(ba, 0, OVI_SERVER_PROFILE, &aliases));
    CloseTcp(&ba);
    std::vector<std::string> names;
    char name[OVI_ALIAS_SIZE] = {0};
    for (ERRCODE rc = MV_ListGetFirst(aliases, name, &id); rc == 0; rc = MV_ListGetNext(aliases, name, &id)) {
        names.push_back(name);
        EXPECT_EQ(12u, id) << name;
    }
    EXPECT_EQ((std::vector<std::string>{"12", "demo"}), names);
    /* the alias as a person types it: names compare without regard to case */
    char key[OVI_ALIAS_SIZE] = {0};
    strncpy(key, "Demo", sizeof key - 1);
    U16 node = 0;
    ASSERT_EQ(0u, MV_ListGet(aliases, key, &node));
    MV_ListDestroy(&aliases);
    EXPECT_EQ(12u, node);

    BaseAccess *opened = nullptr;
    ASSERT_EQ(0u, SchedBaseOpenOnHost(&opened, OVI_MODE_KEEPLOG, &node, ini.c_str(), "cal", nullptr));
    EXPECT_EQ(0u, SignIn(opened, 300, "wonder"));
    SchedBaseClose(&opened);
}

}  // namespace nodes_tests
