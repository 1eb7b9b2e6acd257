/* VRX_Database: the one object through which the windows reach the calendar
** server, the local store and the address-book store.
**
** CALENDAR CONNECTION (mState)
**   0 --HostConnect / HostConnectLocal--> 1 --ConnectToNode--> 2 --Login--> 3
**   any --HostDisconnect--> 0
**   mOnline is 1 while mSession is a server connection, 0 on the local store.
** ADDRESS-BOOK STORE (mABState, same values, its own local-store session)
**   0 --HostConnectAB--> 1, 2 --LoginAB--> 3 --HostDisconnectAB--> 0
**   HostConnectABFromLST shares the calendar's local-store session.
**
** FAILURES
**   A failed call records module "VRX_Database" ("VRX_DatabaseAB" for the
**   address-book members), the call site's label and the code in the
**   last-service-error record of VRX_Except and throws 1003; a failed
**   allocation throws 1000. A few members turn expected codes into plain
**   results; each says so.
**
** THE PASSWORD
**   The sign-in password is held only while the session is signed in (a
**   re-sign-in asks for it again); it is wiped when the session is closed,
**   and it is never copied into an item record, so writing the user's item
**   can never send an old password back to the server.
**
** Everything that needs the window system or the file system is a virtual
** hook that the platform subclass implements. Exactly one object exists;
** sDB points to it, and it is the foundation's database link while alive.
*/
#ifndef VRX_DATABASE_H
#define VRX_DATABASE_H

#include <string>

#include "VRX_DatabaseLink.h"
#include "VRX_IdMaps.h"
#include "VRX_ProfileBase.h"
#include "VRX_String.h"
#include "apiframe.h"
#include "apitask.h"
#include "oviabook.h"
#include "ovirecs.h"
#include "vcaldef.h"

struct VCARD_CONTEXT;
struct VCAL_HLIST_STRUCT;
class VRX_Profile;
class VRX_TimeZones;
class VRX_SharedData;

/* Holder of a server result-set id; deletes the set when it goes. */
class VRX_AutoSet {
public:
  explicit VRX_AutoSet(BaseAccess *ba) : mSession(ba) {}
  ~VRX_AutoSet();
  // A copy is over the same session and holds no set.
  VRX_AutoSet(const VRX_AutoSet &other) : mSession(other.mSession) {}
  VRX_AutoSet &operator=(const VRX_AutoSet &) = delete;
  // Frees the set held so far, then holds the new one.
  VRX_AutoSet &operator=(U32 setId);
  U32 *GetSetIdAddress() { return &mSetId; }
  U32 GetSetId() const { return mSetId; }

private:
  BaseAccess *mSession;   // not owned
  U32 mSetId = 0;         // 0: no set
};
typedef VRX_AutoSet VRX_ABAutoSet;

class VRX_Database : public VRX_DatabaseLink {
public:
  enum EError { eMultipleNodes = 0, eInvalidNodeAlias = 1, eNoTimeZoneTable = 2, eNoDefaultTimeZone = 3 };

  static VRX_Database *sDB;   // the one object, null when none
  /* The longest reminder lead time, in days, when the server's "LIMITS"
  ** give no "maxremleadtime". */
  static constexpr U32 kDefaultMaxRemLeadTimeDays = 5;

  VRX_Database(const char *buildVersion, const char *clientText, VRX_Profile *profile);
  ~VRX_Database() override;
  VRX_Database(const VRX_Database &) = delete;
  VRX_Database &operator=(const VRX_Database &) = delete;

  /* Closes both connections and deletes the object in sDB. */
  static void Destroy();

  // ---- hooks of the platform subclass ----
  virtual int ChooseOneAlias(VRX_String &alias, HLIST aliases, U16 &nodeId) = 0;
  virtual void HandleError(EError error) = 0;
  virtual void WarnUser(U16 stringId) = 0;
  virtual void WarnUser(VRX_String &text) = 0;
  virtual int AskUser(U16 stringId) = 0;
  virtual int DisplayChangePasswordDialog(int modal) = 0;
  virtual int GetForwardSearchProfileDefault() = 0;
  virtual int GetBackwardSearchProfileDefault() = 0;
  virtual VRX_String ReturnDataFileName(int temporary) = 0;
  virtual VRX_String ReturnIndexFileName(int temporary) = 0;
  virtual VRX_String GetTempDirectory() = 0;
  virtual void FileDelete(const VRX_String &path) = 0;
  virtual int FileReadOnly(const VRX_String &path) = 0;

