/* VRX_NoteRowIndex: which entry each row of a note list holds, in row
** order, and how many rows hold each entry, so that the list finds the rows
** of an entry without reading its rows and knows at once when it has none.
**
** An entry is an event row's instance or a task row's task; a row of
** neither (no data) holds the empty key. The list applies each change of
** its rows here as it makes it. A change given for rows the index no longer
** matches (a removed row holding another entry than the index says, a row
** beyond its end) leaves the index stale: the list reads its rows again
** before the next search (Rebuild).
*/
#ifndef VRX_NOTEROWINDEX_H
#define VRX_NOTEROWINDEX_H

#include "ovitypes.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class VRX_NoteListData;

struct VRX_NoteRowKey {
  enum Kind : U8 { kNone = 0, kInstance = 1, kTask = 2 };
  U8 kind = kNone;
  U16 node = 0;
  U16 instance = 0;   // an instance's number within its event; 0 for a task
  U32 number = 0;     // the event's or the task's number

  static VRX_NoteRowKey Of(const OVIAPI_xInstanceId &id);
  static VRX_NoteRowKey Of(const OVIAPI_xTaskId &id);
  /* The key of the row holding data (the empty key for null or a row of
  ** neither kind). */
  static VRX_NoteRowKey Of(const VRX_NoteListData *data);
  bool operator==(const VRX_NoteRowKey &o) const
  {
    return kind == o.kind && node == o.node && instance == o.instance && number == o.number;
  }
  bool operator!=(const VRX_NoteRowKey &o) const { return !(*this == o); }
};

class VRX_NoteRowIndex {
public:
  /* False after a change that did not match the rows, or before the first
  ** Rebuild; true with as many keys as the list has rows. */
  bool InStep(size_t rows) const { return !mStale && mKeys.size() == rows; }
  /* The keys of the rows, in order, replace what is held. */
  void Rebuild(const std::vector<VRX_NoteRowKey> &keys);
  /* A row inserted at row holding key (rows after it move down). */
  void Insert(unsigned short row, const VRX_NoteRowKey &key);
  /* The row holding key removed (rows after it move up). */
  void Erase(unsigned short row, const VRX_NoteRowKey &key);
  /* The row's key becomes key. */
  void Set(unsigned short row, const VRX_NoteRowKey &key);
  /* Every row gone. */
  void Clear();
  /* The rows holding key, ascending; none for the empty key. */
  void Rows(const VRX_NoteRowKey &key, std::vector<unsigned short> &rows) const;
  size_t Size() const { return mKeys.size(); }
  const VRX_NoteRowKey &At(size_t row) const { return mKeys[row]; }

private:
  struct Hash {
    size_t operator()(const VRX_NoteRowKey &k) const;
  };
  void Count(const VRX_NoteRowKey &key, int by);

  std::vector<VRX_NoteRowKey> mKeys;                                  // one a row
  std::unordered_map<VRX_NoteRowKey, unsigned short, Hash> mCounts;   // rows holding each key
  bool mStale = true;
};

#endif
