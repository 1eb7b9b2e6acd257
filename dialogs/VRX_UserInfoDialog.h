/* VRX_UserInfoDialog: the logic of the user information dialog: the nine
** directory texts of one user record (X.400 name, employee number, phones,
** job title, office address).
**
** EDITING
**   The texts may be edited only when the record is the signed-in user's
**   own (its key is GetCurrentItemIdx() of the session). OK then writes
**   them back, each cut to its record field's width, as the signed-in
**   user's record, forgets the cached names of the user, keeps the new
**   name under "UserName" of the profile section "MVSCHED" and tells the
**   open frames. The session is asked again at OK: a record that is not
**   (or no longer) the signed-in user's is never written, and never made
**   the current user's record. A failed write is thrown and leaves the
**   name cache, the profile and the frames as they were.
*/
#ifndef VRX_USERINFODIALOG_H
#define VRX_USERINFODIALOG_H

#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_UserInfoDialog {
public:
  /* The widths of the shown texts, in the order of the fields. */
  static const unsigned short kWidths[9];

  VRX_UserInfoDialog(VRX_Database &db, const OVIAPI_Item &item);
  virtual ~VRX_UserInfoDialog();
  virtual void SetData() = 0;
  virtual void GetData() = 0;

  /* Copies the record and shows its texts. */
  void InitDialog(const OVIAPI_Item &item);
  /* Writes the edited texts back when editable; 1 in every case. */
  int OnOK();
  int IsEditable() const { return mEditable; }
  /* Whether the record is the signed-in user's own (0 without a session). */
  static int IsOwnRecord(VRX_Database &db, const OVIAPI_Item &item);
  const OVIAPI_Item &GetItem() const { return mItem; }

protected:
  VRX_Database &mDB;
  int mEditable;              // the record is the signed-in user's
  OVIAPI_Item mItem;          // the record shown
  VRX_String mLastName, mFirstName, mInitials, mEmployeeNo, mPhone, mExtension, mFax, mJobTitle, mOfficeAddress;
};

#endif
