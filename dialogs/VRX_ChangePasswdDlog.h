/* VRX_ChangePasswdDlog: the logic of the change-password dialog: the
** signed-in user sets, changes or removes the password of his own item.
**
** OnOK reads the verified, new and old passwords, refuses a new password
** equal to the old one (error 3) or one that differs from its verification
** (error 0), then changes the password on the server (an empty new one
** removes it). The server's refusals: 78345 the old password (error 2),
** 78346 the new one (error 1). After a change "PasswordAge" (section
** "MVSCHED") gets the start of today. The texts read are wiped when OnOK
** ends; no password is written anywhere.
**
** The viewing context is the user's own (work mode 1, view type 0) for the
** object's lifetime.
*/
#ifndef VRX_CHANGEPASSWDDLOG_H
#define VRX_CHANGEPASSWDDLOG_H

#include "VRX_AutoContext.h"
#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_ChangePasswdDlog {
public:
  enum EField { eOldPassword = 0, eNewPassword = 1 };
  enum EError {
    eVerifyDiffers = 0,   // 3571
    eNewRefused = 1,      // 4810
    eOldIncorrect = 2,    // 3570
    eSameAsOld = 3        // 4670
  };

  explicit VRX_ChangePasswdDlog(VRX_Database &database);
  virtual ~VRX_ChangePasswdDlog();
  VRX_ChangePasswdDlog(const VRX_ChangePasswdDlog &) = delete;
  VRX_ChangePasswdDlog &operator=(const VRX_ChangePasswdDlog &) = delete;

  virtual void GetOldPassword(VRX_String &password) = 0;
  virtual void GetNewPassword(VRX_String &password) = 0;
  virtual void SetEditFocus(EField field) = 0;
  virtual int GetReEnterPassword(VRX_String &password) = 0;
  virtual void HandleError(EError error) = 0;

  /* The current item, and whether it has a password (also the result). */
  static int NeedPassWord(VRX_Database &database, OVIAPI_xItemId &item, int &required);
  void SetInput(const OVIAPI_xItemId &item, int passwordRequired, int mode);
  void OnOK();

  int GetResult() const { return mResult; }
  int IsPasswordRequired() const { return mPasswordRequired; }

protected:
  int mResult;                  // 1 once a change succeeded
  VRX_Database &mDatabase;
  VRX_AutoContext mContext;     // the user's own agenda while the dialog lives
  OVIAPI_xItemId mItem;         // the signed-in user's item
  int mPasswordRequired;        // the item had a password when the dialog opened
  int mMode;                    // as given to the dialog; kept only
};

#endif
