/* The two About boxes: the program's (CDlgAbout) and the calendar server
** product's (CAboutServerDialog). Both only show texts.
**
**   form "CDlgAbout", title "About Harvelin Calendar"
**     version_label  "IRIX 6.2 Motif Harvelin Calendar" / "Version 4.5.2"
**     corp_Logo      icon 214
**     frame/data_about  texts 4510 to 4514, each followed by a blank line
**     btn_ok (default)
**   form "CAboutServerDialog", title text 4819
**     frame/text     texts 4816 and 4817
**     rowColumn/s_url (text 4818), rowColumn/btn_go "Go": opens the address
**     corp_logo      icon 214
**     btn_ok (default)
*/
#ifndef CDLGABOUT_H
#define CDLGABOUT_H

#include "BxUIComponent.h"
#include "CDialog.h"

class CScrolledText;

class CDlgAbout : public BxUIComponent, public CDialog {
public:
  static const char kPlatformText[];   // "IRIX 6.2 Motif Harvelin Calendar"
  static const char kVersionText[];    // "Version 4.5.2"

  static void Display(Widget parent);

  CDlgAbout(const char *name, Widget parent);
  ~CDlgAbout() override;
  const char *className() override { return "CDlgAbout"; }
  virtual void create(Widget parent);
  virtual void do_ok(Widget w, XtPointer client, XtPointer call);
  virtual void set_version_label_width(void *value);
  virtual void set_version_label_height(void *value);
  /* The about text: the five notices, each followed by two line breaks. */
  static VRX_String AboutText();

protected:
  CScrolledText *mText;   // owned
  Widget mForm, mVersion, mLogo, mFrame, mOK;
  Pixmap mLogoPixmap;     // 0 when not made; freed here
};

class CAboutServerDialog : public BxUIComponent, public CDialog {
public:
  static void Display(Widget parent);

  CAboutServerDialog(const char *name, Widget parent);
  ~CAboutServerDialog() override;
  const char *className() override { return "CAboutServerDialog"; }
  virtual void create(Widget parent);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  /* Sends "openUrl(<address>)" to the browser; the dialog stays open. */
  virtual void DoGo(Widget w, XtPointer client, XtPointer call);
  /* Texts 4816 and 4817 with a blank line between. */
  static VRX_String ServerText();

protected:
  CScrolledText *mText;   // owned
  Widget mForm, mRow, mUrl, mGo, mLogo, mFrame, mOK;
  Pixmap mLogoPixmap;
};

#endif
