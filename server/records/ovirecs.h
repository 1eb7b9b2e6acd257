/* Calendar records of the server interface.
**
** A record has the same layout in memory, in the cells of the local store
** and (packed by its layout string) on the wire. Fields lie in the order
** given, each aligned to its natural width, nested records to their widest
** field, and a record's size is rounded up to its own alignment. The
** offsets are part of the local store's format.
**
** A text field of n+1 bytes holds at most n characters and a NUL; bytes
** after the NUL carry nothing. Times are minutes since 1 January 1991 00:00
** UTC, durations minutes. A stream field holds the server's handle of a
** text (0 none). Numbers are in the machine's byte order in memory. */
#ifndef OVIRECS_H
#define OVIRECS_H

#include "ovitypes.h"

typedef struct OVIAPI_Date {             /* 4 */
  U8  Day;                               /* 1..31 */
  U8  Month;                             /* 0..11, 0 = January */
  U16 Year;                              /* full year */
} OVIAPI_Date;

typedef struct OVIAPI_Reminder {         /* 8 */
  U8  ReminderType;
  U32 ReminderLen;                       /* lead time */
} OVIAPI_Reminder;

typedef struct OVIAPI_X400Name {         /* 68 */
  char SurName[41];
  char GivenName[17];
  char Initials[6];
  char Generation[4];
} OVIAPI_X400Name;

typedef struct OVIAPI_X400Addr {         /* 235 */
  char OrgUnit1[33];
  char OrgUnit2[33];
  char OrgUnit3[33];
  char OrgUnit4[33];
  char Organization[65];
  char Country[4];
  char AdminDomain[17];
  char PrivmDomain[17];
} OVIAPI_X400Addr;

typedef struct OVIAPI_Refresh {          /* 4 */
  U16 State;
  U16 Frequency;
} OVIAPI_Refresh;

typedef struct OVIAPI_Oper_DayPref {     /* 12: one week day of the hours */
  U32 Flags;
  U16 NormalStartDay;
  U16 NormalEndDay;
  U16 MinStartDay;
  U16 MaxEndDay;
} OVIAPI_Oper_DayPref;

typedef struct OVIAPI_OperPref {         /* 92: scheduling hours */
  U32 Flags;
  U8  Available;
  U8  Free1, Free2, Free3;               /* spare */
  OVIAPI_Oper_DayPref Day[7];            /* one a week day */
} OVIAPI_OperPref;

typedef struct OVIAPI_DisplayPref {      /* 12: agenda display */
  U32 Flags;
  U16 StartDay;
  U16 EndDay;
  U8  WeekStart;
  U8  TimeIncrements;
  U8  ActiveDays;
  U8  TimeFormat;
} OVIAPI_DisplayPref;

typedef struct OVIAPI_File {             /* 280: an attachment */
  OVIAPI_FLAGS     Flags;
  OVIAPI_FLAGS     Security;
  OVIAPI_STREAMID  hFileAccess;          /* stream of the contents */
  OVIAPI_FILEDIRID FileDir;
  S32              FileType;
  char             FileName[129];
  char             ExtraInfo[129];
} OVIAPI_File;

typedef struct OVIAPI_Item {             /* 780: a user or resource */
  OVIAPI_xItemId     ItemKey;
  OVIAPI_xClassId    xClassId;
  OVIAPI_ITEMCLASSID Type;               /* 1 resource, 2 person */
  OVIAPI_FLAGS       Flags;
  OVIAPI_Refresh     RefreshPrefs;
  OVIAPI_OperPref    OperatingPrefs;
  OVIAPI_DisplayPref DisplayPrefs;
  U32                NotificationMechanism;
  OVIAPI_X400Name    X400_Name;
  OVIAPI_X400Addr    X400_Address;
  OVIAPI_Reminder    DefaultReminder;
  OVIAPI_Reminder    DefaultTskReminder;
  OVIAPI_Reminder    DefaultDnoteReminder;
  OVIAPI_BOOL        PassWordRequired;
  OVIAPI_BOOL        SysopCanWritePsw;
  char               PassWord[16];       /* 15 characters at most */
  char               Address[129];
  char               EmployeeNo[11];
  char               Phone[21];
  char               Fax[21];
  char               Extension[6];
  char               JobTitle[33];
  char               ResourceName[33];
  char               ResourceNo[11];
  char               Capacity[21];
  OVIAPI_xItemId     xContactId;         /* contact of a resource */
  OVIAPI_LANGID      LanguageId;
  OVIAPI_TIMEZONE    TimeZone;
  OVIAPI_xGroupId    PersonalDir;
} OVIAPI_Item;

