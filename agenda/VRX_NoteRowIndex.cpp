/* The note list's index of the entries its rows hold. */
#include "VRX_NoteRowIndex.h"

#include <functional>

#include "VRX_NoteListData.h"

VRX_NoteRowKey VRX_NoteRowKey::Of(const OVIAPI_xInstanceId &id)
{
  VRX_NoteRowKey k;
  k.kind = kInstance;
  k.node = id.xEventId.NodeId;
  k.instance = id.InstId;
  k.number = id.xEventId.EventId;
  return k;
}

VRX_NoteRowKey VRX_NoteRowKey::Of(const OVIAPI_xTaskId &id)
{
  VRX_NoteRowKey k;
  k.kind = kTask;
  k.node = id.NodeId;
  k.number = id.TaskId;
  return k;
}

VRX_NoteRowKey VRX_NoteRowKey::Of(const VRX_NoteListData *data)
{
  if (!data)
    return VRX_NoteRowKey();
  if (const VRX_NoteListEventData *event = data->AsEventData())
    return Of(event->GetInstanceId());
  if (const VRX_NoteListTaskData *task = data->AsTaskData())
    return Of(task->GetTaskId());
  return VRX_NoteRowKey();
}

size_t VRX_NoteRowIndex::Hash::operator()(const VRX_NoteRowKey &k) const
{
  const unsigned long long packed = (unsigned long long)k.number << 32 | (unsigned long long)k.node << 16 | k.instance;
  return std::hash<unsigned long long>()(packed) ^ k.kind;
}

void VRX_NoteRowIndex::Count(const VRX_NoteRowKey &key, int by)
{
  if (key.kind == VRX_NoteRowKey::kNone)
    return;
  if (by > 0) {
    mCounts[key]++;
    return;
  }
  auto it = mCounts.find(key);
  if (it != mCounts.end() && --it->second == 0)
    mCounts.erase(it);
}

void VRX_NoteRowIndex::Rebuild(const std::vector<VRX_NoteRowKey> &keys)
{
  mKeys = keys;
  mCounts.clear();
  for (const VRX_NoteRowKey &k : mKeys)
    Count(k, 1);
  mStale = false;
}

void VRX_NoteRowIndex::Insert(unsigned short row, const VRX_NoteRowKey &key)
{
  if (mStale)
    return;
  if (row > mKeys.size()) {
    mStale = true;
    return;
  }
  mKeys.insert(mKeys.begin() + row, key);
  Count(key, 1);
}

void VRX_NoteRowIndex::Erase(unsigned short row, const VRX_NoteRowKey &key)
{
  if (mStale)
    return;
  if (row >= mKeys.size() || mKeys[row] != key) {
    mStale = true;
    return;
  }
  Count(key, -1);
  mKeys.erase(mKeys.begin() + row);
}

void VRX_NoteRowIndex::Set(unsigned short row, const VRX_NoteRowKey &key)
{
  if (mStale)
    return;
  if (row >= mKeys.size()) {
    mStale = true;
    return;
  }
  Count(mKeys[row], -1);
  mKeys[row] = key;
  Count(key, 1);
}

void VRX_NoteRowIndex::Clear()
{
  mKeys.clear();
  mCounts.clear();
  mStale = false;
}

void VRX_NoteRowIndex::Rows(const VRX_NoteRowKey &key, std::vector<unsigned short> &rows) const
{
  rows.clear();
  auto it = key.kind == VRX_NoteRowKey::kNone ? mCounts.end() : mCounts.find(key);
  if (it == mCounts.end())
    return;
  for (size_t i = 0; i < mKeys.size() && rows.size() < it->second; i++)
    if (mKeys[i] == key)
      rows.push_back((unsigned short)i);
}
