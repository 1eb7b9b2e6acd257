/* VRX_SearchPeoplePage: the logic of the People tab: the X.400 search text
** built from the fields, the paged server search into the dialog's found
** set and the history of the pages left.
**
** SEARCH TEXT
**   "S=" surname, then "/G=" "/I=" "/O=" "/OU1=".."/OU4=" "/A=" "/P=" "/C="
**   with the other fields, every attribute always written. In each value
**   "/" becomes "\" and "*" is dropped; a value shorter than its record
**   field's width gets "*" (a prefix), a full-width value is sent as it is.
**
** PAGING
**   no search --Search--> page 1 (start id null) --Next--> page n+1 (the
**   start id of page n pushed) --Previous--> page n (popped). A changed
**   text starts again at page 1 with an empty history; an unchanged one
**   repeats the current page. Next and Previous are offered only when the
**   server allows paging that way ("page-forward", "page-backward").
*/
#ifndef VRX_SEARCHPEOPLEPAGE_H
#define VRX_SEARCHPEOPLEPAGE_H

#include "VRX_SearchPageBase.h"
#include "morvane/list.h"

class VRX_SearchPeoplePage : public VRX_SearchPageBase {
public:
  enum EError { eSurnameTooShort = 0, eNoMatch = 1 };
  /* The selection flags of the three kinds of search. */
  enum { kSignInFlags = 54, kAllNodesFlags = 20, kNoLogicalLocalFlags = 52 };

  VRX_SearchPeoplePage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet, int signInMode, int scopeFlag);
  ~VRX_SearchPeoplePage() override;
  void GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const override;
  virtual void EnableNextButton(int) {}
  virtual void EnablePrevButton(int) {}
  virtual void GetSurName(VRX_String &text) = 0;
  virtual void GetGivenName(VRX_String &text) = 0;
  virtual void GetInitials(VRX_String &text) = 0;
  virtual void GetOrgUnit1(VRX_String &text) = 0;
  virtual void GetOrgUnit2(VRX_String &text) = 0;
  virtual void GetOrgUnit3(VRX_String &text) = 0;
  virtual void GetOrgUnit4(VRX_String &text) = 0;
  virtual void GetOrganization(VRX_String &text) = 0;
  virtual void GetPrivDomain(VRX_String &text) = 0;
  virtual void GetAdminDomain(VRX_String &text) = 0;
  virtual void GetCountry(VRX_String &text) = 0;
  virtual void HandleError(EError error) = 0;

  void OnSearchExt();
  void OnNext();
  void OnPrev();
  /* The search text; 1 when every field was empty. A surname shorter than
  ** "mincharsearch" is reported (HandleError) and throws 104964. */
  int GetPersonSearchParms(VRX_String &text);
  void SearchParamsInit();
  /* Appends prefix and the cleaned value (with "*" below width); 1 when
  ** the value was not empty. */
  static int GetParm(VRX_String &value, const char *prefix, VRX_String &text, unsigned short width);
  /* The flags of a search with the dialog's sign-in mode and scope. */
  unsigned long SelectionFlags() const;

  const OVIAPI_xItemId &GetPageStartId() const { return mPageStartId; }
  unsigned long CountHistory() const;

protected:
  /* The paged server selection (a seam for the tests). */
  virtual void DoSelectItemsByX400(const VRX_String &text, unsigned long flags, U32 &count, int &more);

  HLIST mPageHistory;            // start ids of the earlier pages, most recent first
  OVIAPI_xItemId mPageStartId;   // where this page begins; null for the first
  OVIAPI_xItemId mPageEndId;     // where the next page begins
  int mSignInMode;
  int mScopeFlag;
  VRX_String mLastParams;        // text of the last search
};

#endif