#define OVIAPI_ITEMTYPE_RESOURCE 1
#define OVIAPI_ITEMTYPE_PERSON   2

typedef struct OVIAPI_Event {            /* 404 */
  OVIAPI_xEvendId    xEventId;
  OVIAPI_xItemId     xOwner;
  OVIAPI_xItemId     xCreator;
  OVIAPI_STREAMID    hCmtAccess;         /* comment text */
  U32                UserDefined;        /* free for the client */
  OVIAPI_TIME        CreationTime;
  OVIAPI_xItemId     LastWriter;
  OVIAPI_TIME        WritenTime;
  OVIAPI_FLAGS       Security;
  OVIAPI_xLocationId xLocationId;
  OVIAPI_EVCLASSID   ClassId;
  OVIAPI_PROJECTID   ProjectId;
  U16                ImportanceLevel;
  U8                 TimeType;
  OVIAPI_TIMEZONE    TimeZone;
  OVIAPI_File        AttachedFile;
  char               EventTitle[65];
} OVIAPI_Event;

typedef struct OVIAPI_EventInstance {    /* 136: a dated occurrence */
  OVIAPI_FLAGS       Flags;
  OVIAPI_xInstanceId xEvInstId;
  U16                InstType;
  U8                 AppFlags1;          /* free for the client */
  U8                 AppFlags2;
  OVIAPI_TIME        StartTime;          /* UTC */
  OVIAPI_DURATION    Duration;
  U32                AttendeesCount;
  OVIAPI_STREAMID    hCmtAccess;
  char               Location[33];
  char               Title[65];
} OVIAPI_EventInstance;

typedef struct OVIAPI_EventAttendance {  /* 64: one attendee, one instance */
  OVIAPI_xEvInstAttId xEvInstAttId;
  OVIAPI_FLAGS        Flags;
  OVIAPI_FLAGS        Security;
  OVIAPI_xItemId      Replacing;         /* attendee stood in for */
  OVIAPI_xItemId      ReplacedBy;
  OVIAPI_TIME         StartTime;
  OVIAPI_DURATION     Duration;
  OVIAPI_Reminder     Reminder;
  U32                 OwnerNotify;
  OVIAPI_ATTNOTETYPE  NotifyType;
  U8                  Observer;
  U8                  AttRequired;
  U8                  Confirmed;
  U8                  Attending;
  U8                  Released;
  U8                  TimeOk;
  U8                  Canceled;
  U8                  AllowConflicts;
} OVIAPI_EventAttendance;

