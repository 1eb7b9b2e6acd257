/* VRX_IntrayListBox: the in-tray's data view. It owns the tree's root and
** user nodes, passes the item cache's changes down the tree, and carries
** out quick reply and delete on the selection.
**
** Each selected node acts for its own in-tray user: a selection may span
** the signed-in user and the users worked for as designate.
**
** Failures: a failed walk of the modification list shows the unexpected
** service error ("VRX_IntrayListBox", 500); a failed instance download
** while collecting a series for deletion throws 1003 (label 150).
*/
#ifndef VRX_INTRAYLISTBOX_H
#define VRX_INTRAYLISTBOX_H

#include "VRX_DataView.h"
#include "VRX_IdMaps.h"
#include "VRX_TArray.h"

class VRX_Database;
class VRX_FolderListBox;
class VRX_IntrayFolder;
class VRX_IntrayUser;

class VRX_IntrayListBox : public VRX_DataView {
public:
  explicit VRX_IntrayListBox(VRX_DataFrame &frame);
  /* Deletes the tree without touching the rows. */
  ~VRX_IntrayListBox() override;

  void OnCloseDesignate(const OVIAPI_xItemId &item) override;
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other) override;
  void OnGlobalRefresh() override;
  void OnIntrayPrefsChanged() override;
  void OnNewDesignate(const OVIAPI_xItemId &item) override;
  void OnPreGlobalRefresh() override {}

  /* Root, the signed-in user (expanded with its new entries), the
  ** designate agendas open now. */
  virtual void Initialise();
  virtual VRX_FolderListBox &GetListBox() = 0;
  /* Deletes the selected entries the user confirms. */
  virtual void Clear();
  /* Every selected node is a meeting (true with none). */
  virtual int IsNormalEvent();
  virtual void Reschedule();
  virtual void Duplicate();

  virtual VRX_IntrayUser *AddIntrayUser(VRX_Database &database, const OVIAPI_xItemId &user) = 0;
  virtual VRX_IntrayFolder *CreateRootFolder(VRX_Database &database) = 0;
  virtual void DoMailMsg(VRX_Database *database, int action, U16 eventClass, const VRX_XEvInstSet &instances) = 0;
  virtual int DisplayMultiDeleteDlog(VRX_Database *database, VRX_XEvInstMap *selected, VRX_XEvInstSet *chosen) = 0;
  /* n 0 reschedule, 1 duplicate. */
  virtual void OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int n) = 0;
  virtual void OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int n) = 0;

  VRX_IntrayFolder *GetRoot() const { return mRoot; }
  /* The first designate user node of the item, or null. */
  VRX_IntrayUser *GetIntrayUser(const OVIAPI_xItemId &item);
  /* Writes the reply of each selected entry (a collapsed series: every
  ** instance in its folder) for that node's own user; the views are told
  ** once. Returns the first failure code, 0 when all were written. */
  ERRCODE QuickReply(int confirmed, int attending);
  /* QuickReply, then its failure told: a refusal of the server in words,
  ** any other code as an unexpected service error. */
  void QuickReplyTold(int confirmed, int attending);
  /* The failure of answers told: a refusal of the server in words (once),
  ** any other code as an unexpected service error of the module and label;
  ** nothing for 0. */
  void TellAnswersFailed(ERRCODE rc, const char *module, int label);
  /* Tells the user in words that the server refused answers of the
  ** selection (none of the signed-in user's to give, or no longer for the
  ** user worked for). */
  virtual void TellAnswersRefused() = 0;
  /* The occurrences of the selection, each with one reference of the
  ** given kind; null when the first selected node is no entry. The
  ** caller releases the references and deletes the array. firstUser, when
  ** given, receives the first selected node's user. */
  VRX_TArray<VRX_Event *> *CollectSelectedEvents(int refKind, OVIAPI_xItemId *firstUser);

protected:
  VRX_IntrayFolder *mRoot;
  S32 mDropRow;   // highlighted as drop target, -1 none

private:
  // Opens the first selected entry's reschedule (0) or duplicate (1) dialog.
  void OperateOnFirst(int duplicate);
};

#endif
