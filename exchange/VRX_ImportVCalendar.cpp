#include "VRX_ImportVCalendar.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportTold.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "morvane/charset.h"
#include "morvane/list.h"
#include "morvane/mvdate.h"
#include "ovicmp.h"
#include "vcaldecode.h"
#include "vcalgen.h"
#include "vcalin.h"
#include "vcalintext.h"
#include "vcalmsg.h"
#include "vcalpassed.h"
#include "vcalptin.h"
#include "vcalrcur.h"
#include "vcalzone.h"

namespace {

const U16 kNotVCalendar = 22453;
const U16 kImportError = 22454;
const U16 kNoValidEntries = 22750;
const ERRCODE kEndOfList = 86048;
const U16 kResourceClass = 1;
const U32 kDesignate = 2;

/* Minutes by which local time is ahead of UTC now. */
S16 LocalOffset()
{
  const U32 utc = MV_GetCurrentHostUTCTime();
  return static_cast<S16>(static_cast<S32>(UTCToLocal(utc)) - static_cast<S32>(utc));
}

/* The code an integer exception stands for. */
ERRCODE CodeOf(int thrown)
{
  if (VRX_Except::IsServiceException(thrown)) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    return code ? static_cast<ERRCODE>(code) : static_cast<ERRCODE>(thrown);
  }
  return static_cast<ERRCODE>(thrown);
}

template <class Id>
void TakeIds(HLIST &list, std::vector<Id> &out)
{
  if (list == nullptr) return;
  Id id;
  for (ERRCODE r = MV_ListGetFirst(list, &id, nullptr); r == 0; r = MV_ListGetNext(list, &id, nullptr))
    out.push_back(id);
  MV_ListDestroy(&list);
  list = nullptr;
}

/* The tree's entries out of its calendars' lists while they are made one
** at a time: each call of the calendar finds in its entry's calendar that
** entry alone, not every entry of the tree before it. The calendars stay
** in their chain with their own lines; the lists come back whole when the
** guard goes. */
class EntryAtATime {
public:
  explicit EntryAtATime(VCAL_PARSETREE_HANDLE tree)
  {
    // every list kept before any is emptied: a failure leaves the tree whole
    for (vCalPTree *cal = tree ? tree->vCalPtr : nullptr; cal; cal = cal->NextVCalPtr)
      mLists.push_back({cal, cal->vEventPtr, cal->vTodoPtr});
    for (const Lists &l : mLists) l.cal->vEventPtr = nullptr, l.cal->vTodoPtr = nullptr;
  }
  ~EntryAtATime()
  {
    Hide();
    for (const Lists &l : mLists) {
      l.cal->vEventPtr = l.events;
      l.cal->vTodoPtr = l.todos;
    }
  }
  EntryAtATime(const EntryAtATime &) = delete;
  EntryAtATime &operator=(const EntryAtATime &) = delete;
  /* The entry alone in its calendar's list of its kind. */
  void Show(vCalPTree *cal, void *node, U16 kind)
  {
    Hide();
    mCal = cal;
    mNode = node;
    mKind = kind;
    if (kind == VCAL_TYPE_EVENT) {
      vEventPTree *ev = static_cast<vEventPTree *>(node);
      mNext = ev->NextvEventNode;
      ev->NextvEventNode = nullptr;
      cal->vEventPtr = ev;
    } else {
      vTodoPTree *td = static_cast<vTodoPTree *>(node);
      mNext = td->NextvTodoNode;
      td->NextvTodoNode = nullptr;
      cal->vTodoPtr = td;
    }
  }
  /* The entry shown back in its place; its calendar's list empty again. */
  void Hide()
  {
    if (mNode == nullptr) return;
    if (mKind == VCAL_TYPE_EVENT) {
      static_cast<vEventPTree *>(mNode)->NextvEventNode = static_cast<vEventPTree *>(mNext);
      mCal->vEventPtr = nullptr;
    } else {
      static_cast<vTodoPTree *>(mNode)->NextvTodoNode = static_cast<vTodoPTree *>(mNext);
      mCal->vTodoPtr = nullptr;
    }
    mNode = nullptr;
  }

private:
  struct Lists {
    vCalPTree *cal;
    vEventPTree *events;
    vTodoPTree *todos;
  };
  std::vector<Lists> mLists;
  vCalPTree *mCal = nullptr;
  void *mNode = nullptr, *mNext = nullptr;
  U16 mKind = 0;
};

/* The levels of the rights to try for a created entry: the default first,
** then 0..4 without it. */
template <class Can>
bool PickLevel(U32 wanted, Can can, U32 &level)
{
  if (can(wanted)) {
    level = wanted;
    return true;
  }
  for (U32 l = 0; l <= 4; l++)
    if (l != wanted && can(l)) {
      level = l;
      return true;
    }
  return false;
}

/* What vCal_PutHolidayInTitle puts before a holiday's title. */
const char kHolidayPrefix[] = "(Holiday) ";

/* The decoded event is a holiday, whose title gets kHolidayPrefix. */
bool IsHoliday(const vcal_param &p, U16 kind)
{
  return kind == VCAL_TYPE_EVENT && p.Pflag.vFlag_Categories && p.Categories == 1;
}

/* The characters of a text without its CR and LF, as a title takes it. */
U32 VisibleLength(const char *text)
{
  U32 n = 0;
  for (const char *c = text; c && *c; c++)
    if (*c != '\r' && *c != '\n') n++;
  return n;
}

/* The property lines of an event or to-do node. */
const vCalPropertyNode *PropertiesOf(void *node, U16 kind)
{
  if (node == nullptr) return nullptr;
  return kind == VCAL_TYPE_EVENT ? static_cast<vEventPTree *>(node)->PropertyNodePtr
                                 : static_cast<vTodoPTree *>(node)->PropertyNodePtr;
}

/* Whether the entry's repeat rule gives more dates than the import makes,
** from its start as the decoding takes them (the last RRULE and DTSTART). */
bool SeriesCut(const vCalPropertyNode *lines)
{
  const char *rule = nullptr, *start = nullptr;
  for (const vCalPropertyNode *p = lines; p; p = p->NextPropertyPtr) {
    if (p->TokenId == VCAL_TOK_RRULE) rule = p->PropertyStr;
    if (p->TokenId == VCAL_TOK_DTSTART) start = p->PropertyStr;
  }
  return rule && start && vCal_RuleCutToMost(rule, start);
}

