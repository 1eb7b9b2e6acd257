/* What the access-rights tests share: the rights book over a fake list and,
** when asked, a fake server of security records that logs every call; and
** the four pages over fake controls. */
#ifndef HV_TESTS_DIALOGS_LOGIC_ACCR_ENV_H
#define HV_TESTS_DIALOGS_LOGIC_ACCR_ENV_H

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VRX_AccR_Book.h"
#include "VRX_AccR_Pages.h"
#include "VRX_Except.h"
#include "dbtest.h"
#include "fake_models.h"

namespace accrtest {

const OVIAPI_xItemId kNobody = {0, 0};

inline OVIAPI_xItemId Id(U16 item) { return item ? OVIAPI_xItemId{item, 12} : kNobody; }

inline OVIAPI_ItemSecurity Record(U16 grantor, U16 grantee, U32 type, U32 field1)
{
  OVIAPI_ItemSecurity r;
  memset(&r, 0, sizeof r);
  r.Key.xGrantor = Id(grantor);
  r.Key.xGrantee = Id(grantee);
  r.Key.Type = type;
  r.Field1 = field1;
  return r;
}

/* A database without a connection, for a book whose server is faked. */
struct Offline {
  TempDir dir;
  std::string path = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  Offline()
  {
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
};

/* The book over a sorted fake list; with fakeServer set its server is the
** vector below and every call is logged ("update 2 310", "create 1 0",
** "delete 6 312": server type and grantee item). */
class Book : public VRX_AccR_Book {
public:
  Book(VRX_Database &db, bool fake) : VRX_AccR_Book(db), fakeServer(fake) { list.sorted = true; }
  VRX_AccR_PageBase *GetCurrentPage() override { return page; }
  VRX_NameCtrl *GetNameCtrl() override { return name; }
  int DisplaySearchDialog(VRX_XItemMap &map) override
  {
    searches++;
    for (const OVIAPI_Item &i : searchResult) map.Add(i.ItemKey, i);
    return searchOk;
  }
  VRX_TListBox<OVIAPI_xItemId> *GetItemList() override { return &list; }

  /* Selects the row of the text and tells the book, as the list would. */
  void Select(const std::string &text)
  {
    for (FakeRow &r : list.rows) r.selected = r.text == text;
    OnItemSelect();
  }
  int Find(const std::string &text) const
  {
    for (size_t i = 0; i < list.rows.size(); i++)
      if (list.rows[i].text == text) return (int)i;
    return -1;
  }
  const OVIAPI_ItemSecurity *OnServer(U32 type, U16 grantee) const
  {
    for (const OVIAPI_ItemSecurity &r : server)
      if (r.Key.Type == type && r.Key.xGrantee.ItemId == grantee) return &r;
    return nullptr;
  }

  FakeList<OVIAPI_xItemId> list;
  VRX_AccR_PageBase *page = nullptr;
  VRX_NameCtrl *name = nullptr;
  std::vector<OVIAPI_Item> searchResult;
  int searchOk = 1, searches = 0;

