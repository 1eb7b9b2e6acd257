/* A signed-in local store for the benchmarks of views (see benchagenda.h). */
#include "benchagenda.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>

#include "VRX_TextProfile.h"
#include "lsbulk.h"
#include "lstcreate.h"
#include "lststore.h"
#include "serverapi.h"

namespace hvbench {

TempDir::TempDir()
{
    char tmpl[] = "/tmp/hvbenchXXXXXX";
    if (mkdtemp(tmpl) == nullptr)
        abort();
    path = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

BenchDatabase::BenchDatabase(VRX_Profile *profile, std::string data, std::string index)
    : VRX_Database("Version 4.5.2", "Harvelin Calendar benchmarks", profile), mData(data), mIndex(index)
{
}

OVIAPI_xItemId AgendaItem(U16 id)
{
    OVIAPI_xItemId i;
    i.ItemId = id;
    i.NodeId = kAgendaNode;
    return i;
}

bool AddOwnMeeting(BaseAccess *ba, U32 n, U32 start, U16 duration)
{
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId.EventId = n + 1;
    ev.xEventId.NodeId = kAgendaNode;
    ev.xOwner = AgendaItem(kAgendaOwner);
    ev.xCreator = ev.xOwner;
    snprintf(ev.EventTitle, sizeof ev.EventTitle, "Meeting %u about the figures", (unsigned)n);
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = start;
    in.Duration = duration;
    in.AttendeesCount = 1;
    snprintf(in.Title, sizeof in.Title, "Meeting %u", (unsigned)n);
    strcpy(in.Location, "Room 4");
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId = ev.xOwner;
    at.StartTime = in.StartTime;
    at.Duration = in.Duration;
    at.Confirmed = 1;
    at.Attending = 1;
    at.TimeOk = 1;
    return LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev) == 0 && LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &in) == 0 &&
           LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at) == 0;
}

bool AddAgendaPerson(BaseAccess *ba, U16 id, const char *surname, const char *password)
{
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = AgendaItem(id);
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    snprintf(it.X400_Name.SurName, sizeof it.X400_Name.SurName, "%s", surname);
    if (password) {
        it.PassWordRequired = 1;
        snprintf(it.PassWord, sizeof it.PassWord, "%s", password);
    }
    return LST_ItemAddOrUpdate(ba, LST_MODE_ADD, &it) == 0;
}

namespace {

bool FillStore(const std::string &data, const std::string &index, const std::function<bool(BaseAccess *)> &fill)
{
    if (LST_Create(data.c_str(), index.c_str()) != 0)
        return false;
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0)
        return false;
    OVIAPI_xItemId owner = AgendaItem(kAgendaOwner);
    bool filled = LST_OwnerSet(ba, &owner, "calhost") == 0 && AddAgendaPerson(ba, kAgendaOwner, "Lee", "Secret");
    filled = filled && LsBulkBegin(ba) == 0;
    filled = filled && fill(ba);
    filled = LsBulkEnd(ba) == 0 && filled;
    DisconnectFromLst(&ba);
    return filled;
}

}  // namespace

LocalAgenda::LocalAgenda(const std::function<bool(BaseAccess *)> &fill)
{
    data = dir.File("OfflineData");
    index = dir.File("OfflineIndex");
    std::string profilePath = dir.File("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    if (!FillStore(data, index, fill))
        return;
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new BenchDatabase(profile.get(), data, index));
    try {
        db->HostConnectLocal(data.c_str(), index.c_str());
        VRX_String node("12");
        db->ConnectToNode(node);
        db->Login(AgendaItem(kAgendaOwner), "Secret");
        std::string params = dir.File("OfflineParameters"), zones = dir.File("OfflineTimeZones");
        std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n";
        std::ofstream(zones) << "[UCT]\nindex = 0\nname = Universal\n"
                                "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n";
        db->InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
        db->BuildTimeZones();
    } catch (...) {
        return;
    }
    session = db->GetSession();
    ok = session != nullptr;
}

LocalAgenda::~LocalAgenda()
{
    if (!db)
        return;
    try {
        db->HostDisconnectAB();
        db->HostDisconnect();
    } catch (...) {
    }
}

}  // namespace hvbench
