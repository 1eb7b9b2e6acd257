/* Overwriting secrets held in strings before their memory goes. */
#ifndef VRX_WIPETEXT_H
#define VRX_WIPETEXT_H

#include <string.h>

#include "VRX_String.h"

/* Overwrites the text's bytes, then empties it. */
inline void VRX_WipeText(VRX_String &text)
{
  if (text.GetSize() > 0) memset(const_cast<char *>(text.GetText()), 0, text.GetSize());
  text = "";
}

/* Wipes the string when the scope ends, however it ends. */
class VRX_WipeOnExit {
public:
  explicit VRX_WipeOnExit(VRX_String &text) : mText(text) {}
  ~VRX_WipeOnExit() { VRX_WipeText(mText); }
  VRX_WipeOnExit(const VRX_WipeOnExit &) = delete;
  VRX_WipeOnExit &operator=(const VRX_WipeOnExit &) = delete;

private:
  VRX_String &mText;
};

#endif
