/* A real local store for the tests of the server bridge: made in its own
** temporary directory with an owner (Ann Lee, item 300 on node 12), a
** second person (Bo Dahl, 301) and a resource (Beamer, 302), and an
** off-line session signed in as the owner. */
#ifndef VCALSTORE_H
#define VCALSTORE_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apiagenda.h"
#include "lstcreate.h"
#include "ovicmp.h"
#include "serverapi.h"
#include "vcalin.h"
#include "vcalout.h"
#include "vcaltest.h"

struct VcalStore {
    std::string dir, data, index;
    BaseAccess *ba = nullptr;
    OVIAPI_xItemId owner = {300, 12}, other = {301, 12}, beamer = {302, 12};

    VcalStore()
    {
        char tmpl[] = "/tmp/hvvcalXXXXXX";
        dir = mkdtemp(tmpl);
        data = dir + "/OfflineData";
        index = dir + "/OfflineIndex";
        if (LST_Create(data.c_str(), index.c_str()) != 0) abort();
        if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0) abort();
        LST_OwnerSet(ba, &owner, "calhost");
        addItem(owner, OVIAPI_ITEMTYPE_PERSON, "Ann", "Lee", "");
        addItem(other, OVIAPI_ITEMTYPE_PERSON, "Bo", "Dahl", "");
        addItem(beamer, OVIAPI_ITEMTYPE_RESOURCE, "", "", "Beamer");
        U16 node = 12;
        if (BaseOpen(ba, 1, &node) != 0) abort();
        if (SchedBaseOpenForItem(ba, &owner, nullptr, 0) != 0) abort();
    }
    ~VcalStore()
    {
        if (ba) DisconnectFromLst(&ba);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void addItem(OVIAPI_xItemId id, U16 type, const char *given, const char *sur, const char *resource)
    {
        OVIAPI_Item it;
        memset(&it, 0, sizeof it);
        it.ItemKey = id;
        it.Type = type;
        strcpy(it.X400_Name.GivenName, given);
        strcpy(it.X400_Name.SurName, sur);
        strcpy(it.ResourceName, resource);
        if (LST_ItemAddOrUpdate(ba, 2, &it) != 0) abort();
    }

    /* Every event instance (ordered by start) of the owner's agenda. */
    std::vector<OVIAPI_EventInstance> instances()
    {
        std::vector<OVIAPI_EventInstance> out;
        HLIST items = nullptr;
        ItemListCreate(&items);
        MV_ListAddTo(items, &owner, nullptr);
        U32 set = 0, count = 0;
        EXPECT_EQ(AttendSelect(ba, 0, 0, 0, 0, 0, 0, items, &set, &count), 0u);
        MV_ListDestroy(&items);
        if (count == 0) return out;
        HLIST list = nullptr;
        U8 end = 0;
        EXPECT_EQ(AttendEnum(ba, 1, 0, set, 1000, nullptr, &list, nullptr, &end), 0u);
        OVIAPI_xInstanceId id;
        OVIAPI_EventInstance inst;
        for (ERRCODE w = MV_ListGetFirst(list, &id, &inst); w == 0; w = MV_ListGetNext(list, &id, &inst))
            out.push_back(inst);
        MV_ListDestroy(&list);
        std::sort(out.begin(), out.end(), [](const OVIAPI_EventInstance &a, const OVIAPI_EventInstance &b) {
            return a.StartTime < b.StartTime;
        });
        return out;
    }

    /* Every task of the owner. */
    std::vector<OVIAPI_Task> tasks()
    {
        std::vector<OVIAPI_Task> out;
        U32 set = 0, count = 0;
        EXPECT_EQ(TaskSelect(ba, 0, 0, 0, &owner, nullptr, nullptr, nullptr, nullptr, &set, &count), 0u);
        if (count == 0) return out;
        HLIST list = nullptr;
        U8 end = 0;
        EXPECT_EQ(TaskEnum(ba, 1, 0, set, 1000, &list, &end), 0u);
        OVIAPI_xTaskId id;
        OVIAPI_Task t;
        for (ERRCODE w = MV_ListGetFirst(list, &id, &t); w == 0; w = MV_ListGetNext(list, &id, &t))
            out.push_back(t);
        MV_ListDestroy(&list);
        std::sort(out.begin(), out.end(), [](const OVIAPI_Task &a, const OVIAPI_Task &b) {
            return strcmp(a.Description, b.Description) < 0;
        });
        return out;
    }

    std::string taskComment(const OVIAPI_xTaskId &id)
    {
        char buf[40000] = {};
        U32 len = 0;
        if (TaskCommentGet(ba, 0, &id, buf, sizeof buf - 1, &len, nullptr) != 0) return "<none>";
        return buf;
    }
    std::string eventComment(const OVIAPI_xInstanceId &id)
    {
        char buf[40000] = {};
        U32 len = 0;
        if (EvInstCommentGet(ba, 0, &id, buf, sizeof buf - 1, &len, nullptr) != 0) return "<none>";
        return buf;
    }
    std::vector<OVIAPI_EventAttendance> attendances(const OVIAPI_xInstanceId &id)
    {
        std::vector<OVIAPI_EventAttendance> out;
        HLIST list = nullptr;
        EXPECT_EQ(EvInstGetById(ba, &id, nullptr, nullptr, &list), 0u);
        OVIAPI_xEvInstAttId k;
        OVIAPI_EventAttendance a;
        for (ERRCODE w = MV_ListGetFirst(list, &k, &a); w == 0; w = MV_ListGetNext(list, &k, &a))
            out.push_back(a);
        MV_ListDestroy(&list);
        return out;
    }
    OVIAPI_Event event(const OVIAPI_xEvendId &id)
    {
        OVIAPI_Event e;
        memset(&e, 0, sizeof e);
        EXPECT_EQ(EventGetById(ba, &id, &e, nullptr, nullptr), 0u);
        return e;
    }
};

/* Minutes since 1991-01-01 00:00 UTC of a day of 1998 (day 1 = 1 January) and a time. */
inline OVIAPI_TIME T98(unsigned dayOfYear, unsigned hour, unsigned minute)
{
    unsigned days = 0;
    for (unsigned y = 1991; y < 1998; y++)
        days += (y % 4 == 0) ? 366 : 365;
    return (days + dayOfYear - 1) * 1440 + hour * 60 + minute;
}

/* Reads a calendar text, imports it into the store; the import's result. */
inline ERRCODE importText(VcalStore &s, const std::string &text, const S16 *offset = nullptr,
                          VCAL_HLIST_STRUCT *lists = nullptr, PROGRESSPROCPTR progress = nullptr,
                          const char *version = "1.0", U16 *eventsGood = nullptr)
{
    ReadResult r;
    readText(text, r);
    EXPECT_TRUE(r.rc == 0 || r.rc == 95772u) << r.rc << " " << r.errors;
    if (!r.tree) return 0xFFFFFFFFu;
    ERRCODE rc = vCal_AgendaFromParseTreeForXItemIdAddExt(r.tree, s.ba, s.owner, 0, offset, version, progress, 0,
                                                          lists);
    if (eventsGood) *eventsGood = r.tree->TotalvEventgood;
    return rc;
}

#endif
