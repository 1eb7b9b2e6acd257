/* VRX_IntrayEntries: one of a user's four folders. Its type is the string
** id of its caption: 21301 new entries (folder id 10), 21302 accepted (11),
** 21303 sent out (12), 21304 refused (13). Expanding downloads the user's
** entries of the folder's time window and adds one node per entry (one
** series node per repeating event), ordered by start time.
**
** Failures throw 1003 with module "VRX_IntrayEntries": 100-400 the four
** downloads, 450 walking them, 500 telling the views.
*/
#ifndef VRX_INTRAYENTRIES_H
#define VRX_INTRAYENTRIES_H

#include "VRX_IntrayFolder.h"
#include "VRX_IntrayPrefs.h"

enum INTRAY_ENTRIES_TYPE : U16 {
  INTRAY_NEW = 21301,
  INTRAY_ACCEPTED = 21302,
  INTRAY_SENT_OUT = 21303,
  INTRAY_REFUSED = 21304
};

class VRX_IntrayEntries : public VRX_IntrayFolder {
public:
  VRX_IntrayEntries(VRX_Database &database, VRX_IntrayUser &user, INTRAY_ENTRIES_TYPE type);
  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 10 + (mType - INTRAY_NEW); }
  void DoExpand() override;
  void DoRefreshText() override;
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;

  /* The window of instance times the folder shows (UTC minutes). */
  void GetSearchStartAndEndTime(U32 *start, U32 *end) const;
  /* The window from today, the UTC start of today's local day, before
  ** minutes back to the midnight after the day after minutes on (their
  ** whole days counted as dates); 0xFFFFFFFF as either: no bound. */
  static void SearchWindow(U32 today, U32 before, U32 after, U32 &start, U32 &end);
  /* Whether the occurrence belongs directly in this folder. */
  int ShouldBeAnImmediateDescendant(VRX_Event *event);
  /* A node for the occurrence; 1 when it is a series node. */
  int AddEvent(VRX_Event *event);
  /* Writes the folder's reply to every instance of the event that the
  ** kind selects (1 all, 4 unanswered, 5 attending, 6 refused) for the
  ** attendee, or to the one attendance (kind 3). */
  ERRCODE DropReply(int kind, VRX_Event *event);
  int CanBeDropped(int kind, const OVIAPI_xItemId &attendee) const;

  INTRAY_ENTRIES_TYPE GetType() const { return mType; }
  int IsNew() const { return mType == INTRAY_NEW; }
  int IsAccepted() const { return mType == INTRAY_ACCEPTED; }
  int IsSentOut() const { return mType == INTRAY_SENT_OUT; }
  int IsRefused() const { return mType == INTRAY_REFUSED; }
  VRX_IntrayUser &GetUser() const { return mUser; }

private:
  VRX_IntrayUser &mUser;
  const VRX_INTRAY_PREFS *mPrefs;
  INTRAY_ENTRIES_TYPE mType;
};

#endif
