/* CTextField: a one-line text field component (an XmTextField with the
** component's name) that broadcasts, with itself: 27 when its value
** changed, 38 when it got the focus (it then selects all its text), 39
** when it lost it. Subclasses change what typing does through
** DoModifyVerify. VRX_EditField is its portable face: enable, disable,
** the text and the text read as a number.
*/
#ifndef CTEXTFIELD_H
#define CTEXTFIELD_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "VRX_String.h"

class VRX_EditField {
public:
  virtual ~VRX_EditField() {}
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void SetDescriptor(const VRX_String &text) = 0;
  /* The text becomes the number printed with "%ld". */
  virtual void SetEditValue(unsigned long value) = 0;
  /* The text read as a decimal integer, as atoi reads it. */
  virtual long GetEditValue() = 0;
};

class CTextField : public BxUIComponent, public VRX_EditField, public CBroadcaster {
public:
  enum { kMsgValueChanged = 27, kMsgGotFocus = 38, kMsgLostFocus = 39 };

  explicit CTextField(const char *name);
  ~CTextField() override;

  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);

  void Enable() override { SetSensitive(1); }
  void Disable() override { SetSensitive(0); }
  void SetDescriptor(const VRX_String &text) override { SetString(text); }
  void SetEditValue(unsigned long value) override;
  long GetEditValue() override;

  virtual void SetSensitive(int sensitive);
  virtual void SetModifiable(int modifiable);
  virtual void SetString(const VRX_String &text);
  virtual void GetString(VRX_String &text);
  virtual void SelectAll();
  virtual void SetSelection(long from, long to);
  virtual long GetLastPosition();
  virtual void DoFocus(Widget w, XtPointer client, XtPointer call);
  virtual void DoLosingFocus(Widget w, XtPointer client, XtPointer call);
  virtual void DoModifyVerify(Widget w, XtPointer client, XtPointer call);
  virtual void DoValueChanged(Widget w, XtPointer client, XtPointer call);

  void set_ctextfield_columns(void *value);
  void set_ctextfield_maxLength(void *value);
  void set_ctextfield_userData(void *value);

  Widget GetTextWidget() const { return mText; }

protected:
  static void FocusCallback(Widget w, XtPointer client, XtPointer call);
  static void LosingFocusCallback(Widget w, XtPointer client, XtPointer call);
  static void ModifyVerifyCallback(Widget w, XtPointer client, XtPointer call);
  static void ValueChangedCallback(Widget w, XtPointer client, XtPointer call);

  Widget mText;   // the text field, the base widget
};

#endif
