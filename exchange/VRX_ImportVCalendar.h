/* VRX_ImportVCalendar: the engine that brings vCalendar 1.0 text, from a
** file or a stream over text in memory, into agendas: the static tests of a
** file and a buffer, the parse into a tree, the numbered events and to-dos
** with their selection (kept in the tree's correct flags), the kind and
** range selection, the review hook (FilterEntries) and the creation on the
** server through the data layer with the refresh of the item cache.
**
** The entries are created one by one: one that cannot be made is named
** with the reason in words among the entries left out, and the entries
** after it are still made; what was made is refreshed and the views told,
** and the import then counts as done (a second OK would make the same
** entries again). */
#ifndef VRX_IMPORTVCALENDAR_H
#define VRX_IMPORTVCALENDAR_H

#include <istream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_ImportBase.h"
#include "VRX_ImportLeftOut.h"
#include "VRX_String.h"
#include "VRX_TransferSettings.h"
#include "vcaldef.h"
#include "vcalin.h"
#include "vcalpassed.h"

class VRX_ImportVCalendar : public VRX_ImportBase {
public:
  VRX_ImportVCalendar(VRX_Database &db, std::istream &stream, VRX_XItemMap &agendas, int events, int tasks, U32 from,
                      U32 to);
  VRX_ImportVCalendar(VRX_Database &db, const VRX_String &path, VRX_XItemMap &agendas, int events, int tasks,
                      U32 from, U32 to);
  VRX_ImportVCalendar(VRX_Database &db, const VRX_String &path, VRX_XItemMap &agendas,
                      VRX_TransferCalSettings &settings);
  ~VRX_ImportVCalendar() override;

  int InputEntries() override;
  int ReadEntries() override;
  int FilterEntries() override { return 0; }
  int CreateEntries() override;
  void SelectEvent(U32 index, int selected) override;
  int IsEventSelected(U32 index) const override;
  void SelectTask(U32 index, int selected) override;
  int IsTaskSelected(U32 index) const override;
  int OpenConnection() override;
  void CloseConnection() override;
  int IsEventInTimeRange(U32 index, U32 from, U32 to) override;
  int IsTaskInTimeRange(U32 index, U32 from, U32 to) override;
  virtual std::ios_base::openmode GetOpenMode() { return std::ios_base::in | std::ios_base::binary; }
  /* Hands the tree (one entry selected) to the calendar; raises as the data
  ** layer raises. The lists collect what was made. */
  virtual void AddToCalendar(OVIAPI_xItemId &target, S16 offset, VCAL_HLIST_STRUCT &lists);

  /* 1 when the file holds vCalendar text; else 0 after its error alert. */
  static int CheckForPossibleVCalFile(const VRX_String &path);
  /* 1 when the buffer holds vCalendar text: its opening line (with
  ** beginOnly, found before the END line is looked for), with or without
  ** the END line, as in a file; silent. */
  static int CheckForPossibleVCalInBuffer(const char *text, int length, int beginOnly);
  /* The line (upper-cased in place) is a BEGIN (begin set) or END line of a
  ** VCALENDAR. */
  static int CheckForVCalMarker(char *line, int begin);

  /* The decoded entry (0 or the library's code); free it with FreeEventParam. */
  ERRCODE GetEventParam(U32 index, vcal_param &record);
  ERRCODE GetTodoParam(U32 index, vcal_param &record);
  static void FreeEventParam(vcal_param &record);
  vEventPTree *GetNthEvent(U32 index) const;
  vTodoPTree *GetNthTodo(U32 index) const;

