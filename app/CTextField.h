/* CTextField: the single-line text field over a Motif text widget.
**
** Broadcasts 27 when the text changes (not for SetString), 38 when it gains
** the focus and 39 when it loses it; the data is the field. The focus mode
** is the text widget's userData: 0 selects the whole text on focus and
** clears the highlight when leaving; any other value (1 after create) shows
** the insertion cursor only while focused. A read-only field
** (SetModifiable 0) takes its parent's background, cannot be tabbed into
** and cannot be selected. Subclasses filter typing in DoModifyVerify.
*/
#ifndef CTEXTFIELD_H
#define CTEXTFIELD_H

#include <Xm/Xm.h>

#include "BxUIComponent.h"
#include "CComponentCallback.h"
#include "CListener.h"
#include "VRX_EditField.h"

class CTextField : public BxUIComponent, public VRX_EditField, public CBroadcaster {
public:
  enum { kMsgChanged = 27, kMsgFocus = 38, kMsgLosingFocus = 39 };

  explicit CTextField(const char *name);
  ~CTextField() override;
  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);

  virtual void SetSensitive(int sensitive);
  virtual void SetModifiable(int modifiable);
  virtual void SetString(const VRX_String &text);
  virtual void GetString(VRX_String &text) const;
  virtual int IsEmpty() const;
  virtual void SelectAll();
  virtual void SetSelection(long from, long to);
  virtual void HighlightText(long from, long to, XmHighlightMode mode);
  virtual long GetLastPosition() const;
  virtual void ChangeSelectionArray(XmTextScanType *array, int count);
  virtual void SetFocusSelf();

  void Disable() override;
  void Enable() override;
  void BeFocus() override;
  void GetDescriptor(VRX_String &text) const override;
  void SetDescriptor(const VRX_String &text) override;

  Widget GetTextWidget() const { return mText; }

protected:
  typedef CComponentCallback<CTextField> CallbackRecord;
  virtual void DoFocus(Widget w, long extra, XtPointer call);
  virtual void DoLosingFocus(Widget w, long extra, XtPointer call);
  virtual void DoValueChanged(Widget w, long extra, XtPointer call);
  virtual void DoModifyVerify(Widget w, long extra, XtPointer call);

  Widget mText = nullptr;
  CallbackRecord *mRecords = nullptr;
  Pixel mOwnBackground = 0;
  Pixel mParentBackground = 0;
};

/* Resource setters of the dialogs that hold text fields. */
void set_ctextfield_userData(CTextField *field, XtPointer value);
void set_ctextfield_maxLength(CTextField *field, int value);
void set_ctextfield_columns(CTextField *field, short value);

/* The read-only look shared with the scrolled text. */
void CTextSetModifiable(Widget text, int modifiable, Pixel own, Pixel parent);
/* The application's clipboard-text translations over the widget's. */
void CTextOverrideTranslations(Widget text);

#endif
