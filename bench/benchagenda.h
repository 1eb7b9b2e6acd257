/* A signed-in local store for the benchmarks of views: a store made in a
** temporary directory, filled by the caller, and a database signed in on
** it off line as its owner (item 300 of node 12) with the UCT zone. */
#ifndef HV_BENCH_BENCHAGENDA_H
#define HV_BENCH_BENCHAGENDA_H

#include <functional>
#include <memory>
#include <string>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "baseaccess.h"

namespace hvbench {

const U16 kAgendaNode = 12;
const U16 kAgendaOwner = 300;

struct TempDir {
    std::string path;
    TempDir();
    ~TempDir();
    std::string File(const char *name) const { return path + "/" + name; }
};

/* No dialogs: alerts are counted. */
struct QuietHooks : VRX_AppHooks {
    int errors = 0;
    int DisplayError(Parent, const VRX_String &, U16, U16) override { return ++errors, 1; }
    int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
    void RemoveTimers() override {}
    void Quit(int) override {}
    MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
    VRX_ProfileBase *GetUserProfile() override { return nullptr; }
    U32 GetMinSurnameLength() override { return 0; }
};

class BenchDatabase : public VRX_Database {
public:
    BenchDatabase(VRX_Profile *profile, std::string data, std::string index);
    int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
    void HandleError(EError) override { errors++; }
    void WarnUser(U16) override {}
    void WarnUser(VRX_String &) override {}
    int AskUser(U16) override { return 0; }
    int DisplayChangePasswordDialog(int) override { return 1; }
    int GetForwardSearchProfileDefault() override { return 0; }
    int GetBackwardSearchProfileDefault() override { return 0; }
    VRX_String ReturnDataFileName(int) override { return mData.c_str(); }
    VRX_String ReturnIndexFileName(int) override { return mIndex.c_str(); }
    VRX_String GetTempDirectory() override { return "/tmp/"; }
    void FileDelete(const VRX_String &) override {}
    int FileReadOnly(const VRX_String &) override { return 0; }
    int errors = 0;

private:
    std::string mData, mIndex;
};

OVIAPI_xItemId AgendaItem(U16 id);

/* A meeting n of the owner in the store: one instance at start for duration
** minutes ("Meeting n", in "Room 4") and the owner's accepted attendance. */
bool AddOwnMeeting(BaseAccess *ba, U32 n, U32 start, U16 duration);

/* A person of the store, with a password when one is given. */
bool AddAgendaPerson(BaseAccess *ba, U16 id, const char *surname, const char *password);

/* The store: the owner "Lee" (password "Secret") and whatever fill adds
** (in bulk mode); then the database signed in on it. */
struct LocalAgenda {
    TempDir dir;
    std::string data, index;
    std::unique_ptr<CMotifProfile> profile;
    std::unique_ptr<BenchDatabase> db;
    BaseAccess *session = nullptr;
    bool ok = false;

    explicit LocalAgenda(const std::function<bool(BaseAccess *)> &fill);
    ~LocalAgenda();
};

}  // namespace hvbench

#endif