  bool fakeServer;
  OVIAPI_xItemId me = {300, 12};
  std::vector<OVIAPI_ItemSecurity> server;
  std::vector<std::string> calls;
  std::map<U16, std::string> names;
  std::map<U16, U16> classes;
  U32 failUpdate = 0;   // a code every update fails with (0: none)

protected:
  void DoReadSecurity(const OVIAPI_xItemId &grantor, VRX_SecurityKeyMap &records) override
  {
    if (!fakeServer) return VRX_AccR_Book::DoReadSecurity(grantor, records);
    calls.push_back("read");
    for (const OVIAPI_ItemSecurity &r : server)
      if (ItemIdxEqual(&r.Key.xGrantor, &grantor)) records.Add(r.Key, r);
  }
  void DoSecurityUpdate(const OVIAPI_ItemSecurity &r) override
  {
    if (!fakeServer) return VRX_AccR_Book::DoSecurityUpdate(r);
    calls.push_back(Call("update", r.Key.Type, r.Key.xGrantee));
    if (failUpdate) VRX_Except::ThrowServiceError("VRX_Database", 754, failUpdate);
    for (OVIAPI_ItemSecurity &s : server)
      if (Same(s, r.Key.Type, r.Key.xGrantee)) {
        s = r;
        return;
      }
    VRX_Except::ThrowServiceError("VRX_Database", 754, 78411);
  }
  void DoSecurityCreate(const OVIAPI_ItemSecurity &r) override
  {
    if (!fakeServer) return VRX_AccR_Book::DoSecurityCreate(r);
    calls.push_back(Call("create", r.Key.Type, r.Key.xGrantee));
    server.push_back(r);
  }
  void DoSecurityDeleteByKey(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type) override
  {
    if (!fakeServer) return VRX_AccR_Book::DoSecurityDeleteByKey(grantor, grantee, type);
    calls.push_back(Call("delete", type, grantee));
    for (auto it = server.begin(); it != server.end(); ++it)
      if (Same(*it, type, grantee)) {
        server.erase(it);
        return;
      }
    VRX_Except::ThrowServiceError("VRX_Database", 753, 78411);
  }
  OVIAPI_xItemId DoGetCurrentItem() override { return fakeServer ? me : VRX_AccR_Book::DoGetCurrentItem(); }
  unsigned short DoGetItemClass(const OVIAPI_xItemId &id) override
  {
    return fakeServer ? classes[id.ItemId] : VRX_AccR_Book::DoGetItemClass(id);
  }
  void DoFormatItemName(const OVIAPI_xItemId &id, VRX_String &text) override
  {
    if (!fakeServer) return VRX_AccR_Book::DoFormatItemName(id, text);
    text = names[id.ItemId].c_str();
  }

private:
  static std::string Call(const char *what, U32 type, const OVIAPI_xItemId &grantee)
  {
    return std::string(what) + " " + std::to_string(type) + " " + std::to_string(grantee.ItemId);
  }
  static bool Same(const OVIAPI_ItemSecurity &s, U32 type, const OVIAPI_xItemId &grantee)
  {
    return s.Key.Type == type && ItemIdxEqual(&s.Key.xGrantee, &grantee);
  }
};

// ---- the pages over fake controls; each refresh counted ----

class Desig : public VRX_AccR_DesigPage {
public:
  explicit Desig(VRX_Database &db) : VRX_AccR_DesigPage(db) {}
  void SetData() override { refreshes++; }
  int GetData() override { return 1; }
  int GetNormalEntryRights() override { return row[0]; }
  int GetConfidEntryRights() override { return row[1]; }
  int GetPersonEntryRights() override { return row[2]; }
  int GetPublicEntryRights() override { return publicModify; }
  int GetNormalTaskValue() override { return task[0]; }
  int GetConfidTaskValue() override { return task[1]; }
  int GetPersonTaskValue() override { return task[2]; }
  int GetPublicTaskValue() override { return task[3]; }
  int GetDefaultRightsValue() override { return useDefaults; }
  int row[3] = {0, 0, 0};
  int publicModify = 0, task[4] = {0, 0, 0, 0}, useDefaults = 0, refreshes = 0;
};

class View : public VRX_AccR_ViewPage {
public:
  explicit View(VRX_Database &db) : VRX_AccR_ViewPage(db) {}
  int GetData() override { return 1; }
  void SetData() override { refreshes++; }
  int GetNormalEntryRights() override { return row[0]; }
  int GetConfidEntryRights() override { return row[1]; }
  int GetPersonEntryRights() override { return row[2]; }
  int GetDefaultRightsValue() override { return useDefaults; }
  int row[3] = {1, 1, 1};
  int useDefaults = 0, refreshes = 0;
};

class Tasks : public VRX_AccR_TasksPage {
public:
  explicit Tasks(VRX_Database &db) : VRX_AccR_TasksPage(db) {}
  /* The toggles show the mask, as the Motif page's refresh does. */
  void SetData() override
  {
    normal = (mRights & 0x1) == 0;
    confidential = (mRights & 0x4) != 0;
    personal = (mRights & 0x2) != 0;
    refreshes++;
  }
  int GetNormalTask() override { return normal; }
  int GetConfidTask() override { return confidential; }
  int GetPersonalTask() override { return personal; }
  int GetDefaultRightsValue() override { return useDefaults; }
  int normal = 0, confidential = 0, personal = 0, useDefaults = 0, refreshes = 0;
};

class Sched : public VRX_AccR_SchedPage {
public:
  explicit Sched(VRX_Database &db) : VRX_AccR_SchedPage(db) {}
  void SetData() override { refreshes++; }
  int GetCanInvite() override { return canInvite; }
  int GetDefaultRightsValue() override { return useDefaults; }
  int canInvite = 0, useDefaults = 0, refreshes = 0;
};

}  // namespace accrtest

#endif