typedef struct OVIAPI_Task {             /* 568 */
  OVIAPI_xTaskId       xTaskId;
  OVIAPI_xItemId       xOwnerId;
  OVIAPI_xItemId       xCreatorId;
  OVIAPI_xItemId       xDelegatorId;
  OVIAPI_xItemId       xDelegateeId;
  OVIAPI_xTaskId       xDelegatorTaskId;
  OVIAPI_xTaskId       xParentTaskId;
  OVIAPI_FLAGS         Flags;
  OVIAPI_FLAGS         Security;
  OVIAPI_TASKSTATUS    OwnerStatus;
  OVIAPI_TASKSTATUS    DelegateeStatus;
  OVIAPI_NODEID        DelegateeTaskNodeId;
  U8                   NumSubTasks;
  U32                  CompletionTotal;
  OVIAPI_xProjectId    xProjectId;
  OVIAPI_xClassId      xClassId;
  OVIAPI_File          AttachedFile;
  OVIAPI_STREAMID      Comment;
  char                 Description[129]; /* title text */
  OVIAPI_DURATION      TimeAllocated;
  OVIAPI_TIME          TimeCreated;
  OVIAPI_TIME          TimeModified;
  OVIAPI_TASKID        DelegateeTaskId;
  U8                   Priority;
  OVIAPI_TIME          TimeStarted;
  OVIAPI_TIME          TimeMustStart;
  OVIAPI_Reminder      ReminderMustStart;
  OVIAPI_TIME          TimeDue;
  OVIAPI_Reminder      ReminderDue;
  OVIAPI_TSKNOTIFYTYPE NotifyType;
  U8                   CompletionLevel;  /* percent done */
  U8                   CompletionWeight;
  OVIAPI_DURATION      TimeSpent;
  OVIAPI_xEvInstAttId  xEvInstAttId;     /* linked attendance */
} OVIAPI_Task;

typedef struct OVIAPI_Group {            /* 188 */
  OVIAPI_FLAGS    Flags;
  OVIAPI_FLAGS    Security;
  OVIAPI_xGroupId xGroupId;
  OVIAPI_xItemId  xCreator;
  OVIAPI_xItemId  xOwner;
  char            Name[33];
  char            AddInfo[129];          /* the wire carries 128 bytes */
} OVIAPI_Group;

typedef struct OVIAPI_Member {           /* 20: one member of a group */
  OVIAPI_FLAGS    Flags;
  OVIAPI_FLAGS    Security;
  OVIAPI_xItemId  xItemId;
  OVIAPI_xGroupId xGroupId;
} OVIAPI_Member;

typedef struct OVIAPI_TimePlace {        /* 12 */
  OVIAPI_TIME        StartTime;
  OVIAPI_DURATION    Duration;
  OVIAPI_xLocationId xLocationId;
} OVIAPI_TimePlace;

typedef struct OVIAPI_TimeAndMisc {      /* 12 */
  OVIAPI_TIME     StartTime;
  OVIAPI_DURATION Duration;
  U32             Misc;
} OVIAPI_TimeAndMisc;

typedef struct OVIAPI_DailyNote {        /* 164 */
  OVIAPI_xDailyNoteId xDailyNoteId;
  OVIAPI_DAYID        StartDay;
  U16                 Duration;
  OVIAPI_FLAGS        Flags;
  OVIAPI_FLAGS        Security;
  OVIAPI_xItemId      xOwnerId;
  OVIAPI_xClassId     xClassId;
  char                Note[129];
} OVIAPI_DailyNote;

typedef struct OVIAPI_Class {            /* 60 */
  OVIAPI_xClassId  xClassId;
  OVIAPI_CLASSTYPE Type;
  OVIAPI_FLAGS     Flags;
  OVIAPI_FLAGS     Security;
  OVIAPI_xItemId   xOwnerId;
  char             Name[33];
} OVIAPI_Class;

typedef struct OVIAPI_Project {          /* 92 */
  OVIAPI_xProjectId xProjectId;
  OVIAPI_CLASSTYPE  Type;
  OVIAPI_FLAGS      Flags;
  OVIAPI_FLAGS      Security;
  OVIAPI_xItemId    xOwnerId;
  char              Name[65];
} OVIAPI_Project;

typedef struct OVIAPI_ItemSecurity {     /* 28: one access right */
  OVIAPI_SecurityKey Key;
  U32 Field1, Field2, Field3, Field4;    /* granted rights */
} OVIAPI_ItemSecurity;

typedef struct OVIAPI_AgendaId {         /* 12 */
  OVIAPI_xItemId xItemId;
  OVIAPI_TIME    StartTime;
  OVIAPI_TIME    EndTime;
} OVIAPI_AgendaId;

