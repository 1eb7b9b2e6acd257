/* The tree's list box as a vector of rows with a selection, and the in-tray
** list and user nodes over it with the dialogs recorded instead of shown. */
#ifndef HV_TESTS_INTRAY_INTRAY_FAKES_H
#define HV_TESTS_INTRAY_INTRAY_FAKES_H

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "VRX_DataFrame.h"
#include "VRX_Database.h"
#include "VRX_FolderListBox.h"
#include "VRX_IntrayEntries.h"
#include "VRX_IntrayEvent.h"
#include "VRX_IntrayListBox.h"

namespace {

/* Rows of node pointers and the selected ones. */
struct FakeRows : VRX_FolderListBox {
  std::vector<VRX_Folder *> rows;
  std::set<VRX_Folder *> selected;
  int expands = 0, collapses = 0;

  bool FindFolder(const VRX_Folder *f, U16 &row) override
  {
    auto it = std::find(rows.begin(), rows.end(), f);
    if (it == rows.end()) return false;
    row = (U16)(it - rows.begin());
    return true;
  }
  VRX_Folder *GetFolder(U16 row) override { return row < rows.size() ? rows[row] : nullptr; }
  U16 CountFolders() override { return (U16)rows.size(); }
  void DeleteFolder(U16 row) override
  {
    if (row >= rows.size()) return;
    selected.erase(rows[row]);
    rows.erase(rows.begin() + row);
  }
  void DeleteFolders(U16 first, U16 last) override
  {
    for (int r = std::min<int>(last, (int)rows.size() - 1); r >= first; r--) DeleteFolder((U16)r);
  }
  void InsertFolder(U16 row, VRX_Folder *f) override
  {
    rows.insert(row >= rows.size() ? rows.end() : rows.begin() + row, f);
  }
  void RefreshFolder(U16) override {}
  void PostExpand(VRX_Folder *) override { expands++; }
  void PostColapse(VRX_Folder *) override { collapses++; }
  void SelectTheFolder(int select, VRX_Folder *f, int) override
  {
    if (select)
      selected.insert(f);
    else
      selected.erase(f);
  }
  int FolderIsSelected(VRX_Folder *f) override { return selected.count(f) ? 1 : 0; }
  VRX_Folder **GetSelectedFolders(U16 &count) override
  {
    count = 0;
    if (selected.empty()) return nullptr;
    auto **out = new VRX_Folder *[selected.size()];
    for (VRX_Folder *f : rows)
      if (selected.count(f)) out[count++] = f;
    return out;
  }
  /* The plain text of every row, "|" between the columns (tabs in AsString). */
  std::vector<std::string> Texts()
  {
    std::vector<std::string> out;
    for (VRX_Folder *f : rows) {
      VRX_String s;
      f->AsString(s);
      std::string t = s.GetText();
      std::replace(t.begin(), t.end(), '\t', '|');
      out.push_back(t);
    }
    return out;
  }
};

/* The frame of one calendar without a window. */
struct PlainFrame : VRX_DataFrame {
  PlainFrame(VRX_Database &db, const OVIAPI_xItemId &item, VRD_WORK_MODE mode = VRD_WORK_AS_SELF,
             VRD_VIEW_TYPE type = VRD_VIEW_INTRAY)
      : VRX_DataFrame(db, item, mode, type, 0, 0, 0, nullptr)
  {
  }
  void CreateViews() override {}
  void InitialiseViews() override {}
  void SetFrameCaption() override {}
};

struct FakeUser : VRX_IntrayUser {
  std::vector<OVIAPI_xInstanceId> asked;
  int answer = 1;
  FakeUser(VRX_Database &db, VRX_IntrayFolder &parent, const OVIAPI_xItemId &id) : VRX_IntrayUser(db, parent, id) {}
  VRX_Folder *CreateCopy() override { return new FakeUser(mDatabase, mParentFolder, mUserId); }
  void FindEntry(VRX_Event *) override {}
  int AreYouSureYouWantToDeleteMsg(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen) override
  {
    asked.push_back(instance);
    if (answer) chosen->Add(instance);
    return answer;
  }
  void MailAttendees(int, U16, const VRX_XEvInstSet &) override {}
};

/* The in-tray list over FakeRows; the delete dialog keeps every instance. */
struct FakeIntray : VRX_IntrayListBox {
  FakeRows rows;
  int deleteDialogs = 0, mails = 0;
  std::vector<bool> mailHeld;   // whether the mail offer stood under a hold
  explicit FakeIntray(VRX_DataFrame &frame) : VRX_IntrayListBox(frame) {}
  VRX_FolderListBox &GetListBox() override { return rows; }
  VRX_IntrayUser *AddIntrayUser(VRX_Database &db, const OVIAPI_xItemId &user) override
  {
    auto *node = new FakeUser(db, *mRoot, user);
    mRoot->AddChildLast(node);
    return node;
  }
  VRX_IntrayFolder *CreateRootFolder(VRX_Database &db) override
  {
    return new VRX_IntrayFolder(db, *this, rows, *this, FOLDER_TYPE_NODE, nullptr);
  }
  void DoMailMsg(VRX_Database *db, int, U16, const VRX_XEvInstSet &) override
  {
    mails++;
    mailHeld.push_back(db && db->mMailHold != nullptr);
  }
  int DisplayMultiDeleteDlog(VRX_Database *, VRX_XEvInstMap *map, VRX_XEvInstSet *chosen) override
  {
    deleteDialogs++;
    OVIAPI_xInstanceId id;
    OVIAPI_EventInstance in;
    for (bool more = map->GetFirst(id, in); more; more = map->GetNext(id, in)) chosen->Add(id);
    return 1;
  }
  void OpenOperateOnNoteDialog(OVIAPI_xInstanceId, int) override {}
  void OpenOperateOnEntryDialog(OVIAPI_xInstanceId, int) override {}
  int answersRefused = 0;   // times the user was told of refused answers
  void TellAnswersRefused() override { answersRefused++; }

