/* CNumberField: a text field of at most 5 decimal digits read and written
** as an unsigned 16-bit number. Non-digits are dropped from what is typed
** or pasted; an edit that would make the number larger than 65535 is
** refused, so the number read is always the number shown.
**
** It edits as any text field does: SetValue leaves a text that already
** shows the value alone and keeps the insertion point, so a listener that
** writes the value back at every change does not move the cursor. A value
** set while the user has emptied the field and is still in it is held:
** GetValue gives it and the field shows it when the user leaves. */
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

protected:
  void DoFocus(Widget w, long extra, XtPointer call) override;
  void DoLosingFocus(Widget w, long extra, XtPointer call) override;

private:
  void Show(unsigned short value);

  bool mInField = false;       // between gaining and losing the focus
  bool mHolding = false;       // a value set while the user emptied the field
  unsigned short mHeld = 0;
};

/* The value of the leading decimal digits of text, held to 65535. */
unsigned short NumberFieldValue(const char *text);
/* Keeps only the digits of block (length in and out). */
void NumberFieldKeepDigits(char *block, int &length);

#endif
