// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CDlgAbout.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CScrolledText.h"
#include "CUtils.h"
#include "DialogLogo.h"
#include "DialogParts.h"

namespace {
const unsigned short kNoticeFirst = 4510, kNoticeLast = 4514;
const unsigned short kServerAbout1 = 4816, kServerAbout2 = 4817, kServerAddress = 4818, kServerTitle = 4819;

Widget NewLogo(Widget form, const char *name)
{
  return XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10,
                                 XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
}

/* A frame below above (offset 10) and above below, holding the text. */
Widget NewTextFrame(Widget form, Widget above, Widget below, CScrolledText *&text, const char *textName,
                    const VRX_String &content)
{
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, form, nullptr);
  DialogParts::PlaceBetween(frame, above, 10, below, 10, 10);
  text = new CScrolledText(textName);
  text->create(frame);
  text->SetModifiable(0);
  VRX_String copy = content;
  text->SetString(copy);
  text->manage();
  return frame;
}
}  // namespace

// ---- CDlgAbout ----

const char CDlgAbout::kPlatformText[] = "IRIX 6.2 Motif Harvelin Calendar";
const char CDlgAbout::kVersionText[] = "Version 4.5.2";

void CDlgAbout::Display(Widget parent)
{
  std::unique_ptr<CDlgAbout> dialog(new CDlgAbout("CDlgAbout", parent));
  dialog->Show(dialog.get());
}

CDlgAbout::CDlgAbout(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), mText(nullptr), mForm(nullptr), mVersion(nullptr),
      mLogo(nullptr), mFrame(nullptr), mOK(nullptr), mLogoPixmap(0)
{
  create(mShell);
}

CDlgAbout::~CDlgAbout()
{
  FreeDialogLogo(mForm, mLogoPixmap);
  delete mText;
}

VRX_String CDlgAbout::AboutText()
{
  VRX_String text;
  for (unsigned short id = kNoticeFirst; id <= kNoticeLast; id++) {
    VRX_String notice;
    notice.Load(id);
    text = text + notice + "\n\n";
  }
  return text;
}

void CDlgAbout::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 440, 440);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("About Harvelin Calendar");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mLogo = NewLogo(mForm, "corp_Logo");
  mLogoPixmap = ShowDialogLogo(mLogo);
  XmString platform = XmStringCreateLocalized(const_cast<char *>(kPlatformText));
  XmString version = XmStringCreateLocalized(const_cast<char *>(kVersionText));
  XmString lineBreak = XmStringSeparatorCreate();
  XmString first = XmStringConcat(platform, lineBreak);
  XmString both = XmStringConcat(first, version);
  mVersion = XtVaCreateManagedWidget("version_label", xmLabelWidgetClass, mForm, XmNlabelString, both, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mLogo,
                                     XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  XmStringFree(both);
  XmStringFree(first);
  XmStringFree(lineBreak);
  XmStringFree(version);
  XmStringFree(platform);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 38, 62, 10, DialogParts::Forward<CDlgAbout, &CDlgAbout::do_ok>,
                               this);
  mFrame = NewTextFrame(mForm, mVersion, mOK, mText, "data_about", AboutText());
  XtVaSetValues(mText->baseWidget(), XmNwidth, 409, XmNheight, 276, nullptr);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
}

void CDlgAbout::do_ok(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }

void CDlgAbout::set_version_label_width(void *value)
{
  XtVaSetValues(mVersion, XmNwidth, static_cast<Dimension>(reinterpret_cast<long>(value)), nullptr);
}

void CDlgAbout::set_version_label_height(void *value)
{
  XtVaSetValues(mVersion, XmNheight, static_cast<Dimension>(reinterpret_cast<long>(value)), nullptr);
}

// ---- CAboutServerDialog ----

void CAboutServerDialog::Display(Widget parent)
{
  std::unique_ptr<CAboutServerDialog> dialog(new CAboutServerDialog("CAboutServerDialog", parent));
  dialog->Show(dialog.get());
}

CAboutServerDialog::CAboutServerDialog(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), mText(nullptr), mForm(nullptr), mRow(nullptr), mUrl(nullptr),
      mGo(nullptr), mLogo(nullptr), mFrame(nullptr), mOK(nullptr), mLogoPixmap(0)
{
  create(mShell);
}

CAboutServerDialog::~CAboutServerDialog()
{
  FreeDialogLogo(mForm, mLogoPixmap);
  delete mText;
}

VRX_String CAboutServerDialog::ServerText()
{
  VRX_String first, second;
  first.Load(kServerAbout1);
  second.Load(kServerAbout2);
  return first + "\n\n" + second;
}

void CAboutServerDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 440, 330);
  _w = mForm;
  installDestroyHandler();
  VRX_String title;
  title.Load(kServerTitle);
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mLogo = NewLogo(mForm, "corp_logo");
  mLogoPixmap = ShowDialogLogo(mLogo);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 38, 62, 10,
                               DialogParts::Forward<CAboutServerDialog, &CAboutServerDialog::DoOK>, this);
  mRow = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, mForm, XmNorientation, XmHORIZONTAL,
                                 XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNbottomAttachment,
                                 XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  VRX_String address;
  address.Load(kServerAddress);
  XmString s = XmStringCreateLocalized(const_cast<char *>(address.GetText()));
  mUrl = XtVaCreateManagedWidget("s_url", xmLabelWidgetClass, mRow, XmNlabelString, s, nullptr);
  XmStringFree(s);
  s = XmStringCreateLocalized(const_cast<char *>("Go"));
  mGo = XtVaCreateManagedWidget("btn_go", xmPushButtonWidgetClass, mRow, XmNlabelString, s, nullptr);
  XmStringFree(s);
  XtAddCallback(mGo, XmNactivateCallback, DialogParts::Forward<CAboutServerDialog, &CAboutServerDialog::DoGo>,
                this);
  mFrame = NewTextFrame(mForm, mLogo, mRow, mText, "text", ServerText());
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
}

void CAboutServerDialog::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }

void CAboutServerDialog::DoGo(Widget, XtPointer, XtPointer)
{
  VRX_String address;
  address.Load(kServerAddress);
  const VRX_String command = VRX_String("openUrl(") + address + ")";
  CRemoteUtils::SendBrowserCommand(command.GetText());
}
