/* CFloatField: a text field for a decimal number with an optional
** fraction. Typing keeps digits and one separator (text 4359); a text of 7
** characters takes no more typing at the cursor. */
#ifndef CFLOATFIELD_H
#define CFLOATFIELD_H

#include "CTextField.h"

class CFloatField : public CTextField {
public:
  explicit CFloatField(const char *name);
  ~CFloatField() override;
  const char *className() override;
  void create(Widget parent) override;

  /* 1 and the number in value when the text is valid; 0 otherwise (value
  ** unchanged for an empty text or a letter in the integer part). */
  virtual int GetValue(float *value);
  /* Three decimals; no broadcast. */
  virtual void SetValue(float value);

  /* Removes from the inserted text, in place, what the field does not take;
  ** kept is the part of the field's text that the change leaves. */
  void CheckString(char *inserted, int *length, const VRX_String &kept) const;

protected:
  void DoModifyVerify(Widget w, long extra, XtPointer call) override;

private:
  char mSeparator = '.';
  VRX_String mSeparatorText;
};

#endif
