/* CPasswordField: a text field that shows one echo character (text 18003)
** per character typed and keeps the real text apart. Every edit (typing,
** backspace, forward delete, typing over a selection) is applied to the
** real text at the position where it happens, so the password read is
** always the one typed. The real text is wiped when it is dropped. */
#ifndef CPASSWORDFIELD_H
#define CPASSWORDFIELD_H

#include <string>

#include "CTextField.h"

class CPasswordField : public CTextField {
public:
  explicit CPasswordField(const char *name);
  ~CPasswordField() override;
  const char *className() override;
  void create(Widget parent) override;
  void DoFocus(Widget w, long extra, XtPointer call) override;
  void DoLosingFocus(Widget w, long extra, XtPointer call) override;
  void DoModifyVerify(Widget w, long extra, XtPointer call) override;

  virtual void set_cpasswordfield_columns(void *value);
  virtual void ClearPasswordField();
  /* The real text, also through the portable face. */
  virtual VRX_String &GetDescriptor(VRX_String &out);
  void GetDescriptor(VRX_String &text) const override;
  virtual void DoActivate() {}
  /* Nothing unless the current shell is realized. */
  void SetPassword(const VRX_String &password);

private:
  void Wipe();
  std::string mRealText;   // the real text
  char mEchoChar;          // first character of text 18003
};

/* Applies a change of the shown text (start, end, inserted block) to the
** real text at the same place. */
void PasswordApplyEdit(std::string &real, long start, long end, const char *block, int length);

#endif
