/* The widget models a reminder control works on beside its two option
** menus: the on/off check box, the length field and the captions. Each is
** the least the reminder logic calls; the Motif controls hand over their
** components through these.
*/
#ifndef VRX_REMINDERPARTS_H
#define VRX_REMINDERPARTS_H

#include "VRX_String.h"

/* A check box with a numeric value: 0 off, 1 on. */
class VRX_RemCheckBox {
public:
  virtual ~VRX_RemCheckBox() {}
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void SetCheckValue(int value) = 0;
  virtual int GetCheckValue() const = 0;
};

/* A text field holding a number. */
class VRX_RemEditField {
public:
  virtual ~VRX_RemEditField() {}
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  /* The text set to the number printed in decimal. */
  virtual void SetEditValue(unsigned long value) = 0;
  /* The text read as a decimal integer (0 for no digits). */
  virtual long GetEditValue() const = 0;
  virtual void SetDescriptor(const VRX_String &text) = 0;
};

/* A text beside a field, greyed out with it. */
class VRX_RemCaption {
public:
  virtual ~VRX_RemCaption() {}
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

#endif
