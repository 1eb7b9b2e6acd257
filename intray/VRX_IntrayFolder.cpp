#include "VRX_IntrayFolder.h"

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_FolderListBox.h"
#include "VRX_IntrayEntries.h"
#include "VRX_IntrayListBox.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"

namespace {
const U16 kAsDesignate = 21300;
}

// ---- VRX_IntrayFolder ----

VRX_IntrayFolder::VRX_IntrayFolder(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
                                   VRX_IntrayListBox &intrayList, FOLDER_TYPE type, VRX_FolderSortFct sort)
    : VRX_Folder(type, database, view, listBox, sort), mIntrayList(intrayList)
{
}

int VRX_IntrayFolder::RefreshChildren(VRX_Event *event, U32 modification)
{
  int claimed = 0;
  VRX_Folder *child = mFirstChild;
  while (child) {
    VRX_Folder *next = child->GetNextSibling();
    int remove = 0;
    if (child->Refresh(event, modification, remove)) claimed = 1;
    if (remove) child->RecursiveDelete(1);
    child = next;
  }
  return claimed;
}

int VRX_IntrayFolder::DoRefreshEvent(VRX_Event *event, U32 modification, int &remove)
{
  remove = 0;
  return RefreshChildren(event, modification);
}

VRX_Folder *VRX_IntrayFolder::CreateCopy()
{
  VRX_IntrayFolder *copy = new VRX_IntrayFolder(mDatabase, mDataView, mListBox, mIntrayList,
                                                mExpandable ? FOLDER_TYPE_NODE : FOLDER_TYPE_LEAF, nullptr);
  static_cast<VRX_Folder &>(*copy) = *this;
  return copy;
}

VRX_Folder *VRX_IntrayFolder::GetIntrayArea() const
{
  for (VRX_Folder *p = mParent; p; p = p->GetParent()) {
    const int id = p->GetFolderId();
    if (id >= 10 && id <= 13) return p;
  }
  return nullptr;
}

VRX_IntrayUser *VRX_IntrayFolder::GetUserNode()
{
  for (VRX_Folder *p = this; p; p = p->GetParent())
    if (p->GetFolderId() == 15) return static_cast<VRX_IntrayUser *>(p);
  return nullptr;
}

void VRX_IntrayFolder::DeselectAllOtherIntrayEntryFolders()
{
  VRX_Folder *top = this;
  while (top->GetParent()) top = top->GetParent();
  VRX_Folder *area = GetIntrayArea();
  top->RecursiveDeselectExceptWithin(area ? area : this);
}

namespace {
void DeselectAttendees(VRX_Folder *node)
{
  for (VRX_Folder *c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
    if (c->GetFolderId() == 14) node->GetListBox().SelectTheFolder(0, c, 0);
    DeselectAttendees(c);
  }
}
}  // namespace

void VRX_IntrayFolder::DeselectAllAttendees()
{
  VRX_Folder *area = GetIntrayArea();
  DeselectAttendees(area ? area : this);
}

// ---- VRX_IntrayUser ----

VRX_IntrayUser::VRX_IntrayUser(VRX_Database &database, VRX_IntrayFolder &parent, const OVIAPI_xItemId &user)
    : VRX_IntrayFolder(database, parent.GetDataView(), parent.GetListBox(), parent.GetIntrayListBox(),
                       FOLDER_TYPE_NODE, nullptr),
      mParentFolder(parent), mUserId(user), mContextSaved(0), mSaveResult(1), mHolidayRight(0)
{
  const OVIAPI_xItemId &me = database.GetCurrentItemId();
  mWorkMode = ItemIdxEqual(&me, &user) ? VRD_WORK_AS_SELF : VRD_WORK_AS_DESIGNATE;
  {
    FocusScope focus(this);
    mHolidayRight = mWorkMode == VRD_WORK_AS_SELF ? database.GetCanEditHolidays() : database.CanEditHolidays(user);
  }
  DoRefreshText();
}

VRX_IntrayUser::~VRX_IntrayUser() { FocusOnViewEnd(); }

int VRX_IntrayUser::CanProcessCommand(FOLDER_COMMAND command)
{
  return command == FOLDER_CMD_SELECT || command == FOLDER_CMD_DESELECT;
}

void VRX_IntrayUser::DoExpand()
{
  for (INTRAY_ENTRIES_TYPE type : {INTRAY_NEW, INTRAY_ACCEPTED, INTRAY_SENT_OUT, INTRAY_REFUSED})
    AddChildLast(new VRX_IntrayEntries(mDatabase, *this, type));
  U16 row;
  if (mListBox.FindFolder(this, row)) RefreshText();
}

void VRX_IntrayUser::DoRefreshText()
{
  EmptyText();
  AppendIcon(CFT_FOLDER);
  AppendString(" ", 0, 0);
  AppendUserName(mUserId, 2, 0);
  AppendString(" ", 0, 0);
  if (IsDesignate()) AppendResourceString(kAsDesignate, 2, 0);
}

int VRX_IntrayUser::DoRefreshEvent(VRX_Event *event, U32 modification, int &remove)
{
  remove = 0;
  FocusScope focus(this);
  return RefreshChildren(event, modification);
}

void VRX_IntrayUser::FocusOnView()
{
  if (VRX_SharedData *cache = mDatabase.GetSharedData()) cache->SetViewingContext(&mUserId, mWorkMode, VRD_VIEW_INTRAY);
}

void VRX_IntrayUser::FocusOnViewBegin()
{
  if (mContextSaved) return;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (!cache) return;
  mSaveResult = cache->SaveSetContext(&mUserId, mWorkMode, VRD_VIEW_INTRAY, &mSavedContext);
  mContextSaved = 1;
}

void VRX_IntrayUser::FocusOnViewEnd()
{
  if (!mContextSaved) return;
  mContextSaved = 0;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache && mSaveResult == 0) cache->RestoreContext(&mSavedContext);
}

// ---- ActingScope ----

ActingScope::ActingScope(VRX_IntrayUser *user) : mCache(nullptr)
{
  if (!user || !user->IsDesignate()) return;
  VRX_SharedData *cache = user->GetDatabase().GetSharedData();
  OVIAPI_xItemId id = user->GetxItemId();
  if (cache && cache->FocusOnView(&id, VRD_WORK_AS_DESIGNATE, VRD_VIEW_INTRAY) == 0) mCache = cache;
}

ActingScope::~ActingScope()
{
  if (!mCache) return;
  try {
    mCache->FocusOnViewEnd();
  } catch (int) {
    // told where it was thrown (a lost connection, once): a destructor
    // throws nothing
  }
}