/* An exported holiday that every target agenda already shows as a holiday
** of its node (a holiday of that title starting within a day of it): made
** again it would be a second entry of the same day. */
bool HeldAsHoliday(VRX_SharedData *cache, VRX_XItemMap &targets, const vcal_param &p)
{
  if (cache == nullptr || !p.Pflag.vFlag_Categories || p.Categories != 1 || !p.Pflag.vFlag_Dtstart) return false;
  char title[VCAL_EVENT_TITLE_SIZE + 8];
  GetVcalTitle(title, p.Summary != nullptr ? p.Summary : p.Description != nullptr ? p.Description
                                                                                 : VCAL_UNTITLED_EVENT,
               VCAL_EVENT_TITLE_SIZE + 1);
  const U16 day = static_cast<U16>(p.Dtstart / 1440 + 1);
  OVIAPI_xItemId target;
  OVIAPI_Item item;
  for (bool more = targets.GetFirst(target, item); more; more = targets.GetNext(target, item)) {
    VRX_XEventMap shown(0);
    if (cache->Download(target, static_cast<U16>(day > 1 ? day - 1 : day), static_cast<U16>(day + 1), shown, 0) != 0)
      return false;
    bool held = false;
    OVIAPI_xEvInstAttId id;
    VRX_Event *e = nullptr;
    for (bool next = shown.GetFirst(id, e); next && !held; next = shown.GetNext(id, e)) {
      OVIAPI_Event ev;
      OVIAPI_EventInstance in;
      OVIAPI_EventAttendance at;
      e->Get(&ev, &in, &at);
      const S32 apart = static_cast<S32>(in.StartTime) - static_cast<S32>(p.Dtstart);
      held = (ev.ClassId == 1 || ev.ClassId == 2) && apart > -1440 && apart < 1440 &&
             strcmp(in.Title[0] ? in.Title : ev.EventTitle, title) == 0;
    }
    if (!held) return false;
  }
  return true;
}

const char kNoTasksHere[] = "the agenda it goes to is a resource's, which holds no tasks";
const char kNothingMade[] = "no entry was made of it";

/* Why the decoded entry lies outside the times the agenda holds (those of
** the whole range of the imports), or null: its start, or a to-do's due time. */
const char *OutsideTheAgenda(const vcal_param &p, U16 kind)
{
  if (p.Pflag.vFlag_Dtstart && p.Dtstart < kTransferAllFrom)
    return "it starts before the first moment the agenda holds (1 February 1991 05:00 UTC)";
  if (p.Pflag.vFlag_Dtstart && p.Dtstart > kTransferAllTo)
    return "it starts after the last moment the agenda holds (30 November 2037 05:00 UTC)";
  if (kind == VCAL_TYPE_TODO && p.Pflag.vFlag_Due && p.Due < kTransferAllFrom)
    return "it is due before the first moment the agenda holds (1 February 1991 05:00 UTC)";
  if (kind == VCAL_TYPE_TODO && p.Pflag.vFlag_Due && p.Due > kTransferAllTo)
    return "it is due after the last moment the agenda holds (30 November 2037 05:00 UTC)";
  return nullptr;
}

/* What the categories make of a timed event whose times the agenda does
** not keep (its day events, daily notes and holidays are a minute a day),
** or null: a span of at most a minute, or whole days from midnight, is kept. */
const char *LengthNotKept(const vcal_param &p)
{
  if (!p.Pflag.vFlag_Categories || p.Categories == 0 || !p.Pflag.vFlag_Dtstart || !p.Pflag.vFlag_Dtend ||
      p.Dtend <= p.Dtstart + 1)
    return nullptr;
  OVIAPI_TIME next = 0;
  const bool zoned = vCal_NextLocalMidnight(p.Dtstart, &next) && vCal_NextLocalMidnight(p.Dtend, &next);
  if (zoned || (p.Dtstart % 1440 == 0 && (p.Dtend - p.Dtstart) % 1440 == 0)) return nullptr;
  return p.Categories == 1 ? "a holiday" : p.Categories == 3 ? "a daily note" : "a day event";
}

/* "it starts at 02:30 on 14 March 2027 in America/New_York, 03:30 after the
** change; its end was moved from 03:30 to 04:30: 60 minutes" (an end that
** would not be after the start), or "...; it keeps the end the file gives
** it: 90 minutes": an event whose start the change of its zone's clock
** skips. */
std::string SkippedStartText(const vcal_param &p)
{
  static const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  const long long written = static_cast<long long>(p.Dtstart) + p.StartAhead;   // on the zone's clock
  const long long length = static_cast<long long>(p.Dtend) - static_cast<long long>(p.Dtstart);
  auto clock = [](long long local) {
    char text[8];
    const long long minute = (local % 1440 + 1440) % 1440;
    snprintf(text, sizeof(text), "%02d:%02d", static_cast<int>(minute / 60), static_cast<int>(minute % 60));
    return std::string(text);
  };
  MV_DATE date;
  U16 day = 1, month = 1, year = 1991;
  if (MV_DateSet(&date, 1, 1, 1991) == 0 && MV_DateOffsetFar(&date, static_cast<S32>(written / 1440)) == 0)
    MV_DateGet(&date, &day, &month, &year);
  const std::string end = p.EndMoved != 0 ? "its end was moved from " + clock(written + length) + " to " +
                                                clock(written + length + p.EndMoved)
                                          : std::string("it keeps the end the file gives it");
  return "it starts at " + clock(written) + " on " + std::to_string(day) + " " + kMonths[(month - 1) % 12] + " " +
         std::to_string(year) + " in " + p.StartZone + ", " + clock(written + p.StartSkipped) + " after the change; " +
         end + ": " + VRX_Counted(static_cast<U32>(length), "minute", "minutes");
}

/* Why the reader took nothing of the text, where it wrote no line on it. */
std::string NothingReadWhy(ERRCODE code, const char *version)
{
  if (code == VCAL_ERR_NO_BEGIN) return "the text holds no BEGIN:VCALENDAR line";
  if (code == VCAL_ERR_NO_GOOD_CALENDAR) return "no calendar of the text ends with its END:VCALENDAR line";
  if (code == VCAL_ERR_VERSION)
    return std::string("the calendar's VERSION is \"") + version + "\"; vCalendar 1.0 (VERSION:1.0) is what can be imported";
  if (code == VCAL_ERR_UNEXPECTED_END) return "the text ends inside its calendar before any whole entry";
  if (code == VCAL_ERR_NO_MEMORY) return "there was not enough memory to read it";
  return "the text could not be read (error " + std::to_string(code) + ")";
}

/* Why an entry was not made, in words, from the code of its failure. */
const char *NotCreatedWhy(ERRCODE code)
{
  if (code == VCAL_ERR_NO_MEMORY) return "there was not enough memory to create it";
  if (code >= 0x11200 && code < 0x11a00) return "the connection to the server failed while it was created";
  const bool readDate = code == VCAL_ERR_DATE_FORMAT || code == VCAL_ERR_DAY || code == VCAL_ERR_HOUR ||
                        code == VCAL_ERR_MINUTE || code == VCAL_ERR_MONTH || code == VCAL_ERR_YEAR;
  // the date and time routines of the utility library
  if (readDate || (code >= 0x15600 && code < 0x15700) || (code >= 0x15c00 && code < 0x15d00))
    return "one of its dates or times is not valid";
  return "the agenda did not take it";
}

}  // namespace

U32 VRX_ImportVCalendar_Get(void *stream, U8 *byte)
{
  std::istream *in = static_cast<std::istream *>(stream);
  char c = 0;
  if (in == nullptr || !in->get(c)) return VCAL_END_OF_STREAM;
  *byte = static_cast<U8>(c);
  return 0;
}

