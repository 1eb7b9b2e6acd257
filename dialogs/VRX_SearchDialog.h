/* VRX_SearchDialog: the logic of every search dialog, the single-result one
** (one item id back, or only browsed) and the multiple-result one (the
** caller's item map filled).
**
** THE FOUND SET
**   mFoundSet holds the one server selection set of the current search; the
**   visible page selects into it and reports the number of matches
**   (FoundSetHasChanged), and FillFoundTable reads it mPageSize items at a
**   time into the Found table, which always shows one page:
**     none (set 0) --page's search--> selected --FillFoundTable--> shown
**     any --ClearFoundSet or destruction--> none (the set deleted)
**
** CAPTIONS
**   Found: the page's count caption with mFoundCount when the page shows
**   every match, else its range caption (first row, last row, matches).
**   Selected: "Selected: <name>" (single) or "<n> Selected:" (multiple).
**
** PICKS (multiple-result)
**   mSelectedMap is the caller's map, emptied by SetInput; every Add and
**   Remove changes it at once, so it always holds exactly the rows of the
**   Selected table and never one item twice.
**
** The widgets are reached through the pure virtual operations only; the
** windows (CSearchOne, CSearchMany) implement them, the tests fake them.
*/
#ifndef VRX_SEARCHDIALOG_H
#define VRX_SEARCHDIALOG_H

#include "VRX_Database.h"
#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_Profile;
class VRX_SearchPageBase;

class VRX_SearchDialog {
public:
  enum { kChooseOne = 12500, kChooseMany = 12600, kBrowse = 12700 };
  enum { kPeople = 1, kResources = 2, kGroups = 4 };

  VRX_SearchDialog(VRX_Database &db, int singleSelection);
  virtual void ClearFoundSet();
  virtual ~VRX_SearchDialog();
  /* first 1: from the start of the found set; 0: the next page. */
  virtual void FillFoundTable(int first);
  virtual void UpdateFoundCaption();
  virtual void UpdateSingleSelectedCaption();
  virtual void UpdateMultiSelectedCaption();
  virtual VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() = 0;
  /* The Selected table; none in the single-result dialog. */
  virtual VRX_TListBox<OVIAPI_xItemId> *GetSelectTable() { return nullptr; }
  virtual VRX_TListBox<OVIAPI_xItemId> *GetTableWithFocus() = 0;
  virtual void SetFoundCaption(const VRX_String &text) = 0;
  virtual void SetSelectedCaption(const VRX_String &text) = 0;
  virtual void UpdateMoreButton() = 0;
  virtual void UpdateInfoButton() = 0;
  virtual void DisplayResInfoDialog(const VRX_String &name, const OVIAPI_Item &item) = 0;
  virtual void DisplayUserInfoDialog(const VRX_String &name, const OVIAPI_Item &item) = 0;

  /* Single-result: the help context, the kinds mask, the sign-in mode and
  ** the scope flag (0 in sign-in mode); no item chosen yet. */
  void SetInput(unsigned long helpContext, unsigned short kinds, int signInMode, int scopeFlag);
  /* Multiple-result: the same, and the caller's map, which is emptied. */
  void SetInput(unsigned long helpContext, unsigned short kinds, int signInMode, int scopeFlag,
                VRX_XItemMap &selected);
  void GetOutput(OVIAPI_xItemId &chosen) const { chosen = mSelectedId; }

  /* A page's search found count items: the table refilled from the start. */
  void FoundSetHasChanged(unsigned long count);
  /* The page became visible, or is being left (non-zero lets it go). */
  void PutDataIntoPage(VRX_SearchPageBase *page);
  int GetDataFromPage(VRX_SearchPageBase *page);

  void OnAdd();
  void OnAddAll();
  void OnRemove();
  void OnInformation();
  /* 1 with the text and id of the table's selected row (the current row
  ** of a single-result dialog, else the first selected); 0 leaves both. */
  int GetFirstSelectedTableItem(VRX_TListBox<OVIAPI_xItemId> &table, VRX_String &text, OVIAPI_xItemId &id);

  VRX_Database &GetDatabase() { return mDB; }
  VRX_AutoSet &GetFoundSet() { return mFoundSet; }
  unsigned long GetHelpContext() const { return mHelpContext; }
  unsigned short GetItemKinds() const { return mItemKinds; }
  int GetSignInMode() const { return mSignInMode; }
  int GetScopeFlag() const { return mScopeFlag; }
  unsigned long GetPageSize() const { return mPageSize; }
  int GetMoreToRead() const { return mMoreToRead; }
  unsigned long GetFoundCount() const { return mFoundCount; }

protected:
  void AddToSelection(const VRX_String &text, const OVIAPI_xItemId &id, int select);

  VRX_AutoSet mFoundSet;            // the set of the current search; 0 none
  int mSingleSelection;             // 1 single-result, 0 multiple-result
  unsigned long mHelpContext;       // 12500 choose one, 12600 choose several, 12700 browse
  unsigned short mItemKinds;        // 1 people, 2 resources, 4 groups
  int mSignInMode;                  // 1 only for the sign-in dialog's search
  int mScopeFlag;                   // 0 whenever mSignInMode is set
  unsigned long mPageSize;          // items per enumeration ("maxsearchresult")
  unsigned long mShownCount;        // rows read so far from the set
  unsigned long mFoundCount;        // matches of the set
  unsigned long mPageCount;         // rows of the last fill
  int mMoreToRead;                  // the last fill did not reach the end
  unsigned short mFoundCaptionId;   // count caption of the visible page
  unsigned short mRangeCaptionId;   // range caption of the visible page
  int mNameShown;                   // the selected caption shows a name
  VRX_Database &mDB;
  VRX_Profile *mProfile;            // the database's; not owned
  VRX_String mSelectedName;         // text of the chosen row (single-result)
  OVIAPI_xItemId mSelectedId;       // the chosen item (single-result)
  VRX_XItemMap *mSelectedMap;       // the caller's (multiple-result); not owned
};

#endif
