/* VRX_MailMsgDlog: the mail message to the people of an entry, sent
** through the server's mail service.
**
** SetInput loads the occurrence (or the whole event), PrepareDialog
** composes the text (caption, subject, date, time and zone, location,
** owner, creator, access and importance, other occurrences, description)
** and fills the distribution list by the recipient flags. Every addition
** for one chosen item keeps the list within the server's "maxmaildistr".
** OnSend refuses an empty message and a list beyond the limit, and posts
** nothing when the recipient list could not be built whole; in each case
** it says why and keeps the dialog open. Opened for a whole event or a
** set of occurrences, the attendees on a foreign calendar system are sent
** the caption at once.
*/
#ifndef VRX_MAILMSGDLOG_H
#define VRX_MAILMSGDLOG_H

#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_IdSets.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_Database;
class VRX_NameCtrl;

class VRX_MailMsgDlog {
public:
  enum EAction : U32 {
    kActionNew = 0,
    kActionDeleted = 1,
    kActionRescheduled = 2,
    kActionChanged = 3,
    kActionInstanceChanged = 4,
    kActionMessage = 5
  };
  enum : U32 { kMailAddAttendees = 1, kMailAddDesignates = 2, kMailListOccurrences = 4, kMailHonourNoMail = 8 };

  explicit VRX_MailMsgDlog(VRX_Database &db);
  virtual ~VRX_MailMsgDlog();

  static U32 FormatCaptionAndFlags(EAction action, U16 kind, int single, VRX_String &caption);
  /* Asks whether to mail the attendees about the action on an entry of
  ** the kind; 1 on Yes. Only asked when signed in to a server. */
  static int QueryUser(U16 kind, EAction action);
  /* 1 when the occurrence has someone besides its owner to mail; kind
  ** receives the class of its entry. */
  static int InstanceRequiresMailMsg(VRX_Database &db, OVIAPI_xInstanceId instance, unsigned short &kind);
  /* Posts the text to the attendees on a foreign calendar system. */
  static void MailToForeign(VRX_Database &db, OVIAPI_xEvendId event, VRX_String &text);
  static void MailToForeign(VRX_Database &db, VRX_XEvAttMap &attendances, VRX_String &text);

  void SetInput(const OVIAPI_xInstanceId *instance, const OVIAPI_xEvendId *event, const VRX_XEvInstSet *instances,
                const VRX_String &caption, U32 flags);
  void ResolveFlags(U32 flags);
  void AddAttendees(VRX_XEvAttMap &attendances);
  virtual void PrepareDialog();
  virtual void AddItemToList(const OVIAPI_xItemId &item, int designatesToo);
  void OnAllAttendees();
  void OnAllResources();
  void OnCreator();
  void OnOwner();
  void OnSearch();
  /* The name control resolved a user, resource or group. */
  void OnNameCtrl();
  void OnDelete();
  /* 1 when the dialog may close. */
  int OnSend();
  const VRX_String &GetMessage() const { return mMessage; }

  virtual VRX_TListBox<OVIAPI_xItemId> *GetDistributionTable() = 0;
  virtual VRX_String GetNewlineString() = 0;
  virtual void SetOwnerName(const VRX_String &name) = 0;
  virtual void SetCreatorName(const VRX_String &name) = 0;
  virtual void HideCreatorArea() = 0;
  virtual void SetEditBoxText() = 0;
  virtual void DisplayUserList(VRX_XItemSet &items, const char *title, const char *text) = 0;
  virtual void FillMessageString() = 0;
  virtual void DisplaySuccessMail() = 0;
  virtual void ShowAlert(const char *text) = 0;
  /* Non-zero when the search ended with OK; chosen receives the items. */
  virtual int DisplaySearchDialog(VRX_XItemMap &chosen) = 0;
  virtual VRX_NameCtrl *GetNameCtrl() = 0;

protected:
  /* Adds the item unless the list is at the limit; false when refused. */
  bool AddWithinLimit(const OVIAPI_xItemId &item, int designatesToo);
  U32 Limit() const;
  void AppendTimeLine(const OVIAPI_EventInstance &instance, VRX_String &text);
  VRX_String ItemName(const OVIAPI_xItemId &id);

  OVIAPI_xInstanceId mInstanceId;
  int mSingleInstance = 0;
  VRX_String mMessage;
  VRX_String mCaption;
  VRX_Database *mDB;
  OVIAPI_Event mEvent;
  OVIAPI_EventInstance mInstance;
  OVIAPI_xItemId mCreatorId, mOwnerId;
  OVIAPI_xItemId mNameItemId;
  OVIAPI_xGroupId mNameGroupId;
  int mNameIsGroup = 0;
  VRX_XEvInstMap mInstances;
  std::vector<OVIAPI_xItemId> mAttendees;   // in the order first met
  VRX_XItemSet mNotNotified;
  int mUserActing = 1;
  int mLimitReached = 0;
  int mAddAttendees = 0, mAddDesignates = 0, mListOccurrences = 0, mHonourNoMail = 0;
};

#endif