VRX_ImportVCalendar::VRX_ImportVCalendar(VRX_Database &db, std::istream &stream, VRX_XItemMap &agendas, int events,
                                         int tasks, U32 from, U32 to)
    : VRX_ImportBase(db), mStream(&stream), mItems(agendas), mOwnsStream(0), mImportEvents(events),
      mImportTasks(tasks), mRangeStart(from), mRangeEnd(to)
{
}

VRX_ImportVCalendar::VRX_ImportVCalendar(VRX_Database &db, const VRX_String &path, VRX_XItemMap &agendas,
                                         int events, int tasks, U32 from, U32 to)
    : VRX_ImportBase(db), mItems(agendas), mOwnsStream(1), mFileName(path), mImportEvents(events),
      mImportTasks(tasks), mRangeStart(from), mRangeEnd(to)
{
}

VRX_ImportVCalendar::VRX_ImportVCalendar(VRX_Database &db, const VRX_String &path, VRX_XItemMap &agendas,
                                         VRX_TransferCalSettings &settings)
    : VRX_ImportBase(db), mItems(agendas), mOwnsStream(1), mFileName(path), mImportEvents(settings.events ? 1 : 0),
      mImportTasks(settings.tasks ? 1 : 0), mRangeStart(settings.from), mRangeEnd(settings.to)
{
  if (!settings.absoluteRange && !settings.relativeRange) {
    mRangeStart = kTransferAllFrom;
    mRangeEnd = kTransferAllTo;
  }
}

VRX_ImportVCalendar::~VRX_ImportVCalendar()
{
  // an engine deleted without its close still frees what it made
  if (mParseTree) DestroyParseTree(&mParseTree);
  if (mOwnsStream) delete mStream;
}

int VRX_ImportVCalendar::CheckForVCalMarker(char *line, int begin)
{
  for (char *p = line; *p; p++) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  const char *mark = strstr(line, begin ? "BEGIN" : "END");
  if (!mark) return 0;
  const char *colon = strchr(mark, ':');
  if (!colon) return 0;
  return strstr(colon, "VCALENDAR") ? 1 : 0;
}

int VRX_ImportVCalendar::CheckForPossibleVCalFile(const VRX_String &path)
{
  FILE *file = MV_OpenTextFile(path.GetText(), nullptr);
  if (file == nullptr || ferror(file)) {
    if (file) fclose(file);
    VRX_ImportPrompts::ErrorOf(kImportError);
    return 0;
  }
  char line[255];   // at most 254 characters a line
  int tested = 0;
  bool opened = false, closed = false, failed = false;
  while (!closed && fgets(line, sizeof(line), file)) {
    const size_t n = strlen(line);
    // a last line without its line feed is not tested
    if ((n == 0 || line[n - 1] != '\n') && feof(file)) break;
    if (!opened) {
      if (CheckForVCalMarker(line, 1))
        opened = true;
      else if (++tested >= 25)
        break;
    } else if (CheckForVCalMarker(line, 0)) {
      closed = true;
    }
  }
  failed = ferror(file) != 0;
  fclose(file);
  if (failed) {
    VRX_ImportPrompts::ErrorOf(kImportError);
    return 0;
  }
  // a calendar that the file's end cuts off (no END:VCALENDAR) is read for
  // its whole entries, and the engine tells what it left out
  if (!opened) {
    VRX_ImportPrompts::ErrorOf(kNotVCalendar);
    return 0;
  }
  return 1;
}

int VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(const char *bytes, int size, int beginOnly)
{
  if (!bytes || size <= 0) return 0;
  const MV_FileText decoded(bytes, static_cast<size_t>(size));
  const char *text = decoded.text.data();
  const int length = static_cast<int>(decoded.text.size());
  int at = 0, tested = 0;
  bool opened = false;
  char line[256];
  for (;;) {
    while (at < length && (text[at] == '\r' || text[at] == '\n')) at++;
    int end = at;
    while (end < length && text[end] != '\r' && text[end] != '\n') end++;
    // a line without its line end within the length is not tested; a
    // calendar cut off before its END line is taken as the file's is
    if (end >= length) return opened ? 1 : 0;
    const int n = end - at < 255 ? end - at : 255;
    memcpy(line, text + at, static_cast<size_t>(n));
    line[n] = '\0';
    at = end;
    if (!opened) {
      if (CheckForVCalMarker(line, 1)) {
        if (beginOnly) return 1;
        opened = true;
      } else if (++tested >= 26) {
        return 0;
      }
    } else if (CheckForVCalMarker(line, 0)) {
      return 1;
    }
  }
}

int VRX_ImportVCalendar::OpenConnection()
{
  mParseTree = nullptr;
  TreeChanged();
  if (mOwnsStream) {
    delete mStream;
    mStream = new std::ifstream(mFileName.GetText(), GetOpenMode());
  }
  // the reader takes the text: without a byte-order mark, UTF-16 made UTF-8
  mText.reset();
  if (mStream == nullptr) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(*mStream)), std::istreambuf_iterator<char>());
  mText.reset(new std::istringstream(MV_FileText(bytes.data(), bytes.size()).text,
                                     std::ios_base::in | std::ios_base::binary));
  return 1;
}

void VRX_ImportVCalendar::CloseConnection()
{
  TreeChanged();
  if (mParseTree) {
    DestroyParseTree(&mParseTree);
    mParseTree = nullptr;
  }
  mText.reset();
  if (mOwnsStream) {
    delete mStream;
    mStream = nullptr;
  }
}

int VRX_ImportVCalendar::InputEntries()
{
  VRX_TicTac busy;
  busy.StartNow();
  int result = OpenConnection();
  if (!result) return 0;
  mReviewCancelled = 0;
  mAdded = mLeftOutOfFile = 0;
  if (ReadEntries()) {
    result = CreateEntries();
    TellLeftOut();
  } else if (mLastError == VCAL_ERR_VERSION && strncmp(mVersion, "2.", 2) == 0) {
    // another program's iCalendar file: say so, rather than that nothing is valid
    VRX_ImportPrompts::Get().Error(VRX_String("The file is an iCalendar 2.0 file. "
                                              "vCalendar 1.0 files (VERSION:1.0) are what can be imported."));
    result = 1;
  } else {
    if (!mReviewCancelled) TellNoValidEntries();
    result = 1;
  }
  CloseConnection();
  return result;
}

