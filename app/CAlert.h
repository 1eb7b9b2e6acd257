/* CAlert: every message box of the program, built, run modally, answered
** and destroyed inside one static call.
**
**   CAlert (form, base widget; 450 pixels wide)
**     buttonBox        icon and message
**       data_icon      label with the icon pixmap
**       data_message   read-only text with the message
**     separator
**     btn1 btn2 btn3   push buttons; a null label hides its button
**
** DisplayAlert answers the dialog result: 4, 5, 6 for the first, second or
** third button, 1 when the window manager closed the alert. The operations
** over it answer:
**   AskQuestion         0 "Yes", 1 "No", 2 "Cancel" or closed
**   DisplayError        0 "OK", 1 the second button or closed
**   DisplayWarning, DisplayInformation   nothing
** On a question Escape answers "No", also when "Cancel" is shown; other
** alerts have no Escape answer. Colours, fonts and texts come from the
** resources of the component class "CAlert".
*/
#ifndef CALERT_H
#define CALERT_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_String.h"

class CAlert : public BxUIComponent, public CDialog {
public:
  /* Icon types: the Motif standard image each one shows. */
  enum { kIconError = 1, kIconInformation = 2, kIconNone = 3, kIconQuestion = 4, kIconWarning = 5,
         kIconWorking = 6 };
  /* The default button of a question. */
  enum ButtonType { kYes = 0, kNo = 1, kCancel = 2 };
  /* Dialog results of the three buttons. */
  enum { kResultButton1 = 4, kResultButton2 = 5, kResultButton3 = 6 };

  CAlert(const char *name, Widget parent, int modal);
  ~CAlert() override;

  const char *className() override;
  virtual void create(Widget parent);
  virtual void DoBtn3();
  virtual void DoBtn2();
  virtual void DoBtn1();

  static int AskQuestion(Widget parent, VRX_String &message, VRX_String &title, ButtonType def,
                         char cancel);
  static int AskQuestion(Widget parent, U16 messageId, U16 titleId, ButtonType def, char cancel);
  static int AskQuestion(Widget parent, VRX_String &message, U16 titleId, ButtonType def, char cancel);

  static void DisplayWarning(Widget parent, VRX_String &message, VRX_String &title);
  static void DisplayWarning(Widget parent, U16 messageId, U16 titleId);
  static void DisplayWarning(Widget parent, VRX_String &message, U16 titleId);

  static int DisplayError(Widget parent, VRX_String &message, VRX_String &title, U16 secondButtonId);
  static int DisplayError(Widget parent, U16 messageId, U16 titleId, U16 secondButtonId);
  static int DisplayError(Widget parent, VRX_String &message, U16 titleId, U16 secondButtonId);

  static void DisplayInformation(Widget parent, VRX_String &message, VRX_String &title);
  static void DisplayInformation(Widget parent, U16 messageId, U16 titleId);
  static void DisplayInformation(Widget parent, VRX_String &message, U16 titleId);

  /* The common worker: defaultButton 1 to 3, or 0 for none. */
  static int DisplayAlert(Widget parent, VRX_String *title, VRX_String *message, VRX_String *label1,
                          VRX_String *label2, VRX_String *label3, int iconType, U16 defaultButton,
                          int modal);

  /* Makes the foundation's error alerts and questions (VRX_AppHooks) appear
  ** as alerts. The hook installed before is kept for everything else and
  ** must outlive this one; call it after the application installed its
  ** hook. A second call while this hook is current does nothing. */
  static void InstallFoundationHook();

  Widget GetButton(int index) const;   // 1 to 3
  Widget GetMessageWidget() const { return data_message; }
  Widget GetIconWidget() const { return data_icon; }

  /* The alert being shown, innermost first; null when none. */
  static CAlert *GetShownAlert() { return sShown; }

protected:
  void EscNo(int iconType);
  void InitDialog(VRX_String *title, VRX_String *message, VRX_String *label1, VRX_String *label2,
                  VRX_String *label3, int iconType, U16 defaultButton);
  void AdjustButtonWidthForString(Widget button, VRX_String &label);
  Pixmap GetPixmap(int iconType);

  static void DoBtn1Callback(Widget w, XtPointer client, XtPointer call);
  static void DoBtn2Callback(Widget w, XtPointer client, XtPointer call);
  static void DoBtn3Callback(Widget w, XtPointer client, XtPointer call);

  struct CallbackRecord {
    CAlert *alert;
    int reserved;   // always 0
  };

  Widget form;
  Widget buttonBox;
  Widget data_icon;
  Widget data_message;
  Widget btn3;
  Widget btn2;
  Widget btn1;
  Widget separator;
  CallbackRecord *mCallbacks[3];   // owned
  S32 mModal;                      // non-zero: full-application modal
  U16 mButtonCount;                // buttons made visible

private:
  CAlert *mOuter;                  // the alert shown before this one
  static CAlert *sShown;
};

#endif
