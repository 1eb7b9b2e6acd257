/* VRX_AccR_Book: the logic of the access-rights dialog. It reads the
** security records the signed-in user has granted, keeps them by type and
** grantee, lends the current grantee's mask of each type to the four pages
** and writes everything back on OK.
**
**   secType  page         server Type
**   0        designate    2
**   1        viewing      1
**   2        tasks        3
**   3        scheduling   6
**
** For each type: mCurrent holds the records that exist after OK, mRemoved
** those on the server to delete, mAdded those made while the dialog is open.
** A grantee is in at most one of mCurrent and mRemoved; in mAdded only
** while in mCurrent. The null grantee is the default entry (everybody
** without a record of his own); it is row 0 of the grantee list.
**
** A type without a default record on the server is shown with the rights
** that no record gives (designate: none, viewing: nothing, tasks: none,
** scheduling: may invite); that default is written only when a page
** changed it.
**
** OK: the removed records are deleted (types 2, 3, 6, 1); then for every
** row from the default entry on and for the types 2, 1, 3, 6 the record is
** updated (created when the server has none, code 78411) or, without one,
** deleted (78411 ignored).
**
** Failures are reported with the module "VRX_AccR_Book" and the labels of
** each operation; a service failure of code 104964 was already shown.
*/
#ifndef VRX_ACCR_BOOK_H
#define VRX_ACCR_BOOK_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"
#include "ovirecs.h"

class VRX_AccR_Book;
class VRX_Database;
class VRX_NameCtrl;

/* The base of the four pages: the current grantee's mask of the page's type
** and its flags. */
class VRX_AccR_PageBase {
public:
  explicit VRX_AccR_PageBase(VRX_Database &db);
  virtual ~VRX_AccR_PageBase();
  /* Hands the page's data to the book; 0 refuses leaving the page. */
  virtual int GetPageData() = 0;
  /* Shows the book's data of the current grantee. */
  virtual void SetPageData() = 0;

  /* The book and the default mask of the type; use-defaults set. */
  void InitPageBase(VRX_AccR_Book *book, int type);

  unsigned long GetMask() const { return mRights; }
  int GetUseDefaultsFlag() const { return mUseDefaults; }
  int GetDefaultEntryFlag() const { return mDefaultEntry; }

protected:
  unsigned long mRights;   // the mask of the page's type (32 bits used)
  int mUseDefaults;        // no record of his own: the default entry's mask shown
  int mDefaultEntry;       // the current grantee is the default entry
  VRX_Database &mDatabase;
  VRX_AccR_Book *mBook;
};

class VRX_AccR_Book {
public:
  enum secType { eDesignate = 0, eViewing = 1, eTasks = 2, eScheduling = 3 };
  enum { kTypes = 4 };
  static const char kModule[];   // "VRX_AccR_Book"
  static const unsigned short kDefaultEntryText = 22316;   // "Default: Any unlisted person"

  explicit VRX_AccR_Book(VRX_Database &db);
  virtual ~VRX_AccR_Book();

  /* The name control's kinds (users and groups), then InitializeLists. */
  virtual void InitDialog();
  virtual VRX_AccR_PageBase *GetCurrentPage() = 0;
  virtual VRX_NameCtrl *GetNameCtrl() = 0;
  /* Several people and groups chosen; true on OK. */
  virtual int DisplaySearchDialog(VRX_XItemMap &map) = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetItemList() = 0;

  /* Loads the records and fills the grantee list. */
  void InitializeLists();

  // ---- the current grantee's rights ----
  void GetCurrentItemSec(int type, unsigned long &mask, int &defaultEntry, int &useDefaults);
  /* 1 with the grantee's own mask; 0 with the default entry's. */
  int RetDesig(unsigned long &mask);
  int RetView(unsigned long &mask);
  int RetTasks(unsigned long &mask);
  int RetSched(unsigned long &mask);
  void UpdateCurrentRights(int type, unsigned long mask);
  void UpdateDesig(unsigned long mask);
  void UpdateView(unsigned long mask);
  void UpdateTasks(unsigned long mask);
  void UpdateSched(unsigned long mask);
  void RemoveCurrentRights(int type);
  void GetDefaultRights(int type, unsigned long &mask);

  int GetDataFromPage(VRX_AccR_PageBase *page);
  int PutDataIntoPage(VRX_AccR_PageBase *page);

  // ---- user actions ----
  void OnItemSelect();
  void OnNameCtrl();
  void OnSearch();
  void OnDelete();
  void OnOk();

  static U32 ServerType(int type);
  /* The mask a type has when its grantor holds no record of it at all. */
  static unsigned long NoRecordMask(int type);
  const OVIAPI_xItemId &GetCurrentGrantee() const { return mCurrentGrantee; }
  void SetCurrentGrantee(const OVIAPI_xItemId &id) { mCurrentGrantee = id; }
  /* The record of the type the grantee will have after OK. */
  int GetRecord(int type, const OVIAPI_xItemId &grantee, OVIAPI_ItemSecurity &record) const;
  int IsRemoved(int type, const OVIAPI_xItemId &grantee) const;
  int IsAdded(int type, const OVIAPI_xItemId &grantee) const;

protected:
  // ---- the server, through the database ----
  virtual void DoReadSecurity(const OVIAPI_xItemId &grantor, VRX_SecurityKeyMap &records);
  virtual void DoSecurityUpdate(const OVIAPI_ItemSecurity &record);
  virtual void DoSecurityCreate(const OVIAPI_ItemSecurity &record);
  virtual void DoSecurityDeleteByKey(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type);
  virtual OVIAPI_xItemId DoGetCurrentItem();
  virtual unsigned short DoGetItemClass(const OVIAPI_xItemId &id);
  virtual void DoReadGroupMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &members);
  virtual void DoFormatItemName(const OVIAPI_xItemId &id, VRX_String &name);

  /* The alert of a failure caught at the label. */
  static void Report(int label, long thrown);
  int Ret(int type, unsigned long &mask);
  void Update(int type, unsigned long mask);
  /* A grantee may be added: not the user, not listed, not a resource. */
  int MayAdd(const OVIAPI_xItemId &id, unsigned short itemClass);

  VRX_SecurityKeyMap mRecords;               // as read; used while loading
  VRX_XItemIdSecurityMap mCurrent[kTypes];   // by secType
  VRX_XItemIdSecurityMap mRemoved[kTypes];
  VRX_XItemIdSecurityMap mAdded[kTypes];
  OVIAPI_xItemId mCurrentGrantee;            // null: the default entry
  VRX_Database &mDatabase;
  int mMadeDefault[kTypes];                  // the default record was missing and made here
};

#endif
