/* The item cache: tasks, address books and address-book entries. Merging,
** modification codes, their modification lists and collection. */
#include "VRX_SharedData.h"

#include <string.h>

#include <utility>
#include <vector>

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_Except.h"
#include "VRX_Task.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_SharedData";
const ERRCODE kWalkEnd = 86048;

template <class Obj>
struct Kind;
template <>
struct Kind<VRX_Task> {
  typedef OVIAPI_xTaskId Id;
  typedef OVIAPI_Task Rec;
  static Rec &R(VRX_Task &o) { return o.mTask; }
};
template <>
struct Kind<VRX_AddressBook> {
  typedef OVIAPI_xAddressBookId Id;
  typedef OVIAPI_AddressBook Rec;
  static Rec &R(VRX_AddressBook &o) { return o.mBook; }
};
template <>
struct Kind<VRX_ABSubRec> {
  typedef OVIAPI_xFHId Id;
  typedef OVIAPI_AddressBookSubEntry Rec;
  static Rec &R(VRX_ABSubRec &o) { return o.mEntry; }
};

const OVIAPI_xTaskId &IdOf(const OVIAPI_Task &r) { return r.xTaskId; }
const OVIAPI_xAddressBookId &IdOf(const OVIAPI_AddressBook &r) { return r.xABId; }
const OVIAPI_xFHId &IdOf(const OVIAPI_AddressBookSubEntry &r) { return r.xFHId; }

template <class Obj>
typename Kind<Obj>::Id IdOf(Obj *o)
{
  return IdOf(Kind<Obj>::R(*o));
}

/* Applies bits to one object; a first mark puts it on its list. */
template <class Obj>
ERRCODE Mark(VRX_HashList &mods, Obj *o, U32 mode, U32 bits)
{
  if (o->mModification == 0 && bits && (mode == 0 || mode == 1)) {
    const typename Kind<Obj>::Id id = IdOf(o);
    ERRCODE rc = mods.Add(GetHashKey(id), &id, &o);
    if (rc != MV_OK)
      return rc;
    o->AddReference();
  }
  if (mode == 1)
    o->mModification = bits;
  else if (mode == 0 && !(o->mModification & 0x3))
    o->mModification |= bits;
  else if (mode == 2)
    o->mModification &= ~bits;
  return MV_OK;
}

/* A new object, code 0x1, in its table and on its list. */
template <class Obj>
ERRCODE Create(VRX_HashList &table, VRX_HashList &mods, const typename Kind<Obj>::Rec &rec, Obj **out, int &failedStep)
{
  Obj *o = new Obj;
  Kind<Obj>::R(*o) = rec;
  o->mModification = 0x1;
  const typename Kind<Obj>::Id id = IdOf(rec);
  ERRCODE rc = table.Add(GetHashKey(id), &id, &o);
  if (rc != MV_OK) {
    failedStep = 0;
    delete o;
    return rc;
  }
  o->AddReference();
  rc = mods.Add(GetHashKey(id), &id, &o);
  if (rc != MV_OK) {
    failedStep = 1;
    return rc;   // the table keeps it
  }
  o->AddReference();
  if (out)
    *out = o;
  return MV_OK;
}

/* Takes every object off the list. Deleted ones nobody else holds are
** collected; a deleted one still held keeps its code (alert 4005). */
template <class Obj>
ERRCODE Clear(VRX_SharedData &cache, VRX_HashList &mods)
{
  std::vector<Obj *> list;
  typename Kind<Obj>::Id id;
  Obj *o = nullptr;
  ERRCODE rc;
  for (rc = mods.GetFirst(&id, &o); rc == MV_OK; rc = mods.GetNext(&id, &o))
    list.push_back(o);
  if (rc != MV_LIST_EEND)
    return rc;
  if ((rc = mods.DeleteAll()) != MV_OK)
    return rc;
  ERRCODE first = MV_OK;
  for (Obj *x : list) {
    if (x->mModification & 0x2) {
      if (x->mRefCount == 2) {
        x->DeleteReference();
        const ERRCODE r = cache.GarbageCollect(x);
        if (first == MV_OK)
          first = r;
      } else {
        x->DeleteReference();
        VRX_Except::UnexpectedError(kModule, 4005);
      }
    } else {
      x->mModification = 0;
      x->DeleteReference();
    }
  }
  return first;
}

