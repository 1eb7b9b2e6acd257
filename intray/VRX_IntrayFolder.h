/* The in-tray tree's root and user nodes.
**
**   root (VRX_IntrayFolder, id 1)
**     user (VRX_IntrayUser, 15): the signed-in user, then one per designate
**       entries folders (VRX_IntrayEntries, 10-13): new, accepted, sent out, refused
**         entry (VRX_IntrayEvent 2-5, or VRX_IntrayRepetitiveEvent 9)
**           instance of a series (VRX_IntrayEvent) / attendee (VRX_IntrayAttendee, 14)
**
** Every read or write on behalf of a user runs between the user node's
** FocusOnViewBegin and FocusOnViewEnd (FocusScope), which point the item
** cache at that user and restore the context afterwards.
*/
#ifndef VRX_INTRAYFOLDER_H
#define VRX_INTRAYFOLDER_H

#include "VRX_Folder.h"
#include "VRX_IdSets.h"
#include "VRX_IdMaps.h"
#include "VRX_ViewingContext.h"

class VRX_IntrayListBox;
class VRX_IntrayUser;

class VRX_IntrayFolder : public VRX_Folder {
public:
  VRX_IntrayFolder(VRX_Database &database, VRX_DataView &view, VRX_FolderListBox &listBox,
                   VRX_IntrayListBox &intrayList, FOLDER_TYPE type, VRX_FolderSortFct sort);
  int GetFolderId() override { return 1; }
  /* Asks every child; deletes those that ask to be removed; never asks
  ** for its own removal. */
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;

  VRX_IntrayListBox &GetIntrayListBox() const { return mIntrayList; }
  /* The nearest ancestor (not this node) that is an entries folder, or null. */
  VRX_Folder *GetIntrayArea() const;
  /* This node when it is a user node, else the nearest user ancestor. */
  VRX_IntrayUser *GetUserNode();
  void DeselectAllOtherIntrayEntryFolders();
  void DeselectAllAttendees();

protected:
  /* The children's answer (shared by the subclasses that pass a change on). */
  int RefreshChildren(VRX_Event *event, U32 modification);

  VRX_IntrayListBox &mIntrayList;
};

class VRX_IntrayUser : public VRX_IntrayFolder {
public:
  VRX_IntrayUser(VRX_Database &database, VRX_IntrayFolder &parent, const OVIAPI_xItemId &user);
  ~VRX_IntrayUser() override;
  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 15; }
  void DoExpand() override;
  void DoRefreshText() override;
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;

  /* Shows the occurrence in an agenda. */
  virtual void FindEntry(VRX_Event *event) = 0;
  /* Asks whether to delete the instance; the chosen instances in chosen. */
  virtual int AreYouSureYouWantToDeleteMsg(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet *chosen) = 0;
  /* Offers to mail the attendees about the action (1 deleted). */
  virtual void MailAttendees(int action, U16 eventClass, const VRX_XEvInstSet &instances) = 0;

  const OVIAPI_xItemId &GetxItemId() const { return mUserId; }
  int IsDesignate() const { return mWorkMode == VRD_WORK_AS_DESIGNATE; }
  VRD_WORK_MODE GetWorkMode() const { return mWorkMode; }
  int GetHolidayRight() const { return mHolidayRight; }
  void FocusOnView();
  void FocusOnViewBegin();
  void FocusOnViewEnd();

protected:
  VRX_IntrayFolder &mParentFolder;
  OVIAPI_xItemId mUserId;
  VRD_WORK_MODE mWorkMode;          // 1 the signed-in user, 2 as designate
  VRX_ContextInfo mSavedContext;
  S32 mContextSaved;
  S32 mSaveResult;                  // 0: the save switched the context
  S32 mHolidayRight;
};

/* Begin on construction, End on every way out. */
class FocusScope {
public:
  explicit FocusScope(VRX_IntrayUser *user) : mUser(user)
  {
    if (mUser) mUser->FocusOnViewBegin();
  }
  ~FocusScope()
  {
    if (mUser) mUser->FocusOnViewEnd();
  }
  FocusScope(const FocusScope &) = delete;
  FocusScope &operator=(const FocusScope &) = delete;

private:
  VRX_IntrayUser *mUser;
};

/* For a designate user node, the server treats the signed-in user as that
** user's designate for the scope's lifetime (writes on the user's behalf). */
class ActingScope {
public:
  explicit ActingScope(VRX_IntrayUser *user);
  ~ActingScope();
  ActingScope(const ActingScope &) = delete;
  ActingScope &operator=(const ActingScope &) = delete;

private:
  VRX_SharedData *mCache;   // null when nothing was switched
};

#endif
