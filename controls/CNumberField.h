/* CNumberField: a text field of at most 5 decimal digits read and written
** as an unsigned 16-bit number. Non-digits are dropped from what is typed
** or pasted; an edit that would make the number larger than 65535 is
** refused, so the number read is always the number shown. */
#ifndef CNUMBERFIELD_H
#define CNUMBERFIELD_H

#include "CTextField.h"

class CNumberField : public CTextField {
public:
  explicit CNumberField(const char *name) : CTextField(name) {}
  ~CNumberField() override;
  const char *className() override;
  void create(Widget parent) override;
  void DoModifyVerify(Widget w, long extra, XtPointer call) override;
  /* The leading digits' value; 0 for none; 65535 at most. */
  virtual unsigned short GetValue();
  virtual void SetValue(unsigned short value);
  int GetMaxLength();
};

/* The value of the leading decimal digits of text, held to 65535. */
unsigned short NumberFieldValue(const char *text);
/* Keeps only the digits of block (length in and out). */
void NumberFieldKeepDigits(char *block, int &length);

#endif