int VRX_ImportVCalendar::ReadEntries()
{
  try {
    char *errors = nullptr, *warnings = nullptr;
    MVBOOL hasVersion = MV_FALSE;
    mVersion[0] = '\0';
    std::istream *text = mText ? static_cast<std::istream *>(mText.get()) : mStream;
    ERRCODE rc = vCal_ParseTreeFromStreamGet(&mParseTree, text, VRX_ImportVCalendar_Get, &errors, &warnings,
                                             nullptr, nullptr, &hasVersion, mVersion, nullptr);
    TreeChanged();
    mLeftOuts.Clear();
    mCuts.Clear();
    mSkippedStarts.Clear();
    mLost = mLostIn = mUnknown = mUnknownIn = 0;
    mUnknownSets.clear();
    mZoneTimes = mZoneIn = 0;
    mUnknownZones.clear();
    mPassed = mPassedIn = VCAL_PASSED_OVER{};
    // entries the reader could not take are left out; the others come in,
    // also those of a file that ends without its END:VCALENDAR
    const bool partly = rc == VCAL_ERR_TEXT_ERRORS || rc == VCAL_ERR_UNEXPECTED_END || rc == VCAL_ERR_CANNOT_RECOVER;
    U32 refused = 0;
    if (partly && mParseTree != nullptr && mParseTree->TotalvEventgood + mParseTree->TotalvTodogood > 0) {
      refused = static_cast<U32>(mParseTree->TotalvEventRead - mParseTree->TotalvEventgood) +
                static_cast<U32>(mParseTree->TotalvTodoRead - mParseTree->TotalvTodogood);
      rc = 0;
    }
    // a repeat rule left out, a block inside an entry passed over, an entry
    // the file's end cuts off and one without its END line are told, and the
    // titles of the entries refused; the reader's other warnings are not
    std::string told;
    for (const char *w = warnings; w && *w;) {
      const char *end = strchr(w, '\n');
      const std::string one(w, end ? static_cast<size_t>(end - w) : strlen(w));
      // a VTIMEZONE's zone is the zone database's, told where it lacks it
      const bool zone = one.find(std::string(vCal_OutsideEntryText) + " the block VTIMEZONE") != std::string::npos;
      for (const char *kind : {vCal_RuleLeftOutText, vCal_AlarmLeftOutText, vCal_CutOffText, vCal_NestedPassedText, vCal_UnendedText,
                               vCal_RefusedTitleText, vCal_OutsideEntryText})
        if (!zone && one.find(kind) != std::string::npos) {
          told += one + "\n";
          break;
        }
      w = end ? end + 1 : w + one.size();
    }
    // the reader's reasons with their lines, also when nothing can be imported
    mLeftOuts.AddReaderLines(mText ? mText->str() : std::string(), errors ? errors : "", told, refused);
    if (rc != 0 && mLeftOuts.Empty()) mLeftOuts.Note(NothingReadWhy(rc, mVersion));
    free(errors);
    free(warnings);
    mLastError = rc;
    if (rc != 0 || mParseTree == nullptr) {
      if (mLastError == 0) mLastError = 1;
      return 0;
    }
    // what the calendar would skip or cannot hold: left out here, and told
    if (LeaveOutEntriesNotMade() != 0 && mParseTree->TotalvEventgood + mParseTree->TotalvTodogood == 0) {
      mLastError = 1;
      return 0;
    }
    mEventCount = mParseTree->TotalvEventgood;
    mTaskCount = mParseTree->TotalvTodogood;
    OVIAPI_xItemId first;
    OVIAPI_Item item;
    if (mTaskCount > 0 && mImportTasks && mItems.GetFirst(first, item)) {
      unsigned short itemClass = 0;
      VRX_SharedData *cache = mDatabase.GetSharedData();
      if (cache && cache->GetItemClassById(first, itemClass) == 0 && itemClass == kResourceClass) {
        mImportTasks = 0;
        for (U32 i = 0; i < mTaskCount; i++)
          if (vTodoPTree *td = GetNthTodo(i))
            mLeftOuts.Add("\"" + std::string(TitleOf(td, VCAL_TYPE_TODO).GetText()) + "\": " + kNoTasksHere,
                          kNoTasksHere);
      }
    }
    if (!hasVersion) strcpy(mVersion, "1.0");
    if (mImportEvents)
      FilterEventsForTimeRange(mRangeStart, mRangeEnd);
    else
      FilterOutAllEvents();
    if (mImportTasks)
      FilterTasksForTimeRange(mRangeStart, mRangeEnd);
    else
      FilterOutAllTasks();
    if (CountSelectedEvents() + CountSelectedTasks() == 0) {
      mLastError = 0;
      return 1;
    }
    if (FilterEntries()) {
      mLastError = 0;
      return 1;
    }
    FilterOutAllEvents();
    FilterOutAllTasks();
    mLastError = 1;
    mReviewCancelled = 1;
    return 0;
  } catch (...) {
    mLastError = 1;
    return 0;
  }
}

U32 VRX_ImportVCalendar::LeaveOutEntriesNotMade()
{
  static const char kNoDate[] = "every date of its series is excluded (EXDATE)";
  static const char kNoRuleDate[] = "its repeat rule gives no date that the calendar has";
  static const char kBackward[] = "its end is not after its start";
  // why the entry is not made, or null
  auto why = [this](void *node, U16 kind) -> const char * {
    vcal_param r;
    const ERRCODE code = Decode(node, kind, r);
    const char *reason = code != 0 ? NotCreatedWhy(code) : OutsideTheAgenda(r, kind);
    if (reason == nullptr && kind == VCAL_TYPE_EVENT && r.Pflag.vFlag_Dtstart && r.Pflag.vFlag_Dtend &&
        r.Dtend <= r.Dtstart)
      reason = kBackward;
    if (reason == nullptr && vCal_RepeatsOnNoDate(&r))
      reason = r.Pflag.vFlag_Exdate || r.Pflag.vFlag_Xrule || r.Pflag.vFlag_Rdate ? kNoDate : kNoRuleDate;
    FreeEventParam(r);
    return reason;
  };
  U32 dropped = 0;
  for (vCalPTree *cal = mParseTree->vCalPtr; cal; cal = cal->NextVCalPtr) {
    for (vEventPTree **at = &cal->vEventPtr; *at;) {
      vEventPTree *ev = *at;
      const char *reason = why(ev, VCAL_TYPE_EVENT);
      if (reason == nullptr) {
        at = &ev->NextvEventNode;
        continue;
      }
      mLeftOuts.Add("\"" + std::string(TitleOf(ev, VCAL_TYPE_EVENT).GetText()) + "\": " + reason, reason);
      *at = ev->NextvEventNode;
      ev->NextvEventNode = nullptr;
      vCal_DestroyVEventList(&ev);
      if (cal->TotalvEvent > 0) cal->TotalvEvent--;
      if (mParseTree->TotalvEventgood > 0) mParseTree->TotalvEventgood--;
      dropped++;
    }
    for (vTodoPTree **at = &cal->vTodoPtr; *at;) {
      vTodoPTree *td = *at;
      const char *reason = why(td, VCAL_TYPE_TODO);
      if (reason == nullptr) {
        at = &td->NextvTodoNode;
        continue;
      }
      mLeftOuts.Add("\"" + std::string(TitleOf(td, VCAL_TYPE_TODO).GetText()) + "\": " + reason, reason);
      *at = td->NextvTodoNode;
      td->NextvTodoNode = nullptr;
      vCal_DestroyVTodoList(&td);
      if (cal->TotalvTodo > 0) cal->TotalvTodo--;
      if (mParseTree->TotalvTodogood > 0) mParseTree->TotalvTodogood--;
      dropped++;
    }
  }
  if (dropped != 0) TreeChanged();
  return dropped;
}