  // ---- overridable with a body here ----
  /* Copies the sign-in password into buffer (room for it and its NUL). */
  virtual void GetLoginPassword(char *buffer);
  virtual void GetABLoginPassword(char *buffer);
  virtual int ABFunctionsEnabled();
  /* Reads the sections "LIMITS" and "LCK" of the server's profile. */
  virtual void LoadProfileParams(VRX_ProfileBase &serverProfile);

  // ---- connection and sign-in ----
  void HostConnect(const VRX_String &host, VRX_String &nodeAlias, int openNode);
  /* The local store as the connection (state 1, mOnline 0). */
  void HostConnectLocal(const VRX_String &dataFile, const VRX_String &indexFile);
  void ConnectToNode(VRX_String &nodeAlias);
  ERRCODE OpenNodeZero();
  ERRCODE OpenDefaultNodeId();
  ERRCODE OpenNodeAlias(VRX_String &alias);
  int GetUserSelectedNodeAlias(VRX_String &alias, U16 &nodeId);
  int GetNodeIdFromAliasList(const VRX_String &alias, U16 &nodeId);
  U32 CountNodeAliases(U16 nodeId);
  void Login(const OVIAPI_xItemId &user, const VRX_String &password);
  void HostDisconnect();
  /* The server is gone: the session (and the address books' own) is let go
  ** without waiting on any answer; the state is 0 afterwards, ready for a
  ** new sign-in. Never throws. */
  void DropLostSession();

  // ---- server information ----
  int ServerVersionIsAtLeast253() { return ServerVersionIsAtLeast("A.02.53"); }
  int ServerVersionIsAtLeast254() { return ServerVersionIsAtLeast("A.02.54"); }
  int ServerVersionIsAtLeast258() { return ServerVersionIsAtLeast("A.02.58"); }
  int ServerVersionIsAtLeast260() { return ServerVersionIsAtLeast("A.02.60"); }
  int ServerVersionIsAtLeast290() { return ServerVersionIsAtLeast("A.02.90"); }
  int ServerVersionIsLessThan253() { return ServerVersionIsLessThan("A.02.53"); }
  int ServerVersionIsLessThan254() { return ServerVersionIsLessThan("A.02.54"); }
  int ServerVersionIsLessThan258() { return ServerVersionIsLessThan("A.02.58"); }
  int ServerVersionIsLessThan260() { return ServerVersionIsLessThan("A.02.60"); }
  int ServerVersionIsLessThan290() { return ServerVersionIsLessThan("A.02.90"); }
  int ServerVersionIsAtLeast(const char *version) { return ServerVersionCompare(version) >= 0; }
  int ServerVersionIsLessThan(const char *version) { return ServerVersionCompare(version) < 0; }
  /* -1, 0, 1: the server's version lower, equal, higher; a malformed text
  ** (either one) fails with label 510. */
  int ServerVersionCompare(const char *version);
  /* "A.02.53" -> 0, 2, 53; 87041 to 87045 for a malformed text. */
  static ERRCODE VersionSplit(const char *text, U32 &letter, U32 &major, U32 &minor);
  void GetServerFeatures();
  void GetXItemIdFromUserID(U32 userId, VRX_String &name, OVIAPI_xItemId &result);
  void InitRemoteCallParams(VRX_ProfileBase &serverProfile);

  // ---- the signed-in user ----
  OVIAPI_xItemId GetCurrentItemIdx();
  OVIAPI_xItemId GetSysopIdx();
  int IsPasswordRequired(const OVIAPI_xItemId &user);
  void ItemPassWordSetNotRequired(const OVIAPI_xItemId &user, VRX_String &password);
  void ItemPassWordChange(const OVIAPI_xItemId &user, VRX_String &oldPassword, VRX_String &newPassword);
  /* Writes the item as the signed-in user's (its password field empty). */
  void ChangeCurrentItem(const OVIAPI_Item &item);
  /* 0 when the password has expired and was not changed. */
  int CheckPasswordAge();

