/* VRX_EditField: an editable text as the logic classes see it, without
** toolkit calls. CTextField implements it. */
#ifndef VRX_EDITFIELD_H
#define VRX_EDITFIELD_H

#include "VRX_String.h"

class VRX_EditField {
public:
  virtual ~VRX_EditField() {}
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void BeFocus() = 0;
  virtual void GetDescriptor(VRX_String &text) const = 0;
  virtual void SetDescriptor(const VRX_String &text) = 0;
  /* The value in decimal. */
  virtual void SetEditValue(unsigned long value);
  /* The text as a number (atoi). */
  virtual long GetEditValue();
};

#endif