void VRX_ImportVCalendar::NoteCuts(void *node, U16 kind)
{
  vcal_param record;
  const U32 unknown = MV_UnknownCharsetCount();
  if (Decode(node, kind, record) != 0) {
    FreeEventParam(record);
    return;
  }
  // values whose character set iconv does not know
  if (const U32 n = MV_UnknownCharsetCount() - unknown) {
    mUnknown += n, mUnknownIn++;
    const std::string set = std::string("\"") + MV_UnknownCharset() + "\"";
    if (("," + mUnknownSets + ",").find("," + set + ",") == std::string::npos)
      mUnknownSets += (mUnknownSets.empty() ? "" : ",") + set;
  }
  const vCalPropertyNode *lines = PropertiesOf(node, kind);
  // times whose zone name the system's zone database does not know
  char zone[128];
  U32 zoned = 0;
  if (vCal_UnknownZoneOf(lines, zone, sizeof(zone), &zoned)) {
    mZoneTimes += zoned, mZoneIn++;
    const std::string name = std::string("\"") + zone + "\"";
    if (("," + mUnknownZones + ",").find("," + name + ",") == std::string::npos)
      mUnknownZones += (mUnknownZones.empty() ? "" : ",") + name;
  }
  const U32 description = vCal_ImportedCommentLength(&record, kind);
  const U32 title = vCal_ImportedTitleCut(&record, kind);
  // what the stand-ins of characters the agenda lacks added to the description
  U32 grown = 0;
  if (description > VCAL_COMMENT_SIZE && vCal_CommentHoldsDescription(&record)) {
    const size_t held = strlen(record.Description);
    const U32 inFile = vCal_FileTextLength(lines, VCAL_TOK_DESCRIPTION, MV_TRUE);
    grown = held > inFile ? static_cast<U32>(held - inFile) : 0;
  }
  const U32 dates = record.Pflag.vFlag_Rrule && SeriesCut(lines) ? vCal_RepeatDates(&record) : 0;
  // what the agenda has no field for
  VCAL_PASSED_OVER passed = {};
  vCal_CountPassedOver(lines, &record, kind, &passed);
  U32 *const totals[] = {&mPassed.Categories, &mPassed.OtherAlarms, &mPassed.LateAlarms, &mPassed.LateTaskAlarms,
                         &mPassed.FreeTime,   &mPassed.Statuses,    &mPassed.Urls};
  U32 *const entries[] = {&mPassedIn.Categories, &mPassedIn.OtherAlarms, &mPassedIn.LateAlarms,
                          &mPassedIn.LateTaskAlarms, &mPassedIn.FreeTime, &mPassedIn.Statuses, &mPassedIn.Urls};
  const U32 counts[] = {passed.Categories, passed.OtherAlarms, passed.LateAlarms, passed.LateTaskAlarms,
                        passed.FreeTime,   passed.Statuses,    passed.Urls};
  for (size_t i = 0; i < sizeof(counts) / sizeof(counts[0]); i++)
    if (counts[i] != 0) *totals[i] += counts[i], ++*entries[i];
  // a holiday's title that "(Holiday) " before it cuts, unless the
  // description text holds the description it was taken from
  U32 holiday = 0;   // its characters, with the stand-ins
  U16 holidayToken = VCAL_TOK_SUMMARY;
  if (IsHoliday(record, kind)) {
    const char *source = record.Summary;
    if (source == nullptr && !vCal_CommentHoldsDescription(&record)) {
      source = record.Description;
      holidayToken = VCAL_TOK_DESCRIPTION;
    }
    char field[VCAL_EVENT_TITLE_SIZE + 1], stored[VCAL_EVENT_TITLE_SIZE + 1];
    GetVcalTitle(field, source, sizeof(field));
    memcpy(stored, field, sizeof(stored));
    vCal_PutHolidayInTitle(stored);
    if (strlen(stored) != strlen(kHolidayPrefix) + strlen(field)) holiday = VisibleLength(source);
  }
  const char *untimed = kind == VCAL_TYPE_EVENT ? LengthNotKept(record) : nullptr;
  const U32 length = record.Dtend - record.Dtstart;
  // RDATE periods of another length than the entry's, which its dates take
  std::string periods;
  U32 otherPeriods = 0;
  if (kind == VCAL_TYPE_EVENT && record.Pflag.vFlag_Rdate && record.Pflag.vFlag_Dtend && length < 1441)
    for (const VCAL_MULTI_DATE *d = record.Rdate.NextDate; d; d = d->NextDate)
      if (d->Length != 0 && d->Length != length) {
        periods += (otherPeriods++ == 0 ? "" : ", ") + std::to_string(d->Length);
      }
  if (kind == VCAL_TYPE_EVENT && record.StartSkipped != 0 && record.StartAheadSet && record.Pflag.vFlag_Dtend)
    mSkippedStarts.Add("\"" + std::string(TitleOf(node, kind).GetText()) + "\": " + SkippedStartText(record),
                       "its start falls in the hour its zone's clock skips");
  const U32 endBefore = kind == VCAL_TYPE_EVENT ? record.EndDaysBefore : 0;
  // a to-do's rule without a start gives no dates: the to-do comes in once
  const bool ruleUncounted = kind == VCAL_TYPE_TODO && record.Pflag.vFlag_Rrule && !record.Pflag.vFlag_Dtstart;
  FreeEventParam(record);
  if (description <= VCAL_COMMENT_SIZE && title == 0 && holiday == 0 && dates == 0 && untimed == nullptr &&
      passed.Files == 0 && otherPeriods == 0 && endBefore == 0 && !ruleUncounted)
    return;
  const VRX_String stored = TitleOf(node, kind);
  const std::string name = std::string("\"") + stored.GetText() + "\": ";
  // a line for each thing cut, the entry's first one counted by its kind
  bool first = true;
  auto cut = [&](const std::string &line, const char *kindOfCut) {
    std::string text = name + line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (first)
      mCuts.Add(text, kindOfCut);
    else
      mCuts.AddMore(text);
    first = false;
  };
  if (holiday != 0) {
    const U32 inFile = vCal_FileTextLength(lines, holidayToken, MV_FALSE);
    cut(CutText("title", inFile != 0 ? inFile : holiday, holiday, static_cast<U32>(stored.GetSize()), kHolidayPrefix),
        "its title was cut");
  } else if (title != 0) {
    const U32 inFile = vCal_FileTextLength(lines, VCAL_TOK_SUMMARY, MV_FALSE);
    cut(CutText("title", inFile != 0 ? inFile : title, title, static_cast<U32>(stored.GetSize())), "its title was cut");
  }
  if (description > VCAL_COMMENT_SIZE)
    cut(CutText("description", description - grown, description, VCAL_COMMENT_SIZE), "its description was cut");
  if (ruleUncounted)
    cut("its repeat rule (RRULE) has no start (DTSTART) to count its dates from: it came in once",
        "its repeat rule has no start to count from");
  if (endBefore != 0)
    cut("its end date is " + VRX_Counted(endBefore, "day", "days") +
            " before its start date: it came in as a day event of its start date",
        "its end date was before its start date");
  if (dates != 0)
    cut("its series goes on past what the import makes of a series: " + std::to_string(dates) + " of its dates came in",
        "its series was cut to the dates the import makes");
  if (passed.Files != 0)
    cut((passed.Files == 1 ? "its attachment" : "its " + std::to_string(passed.Files) + " attachments") +
            " in Base64 (ATTACH;ENCODING=BASE64), " + (passed.Files == 1 ? "a file of " : "files of ") +
            VRX_Counted(passed.FileBytes, "byte", "bytes") + (passed.Files == 1 ? ", was" : " in all, were") +
            " left out: the agenda keeps no files",
        "its attachments in Base64 were left out");
  if (otherPeriods != 0)
    cut((otherPeriods == 1 ? "its RDATE period of " + periods + " minutes comes"
                           : "its " + std::to_string(otherPeriods) + " RDATE periods of " + periods + " minutes come") +
            " in at the times they start, as long as the entry: " + VRX_Counted(length, "minute", "minutes"),
        "its RDATE periods came in as long as the entry");
  if (untimed != nullptr)
    cut(std::string("its categories (CATEGORIES) make it ") + untimed +
            ", which keeps the days it covers and its start time, not its length of " +
            VRX_Counted(length, "minute", "minutes"),
        "its categories make it keep its days, not its length");
}