  // ---- small accessors ----
  U32 GetState() const { return mState; }
  /* How many sign-ins succeeded in this process (Login). */
  U32 GetSignInCount() const { return mSignIns; }
  int IsOnline() const { return mOnline; }
  /* 0 while the local store is the connection, 2 while a server is. */
  U32 GetConnectionMode() const { return mOnline ? 2u : 0u; }
  int GetCanEditHolidays() const { return (int)mCanEditHolidays; }
  BaseAccess *GetSession() const { return mSession; }
  /* The item cache; made by the constructor, never null while the object lives. */
  VRX_SharedData *GetSharedData() const { return mSharedData; }
  VRX_Profile *GetProfile() const { return mProfile; }
  /* The connected server's profile (off line the local parameter file);
  ** null while there is no connection. */
  VRX_ProfileBase *GetServerProfile() const { return mServerProfile; }
  const OVIAPI_xItemId &GetCurrentItemId() const { return mCurrentItemId; }
  const OVIAPI_Item &GetCurrentItem() const { return mCurrentItem; }
  const VRX_String &GetServerVersion() const { return mServerVersion; }
  /* The server's API level, learned with its version at the connection:
  ** 0 without a server (or a malformed version), 1 before "A.02.00", 2
  ** before "A.02.53", 3 from "A.02.53" on. */
  U32 GetApiLevel() const { return mApiLevel; }
  static U32 ApiLevelOf(const char *version);
  U16 GetNodeId() const { return mNodeId; }
  void GetHostAndNodeAlias(VRX_String &host, VRX_String &alias) const;
  void GetUserCaption(VRX_String &caption) const { caption = mUserCaption; }
  void SetUserCaption(const VRX_String &caption) { mUserCaption = caption; }
  /* The server's identity kept for a later re-sign-in. */
  void GetReSignInServerID(VRX_String &id) const { id = mReSignInServerId; }
  void SetReSignInServerID(const VRX_String &id) { mReSignInServerId = id; }
  void EnableGlobalRefresh(int enable);
  int GlobalRefreshAllowed() const { return mGlobalRefreshOff == 0; }
  void EnablePopupReminders(int enable);
  int PopupRemindersAllowed() const { return mPopupRemindersOff == 0; }
  /* 0 off line, for the opened node and the foreign nodes; else 1. */
  int IsRemoteUser(const OVIAPI_xItemId &item) const;

  // ---- time zones and remote nodes ----
  /* After sign-in: the session's time zones, the user's zone set. */
  void BuildTimeZones();
  void GetItemTimeZone(const OVIAPI_Item &item, VRX_String &zoneName);
  /* The local parameter and time-zone files of off-line work (owned). */
  void InstallLocalProfiles(VRX_ProfileBase *params, VRX_ProfileBase *timeZones);
  /* On line after sign-in: the remote-node records of the server. */
  void BuildRemoteNodeRecordList();
  int GetRemoteNodeRecordByNodeId(U16 nodeId, OVIAPI_RemoteNode &record);
  /* The item's remote flag; found 1 with the record of its node. */
  int GetRemoteNode(const OVIAPI_xItemId &item, int &found, OVIAPI_RemoteNode &record);

  // ---- the foundation's database link ----
  VRX_TimeZones *GetTZ() override { return mTimeZones; }
  U32 GetHostUTCTimeInSeconds() const override;
  void CreateTimeZoneRules(const char *zone, mv_tzrules **rules) override;
  VRX_ProfileBase &GetTimeZoneProfile() override;
  void StoreUserTimeZone(U8 index) override;

