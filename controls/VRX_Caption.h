/* VRX_Caption: a text that can be enabled, disabled, read and written, as
** the logic classes see it, without toolkit calls. CCaption implements it. */
#ifndef VRX_CAPTION_H
#define VRX_CAPTION_H

#include "VRX_String.h"

class VRX_Caption {
public:
  virtual ~VRX_Caption() {}
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void GetDescriptor(VRX_String &text) const = 0;
  virtual void SetDescriptor(const VRX_String &text) = 0;
};

#endif