typedef union OVIAPI_TimeStampKey {      /* 16: which one Type says */
  OVIAPI_xEvInstAttId xEvInstAttId;
  OVIAPI_xInstanceId  xEvInstId;
  OVIAPI_xEvendId     xEventId;
  OVIAPI_xItemId      xItemId;
  OVIAPI_xTaskId      xTaskId;
  OVIAPI_AgendaId     AgendaId;
  OVIAPI_SecurityKey  SecurityKey;
  U8                  bytes[16];
} OVIAPI_TimeStampKey;

typedef struct OVIAPI_TimeStamp {        /* 28 */
  OVIAPI_TIME         TimeStamp;
  U32                 Type;
  U32                 Flags;
  OVIAPI_TimeStampKey id;
} OVIAPI_TimeStamp;

typedef struct OVIAPI_EvReminder {       /* 24 */
  OVIAPI_xEvInstAttId xEvInstAttId;
  OVIAPI_Reminder     Reminder;
} OVIAPI_EvReminder;

typedef struct OVIAPI_TaskRemind {       /* 16 */
  OVIAPI_xTaskId  xTaskId;
  OVIAPI_Reminder Reminder;
} OVIAPI_TaskRemind;

typedef struct OVIAPI_Request {          /* 48: a queued server request */
  OVIAPI_REQUESTID     RequestId;
  OVIAPI_NODEID        NodeId;
  U32                  Code;             /* request code */
  OVIAPI_REQUESTSTATUS Status;
  OVIAPI_TIME          CreatedTime;
  OVIAPI_ERRCODE       RetCode;
  OVIAPI_xItemId       xItemId;
  OVIAPI_xItemId       DataItemId;
  U32 Data1, Data2, Data3, Data4;
} OVIAPI_Request;

typedef struct OVIAPI_Session {          /* 20 */
  OVIAPI_SESSIONID   SessionId;
  OVIAPI_xItemId     UserId;
  OVIAPI_NETWORKADDR LoginFrom;
  OVIAPI_TIME        LoginTime;
  OVIAPI_TIME        IdleSince;
} OVIAPI_Session;

typedef struct OVIAPI_SessionInfo {      /* 864 */
  U32                ProcessId;
  OVIAPI_NETWORKADDR LoginFrom;
  OVIAPI_TIME        LoginTime;
  OVIAPI_TIME        IdleSince;
  char               Alias[65];
  OVIAPI_Item        Item;               /* at the next 4-byte boundary */
} OVIAPI_SessionInfo;

typedef struct OVIAPI_RemoteNode {       /* 460: another server node */
  OVIAPI_NODEID   NodeId;
  U8              NumConnect;
  OVIAPI_X400Name xName;
  OVIAPI_X400Addr xAddr;
  U32             Method;                /* access method */
  char            Alias[33];
  char            cwPassword[16];        /* the node's password */
  char            ServiceName[33];
  char            HostName[65];
} OVIAPI_RemoteNode;

typedef struct OVIAPI_Foreigner {        /* 32 */
  char MailId[16];
  char NodeId[16];
} OVIAPI_Foreigner;

typedef struct OVIAPI_ShellId {          /* 34 */
  char NodeId[17];
  char MailId[17];
} OVIAPI_ShellId;

typedef struct OVIAPI_Synch {            /* 38 */
  OVIAPI_xItemId  XItemId;
  OVIAPI_SynchKey SynchKey;
} OVIAPI_Synch;

typedef struct OVIAPI_SNC_StatsReq {     /* 8 */
  U32 ProcessId;
  U32 RequestId;
} OVIAPI_SNC_StatsReq;

typedef struct OVIAPI_SNC_StatsRes {     /* 8 */
  U32 ProcessId;
  U32 ResourceId;
} OVIAPI_SNC_StatsRes;

