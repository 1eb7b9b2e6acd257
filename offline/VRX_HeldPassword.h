/* VRX_HeldPassword: the password of the data layer's sign-in, copied for
** one call and wiped when it goes. */
#ifndef VRX_HELDPASSWORD_H
#define VRX_HELDPASSWORD_H

#include <string.h>

#include "VRX_Database.h"
#include "VRX_String.h"

class VRX_HeldPassword {
public:
  explicit VRX_HeldPassword(VRX_Database &db)
  {
    char buffer[256] = {0};
    db.GetLoginPassword(buffer);
    mText = buffer;
    memset(buffer, 0, sizeof buffer);
  }
  ~VRX_HeldPassword() { mText.SetSize(mText.GetSize(), '\0'); }
  VRX_HeldPassword(const VRX_HeldPassword &) = delete;
  VRX_HeldPassword &operator=(const VRX_HeldPassword &) = delete;

  const VRX_String &Text() const { return mText; }

private:
  VRX_String mText;
};

#endif
