/* VRX_ImportBase: the base of every import engine. InputEntries runs an
** import in its fixed order (open, read, filter, create, close); the read
** entries are numbered events and tasks, each with a selection flag that
** the kind and range filters and the review change. */
#ifndef VRX_IMPORTBASE_H
#define VRX_IMPORTBASE_H

#include "ovitypes.h"

class VRX_Database;

class VRX_ImportBase {
public:
  explicit VRX_ImportBase(VRX_Database &db) : mDatabase(db) {}
  virtual ~VRX_ImportBase() {}

  /* Non-zero on success. */
  virtual int InputEntries();
  virtual int ReadEntries() { return 0; }
  virtual int FilterEntries() { return 1; }
  virtual int CreateEntries() { return 0; }
  virtual void SelectEvent(U32, int) {}
  virtual int IsEventSelected(U32) const { return 0; }
  virtual void SelectTask(U32, int) {}
  virtual int IsTaskSelected(U32) const { return 0; }
  virtual int OpenConnection() { return 1; }
  virtual void CloseConnection() {}
  /* Deselects every event (task) outside from..to (UTC minutes). */
  virtual void FilterEventsForTimeRange(U32 from, U32 to);
  virtual void FilterTasksForTimeRange(U32 from, U32 to);
  virtual int IsEventInTimeRange(U32, U32, U32) { return 0; }
  virtual int IsTaskInTimeRange(U32, U32, U32) { return 0; }
  virtual void FilterOutAllEvents();
  virtual void FilterOutAllTasks();

  /* Counts and indexes are 32-bit: every entry of a large file is counted,
  ** filtered and reviewed. */
  U32 CountSelectedEvents() const;
  U32 CountSelectedTasks() const;
  U32 GetEventCount() const { return mEventCount; }
  U32 GetTaskCount() const { return mTaskCount; }
  U32 GetLastError() const { return mLastError; }
  /* What the last run brought in, and the entries of the file it left out
  ** (refused by the reader, outside the range, deselected, or past the
  ** room left). */
  U32 GetAdded() const { return mAdded; }
  U32 GetLeftOut() const { return mLeftOutOfFile; }

protected:
  VRX_Database &mDatabase;
  U32 mEventCount = 0;
  U32 mTaskCount = 0;
  U32 mLastError = 0;
  U32 mAdded = 0;
  U32 mLeftOutOfFile = 0;
};

#endif