  VRX_IntrayUser *User(int i)
  {
    VRX_Folder *f = mRoot ? mRoot->GetFirstChild() : nullptr;
    while (f && i-- > 0) f = f->GetNextSibling();
    return static_cast<VRX_IntrayUser *>(f);
  }
  /* Folder 0 new, 1 accepted, 2 sent out, 3 refused of a user node. */
  VRX_IntrayEntries *Folder(VRX_IntrayUser *user, int kind)
  {
    VRX_Folder *f = user ? user->GetFirstChild() : nullptr;
    while (f && kind-- > 0) f = f->GetNextSibling();
    return static_cast<VRX_IntrayEntries *>(f);
  }
  /* The titles (level-0 text, trimmed) of a folder's children. */
  std::vector<std::string> Titles(VRX_Folder *folder)
  {
    std::vector<std::string> out;
    for (VRX_Folder *c = folder ? folder->GetFirstChild() : nullptr; c; c = c->GetNextSibling()) {
      std::string t;
      cft_word w;
      for (S32 rc = c->GetFirstWord(&w); rc == 0; rc = c->GetNextWord(&w))
        if (w.level == 0 && w.style != 3) t += w.text;
      while (!t.empty() && t.front() == ' ') t.erase(0, 1);
      while (!t.empty() && t.back() == ' ') t.pop_back();
      out.push_back(t);
    }
    return out;
  }
};

/* The symbols of a node's level-0 words. */
inline std::vector<U32> Symbols(VRX_Folder *f)
{
  std::vector<U32> out;
  cft_word w;
  for (S32 rc = f->GetFirstWord(&w); rc == 0; rc = f->GetNextWord(&w))
    if (w.style == 3) out.push_back(w.symbol);
  return out;
}

}  // namespace

#endif