std::string VRX_ImportVCalendar::CutText(const char *what, U32 inFile, U32 withStandIns, U32 stored,
                                         const char *before)
{
  char text[240], more[80] = "", prefix[40] = "";
  if (withStandIns != inFile)
    snprintf(more, sizeof(more), ", %u with the stand-ins for characters the agenda lacks,",
             static_cast<unsigned>(withStandIns));
  if (before[0] != '\0') snprintf(prefix, sizeof(prefix), " with \"%s\" before it", before);
  const U32 kept = stored - 3 - static_cast<U32>(strlen(before));
  snprintf(text, sizeof(text), "its %s of %u characters%s was cut to %u%s: its first %u and \"...\"\n", what,
           static_cast<unsigned>(inFile), more, static_cast<unsigned>(stored), prefix, static_cast<unsigned>(kept));
  return text;
}

void VRX_ImportVCalendar::TellNoValidEntries()
{
  VRX_String text;
  text.Load(kNoValidEntries);
  // the reason of each entry refused
  if (mLeftOuts.Empty()) {
    VRX_ImportPrompts::Get().Error(text);
    return;
  }
  std::string lines = mLeftOuts.Lines();
  lines.pop_back();   // the last line's LF
  VRX_ImportPrompts::Get().Error(VRX_String((std::string(text.GetText()) + ":\n" + lines).c_str()));
}

void VRX_ImportVCalendar::TellLeftOut()
{
  std::string passed;   // a line for each kind of value passed over
  const struct {
    const char *kind;
    U32 values, entries;
  } kinds[] = {{"categories (CATEGORIES)", mPassed.Categories, mPassedIn.Categories},
               {"mail and program alarms (MALARM, PALARM)", mPassed.OtherAlarms, mPassedIn.OtherAlarms},
               {"reminders at or after their entry's start (AALARM, DALARM)", mPassed.LateAlarms, mPassedIn.LateAlarms},
               {"task reminders at or after the task's start of work (AALARM, DALARM)", mPassed.LateTaskAlarms,
                mPassedIn.LateTaskAlarms},
               {"time shown as free (TRANSP)", mPassed.FreeTime, mPassedIn.FreeTime},
               {"statuses other than tentative or completed (STATUS)", mPassed.Statuses, mPassedIn.Statuses},
               {"web addresses (URL)", mPassed.Urls, mPassedIn.Urls}};
  for (const auto &k : kinds)
    if (k.values != 0)
      passed += std::string(k.kind) + ": " + std::to_string(k.values) + " in " +
                VRX_Counted(k.entries, "entry", "entries") + "\n";
  if (mLeftOuts.Empty() && mCuts.Empty() && mSkippedStarts.Empty() && mLost == 0 && mUnknown == 0 &&
      mZoneTimes == 0 && passed.empty())
    return;
  std::string text;
  if (!mLeftOuts.Empty()) {
    const U32 leftOut = mLeftOuts.Count();
    char head[96];
    snprintf(head, sizeof(head), leftOut == 0   ? "The entries were imported; the file has these errors:\n"
                                 : leftOut == 1 ? "1 entry of the file was not imported:\n"
                                                : "%u entries of the file were not imported:\n",
             static_cast<unsigned>(leftOut));
    text = head + mLeftOuts.Lines();
  }
  // entries made with less than the file holds
  if (!mCuts.Empty())
    text += std::string(text.empty() ? "" : "\n") + "These entries were imported with less than the file holds:\n" +
            mCuts.Lines();
  if (!mSkippedStarts.Empty())
    text += std::string(text.empty() ? "" : "\n") +
            "These entries start in an hour that a change of their zone's clock skips: each starts at the zone's "
            "offset before the change, and keeps the length the file gives it where its end would not be after its "
            "start:\n" +
            mSkippedStarts.Lines();
  if (mLost != 0)
    text += std::string(text.empty() ? "" : "\n") +
            VRX_LostCharacters(mLost, mLostIn, "entry", "entries", "the agenda") + "\n";
  if (!passed.empty())
    text += std::string(text.empty() ? "" : "\n") + "What the agenda has no field for was passed over:\n" + passed;
  if (mUnknown != 0) {
    const bool one = mUnknownSets.find(',') == std::string::npos;
    std::string sets = mUnknownSets;
    for (size_t at = sets.find(','); at != std::string::npos; at = sets.find(',', at + 2)) sets.replace(at, 1, ", ");
    text += std::string(text.empty() ? "" : "\n") + (one ? "The character set " : "The character sets ") + sets +
            " that " + VRX_Counted(mUnknown, "value", "values") + " in " + VRX_Counted(mUnknownIn, "entry", "entries") +
            (mUnknown == 1 ? " names " : " name ") + (one ? "is" : "are") +
            " not known; read as UTF-8 where the bytes are UTF-8, else as Windows-1252\n";
  }
  if (mZoneTimes != 0) {
    const bool one = mUnknownZones.find(',') == std::string::npos;
    std::string zones = mUnknownZones;
    for (size_t at = zones.find(','); at != std::string::npos; at = zones.find(',', at + 2)) zones.replace(at, 1, ", ");
    text += std::string(text.empty() ? "" : "\n") + (one ? "The time zone " : "The time zones ") + zones + " that " +
            VRX_Counted(mZoneTimes, "time", "times") + " in " + VRX_Counted(mZoneIn, "entry", "entries") +
            (mZoneTimes == 1 ? " names " : " name ") + (one ? "is" : "are") +
            " not in the system's zone database; read at the file's own offset from UTC\n";
  }
  VRX_ImportPrompts::Get().Warn(VRX_String(text.c_str()));
}

void VRX_ImportVCalendar::TreeChanged()
{
  mClocks.clear();
  mClockOf.clear();
  mEventNodes.clear();
  mTodoNodes.clear();
  mNodesListed = false;
}