  // ---- server-call wrappers ----
  int IsItemRemote(const OVIAPI_xItemId &id);
  int IsItemForeign(const OVIAPI_xItemId &id);
  /* 0 for no such item, without failure. */
  int DoesItemExist(const OVIAPI_xItemId &id);
  void GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item);
  void FormatItemName(const OVIAPI_Item &item, char *buffer, U16 size);
  void FormatItem(const OVIAPI_Item &item, const char *format, char *buffer, U32 size);
  /* The smallest page the session's last enumeration asked for. */
  void MinimumRequestValueGet(U32 *value);
  U16 GetCurrentNodeId();
  void SetDeleteById(U32 setId, U32 flags);
  /* Class 1 is a resource. */
  void GetItemClassById(const OVIAPI_xItemId &id, U16 &itemClass);
  /* Kept instead of posted while a VRX_MailHold stands. */
  void MailMessagePost(HLIST recipients, const char *text, U32 *result);
  class VRX_MailHold *mMailHold = nullptr;

  // items and groups: selections and pages (mode 1 on the first page, else 2)
  void SelectLocalItems(VRX_AutoSet &set, U32 a, U32 b, U32 &count);
  void SelectItemsByX400(VRX_AutoSet &set, const char *text, U32 a, U32 b, U32 &count, int &more);
  /* Continues after the item from (a null id: from the start); to receives
  ** the last item of the page. */
  void SelectItemsByX400(VRX_AutoSet &set, const char *text, U32 a, U32 b, U32 &count, int &more,
                         OVIAPI_xItemId &from, OVIAPI_xItemId &to);
  void SelectItemsByGroup(VRX_AutoSet &set, const OVIAPI_xGroupId &group, U32 &count, U32 a, U32 b);
  void SelectGroups(VRX_AutoSet &set, U32 a, U32 b, U32 &count);
  void SelectForGrantee(const OVIAPI_xItemId &item, VRX_AutoSet &set, U32 a, U32 &count, U32 b, U32 c);
  void EnumerateItems(VRX_AutoSet &set, int first, VRX_XItemMap &map, int &end, U32 count);
  void EnumerateGroups(VRX_AutoSet &set, int first, U32 count, VRX_XGroupMap &map, int &end);
  /* The page's list goes to the caller, who destroys it. */
  void EnumerateGroups(U32 &setId, int first, U32 count, HLIST &list, int &end);
  /* Selects and reads every match: 200705 (label 30) for more than max,
  ** 200706 (label 40) for none. */
  void EnumerateItemsByX400(const char *text, U32 a, U32 max, VRX_XItemMap &map, U32 &count, int &more,
                            U32 pageSize);
  /* Groups of the current node by name: 200707 (label 320) for more than
  ** max, 200708 (label 330) for none. */
  void EnumerateGroupsByName(const char *text, U32 a, U32 max, VRX_XGroupMap &map);
  void SelectResources(VRX_AutoSet &set, U16 kind, const char *name, const char *number, U32 a, U32 b,
                       U32 &count, int &more);
  /* Resources of the server's logical local nodes. */
  void SelectLogicalLocalResources(VRX_AutoSet &set, const char *name, const char *number, U32 a, U32 b,
                                   U32 &count, int &more);
  /* Pages of pageSize until the end or until the map holds max or more. */
  void EnumerateResourcesByName(U16 kind, U32 a, const char *name, const char *number, U32 max,
                                VRX_XItemMap &map, U32 &count, int &more, U32 pageSize);
  void GetGroupById(const OVIAPI_xGroupId &group, OVIAPI_Group &record);
  void DeleteGroupById(const OVIAPI_xGroupId &group);
  void GroupCreate(const OVIAPI_Group &record, OVIAPI_xGroupId &newId, U32 flags);
  void GroupWrite(const OVIAPI_Group &record);
  void GroupAddTo(BaseAccess *session, const OVIAPI_xGroupId &group, VRX_XItemMap &items);
  void GroupAddTo(const OVIAPI_xGroupId &group, VRX_XItemMap &items) { GroupAddTo(mSession, group, items); }
  void GroupSetMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &items);

  // events, instances, attendances
  void EventSetNull(OVIAPI_Event *event);
  void EventCreate(U16 notification, OVIAPI_Event *event, HLIST attendees, HLIST times, const char *comment,
                   const char *attachedPath, OVIAPI_xEvendId *newId, VRX_TRANSMIT_PROGRESS progress, U32 flags = 0);
  void EventWrite(U32 flags, const OVIAPI_Event &event);
  void EvInstWrite(U32 flags, const OVIAPI_EventInstance &instance);
  void EvInstAttWrite(U32 flags, const OVIAPI_EventAttendance &attendance);
  void EventDelete(const OVIAPI_xEvendId &event);
  void EvInstDelete(const OVIAPI_xEvendId &event, U16 instanceNumber);
  void EvInstAttDelete(const OVIAPI_xEvendId &event, U16 instanceNumber, const OVIAPI_xItemId &item);
  void EvInstAttAdd(U32 flags, const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item);
  int EventIsMultiInst(const OVIAPI_xEvendId &event);
  void EvInstSimpleTimeChg(U32 flags, const OVIAPI_xInstanceId &instance, U32 start, U32 duration);
  void EvInstGetById(const OVIAPI_xInstanceId *id, OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                     HLIST *attendances);
  ERRCODE EvInstGetByIdWithErrcode(const OVIAPI_xInstanceId *id, OVIAPI_Event *event,
                                   OVIAPI_EventInstance *instance, HLIST *attendances);
  void EvInstAdd(U32 flags, const OVIAPI_xEvendId &event, const OVIAPI_EventInstance &instance, HLIST attendees,
                 OVIAPI_xInstanceId &newId);
  void EvInstCommentRemove(U32 flags, const OVIAPI_xInstanceId &instance);
  void EvInstCommentReplace(U32 flags, const OVIAPI_xInstanceId &instance, const VRX_String &text, U32 *size);
  void AttendSelect(U32 a, U32 b, U32 c, U32 d, U32 e, VRX_XItemSet &items, VRX_AutoSet &set, U32 &count);
  void AttendSelect(U32 a, U32 b, U32 c, U32 d, U32 e, VRX_XItemMap &items, VRX_AutoSet &set, U32 &count);
  void AttendEnum(int first, VRX_AutoSet &set, U32 count, VRX_XEventIdMap &events, VRX_XEvInstMap &instances,
                  VRX_XEvAttMap &attendances, int &end);
  /* The three lists go to the caller, also after a failure. */
  void AttendEnum(int first, VRX_AutoSet &set, U32 count, HLIST *events, HLIST *instances, HLIST *attendances,
                  int &end);
  void EventSelectForOwner(U32 mode, U32 inclusion, U32 exclusion, const OVIAPI_xItemId *owner, U32 *setId,
                           U32 *count);
  void EventEnum(U32 step, U32 mode, U32 setId, U32 maximum, HLIST *events, HLIST *instances, HLIST *attendances,
                 U8 *end);
  void EvInstAttReminderForItemSet(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item, const U8 &type,
                                   const U32 &length);
  void EvInstAttachReplace(U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_File *file, const char *path,
                           U32 *streamId, VRX_TRANSMIT_PROGRESS progress);
  void LorR_EvInstAttachGet(U32 flags, const OVIAPI_xInstanceId *id, OVIAPI_File *file, U32 *size,
                            const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress);
  void LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, VRX_XEvInstMap &instances,
                         VRX_XEvAttMap &attendances);
  void LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, OVIAPI_Event *event, OVIAPI_EventInstance &record,
                          VRX_XEvAttMap &attendances);
  /* List forms: the lists go to the caller, also after a failure. */
  void LorR_EventGetById(const OVIAPI_xEvendId &event, OVIAPI_Event *record, HLIST *instances, HLIST *attendances);
  void LorR_EvInstGetById(const OVIAPI_xInstanceId &instance, OVIAPI_Event *event, OVIAPI_EventInstance *record,
                          HLIST *attendances);
  void LorR_EvInstAttGetById(const OVIAPI_xEvInstAttId *id, OVIAPI_Event *event, OVIAPI_EventInstance *instance,
                             OVIAPI_EventAttendance *attendance);
  /* 78345 and 78390 (no comment) give size 0. */
  void LorR_EvInstCommentSizeGet(const OVIAPI_xInstanceId &instance, U32 &size);
  /* The comment text; empty when there is none. */
  void LorR_EvInstCommentGet(const OVIAPI_xInstanceId &instance, VRX_String &text);
  void LorR_EvInstCreateCopy(U32 flags, const OVIAPI_xInstanceId &from, OVIAPI_xInstanceId &to, U32 start);

  // access rights
  /* 1 with the record; 0 for no such record, without failure. */
  int SecurityGet(U32 flags, const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee, U32 type,
                  OVIAPI_ItemSecurity &record);
  void SecurityDeleteByKey(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type);
  void SecurityUpdate(const OVIAPI_ItemSecurity &record);
  void SecurityCreate(const OVIAPI_ItemSecurity &record);
  int CanEditHolidays(const OVIAPI_xItemId &user);
  int IsResourceAvailable(OVIAPI_xItemId resource, U32 start, U32 duration);

  // ---- booking conflicts (times in UTC minutes) ----
  /* Non-zero when the instance may move (or, duplicate set, be copied) to
  ** start for duration: no resource of it is booked then while the server
  ** forbids resource conflicts, and no attendee is, or the user accepts
  ** the conflict in the conflict dialog. */
  int MoveOK(OVIAPI_xInstanceId *instance, U32 start, U32 duration, int duplicate);
  /* 1 when an item of the list attends another plain entry the user may
  ** see in the window; entries only touching its ends do not count. */
  int IsConflict(OVIAPI_xInstanceId *instance, HLIST items, U32 start, U32 duration);
  /* 1 when a resource of the list is booked by another entry then. */
  int CheckResourceConflicts(OVIAPI_xInstanceId *instance, HLIST items, U32 start, U32 duration);
  /* Shows the conflicts of the items; non-zero lets the change go ahead.
  ** Without a platform dialog the change does not go ahead. */
  virtual int DisplayConflictDialog(OVIAPI_xInstanceId *instance, HLIST *items, U32 start, U32 duration);
  void IfResourceGetDesignates(const OVIAPI_xItemId &item, VRX_XItemMap &map);

  // tasks
  void TaskCreate(OVIAPI_Task *task, OVIAPI_xTaskId *id);
  void TaskUpdate(OVIAPI_Task *task);
  void TaskGetById(U32 flags, const OVIAPI_xTaskId *id, OVIAPI_Task *task);
  void TaskDeleteById(U32 flags, const OVIAPI_xTaskId *id);
  ERRCODE TaskSetToNull(OVIAPI_Task *task);
  void TaskCommentRemove(const OVIAPI_xTaskId *id);
  void TaskCommentReplace(const OVIAPI_xTaskId *id, const VRX_String &text);
  /* 78345 and 78390 (no comment) give size 0. */
  void TaskCommentSizeGet(const OVIAPI_xTaskId *id, U32 *size);
  void TaskCommentGetAndRetry(const OVIAPI_xTaskId *id, VRX_String &text);
  void TaskLinkToEvent(U32 flags, OVIAPI_xTaskId task, OVIAPI_xEvInstAttId attendance);
  void TaskAttachRemove(U32 flags, const OVIAPI_xTaskId *id);
  void TaskAttachSizeGet(U32 flags, const OVIAPI_xTaskId *id, U32 *size);
  void TaskAttachReplace(U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_File *description, const char *path,
                         U32 *streamId, VRX_TRANSMIT_PROGRESS progress);
  void TaskAttachGet(U32 mode, const OVIAPI_xTaskId *id, OVIAPI_File *description, U32 *size, const char *path,
                     int openFlags, int *systemError, OVI_STREAM_PROGRESS progress);
  void TaskSelect(U32 mode, U32 include, U32 exclude, const OVIAPI_xItemId *owner, const OVIAPI_xTaskId *task,
                  const OVIAPI_xEvInstAttId *attendance, const OVIAPI_xProjectId *project, const OVIAPI_xClassId *cls,
                  U32 *setId, U32 *count);
  void TaskEnum(U32 step, U32 mode, U32 setId, U32 maximum, HLIST *list, U8 *end);
  /* Local store: a copy with the comment; server: its copy call, whose
  ** code is returned without raising. */
  ERRCODE TaskDuplicate(U32 flags, const OVIAPI_xTaskId &task, OVIAPI_xTaskId &newId);
  void SecuritySelect(U32 a, U32 b, const OVIAPI_xItemId &grantor, VRX_AutoSet &set, U32 &count);
  void EnumerateSecurity(VRX_AutoSet &set, int first, VRX_SecurityKeyMap &map, int &end, U32 count);
  /* Removes the items of the set from the group's members. */
  void GroupDeleteFrom(const OVIAPI_xGroupId &group, VRX_XItemSet &items);
  void EvInstAttachRemove(U32 flags, const OVIAPI_xInstanceId *instance);
  void LorR_EvInstAttachSizeGet(U32 flags, const OVIAPI_xInstanceId *instance, U32 *size);

  // ---- vCalendar ----
  /* The attendee lookup of the vCalendar writer: the item read through
  ** db (a VRX_Database); a failed read returns its code. */
  static ERRCODE ItemGetById_Callback(void *db, const OVIAPI_xItemId *id, OVIAPI_Item *item);
  /* One VTODO for the task into the tree (made when null). */
  void vCalPutTask(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_Task &task, const char *text);
  /* One VEVENT for the instance; attendees are read with this object. */
  void vCalPutInstance(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_Event &event, OVIAPI_EventInstance &instance,
                       const char *text);
  /* The tree's events and to-dos into the item's agenda; option is the
  ** default offset in minutes, text the stream's version. */
  void vCalAgendaForXItemIdAddExt(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_xItemId &item, S16 option,
                                  struct VCAL_HLIST_STRUCT &lists, const char *text);

  // ---- address-book store ----
  void HostConnectAB();
  void HostConnectABFromLST();
  void HostDisconnectAB();
  void LoginAB(const OVIAPI_xItemId &user, const VRX_String &password);
  /* Closes the session of its own while its files are replaced, keeping
  ** (in this object only) that it was signed in, for ResumeAB; a session
  ** not signed in, or shared, is closed as by HostDisconnectAB. */
  void SuspendAB();
  /* The suspended session on the store's files as they are now, signed in
  ** as before without a new password check, when their owner is still
  ** that user on host: 1. Otherwise nothing is left open: 0. The kept
  ** sign-in is forgotten either way, and when the calendar's is. */
  int ResumeAB(const VRX_String &host);
  /* True when hash is the store's password hash that the last address-book
  ** sign-in checked the calendar's password against, and password that
  ** password: a hash known to be of it without making or checking one. */
  bool IsCheckedStoreHash(const char *hash, const char *password) const;
  int IsPasswordRequiredAB(const OVIAPI_xItemId &user);
  void AddressBookGetById(U32 flags, const OVIAPI_xAddressBookId &id, OVIAPI_AddressBook &book);
  void AddressBookCreate(U32 flags, OVIAPI_AddressBook &book, OVIAPI_xAddressBookId &newId);
  void AddressBookUpdate(U32 flags, OVIAPI_AddressBook &book);
  void AddressBookDeleteById(U32 flags, OVIAPI_xAddressBookId &id);
  /* The name cut to 64 bytes; flag 1 when the server has more. The set
  ** holder must be empty. */
  void AddressBookSelect(U32 flags, U16 node, VRX_String &name, U32 a, U32 b, U32 c, VRX_ABAutoSet &set,
                         U32 &count, int &flag);
  void ABEntrySelect(U32 flags, OVIAPI_xAddressBookId book, U32 a, HLIST fields, const VRX_String &text, U32 b,
                     U32 c, OVIAPI_xFHId *start, OVIAPI_xFHId *last, VRX_ABAutoSet &set, U32 &count, int &flag);
  void EnumerateAddressBooks(VRX_ABAutoSet &set, int first, VRX_XAddressBookMap &map, int &end, U32 count);
  void ABEntryCreate(U32 flags, OVIAPI_AddressBookEntry &entry, OVIAPI_xFHId &newId, HLIST fields);
  void ABEntryUpdate(U32 flags, OVIAPI_AddressBookEntry &entry, HLIST fields);
  void ABEntryDeleteById(U32 flags, OVIAPI_xFHId &id);
  void ABEntryGetById(OVIAPI_xFHId id, OVIAPI_AddressBookEntry &entry);
  void EnumerateABEntries(VRX_ABAutoSet &set, int first, VRX_XABRecMap &map, int &end, U32 count);
  /* 0x13209 and 0x13236 (no such stream) give size 0 and are returned. */
  ERRCODE ABEntryGetStreamSize(U8 kind, OVIAPI_xFHId id, U32 &size);
  void ABEntryGetStreamAndRetry(U8 kind, const OVIAPI_AddressBookEntry &entry, VRX_String &text);
  void ABEntryGetStreamAndRetry(U8 kind, OVIAPI_xFHId id, U32 marker, VRX_String &text);
  void ABEntryReplaceStream(U8 kind, OVIAPI_xFHId id, U32 &marker, const VRX_String &text);
  void ABEntryRemoveStream(U8 kind, OVIAPI_xFHId id);
  void ABEntryDuplicate(U32 flags, OVIAPI_AddressBookEntry &source, OVIAPI_AddressBookEntry &copy,
                        OVIAPI_xFHId &newId);
  /* The owner's personal entries (of the book); 0 when the count fails. */
  U32 CountABEntries(OVIAPI_xAddressBookId book, OVIAPI_xItemId owner);
  /* Room left below the personal-entry limit; none when the count fails. */
  int CanAddABEntriesTo(OVIAPI_xAddressBookId book, OVIAPI_xItemId owner, U32 &room);
  void EnumerateAddressBooks(VRX_ABAutoSet &set, int first, HLIST &list, int &end, U32 count);
  /* extra 0 asks for the entries' summaries (kind 1), else whole entries. */
  void EnumerateABEntries(VRX_ABAutoSet &set, int first, HLIST &list, int &end, int extra, U32 count);

  // vCard bridges: results returned as they are, never raised
  ERRCODE GetVCardStreamFromABRecID(OVIAPI_AddressBookEntry *entry, char **text, U32 *length);
  ERRCODE GetNewABRecIDsFromVCardStream(char *text, OVIAPI_xAddressBookId *book, U32 length, HLIST *newIds,
                                        U16 *skipped, U32 quota);
  ERRCODE CountVCardsInStream(char *text, U32 length, U32 &count);
  /* The vCard context of the bridges; made on first use, owned. */
  virtual VCARD_CONTEXT *GetVCardContext();
  U32 GetABState() const { return mABState; }
  BaseAccess *GetABSession() const { return mABSession; }

  // ---- server limits (section "LIMITS") ----
  U32 mMaxRecur, mMaxMailDistr, mMaxRemLeadTime, mMaxSearchResult;
  U32 mResourceConflicts, mMinCharSearch, mAutoControl, mMailEnabled, mPubGroups, mMaxWinOpen;
  U32 mAllowAttachments, mMaxAttachmentSize, mGroupViewMax, mSetTimeZone;
  U32 mPasswordAgeLimited;
  VRX_String mForeign;        // key "foreign", 149 characters at most
  U32 mMaxPasswordAge;        // minutes; 0xFFFFFFFF none
  U32 mPageForward, mPageBackward;
  U16 mMinRefresh;            // minutes, derived
  U16 mLockUsers;             // "lck_users" of "LCK"
  U16 mRefreshDiv;            // never 0
  U32 mABPageSize;
  U32 mMaxPersABEntries, mMaxPublicABEntries;
  U16 mAgendaView;
  U32 mUserIdLookup;

