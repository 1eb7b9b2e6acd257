/* VRX_SearchResourcePage: the logic of the Resources tab: prefix patterns
** of the resource name and number, and one of two server selections chosen
** by the server's version, the local-only toggle and the sign-in mode:
**
**   A.02.53 or later  local only  sign-in  selection
**   no                set         1        every resource of the current node
**   no                set         0        every node
**   no                clear       any      every node
**   yes               clear       0        every node
**   yes               any         1        every node, flags 34
**   yes               set         0        the logical local nodes
**
** One search selects at most "maxsearchresult" resources; no match and too
** many matches are reported before the Found table is filled.
*/
#ifndef VRX_SEARCHRESOURCEPAGE_H
#define VRX_SEARCHRESOURCEPAGE_H

#include "VRX_SearchPageBase.h"
#include "VRX_String.h"

class VRX_SearchResourcePage : public VRX_SearchPageBase {
public:
  enum EError { eNoMatch = 0, eTooMany = 1, eInvalidName = 2 };
  static const unsigned long kInvalidName = 79473;   // 0x13671: a resource name refused

  VRX_SearchResourcePage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet, int signInMode);
  ~VRX_SearchResourcePage() override;
  void GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const override;
  virtual void GetResName(VRX_String &name) = 0;
  virtual void GetResNumber(VRX_String &number) = 0;
  virtual int GetLogicalLocalsOnly() const = 0;
  virtual void HandleError(EError error) = 0;

  void OnSearch();
  void GetResourceSearchParms(VRX_String &name, VRX_String &number);

protected:
  /* The two server selections (seams for the tests). */
  virtual void DoSelectResources(U16 node, const VRX_String &name, const VRX_String &number, U32 flags, U32 &count,
                                 int &more);
  virtual void DoSelectLogicalLocalResources(const VRX_String &name, const VRX_String &number, U32 &count,
                                             int &more);

  int mSignInMode;   // 1 only when the sign-in dialog searches
};

#endif
