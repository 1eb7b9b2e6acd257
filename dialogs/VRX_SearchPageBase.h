/* VRX_SearchPageBase: the base of the people, resource and group pages and
** their protocol with the search dialog. Every page of a dialog selects
** into the dialog's one found set, then reports the number of matches
** (NotifyDialogOfSetChange); the dialog fills the Found table. Leaving a
** page clears the set, so the table only shows the visible page's results.
*/
#ifndef VRX_SEARCHPAGEBASE_H
#define VRX_SEARCHPAGEBASE_H

#include "VRX_Database.h"

class VRX_Profile;
class VRX_SearchDialog;

class VRX_SearchPageBase {
public:
  VRX_SearchPageBase(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet);
  virtual ~VRX_SearchPageBase();
  virtual void GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const = 0;
  virtual void PrepareToDisplay() {}
  /* Clears the found set; 1 lets the page be left. */
  virtual int PrepareToHide();

  void NotifyDialogOfSetChange(unsigned long count);
  void ClearFoundSet();
  unsigned long GetPageSize() const { return mPageSize; }

protected:
  VRX_Database &mDB;           // the dialog's
  VRX_SearchDialog &mDialog;
  VRX_AutoSet &mFoundSet;      // the dialog's found set
  VRX_Profile *mProfile;       // the database's profile store; not owned
  unsigned long mPageSize;     // the smaller of the dialog's and "maxsearchresult"
};

#endif
