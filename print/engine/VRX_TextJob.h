/* VRX_TextJob: the running text of the page jobs. It writes events, day
** events, tasks and their pieces (times, titles, locations, descriptions,
** attendees, priorities, due states) as styled words into one formatted
** text, prints as much of it as fits into an area and keeps the rest for
** the next area or sheet.
**
** Use: construct over the item cache; PrepareTextForPrinting with the run's
** context and a VRX_TextFormat (it sets the columns of the indent levels);
** append entries in display order (the page job may append headings of its
** own to mText); PrintText area after area until IsDone().
**
** Styles of the words: 0 regular, 1 italic, 2 bold (a piece appended
** "in the same style" keeps the style of the piece before it). Labels come
** from the string table. Every operation returns 0 or the first failing
** code; what was appended before a failure stays.
*/
#ifndef VRX_TEXTJOB_H
#define VRX_TEXTJOB_H

#include <string>
#include <vector>

#include "PR_LocalMinutes.h"
#include "VRX_FormatedText.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingJob.h"
#include "ovirecs.h"

class VRX_ABRec;
class VRX_Event;
class VRX_Task;
class VRX_SharedData;

/* Which elements a text job prints; flags non-zero for on. */
struct VRX_TextFormat {
  U32 mTimeColumns = 0;          // times and dates in indent columns
  U32 mDateInColumns = 0;        // the columns also fit a date
  U32 mMarkerColumn = 0;         // a column "AAA" wide before level 1
  U32 mStartTime = 0;
  U32 mEndTime = 0;
  U32 mBoldTimes = 0;            // times of the short event format in bold
  U32 mLocation = 0;
  U32 mOwner = 0;
  U32 mImportance = 0;
  U32 mAttendees = 0;
  U16 mMaxAttendees = 0;         // most attendees whose names are listed
  U32 mDescription = 0;
  U16 mMaxDescription = 0;       // longest description printed, characters
  U32 mLinkedTasks = 0;
  U32 mDescriptionLabel = 0;
  U32 mDayEventLabel = 1;        // day entries start with their kind
  U32 mStartDateColumn = 0;      // task-list columns
  U32 mDueDateColumn = 0;
  U32 mCompletionDateColumn = 0;
  U32 mTaskLabel = 0;
  U32 mTaskComment = 0;
  U16 mMaxTaskComment = 0;
  U32 mBoxes = 0;                // frame every event of the short format
  U32 mTitleOnOwnLine = 0;
  U32 mKeepFormatting = 0;       // descriptions keep their line breaks
};

class VRX_TextJob : public VRX_CorePrintingJob {
public:
  enum { kStyleRegular = 0, kStyleItalic = 1, kStyleBold = 2 };
  /* Label flags of the location, comment, linked-task and attendee pieces. */
  enum { kLabelNone = 0, kLabelInline = 1, kLabelShort = 2, kLabelHeading = 4 };
  /* The label texts' string ids. */
  enum : U16 {
    kStrTask = 21011,
    kStrLocation = 21083,
    kStrDescription = 21084,
    kStrNotAttending = 21088,
    kStrDayEvent = 21090,
    kStrHoliday = 21091,
    kStrNote = 21094,
    kStrUnconfirmed = 21095,
    kStrPriority = 21097,
    kStrOwner = 21098,
    kStrImportanceLevel = 21099,
    kStrDue = 21101,
    kStrStart = 21122,
    kStrCompleted = 21123,
    kStrAttendeesCount = 21270,
    kStrAttending = 21271,
    kStrResources = 21272,
    kStrUpcoming = 21273,
    kStrLoc = 21274,
    kStrDesc = 21275,
    kStrDescriptionSize = 21276,
    kStrCharacters = 21277,
    kStrComment = 21278,
    kStrCommentSize = 21279,
    kStrDueToday = 21280,
    kStrOverdue = 21281,
    kStrRefused = 21282,
    kStrLinkedTasks = 21283,
    kStrTitleAndLocation = 21284,
    kStrDateAndTime = 21285,
    kStrInformation = 21286,
    kStrAccessLevel = 21287,
    kStrDates = 21288,
    kStrSecret = 21289,
    kStrSysop = 22812,
    kStrImportanceHighest = 20120,   // 20120-20124 Highest .. Lowest
    kStrEventNormal = 4072,          // event access levels
    kStrEventConfidential = 4071,
    kStrEventPersonal = 4070,
    kStrEventPublic = 4073
  };

