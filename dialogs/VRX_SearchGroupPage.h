/* VRX_SearchGroupPage: the logic of the Groups tab: the groups available to
** the user, filtered by the Private and Others boxes, in a sorted list;
** selecting one shows its name and owner and selects its members into the
** dialog's found set, which the Found table then lists as search results.
**
**   Private  Others  A.02.53 or later  include  exclude
**   set      set     any               0        0
**   set      clear   yes               0        6
**   set      clear   no                0        2
**   clear    set     yes               0        32
**   clear    set     no                2        0
**   clear    clear   any               (nothing asked of the server)
*/
#ifndef VRX_SEARCHGROUPPAGE_H
#define VRX_SEARCHGROUPPAGE_H

#include "VRX_SearchPageBase.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_SearchGroupPage : public VRX_SearchPageBase {
public:
  enum { kGroupPage = 100 };   // groups per enumeration call

  VRX_SearchGroupPage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet);
  ~VRX_SearchGroupPage() override;
  void GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const override;
  /* The list is read afresh every time the tab is shown. */
  void PrepareToDisplay() override { OnSearch(); }
  virtual VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() { return nullptr; }
  virtual void GetFilters(int &others, int &privateGroups) = 0;
  virtual void SetGroupName(const VRX_String &name) = 0;
  virtual void SetGroupOwner(const VRX_String &owner) = 0;

  void OnSearch();
  void OnSelectedGroupChanged();
  /* The masks for the two boxes; 0 when no selection is to be made. */
  int GroupMasks(int others, int privateGroups, U32 &include, U32 &exclude);

protected:
  /* The group selection (a seam for the tests). */
  virtual void DoSelectGroups(VRX_AutoSet &set, U32 include, U32 exclude, U32 &count);
};

#endif