vEventPTree *VRX_ImportVCalendar::GetNthEvent(U32 index) const
{
  if (mParseTree == nullptr) return nullptr;
  if (!mNodesListed) {
    // every calendar's events, then its to-dos, counted across calendars
    for (vCalPTree *cal = mParseTree->vCalPtr; cal; cal = cal->NextVCalPtr) {
      for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode) mEventNodes.push_back(ev);
      for (vTodoPTree *td = cal->vTodoPtr; td; td = td->NextvTodoNode) mTodoNodes.push_back(td);
    }
    mNodesListed = true;
  }
  return index < mEventNodes.size() ? mEventNodes[index] : nullptr;
}

vTodoPTree *VRX_ImportVCalendar::GetNthTodo(U32 index) const
{
  if (mParseTree == nullptr) return nullptr;
  if (!mNodesListed) GetNthEvent(0);
  return index < mTodoNodes.size() ? mTodoNodes[index] : nullptr;
}

void VRX_ImportVCalendar::SelectEvent(U32 index, int selected)
{
  if (vEventPTree *ev = GetNthEvent(index)) ev->IsEventCorrect = selected ? MV_TRUE : MV_FALSE;
}

int VRX_ImportVCalendar::IsEventSelected(U32 index) const
{
  vEventPTree *ev = GetNthEvent(index);
  return ev && ev->IsEventCorrect ? 1 : 0;
}

void VRX_ImportVCalendar::SelectTask(U32 index, int selected)
{
  if (vTodoPTree *td = GetNthTodo(index)) td->IsTodoCorrect = selected ? MV_TRUE : MV_FALSE;
}

int VRX_ImportVCalendar::IsTaskSelected(U32 index) const
{
  vTodoPTree *td = GetNthTodo(index);
  return td && td->IsTodoCorrect ? 1 : 0;
}

ERRCODE VRX_ImportVCalendar::Decode(void *node, U16 kind, vcal_param &record)
{
  memset(&record, 0, sizeof(record));
  if (node == nullptr) return VCAL_ERR_NULL_POINTER;
  vCal_InitializePropertyParam(&record);
  record.Pflag = kind == VCAL_TYPE_EVENT ? static_cast<vEventPTree *>(node)->Pflag
                                         : static_cast<vTodoPTree *>(node)->Pflag;
  if (mClockOf.empty()) MakeClocks();
  const auto at = mClockOf.find(node);
  if (at == mClockOf.end()) return ChangeFormatPTreeToOlvek(node, kind, &record, nullptr, LocalOffset());
  const CalendarClock &c = mClocks[at->second];
  const S16 offset = vCal_OffsetOfEntry(c.lines, PropertiesOf(node, kind), c.clock.Standard);
  return vCal_DecodeOnClock(node, kind, &record, nullptr, offset, &c.clock);
}

void VRX_ImportVCalendar::MakeClocks()
{
  mClocks.clear();
  mClockOf.clear();
  const S16 local = LocalOffset();
  S16 offset = 0;
  // as the import reads them: a calendar without lines of its own keeps the one before
  for (vCalPTree *cal = mParseTree ? mParseTree->vCalPtr : nullptr; cal; cal = cal->NextVCalPtr) {
    char *daylight = nullptr;
    if (cal->PropertyNodePtr && GetDayLightTZ(cal->PropertyNodePtr, &daylight, &offset) != 0) offset = 0;
    free(daylight);
    offset = vCal_UsableOffset(offset, &local);
    CalendarClock c = {cal->PropertyNodePtr, {}};
    vCal_FileClockOf(cal->PropertyNodePtr, offset, &c.clock);
    mClocks.push_back(c);
    for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode) mClockOf[ev] = mClocks.size() - 1;
    for (vTodoPTree *td = cal->vTodoPtr; td; td = td->NextvTodoNode) mClockOf[td] = mClocks.size() - 1;
  }
}

ERRCODE VRX_ImportVCalendar::GetEventParam(U32 index, vcal_param &record)
{
  return Decode(GetNthEvent(index), VCAL_TYPE_EVENT, record);
}

ERRCODE VRX_ImportVCalendar::GetTodoParam(U32 index, vcal_param &record)
{
  return Decode(GetNthTodo(index), VCAL_TYPE_TODO, record);
}

void VRX_ImportVCalendar::FreeEventParam(vcal_param &record)
{
  vCal_FreePropertyParam(&record);
  if (record.Rrule) MV_ListDestroy(&record.Rrule);
  if (record.Xrule) MV_ListDestroy(&record.Xrule);
  record.Rrule = record.Xrule = nullptr;
}

int VRX_ImportVCalendar::IsEventInTimeRange(U32 index, U32 from, U32 to)
{
  vcal_param record;
  GetEventParam(index, record);
  const U32 start = record.Dtstart;
  FreeEventParam(record);
  return from <= start && start <= to ? 1 : 0;
}

int VRX_ImportVCalendar::IsTaskInTimeRange(U32 index, U32 from, U32 to)
{
  vcal_param record;
  GetTodoParam(index, record);
  const U32 start = record.Dtstart;
  FreeEventParam(record);
  if (start == 0) return 1;   // a to-do without a start is always wanted
  return from <= start && start <= to ? 1 : 0;
}

void VRX_ImportVCalendar::AddToCalendar(OVIAPI_xItemId &target, S16 offset, VCAL_HLIST_STRUCT &lists)
{
  mDatabase.vCalAgendaForXItemIdAddExt(mParseTree, 0, target, offset, lists, mVersion);
}

VRX_String VRX_ImportVCalendar::TitleOf(void *node, U16 kind)
{
  vcal_param record;
  Decode(node, kind, record);
  char title[VCAL_TASK_TITLE_SIZE + 1];
  // a description without a SUMMARY is the title, as the import makes it
  GetVcalTitle(title, record.Summary && record.Summary[0]                ? record.Summary
                      : record.Summary == nullptr && record.Description ? record.Description
                      : kind == VCAL_TYPE_EVENT                          ? VCAL_UNTITLED_EVENT
                                                                         : VCAL_UNTITLED_TASK,
               (kind == VCAL_TYPE_EVENT ? VCAL_EVENT_TITLE_SIZE : VCAL_TASK_TITLE_SIZE) + 1);
  if (IsHoliday(record, kind)) vCal_PutHolidayInTitle(title);
  FreeEventParam(record);
  return VRX_String(title);
}

U32 VRX_ImportVCalendar::LostIn(void *node, U16 kind)
{
  const U32 before = MV_Latin1LostCount();
  vcal_param record;
  Decode(node, kind, record);
  FreeEventParam(record);
  return MV_Latin1LostCount() - before;
}