  explicit VRX_TextJob(VRX_SharedData &cache);
  ~VRX_TextJob() override = default;
  /* Copies the format, the clock, the context, the words and the flags;
  ** the item cache stays. */
  VRX_TextJob &operator=(const VRX_TextJob &other);
  VRX_CorePrintingJob *CreateCopy() override;

  /* Must run before anything is appended; format may be null (kept). */
  int PrepareTextForPrinting(VRX_PrintingContext *ctx, const VRX_TextFormat *format);
  /* Draws what fits and removes it; done once the text is empty. */
  int PrintText(VRX_PrintingContext *ctx, VRX_PrintingArea *area, CPA_MARGINS margins);
  /* Local minutes as "%H:%M" (24-hour clock) or "%I:%M%p". */
  void FormatTime(unsigned long local, char *buffer, unsigned int size) const;

  // ---- entries ----
  int AppendEvent(VRX_Event *event);
  int AppendEventLongFormat(VRX_Event *event);
  int AppendDayEvent(VRX_Event *event, unsigned short day);
  /* A task of the day (day 0: no day, never upcoming). */
  int AppendTask(VRX_Task *task, unsigned short day);
  /* A task-list row. */
  int AppendTask(VRX_Task *task);
  int AppendTaskLongFormat(VRX_Task *task);
  int AppendItemName(const OVIAPI_xItemId *id);
  int AppendItemName(const OVIAPI_Item *item);
  /* An address-book entry: compact (the filled fields of each page as one
  ** paragraph) or detailed (one field a line, addresses as blocks). Defined
  ** with the address-book pages, which link the entry record. */
  int AppendAddBookEntry(VRX_ABRec *entry);
  int AppendSelectedAddBookEntry(VRX_ABRec *entry);

  // ---- pieces ----
  int AppendStartTime(VRX_Event *event, U8 style);
  int AppendEndTime(VRX_Event *event, U8 style);
  int AppendStartAndEndTimes(VRX_Event *event, U32 start, U32 end, U8 style);
  int AppendEventTitle(VRX_Event *event, U8 style);
  int AppendLocation(VRX_Event *event, U32 label);
  int AppendComment(VRX_Event *event, unsigned long largest, U32 label);
  int AppendComment(VRX_Task *task, unsigned long largest, U32 label);
  int AppendLinkedTask(VRX_Event *event, U32 label);
  int AppendImportanceLevel(VRX_Event *event);
  int AppendOwnerName(VRX_Event *event, const OVIAPI_xItemId *leaveOut);
  int AppendAttendees(U16 titleId, const std::vector<std::string> &names, U32 label);
  /* The event's attendees but leaveOut, by reply, each list sorted bytewise. */
  int GetAttendeeStrLists(VRX_Event *event, const OVIAPI_xItemId *leaveOut, std::vector<std::string> &attending,
                          std::vector<std::string> &unconfirmed, std::vector<std::string> &notAttending,
                          std::vector<std::string> &resources);
  int AppendTaskDueTimeAndDate(const OVIAPI_Task &task, unsigned short day);
  int AppendTaskDueTimeAndDate(const OVIAPI_Task &task);
  int AppendTaskMustStartTimeAndDate(const OVIAPI_Task &task);
  int AppendTaskDueDate(const OVIAPI_Task &task);
  int AppendTaskMustStartDate(const OVIAPI_Task &task);
  int AppendTaskCompletionDate(const OVIAPI_Task &task, int withLabel);
  int AppendTaskPriority(const OVIAPI_Task &task);
  int AppendBox(int ticked);

  VRX_FormatedText mText;
  VRX_TextFormat mFormat;

  U32 GetTimeFormat() const { return mTimeFormat; }
  /* The words as plain text, for the tests: "[style]text" per word. */
  std::string Dump() const;

private:
  int Label(U16 id, U8 style, const char *after);
  int AttendeesPart(VRX_Event *event, U32 label, int levelBack);
  /* The local date of UTC minutes with format 20103. */
  std::string DateText(U32 utc) const;
  std::string TimeText(U32 utc) const;
  U32 mTimeFormat = 1;                        // non-zero: 24-hour clock
  VRX_PrintingContext *mContext = nullptr;    // the current run's, not owned
  VRX_SharedData &mSharedData;
  mutable PR_LocalMinutes mLocal;             // the times' local minutes
};

#endif