/* Codes to 0 and the list's references dropped, without telling anybody. */
template <class Obj>
ERRCODE Flush(VRX_HashList &mods)
{
  std::vector<Obj *> list;
  typename Kind<Obj>::Id id;
  Obj *o = nullptr;
  ERRCODE rc;
  for (rc = mods.GetFirst(&id, &o); rc == MV_OK; rc = mods.GetNext(&id, &o))
    list.push_back(o);
  if (rc != MV_LIST_EEND)
    return rc;
  if ((rc = mods.DeleteAll()) != MV_OK)
    return rc;
  for (Obj *x : list) {
    x->mModification = 0;
    x->DeleteReference();
  }
  return MV_OK;
}

/* Frees every object only its table holds. */
template <class Obj>
ERRCODE Collect(VRX_HashList &table)
{
  std::vector<std::pair<typename Kind<Obj>::Id, Obj *>> drop;
  typename Kind<Obj>::Id id;
  Obj *o = nullptr;
  ERRCODE rc;
  for (rc = table.GetFirst(&id, &o); rc == MV_OK; rc = table.GetNext(&id, &o))
    if (o->mRefCount <= 1)
      drop.push_back({id, o});
  if (rc != MV_LIST_EEND)
    return rc;
  for (auto &d : drop) {
    if ((rc = table.Delete(GetHashKey(d.first), &d.first, &d.second)) != MV_OK)
      return rc;
    d.second->DeleteReference();
  }
  return MV_OK;
}

template <class Obj>
ERRCODE CollectOne(VRX_HashList &table, Obj *o)
{
  if (o->mRefCount != 1)
    return MV_OK;
  const typename Kind<Obj>::Id id = IdOf(o);
  ERRCODE rc = table.Delete(GetHashKey(id), &id, &o);
  if (rc != MV_OK)
    return rc;
  o->DeleteReference();
  return MV_OK;
}

template <class Obj>
ERRCODE Walk(VRX_HashList &mods, int first, U32 *code, Obj **out)
{
  typename Kind<Obj>::Id id;
  Obj *o = nullptr;
  *out = nullptr;
  ERRCODE rc = first ? mods.GetFirst(&id, &o) : mods.GetNext(&id, &o);
  if (rc == MV_LIST_EEND)
    return kWalkEnd;
  if (rc != MV_OK)
    return rc;
  *out = o;
  if (code)
    *code = o->mModification;
  return MV_OK;
}
}

// ---- merging ----

U32 VRX_SharedData::TaskDifference(const OVIAPI_Task &a, const OVIAPI_Task &b)
{
  if (TaskCmp(&a, &b) == 0)
    return 0;
  U32 bits = 0x4;
  if (memcmp(a.Description, b.Description, sizeof a.Description))
    bits |= 0x100000;
  if (a.Priority != b.Priority)
    bits |= 0x200000;
  if (a.CompletionLevel != b.CompletionLevel || a.CompletionWeight != b.CompletionWeight)
    bits |= 0x400000;
  if (a.TimeStarted != b.TimeStarted || a.TimeMustStart != b.TimeMustStart || a.TimeDue != b.TimeDue)
    bits |= 0x800000;
  if (a.TimeMustStart != b.TimeMustStart)
    bits |= 0x1000000;
  if (a.TimeDue != b.TimeDue)
    bits |= 0x2000000;
  if (a.ReminderMustStart.ReminderType != b.ReminderMustStart.ReminderType ||
      a.ReminderDue.ReminderType != b.ReminderDue.ReminderType)
    bits |= 0x4000000;
  if (a.AttachedFile.hFileAccess != b.AttachedFile.hFileAccess)
    bits |= 0x8000000;
  if (a.Comment != b.Comment)
    bits |= 0x10000000;
  if (a.ReminderMustStart.ReminderLen != b.ReminderMustStart.ReminderLen ||
      a.ReminderDue.ReminderLen != b.ReminderDue.ReminderLen)
    bits |= 0x20000000;
  return bits;
}

