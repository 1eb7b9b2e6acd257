/* VRX_CheckBoxOrRadioButton: a check box or radio button as the logic
** classes see it, without toolkit calls. */
#ifndef VRX_CHECKBOXORRADIOBUTTON_H
#define VRX_CHECKBOXORRADIOBUTTON_H

class VRX_CheckBoxOrRadioButton {
public:
  virtual ~VRX_CheckBoxOrRadioButton() {}
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual void SetCheckValue(unsigned long value) = 0;
  virtual unsigned long GetCheckValue() const = 0;
};

#endif
