/* CScrolledText: a multi-line, word-wrapping scrolled text in a frame.
** Texts come and go with carriage-return line ends; the widget holds line
** feeds. Broadcasts 27 when the text changes. */
#ifndef CSCROLLEDTEXT_H
#define CSCROLLEDTEXT_H

#include <Xm/Xm.h>

#include "BxUIComponent.h"
#include "CComponentCallback.h"
#include "CListener.h"
#include "VRX_String.h"

class CScrolledText : public BxUIComponent, public CBroadcaster {
public:
  enum { kMsgChanged = 27 };

  explicit CScrolledText(const char *name);
  ~CScrolledText() override;
  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);

  virtual void SetSensitive(int sensitive);
  virtual void SetModifiable(int modifiable);
  /* Converts text to line feeds in place, then shows it. */
  virtual void SetString(VRX_String &text);
  virtual void GetString(VRX_String &text);
  virtual void SelectAll();

  Widget GetTextWidget() const { return mText; }

protected:
  typedef CComponentCallback<CScrolledText> CallbackRecord;
  virtual void DoFocus(Widget w, long extra, XtPointer call);
  virtual void DoLosingFocus(Widget w, long extra, XtPointer call);
  virtual void DoValueChanged(Widget w, long extra, XtPointer call);

  Widget mFrame = nullptr;
  Widget mText = nullptr;
  CallbackRecord *mRecords = nullptr;
  Pixel mOwnBackground = 0;
  Pixel mParentBackground = 0;
};

void set_cscrolledtext_width(CScrolledText *text, Dimension value);
void set_cscrolledtext_height(CScrolledText *text, Dimension value);
void set_text_editable(CScrolledText *text, Boolean value);
void set_text_columns(CScrolledText *text, short value);
void set_text_rows(CScrolledText *text, short value);

#endif