struct ListStruct;
typedef struct OVIAPI_SNC_Stats {        /* statistics of a node connection */
  U32  NumConnectFail;
  U32  NumRequestInQueue;
  U32  NumResourceGranted;
  U32  NumResourceAvailable;
  U32  NumResourceConfigured;
  U32  NumCall_Request;
  U32  NumCall_CheckRequest;
  U32  NumCall_CancelRequest;
  U32  NumCall_FreeRequest;
  U32  ConnectLastFailure;
  U32  ConnectNextAttempt;
  U32  ConnectAttemptTimeout;
  U32  MaxWaitBeforeRetry;
  char host[65];
  char service[65];
  U32  StartTime;
  /* Local only: never sent or stored, so the record's tail is as wide as
  ** the machine's pointers. */
  struct ListStruct *RequestIdInQueueList;
  struct ListStruct *ResourceIdGrantedList;
} OVIAPI_SNC_Stats;

#ifdef __cplusplus
static_assert(sizeof(OVIAPI_Date) == 4, "Date");
static_assert(sizeof(OVIAPI_Reminder) == 8, "Reminder");
static_assert(sizeof(OVIAPI_X400Name) == 68, "X400Name");
static_assert(sizeof(OVIAPI_X400Addr) == 235, "X400Addr");
static_assert(sizeof(OVIAPI_Refresh) == 4, "Refresh");
static_assert(sizeof(OVIAPI_Oper_DayPref) == 12, "Oper_DayPref");
static_assert(sizeof(OVIAPI_OperPref) == 92, "OperPref");
static_assert(sizeof(OVIAPI_DisplayPref) == 12, "DisplayPref");

static_assert(sizeof(OVIAPI_File) == 280, "File");
static_assert(offsetof(OVIAPI_File, FileType) == 16, "File.FileType");
static_assert(offsetof(OVIAPI_File, FileName) == 20, "File.FileName");
static_assert(offsetof(OVIAPI_File, ExtraInfo) == 149, "File.ExtraInfo");

static_assert(sizeof(OVIAPI_Item) == 780, "Item");
static_assert(offsetof(OVIAPI_Item, Flags) == 16, "Item.Flags");
static_assert(offsetof(OVIAPI_Item, OperatingPrefs) == 24, "Item.OperatingPrefs");
static_assert(offsetof(OVIAPI_Item, DisplayPrefs) == 116, "Item.DisplayPrefs");
static_assert(offsetof(OVIAPI_Item, X400_Name) == 132, "Item.X400_Name");
static_assert(offsetof(OVIAPI_Item, X400_Address) == 200, "Item.X400_Address");
static_assert(offsetof(OVIAPI_Item, DefaultReminder) == 436, "Item.DefaultReminder");
static_assert(offsetof(OVIAPI_Item, PassWordRequired) == 460, "Item.PassWordRequired");
static_assert(offsetof(OVIAPI_Item, PassWord) == 462, "Item.PassWord");
static_assert(offsetof(OVIAPI_Item, Address) == 478, "Item.Address");
static_assert(offsetof(OVIAPI_Item, EmployeeNo) == 607, "Item.EmployeeNo");
static_assert(offsetof(OVIAPI_Item, Phone) == 618, "Item.Phone");
static_assert(offsetof(OVIAPI_Item, Fax) == 639, "Item.Fax");
static_assert(offsetof(OVIAPI_Item, Extension) == 660, "Item.Extension");
static_assert(offsetof(OVIAPI_Item, JobTitle) == 666, "Item.JobTitle");
static_assert(offsetof(OVIAPI_Item, ResourceName) == 699, "Item.ResourceName");
static_assert(offsetof(OVIAPI_Item, ResourceNo) == 732, "Item.ResourceNo");
static_assert(offsetof(OVIAPI_Item, Capacity) == 743, "Item.Capacity");
static_assert(offsetof(OVIAPI_Item, xContactId) == 764, "Item.xContactId");
static_assert(offsetof(OVIAPI_Item, LanguageId) == 768, "Item.LanguageId");
static_assert(offsetof(OVIAPI_Item, TimeZone) == 769, "Item.TimeZone");
static_assert(offsetof(OVIAPI_Item, PersonalDir) == 772, "Item.PersonalDir");