ERRCODE VRX_SharedData::AddOrUpdate(OVIAPI_Task *task, VRX_Task **out, U32 code)
{
  if (out)
    *out = nullptr;
  VRX_Task *cached = nullptr;
  ERRCODE rc = mTasks.Get(GetHashKey(task->xTaskId), &task->xTaskId, &cached);
  if (rc == MV_OK) {
    const U32 bits = TaskDifference(*task, cached->mTask);
    if (bits) {
      if ((rc = TaskOpCodeUpdate(cached, 0, bits)) != MV_OK)
        return Fail(2047, rc);
      cached->mTask = *task;
    }
    if (out)
      *out = cached;
    return MV_OK;
  }
  if (rc != MV_LIST_ENOT_FOUND)
    return Fail(2045, rc);
  if (code == 1)
    return MV_OK;
  int step = 0;
  rc = Create(mTasks, mTaskMods, *task, out, step);
  return rc == MV_OK ? rc : Fail(step ? 2046 : 2044, rc);
}

ERRCODE VRX_SharedData::AddOrUpdate(const OVIAPI_AddressBook &book, VRX_AddressBook **out, U32 code)
{
  if (out)
    *out = nullptr;
  VRX_AddressBook *cached = nullptr;
  ERRCODE rc = mBooks.Get(GetHashKey(book.xABId), &book.xABId, &cached);
  if (rc == MV_OK) {
    if (LST_AddressBookCmp(&book, &cached->mBook, 1) != 0) {
      if ((rc = AddrBookOpCodeUpdate(cached, 0, 0x4)) != MV_OK)
        return Fail(2640, rc);
      cached->mBook = book;
    }
    if (out)
      *out = cached;
    return MV_OK;
  }
  if (rc != MV_LIST_ENOT_FOUND)
    return Fail(2610, rc);
  if (code == 1)
    return MV_OK;
  int step = 0;
  rc = Create(mBooks, mBookMods, book, out, step);
  return rc == MV_OK ? rc : Fail(step ? 2631 : 2630, rc);
}

ERRCODE VRX_SharedData::AddOrUpdate(const OVIAPI_AddressBookSubEntry &entry, VRX_ABSubRec **out, U32 code)
{
  if (out)
    *out = nullptr;
  VRX_ABSubRec *cached = nullptr;
  ERRCODE rc = mEntries.Get(GetHashKey(entry.xFHId), &entry.xFHId, &cached);
  if (rc == MV_OK) {
    // Entries are not compared: a merge always counts as a change.
    if ((rc = ABSubRecOpCodeUpdate(cached, 0, 0x4)) != MV_OK)
      return Fail(2640, rc);
    cached->mEntry = entry;
    if (out)
      *out = cached;
    return MV_OK;
  }
  if (rc != MV_LIST_ENOT_FOUND)
    return Fail(2610, rc);
  if (code == 1)
    return MV_OK;
  int step = 0;
  rc = Create(mEntries, mEntryMods, entry, out, step);
  return rc == MV_OK ? rc : Fail(step ? 2631 : 2630, rc);
}

ERRCODE VRX_SharedData::TaskOpCodeUpdate(VRX_Task *task, U32 opMode, U32 bits)
{
  const ERRCODE rc = Mark(mTaskMods, task, opMode, bits);
  return rc == MV_OK ? rc : Fail(2040, rc);
}

ERRCODE VRX_SharedData::AddrBookOpCodeUpdate(VRX_AddressBook *book, U32 opMode, U32 bits)
{
  const ERRCODE rc = Mark(mBookMods, book, opMode, bits);
  return rc == MV_OK ? rc : Fail(2040, rc);
}

ERRCODE VRX_SharedData::ABSubRecOpCodeUpdate(VRX_ABSubRec *entry, U32 opMode, U32 bits)
{
  const ERRCODE rc = Mark(mEntryMods, entry, opMode, bits);
  return rc == MV_OK ? rc : Fail(2040, rc);
}

// ---- modification lists ----

