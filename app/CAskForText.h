/* CAskForText: a modal prompt for one line of text (a name).
**
** Display answers 1 with the entered text in result when it ended with OK,
** 0 otherwise (result untouched). Blanks at the text's start are dropped as
** they are typed; once the text changed, OK is sensitive only while it is
** not empty. At most 32 characters.
*/
#ifndef CASKFORTEXT_H
#define CASKFORTEXT_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_String.h"

class CTextField;

class CAskForText : public BxUIComponent, public CDialog {
public:
  static int Display(Widget parent, VRX_String &label, VRX_String &title, VRX_String &result, VRX_String &initial);
  /* The prompt being shown, or null. */
  static CAskForText *GetShown() { return sShown; }

  ~CAskForText() override;
  const char *className() override;
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void doCancel();
  virtual void doOK();
  void AfterManageInitialise() override;

  CTextField *GetTextField() const { return mText; }
  Widget GetOKButton() const { return btn_ok; }
  Widget GetCancelButton() const { return btn_cancel; }

private:
  CAskForText(Widget parent, VRX_String *result);
  void InitializeDialog(VRX_String &label, VRX_String &title, VRX_String &initial);
  static void OKCallback(Widget w, XtPointer client, XtPointer call);
  static void CancelCallback(Widget w, XtPointer client, XtPointer call);

  static CAskForText *sShown;
  CTextField *mText = nullptr;
  Widget mBoard = nullptr;
  Widget btn_cancel = nullptr;
  Widget btn_ok = nullptr;
  Widget s_prompt = nullptr;
  VRX_String *mResult;
};

#endif