protected:
  [[noreturn]] void Fail(long label, ERRCODE code) const;
  void Check(long label, ERRCODE code) const { if (code != MV_OK) Fail(label, code); }
  [[noreturn]] void FailAB(long label, ERRCODE code) const;
  void CheckAB(long label, ERRCODE code) const { if (code != MV_OK) FailAB(label, code); }
  void ForgetPassword();

  U32 mState;                        // calendar connection state
  BaseAccess *mSession;              // calendar session, owned by the API layer
  BaseAccess *mSyncSession;          // second local-store session of the off-line machinery
  U32 mABState;                      // address-book connection state
  BaseAccess *mABSession;            // address-book session (may be mSession)
  int mABShared;                     // mABSession is mSession
  bool mABSuspended = false;         // SuspendAB closed a signed-in session of mABUser
  OVIAPI_xItemId mABUser = {0, 0};
  U32 mServerAtLeast253;
  VRX_String mHost;
  VRX_String mNodeAlias;
  U16 mNodeId;
  OVIAPI_xItemId mCurrentItemId;
  OVIAPI_Item mCurrentItem;          // PassWord always empty
  VRX_String mPassword;              // held while signed in
  VRX_String mABPassword;            // last address-book sign-in that needed one
  std::string mABCheckedHash;        // the store's hash the books' sign-in checked mPassword against
  VRX_Profile *mProfile;             // user's profile, not owned
  VRX_ProfileBase *mServerProfile;   // owned
  VRX_ProfileBase *mTimeZoneProfile; // owned
  VRX_String mServerVersion;
  VRX_String mUserCaption;
  VRX_String mReSignInServerId;
  const char *mBuildVersion;
  const char *mClientText;
  int mOnline;
  VRX_TimeZones *mTimeZones;         // owned, null until built
  VRX_List *mRemoteNodes;            // node id -> OVIAPI_RemoteNode; owned
  VRX_SharedData *mSharedData;       // item cache, owned
  U16 mGlobalRefreshOff;
  U16 mPopupRemindersOff;
  U32 mSyncConnected;
  U32 mCanEditHolidays;
  VCARD_CONTEXT *mVCardContext;      // owned, null until first asked
  U32 mApiLevel = 0;                 // see GetApiLevel
  U32 mSignIns = 0;                  // see GetSignInCount
};

#endif