ERRCODE VRX_SharedData::ClearModificationLists(U32 mask)
{
  ERRCODE rc = MV_OK;
  if (mask & VRD_DATA_EVENTS)
    rc = ClearEventModifications();
  if (rc == MV_OK && (mask & VRD_DATA_TASKS))
    rc = Clear<VRX_Task>(*this, mTaskMods);
  if (rc == MV_OK && (mask & VRD_DATA_ENTRIES))
    rc = Clear<VRX_ABSubRec>(*this, mEntryMods);
  if (rc == MV_OK && (mask & VRD_DATA_BOOKS))
    rc = Clear<VRX_AddressBook>(*this, mBookMods);
  return rc;
}

ERRCODE VRX_SharedData::FlushModificationLists()
{
  ERRCODE rc = FlushEventModifications();
  if (rc == MV_OK && (rc = Flush<VRX_Task>(mTaskMods)) != MV_OK)
    return Fail(4020, rc);
  if (rc == MV_OK && (rc = Flush<VRX_ABSubRec>(mEntryMods)) != MV_OK)
    return Fail(4020, rc);
  return rc;
}

ERRCODE VRX_SharedData::DropBookModifications()
{
  return Flush<VRX_AddressBook>(mBookMods);
}

ERRCODE VRX_SharedData::GetFirstModification(unsigned long *code, VRX_Task **task)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mTaskMods, 1, &c, task);
  if (rc == MV_OK && code)
    *code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

ERRCODE VRX_SharedData::GetNextModification(unsigned long *code, VRX_Task **task)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mTaskMods, 0, &c, task);
  if (rc == MV_OK && code)
    *code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

ERRCODE VRX_SharedData::GetFirstModification(unsigned long &code, VRX_AddressBook *&book)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mBookMods, 1, &c, &book);
  code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

ERRCODE VRX_SharedData::GetNextModification(unsigned long &code, VRX_AddressBook *&book)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mBookMods, 0, &c, &book);
  code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

ERRCODE VRX_SharedData::GetFirstModification(unsigned long &code, VRX_ABSubRec *&entry)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mEntryMods, 1, &c, &entry);
  code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

ERRCODE VRX_SharedData::GetNextModification(unsigned long &code, VRX_ABSubRec *&entry)
{
  U32 c = 0;
  const ERRCODE rc = Walk(mEntryMods, 0, &c, &entry);
  code = c;
  return rc == MV_OK || rc == kWalkEnd ? rc : Fail(1030, rc);
}

// ---- collection ----

ERRCODE VRX_SharedData::TaskGarbageCollect()
{
  if (mCollectionSuspended)
    return MV_OK;
  const ERRCODE rc = Collect<VRX_Task>(mTasks);
  return rc == MV_OK ? rc : Fail(2056, rc);
}

ERRCODE VRX_SharedData::ABSubRecGarbageCollect()
{
  const ERRCODE rc = Collect<VRX_ABSubRec>(mEntries);
  return rc == MV_OK ? rc : Fail(2055, rc);
}

ERRCODE VRX_SharedData::AddrBookGarbageCollect()
{
  const ERRCODE rc = Collect<VRX_AddressBook>(mBooks);
  return rc == MV_OK ? rc : Fail(2055, rc);
}

ERRCODE VRX_SharedData::GarbageCollect(VRX_Task *task)
{
  const ERRCODE rc = CollectOne(mTasks, task);
  return rc == MV_OK ? rc : Fail(2065, rc);
}

ERRCODE VRX_SharedData::GarbageCollect(VRX_ABSubRec *entry)
{
  const ERRCODE rc = CollectOne(mEntries, entry);
  return rc == MV_OK ? rc : Fail(2065, rc);
}

ERRCODE VRX_SharedData::GarbageCollect(VRX_AddressBook *book)
{
  const ERRCODE rc = CollectOne(mBooks, book);
  return rc == MV_OK ? rc : Fail(2065, rc);
}

ERRCODE VRX_SharedData::CollectAll()
{
  // Each runs whatever the one before answered.
  EventGarbageCollect();
  ERRCODE rc = TaskGarbageCollect();
  rc = ABSubRecGarbageCollect();
  rc = AddrBookGarbageCollect();
  return rc;
}