static_assert(sizeof(OVIAPI_Event) == 404, "Event");
static_assert(offsetof(OVIAPI_Event, xOwner) == 8, "Event.xOwner");
static_assert(offsetof(OVIAPI_Event, LastWriter) == 28, "Event.LastWriter");
static_assert(offsetof(OVIAPI_Event, xLocationId) == 40, "Event.xLocationId");
static_assert(offsetof(OVIAPI_Event, ProjectId) == 48, "Event.ProjectId");
static_assert(offsetof(OVIAPI_Event, ImportanceLevel) == 52, "Event.ImportanceLevel");
static_assert(offsetof(OVIAPI_Event, TimeZone) == 55, "Event.TimeZone");
static_assert(offsetof(OVIAPI_Event, AttachedFile) == 56, "Event.AttachedFile");
static_assert(offsetof(OVIAPI_Event, EventTitle) == 336, "Event.EventTitle");

static_assert(sizeof(OVIAPI_EventInstance) == 136, "EventInstance");
static_assert(offsetof(OVIAPI_EventInstance, xEvInstId) == 4, "Inst.xEvInstId");
static_assert(offsetof(OVIAPI_EventInstance, InstType) == 16, "Inst.InstType");
static_assert(offsetof(OVIAPI_EventInstance, StartTime) == 20, "Inst.StartTime");
static_assert(offsetof(OVIAPI_EventInstance, hCmtAccess) == 32, "Inst.hCmtAccess");
static_assert(offsetof(OVIAPI_EventInstance, Location) == 36, "Inst.Location");
static_assert(offsetof(OVIAPI_EventInstance, Title) == 69, "Inst.Title");

static_assert(sizeof(OVIAPI_EventAttendance) == 64, "EventAttendance");
static_assert(offsetof(OVIAPI_EventAttendance, Replacing) == 24, "Att.Replacing");
static_assert(offsetof(OVIAPI_EventAttendance, Reminder) == 40, "Att.Reminder");
static_assert(offsetof(OVIAPI_EventAttendance, NotifyType) == 52, "Att.NotifyType");
static_assert(offsetof(OVIAPI_EventAttendance, Observer) == 56, "Att.Observer");
static_assert(offsetof(OVIAPI_EventAttendance, AllowConflicts) == 63, "Att.AllowConflicts");

static_assert(sizeof(OVIAPI_Task) == 568, "Task");
static_assert(offsetof(OVIAPI_Task, xDelegatorTaskId) == 24, "Task.xDelegatorTaskId");
static_assert(offsetof(OVIAPI_Task, Flags) == 40, "Task.Flags");
static_assert(offsetof(OVIAPI_Task, DelegateeTaskNodeId) == 56, "Task.DelegateeTaskNodeId");
static_assert(offsetof(OVIAPI_Task, NumSubTasks) == 58, "Task.NumSubTasks");
static_assert(offsetof(OVIAPI_Task, CompletionTotal) == 60, "Task.CompletionTotal");
static_assert(offsetof(OVIAPI_Task, xProjectId) == 64, "Task.xProjectId");
static_assert(offsetof(OVIAPI_Task, AttachedFile) == 80, "Task.AttachedFile");
static_assert(offsetof(OVIAPI_Task, Comment) == 360, "Task.Comment");
static_assert(offsetof(OVIAPI_Task, Description) == 364, "Task.Description");
static_assert(offsetof(OVIAPI_Task, TimeAllocated) == 496, "Task.TimeAllocated");
static_assert(offsetof(OVIAPI_Task, Priority) == 512, "Task.Priority");
static_assert(offsetof(OVIAPI_Task, TimeStarted) == 516, "Task.TimeStarted");
static_assert(offsetof(OVIAPI_Task, ReminderMustStart) == 524, "Task.ReminderMustStart");
static_assert(offsetof(OVIAPI_Task, TimeDue) == 532, "Task.TimeDue");
static_assert(offsetof(OVIAPI_Task, ReminderDue) == 536, "Task.ReminderDue");
static_assert(offsetof(OVIAPI_Task, NotifyType) == 544, "Task.NotifyType");
static_assert(offsetof(OVIAPI_Task, TimeSpent) == 548, "Task.TimeSpent");
static_assert(offsetof(OVIAPI_Task, xEvInstAttId) == 552, "Task.xEvInstAttId");