  const char *Version() const { return mVersion; }
  U32 RangeStart() const { return mRangeStart; }
  U32 RangeEnd() const { return mRangeEnd; }
  int ImportsEvents() const { return mImportEvents; }
  int ImportsTasks() const { return mImportTasks; }
  /* What the last creation made: instances and tasks. */
  U32 MadeInstances() const { return mMadeInstances; }
  U32 MadeTasks() const { return mMadeTasks; }
  /* The instances the last creation made, in the order they were made. */
  const std::vector<OVIAPI_xInstanceId> &MadeInstanceIds() const { return mMadeIds; }

protected:
  std::istream *mStream = nullptr;
  std::unique_ptr<std::istringstream> mText;   // the stream's text, as the reader takes it
  VRX_XItemMap mItems;
  int mOwnsStream = 0;
  VRX_String mFileName;
  VCAL_PARSETREE_HANDLE mParseTree = nullptr;
  char mVersion[16] = {};   // the reader writes up to 9 bytes
  int mImportEvents = 1;
  int mImportTasks = 1;
  U32 mRangeStart = kTransferAllFrom;
  U32 mRangeEnd = kTransferAllTo;
  int mReviewCancelled = 0;
  U32 mMadeInstances = 0;
  U32 mMadeTasks = 0;
  std::vector<OVIAPI_xInstanceId> mMadeIds;
  /* Entries of the file left out, each named with its reason, and the
  ** reader's notes on the file. */
  VRX_ImportLeftOut mLeftOuts;
  /* Entries made with less than the file holds, a line for each thing cut. */
  VRX_ImportLeftOut mCuts;
  /* Entries made whose start falls in the hour a change of their zone's
  ** clock skips, and so their end moved. */
  VRX_ImportLeftOut mSkippedStarts;
  /* Characters of the entries made that ISO 8859-1 lacks, and their entries. */
  U32 mLost = 0, mLostIn = 0;
  /* Values of the entries made whose CHARSET iconv does not know, their
  ** entries, and the sets' names, quoted and parted by ','. */
  U32 mUnknown = 0, mUnknownIn = 0;
  std::string mUnknownSets;
  /* Times of the entries made whose zone name (TZID) the zone database does
  ** not know, their entries, and the names, quoted and parted by ','. */
  U32 mZoneTimes = 0, mZoneIn = 0;
  std::string mUnknownZones;
  /* Values of the entries made that the agenda has no field for, and the
  ** entries that hold each kind. */
  VCAL_PASSED_OVER mPassed = {}, mPassedIn = {};
  /* The tree's event and to-do nodes in their numbering, listed by the
  ** first look-up after the tree was read or changed: an index is found
  ** without walking the lists again. */
  mutable std::vector<vEventPTree *> mEventNodes;
  mutable std::vector<vTodoPTree *> mTodoNodes;
  mutable bool mNodesListed = false;
  /* The tree was made, changed or destroyed: the lists of nodes and the
  ** calendars' clocks go. */
  void TreeChanged();

private:
  /* Takes out of the tree the entries the calendar would skip or cannot
  ** hold: an event whose end is not after its start, a series whose every
  ** date is excluded, an entry that does not decode, one outside the times
  ** the agenda holds; each named in mLeftOuts with its reason. Gives their
  ** number. */
  U32 LeaveOutEntriesNotMade();
  /* A line in mCuts for each text of the made entry cut to its field,
  ** and for its series cut to the dates the import makes, one in
  ** mSkippedStarts for its end moved; its values in a
  ** character set that is not known and those the agenda has no field for
  ** counted. */
  void NoteCuts(void *node, U16 kind);
  /* "its <what> of <inFile> characters ... was cut to <stored>: its first
  ** <stored - 3> and "..."", the count with the stand-ins when it differs;
  ** with the text put before what was kept (a holiday's prefix) named. */
  static std::string CutText(const char *what, U32 inFile, U32 withStandIns, U32 stored, const char *before = "");
  /* Tells the user how many entries were left out and why. */
  void TellLeftOut();
  /* 22750, with the reason of each entry refused. */
  void TellNoValidEntries();
  /* Decodes the entry as the import reads it: its floating times on the
  ** clock of its calendar (its TZ, else the local offset, and DAYLIGHT). */
  ERRCODE Decode(void *node, U16 kind, vcal_param &record);
  /* The clock of each calendar of the tree and the calendar of each entry,
  ** made at the first decoding after a read. */
  void MakeClocks();
  struct CalendarClock {
    const vCalPropertyNode *lines;
    VCAL_FILE_CLOCK clock;
  };
  std::vector<CalendarClock> mClocks;
  std::unordered_map<const void *, size_t> mClockOf;
  /* The title of an entry for a message as its field holds it: its
  ** SUMMARY (a holiday's after "(Holiday) "), its DESCRIPTION without a
  ** SUMMARY line, or the library's title of an untitled entry. */
  VRX_String TitleOf(void *node, U16 kind);
  /* The characters of an entry's texts that ISO 8859-1 lacks. */
  U32 LostIn(void *node, U16 kind);
};

/* The reader's get-byte callback over the engine's input stream. */
U32 VRX_ImportVCalendar_Get(void *stream, U8 *byte);

#endif