int VRX_ImportVCalendar::CreateEntries()
{
  mMadeInstances = mMadeTasks = 0;
  mMadeIds.clear();
  std::vector<OVIAPI_xInstanceId> instances;
  std::vector<OVIAPI_xTaskId> tasks;
  ERRCODE failure = 0, stopped = 0;   // an entry not made; the import stopped
  U32 wanted = 0, made = 0;
  HLIST attendees = nullptr;
  try {
    VRX_TicTac busy;
    busy.StartNow();
    VRX_ENTRY_DEFAULT eventDefaults, taskDefaults;
    VRX_DefaultEntryPrefs::GetEventDefaults(eventDefaults);
    VRX_DefaultEntryPrefs::GetTaskDefaults(taskDefaults);
    OVIAPI_xItemId target;
    OVIAPI_Item item;
    if (!mItems.GetFirst(target, item)) return 0;
    // every target agenda attends each created event
    ERRCODE rc = ItemListCreate(&attendees);
    if (rc != 0) VRX_Except::ThrowServiceError("VRX_ImportVCalendar", 1, rc);
    for (bool more = true; more; more = mItems.GetNext(target, item)) MV_ListAddLast(attendees, &target, nullptr);
    mItems.GetFirst(target, item);
    S16 offset = LocalOffset();

    // The selected entries, made one at a time so that a failure names the
    // entry and leaves the others as they were.
    struct Entry {
      void *node;
      U16 kind;
      vCalPTree *cal;
    };
    std::vector<Entry> selected;
    for (vCalPTree *cal = mParseTree ? mParseTree->vCalPtr : nullptr; cal; cal = cal->NextVCalPtr) {
      for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode)
        if (ev->IsEventCorrect) selected.push_back({ev, VCAL_TYPE_EVENT, cal});
      for (vTodoPTree *td = cal->vTodoPtr; td; td = td->NextvTodoNode)
        if (td->IsTodoCorrect) selected.push_back({td, VCAL_TYPE_TODO, cal});
    }
    auto mark = [](const Entry &e, MVBOOL on) {
      if (e.kind == VCAL_TYPE_EVENT)
        static_cast<vEventPTree *>(e.node)->IsEventCorrect = on;
      else
        static_cast<vTodoPTree *>(e.node)->IsTodoCorrect = on;
    };
    wanted = static_cast<U32>(selected.size());
    for (const Entry &e : selected) mark(e, MV_FALSE);
    VRX_SharedData *shared = mDatabase.GetSharedData();
    GetNthEvent(0);   // the numbering listed from the whole tree
    EntryAtATime one(mParseTree);   // the tree holds one entry a call until the end of the step
    for (const Entry &e : selected) {
      if (e.kind == VCAL_TYPE_EVENT) {
        vcal_param record;
        const bool held = Decode(e.node, e.kind, record) == 0 && HeldAsHoliday(shared, mItems, record);
        FreeEventParam(record);
        if (held) {
          wanted--;
          continue;
        }
      }
      mark(e, MV_TRUE);
      one.Show(e.cal, e.node, e.kind);
      VCAL_HLIST_STRUCT lists = {nullptr, nullptr, attendees, nullptr};
      ERRCODE code = 0;
      try {
        AddToCalendar(target, offset, lists);
      } catch (int thrown) {
        code = CodeOf(thrown);
      }
      one.Hide();
      mark(e, MV_FALSE);
      // what the call made before it failed is kept and refreshed
      const size_t before = instances.size() + tasks.size();
      TakeIds(lists.hInstanceIdList, instances);
      TakeIds(lists.hTaskIdList, tasks);
      if (code != 0) {
        // named with its reason; the entries after it still come in
        if (failure == 0) failure = code;
        mLeftOuts.Add(std::string("\"") + TitleOf(e.node, e.kind).GetText() + "\": " + NotCreatedWhy(code),
                      NotCreatedWhy(code));
        continue;
      }
      if (instances.size() + tasks.size() > before) {
        made++;
        NoteCuts(e.node, e.kind);
        if (const U32 lost = LostIn(e.node, e.kind)) mLost += lost, mLostIn++;
      } else {
        // counted but not made: told with the entries left out
        mLeftOuts.Add(std::string("\"") + TitleOf(e.node, e.kind).GetText() + "\": " + kNothingMade, kNothingMade);
      }
    }
    for (const Entry &e : selected) mark(e, MV_TRUE);
    mMadeInstances = static_cast<U32>(instances.size());
    mMadeTasks = static_cast<U32>(tasks.size());
    mMadeIds = instances;

    VRX_SharedData *cache = mDatabase.GetSharedData();
    OVIAPI_xItemId working = target;
    U32 mode = 0;
    if (cache) cache->GetCurrentWorkingxItemId(&working, &mode);
    if (cache && mode == kDesignate) {
      for (OVIAPI_xInstanceId &id : instances) {
        try {
          OVIAPI_Event event;
          memset(&event, 0, sizeof(event));
          mDatabase.EvInstGetById(&id, &event, nullptr, nullptr);
          U32 level = 0;
          if (PickLevel(eventDefaults.SecurityFlags, [&](U32 l) { return cache->CanCreateEventOfSecurityType(l); },
                        level)) {
            event.Security = level;
            mDatabase.EventWrite(0, event);
            cache->Refresh(&id, 1);
          }
        } catch (...) {
        }
      }
      for (OVIAPI_xTaskId &id : tasks) {
        try {
          OVIAPI_Task task;
          memset(&task, 0, sizeof(task));
          mDatabase.TaskGetById(0, &id, &task);
          U32 level = 0;
          if (PickLevel(taskDefaults.SecurityFlags, [&](U32 l) { return cache->CanCreateTaskOfSecurityType(l); },
                        level)) {
            task.Security = level;
            mDatabase.TaskUpdate(&task);
          }
        } catch (...) {
        }
      }
    }
    // every made entry is refreshed; the first error is kept
    mLastError = 0;
    auto keep = [&](ERRCODE r) {
      if (r == kEndOfList) r = 0;
      if (mLastError == 0) mLastError = r;
    };
    if (cache) {
      for (OVIAPI_xInstanceId &id : instances) keep(cache->Refresh(&id, 0));
      for (OVIAPI_xTaskId &id : tasks) keep(cache->Refresh(&id, 0));
      if (!instances.empty() || !tasks.empty()) keep(cache->RefreshViews(static_cast<VRX_DataView *>(nullptr), 1));
    }
  } catch (int thrown) {
    stopped = CodeOf(thrown);
  } catch (...) {
    stopped = 1;
  }
  if (attendees) MV_ListDestroy(&attendees);
  // left out: the entries named with their reason; those not chosen (kind,
  // period, review) and holidays the agenda shows already are not
  mAdded = made;
  mLeftOutOfFile = mLeftOuts.Count();

  if (stopped != 0) {
    char text[512];
    snprintf(text, sizeof(text), "The import stopped after %u of %u entries (error %u).", made, wanted,
             static_cast<unsigned>(stopped));
    VRX_ImportPrompts::Get().Error(VRX_String(text));
  }
  if (failure != 0 || stopped != 0) {
    if (mLastError == 0) mLastError = failure != 0 ? failure : stopped;
    // once entries were made, the import is over: a second run would make them twice
    return made != 0 || !instances.empty() || !tasks.empty() ? 1 : 0;
  }
  if (mLastError != 0) {
    char text[256];
    snprintf(text, sizeof(text), "The entries were imported, but the open views could not be brought up to date (error %u).",
             static_cast<unsigned>(mLastError));
    VRX_ImportPrompts::Get().Error(VRX_String(text));
  }
  return 1;
}