static_assert(sizeof(OVIAPI_Group) == 188, "Group");
static_assert(offsetof(OVIAPI_Group, Name) == 24, "Group.Name");
static_assert(offsetof(OVIAPI_Group, AddInfo) == 57, "Group.AddInfo");
static_assert(sizeof(OVIAPI_Member) == 20, "Member");
static_assert(sizeof(OVIAPI_TimePlace) == 12, "TimePlace");
static_assert(sizeof(OVIAPI_TimeAndMisc) == 12, "TimeAndMisc");
static_assert(sizeof(OVIAPI_DailyNote) == 164, "DailyNote");
static_assert(offsetof(OVIAPI_DailyNote, Note) == 32, "DailyNote.Note");
static_assert(sizeof(OVIAPI_Class) == 60, "Class");
static_assert(sizeof(OVIAPI_Project) == 92, "Project");
static_assert(offsetof(OVIAPI_Project, Name) == 24, "Project.Name");
static_assert(sizeof(OVIAPI_ItemSecurity) == 28, "ItemSecurity");
static_assert(sizeof(OVIAPI_AgendaId) == 12, "AgendaId");
static_assert(sizeof(OVIAPI_TimeStampKey) == 16, "TimeStampKey");
static_assert(sizeof(OVIAPI_TimeStamp) == 28, "TimeStamp");
static_assert(sizeof(OVIAPI_EvReminder) == 24, "EvReminder");
static_assert(sizeof(OVIAPI_TaskRemind) == 16, "TaskRemind");
static_assert(sizeof(OVIAPI_Request) == 48, "Request");
static_assert(offsetof(OVIAPI_Request, Code) == 8, "Request.Code");
static_assert(offsetof(OVIAPI_Request, xItemId) == 24, "Request.xItemId");
static_assert(sizeof(OVIAPI_Session) == 20, "Session");
static_assert(sizeof(OVIAPI_SessionInfo) == 864, "SessionInfo");
static_assert(offsetof(OVIAPI_SessionInfo, Item) == 84, "SessionInfo.Item");
static_assert(sizeof(OVIAPI_RemoteNode) == 460, "RemoteNode");
static_assert(offsetof(OVIAPI_RemoteNode, xName) == 3, "RemoteNode.xName");
static_assert(offsetof(OVIAPI_RemoteNode, Method) == 308, "RemoteNode.Method");
static_assert(offsetof(OVIAPI_RemoteNode, HostName) == 394, "RemoteNode.HostName");
static_assert(sizeof(OVIAPI_Foreigner) == 32, "Foreigner");
static_assert(sizeof(OVIAPI_ShellId) == 34, "ShellId");
static_assert(sizeof(OVIAPI_Synch) == 38, "Synch");
static_assert(sizeof(OVIAPI_SNC_StatsReq) == 8, "SNC_StatsReq");
static_assert(sizeof(OVIAPI_SNC_StatsRes) == 8, "SNC_StatsRes");
static_assert(offsetof(OVIAPI_SNC_Stats, service) == 117, "SNC_Stats.service");
static_assert(offsetof(OVIAPI_SNC_Stats, StartTime) == 184, "SNC_Stats.StartTime");
static_assert(offsetof(OVIAPI_SNC_Stats, RequestIdInQueueList) >= 188, "SNC_Stats.lists");
static_assert(sizeof(OVIAPI_SNC_Stats) ==
              ((188 + alignof(struct ListStruct *) - 1) / alignof(struct ListStruct *))
                  * alignof(struct ListStruct *) + 2 * sizeof(struct ListStruct *),
              "SNC_Stats");
#endif

#endif
