#include "CAlert.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/MessageB.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>

#include "CApplication.h"
#include "CUtils.h"
#include "Xi.h"

CAlert *CAlert::sShown = nullptr;

namespace {

const char kClass[] = "CAlert";
const Dimension kFormWidth = 450;
const int kLeftOffsetOne = 169;    // one visible button
const int kLeftOffsetTwo = 87;     // two visible buttons
const int kLeftOffsetThree = 20;   // three
const U16 kTextOK = 4140;
const U16 kTextCancel = 4141;
const U16 kTextNo = 4143;
const U16 kTextYes = 4144;

/* The title of an alert whose caller gives a blank one: its kind, so the
** window manager's title bar names it. */
VRX_String KindTitle(const VRX_String *title, int iconType)
{
  const char *text = title ? title->GetText() : "";
  while (*text == ' ') text++;
  if (*text) return *title;
  const U16 id = iconType == CAlert::kIconQuestion      ? 4324
                 : iconType == CAlert::kIconError       ? 4322
                 : iconType == CAlert::kIconWarning     ? 4323
                 : iconType == CAlert::kIconInformation ? 21286
                                                        : 0;
  VRX_String kind;
  if (id) kind.Load(id);
  return id ? kind : (title ? *title : VRX_String());
}

#define ALERT_DEFAULTS(widget)                                               \
  {kClass, widget, nullptr, "background", nullptr},                          \
      {kClass, widget, nullptr, "foreground", nullptr},                      \
      {kClass, widget, nullptr, "highlightColor", nullptr},                  \
      {kClass, widget, nullptr, "fontList", nullptr}

UIAppDefault sAppDefaults[] = {
    ALERT_DEFAULTS("CAlert"),
    ALERT_DEFAULTS("buttonBox"),
    ALERT_DEFAULTS("buttonBox.data_icon"),
    ALERT_DEFAULTS("buttonBox.data_message"),
    {kClass, "buttonBox.data_message", nullptr, "value", nullptr},
    ALERT_DEFAULTS("btn1"),
    ALERT_DEFAULTS("btn2"),
    ALERT_DEFAULTS("btn3"),
    ALERT_DEFAULTS("separator"),
    {nullptr, nullptr, nullptr, nullptr, nullptr}};
bool sAppDefaultsRead = false;

struct IconImage {
  const char *image;
  const char *fallback;
};

const IconImage kImages[] = {{nullptr, nullptr},
                             {"xm_error", "default_xm_error"},
                             {"xm_information", "default_xm_information"},
                             {nullptr, nullptr},
                             {"xm_question", "default_xm_question"},
                             {"xm_warning", "default_xm_warning"},
                             {"xm_working", "default_xm_working"}};

VRX_String Text(U16 id) {
  VRX_String text;
  text.Load(id);
  return text;
}

}  // namespace

CAlert::CAlert(const char *name, Widget parent, int modal)
    : BxUIComponent(name),
      CDialog(name, parent, 0),
      form(nullptr),
      buttonBox(nullptr),
      data_icon(nullptr),
      data_message(nullptr),
      btn3(nullptr),
      btn2(nullptr),
      btn1(nullptr),
      separator(nullptr),
      mCallbacks{nullptr, nullptr, nullptr},
      mModal(modal),
      mButtonCount(0),
      mOuter(nullptr) {
  create(mShell);
}

CAlert::~CAlert() {
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, static_cast<BxUIComponent *>(this));
    _w = nullptr;   // the shell, destroyed by the dialog base, takes the form with it
  }
  Widget buttons[3] = {btn1, btn2, btn3};
  for (Widget b : buttons)
    if (b) XtRemoveAllCallbacks(b, XmNactivateCallback);
  for (CallbackRecord *&record : mCallbacks) {
    delete record;
    record = nullptr;
  }
}

const char *CAlert::className() { return kClass; }

Widget CAlert::GetButton(int index) const {
  switch (index) {
    case 1: return btn1;
    case 2: return btn2;
    case 3: return btn3;
    default: return nullptr;
  }
}

void CAlert::create(Widget parent) {
  if (!sAppDefaultsRead) {
    initAppDefaults(parent, kClass, sAppDefaults);
    sAppDefaultsRead = true;
  }
  setAppDefaults(parent, sAppDefaults, name());

  form = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNwidth, kFormWidth, XmNresizePolicy,
                          XmRESIZE_GROW, XmNdialogStyle,
                          mModal ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS, XmNautoUnmanage,
                          False, nullptr);
  _w = form;
  installDestroyHandler();

  buttonBox = XiCreateButtonBox(form, const_cast<char *>("buttonBox"), nullptr, 0);
  data_icon = XtVaCreateManagedWidget("data_icon", xmLabelWidgetClass, buttonBox, XmNx, 30, XmNy, 37,
                                      XmNlabelType, XmPIXMAP, nullptr);
  data_message = XtVaCreateManagedWidget(
      "data_message", xmTextWidgetClass, buttonBox, XmNwidth, 324, XmNheight, 16, XmNeditMode,
      XmMULTI_LINE_EDIT, XmNeditable, False, XmNcursorPositionVisible, False, XmNwordWrap, True,
      XmNresizeHeight, True, XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNtraversalOn, False,
      nullptr);
  Pixel background = 0;
  XtVaGetValues(form, XmNbackground, &background, nullptr);
  XtVaSetValues(data_message, XmNbackground, background, nullptr);
  XtManageChild(buttonBox);

  Widget *buttons[3] = {&btn1, &btn2, &btn3};
  const char *names[3] = {"btn1", "btn2", "btn3"};
  XtCallbackProc procs[3] = {DoBtn1Callback, DoBtn2Callback, DoBtn3Callback};
  for (int i = 0; i < 3; i++) {
    *buttons[i] = XtVaCreateManagedWidget(names[i], xmPushButtonWidgetClass, form, XmNx, 20 + 132 * i,
                                          XmNy, 115, XmNwidth, 100, XmNheight, 30, XmNbottomAttachment,
                                          XmATTACH_FORM, XmNbottomOffset, 10, nullptr);
    mCallbacks[i] = new CallbackRecord{this, 0};
    XtAddCallback(*buttons[i], XmNactivateCallback, procs[i], mCallbacks[i]);
  }
  XtVaSetValues(btn1, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 20, nullptr);
  XtVaSetValues(btn2, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, btn1, XmNleftOffset, 32,
                nullptr);
  XtVaSetValues(btn3, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, btn2, XmNleftOffset, 32,
                nullptr);

  separator = XtVaCreateManagedWidget("separator", xmSeparatorWidgetClass, form, XmNy, 103,
                                      XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, btn1,
                                      XmNbottomOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                                      XmNleftOffset, 20, XmNrightAttachment, XmATTACH_FORM,
                                      XmNrightOffset, 20, nullptr);
  XtVaSetValues(buttonBox, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 15, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset,
                15, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, separator, XmNbottomOffset,
                15, nullptr);
}

void CAlert::DoBtn1() { mResult = kResultButton1; }
void CAlert::DoBtn2() { mResult = kResultButton2; }
void CAlert::DoBtn3() { mResult = kResultButton3; }

void CAlert::DoBtn1Callback(Widget, XtPointer client, XtPointer) {
  try {
    static_cast<CallbackRecord *>(client)->alert->DoBtn1();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kClass, thrown);
  }
}

void CAlert::DoBtn2Callback(Widget, XtPointer client, XtPointer) {
  try {
    static_cast<CallbackRecord *>(client)->alert->DoBtn2();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kClass, thrown);
  }
}

void CAlert::DoBtn3Callback(Widget, XtPointer client, XtPointer) {
  try {
    static_cast<CallbackRecord *>(client)->alert->DoBtn3();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kClass, thrown);
  }
}

// ---- filling ----

void CAlert::EscNo(int iconType) {
  if (iconType == kIconQuestion) XtVaSetValues(form, XmNcancelButton, btn2, nullptr);
}

void CAlert::AdjustButtonWidthForString(Widget button, VRX_String &label) {
  Dimension width = 0, border = 0, shadow = 0;
  XmFontList fonts = nullptr;
  XtVaGetValues(button, XmNwidth, &width, XmNborderWidth, &border, XmNshadowThickness, &shadow,
                XmNfontList, &fonts, nullptr);
  XmString text = nullptr;
  label.AsPlatformString(text);
  Dimension textWidth = fonts ? XmStringWidth(fonts, text) : 0;
  if (textWidth + 20 > width - border - shadow) width = border + textWidth + shadow + 20;
  XtVaSetValues(button, XmNlabelString, text, XmNwidth, width, XmNrecomputeSize, False, nullptr);
  XmStringFree(text);
}

Pixmap CAlert::GetPixmap(int iconType) {
  if (iconType < 1 || iconType > 6 || !kImages[iconType].image) return XmUNSPECIFIED_PIXMAP;
  XtInitializeWidgetClass(xmMessageBoxWidgetClass);
  Pixel fg = 0, bg = 0;
  XtVaGetValues(data_icon, XmNforeground, &fg, XmNbackground, &bg, nullptr);
  Screen *screen = XtScreen(data_icon);
  int depth = DefaultDepthOfScreen(screen);
  Pixmap p = XmGetPixmapByDepth(screen, const_cast<char *>(kImages[iconType].image), fg, bg, depth);
  if (p == XmUNSPECIFIED_PIXMAP)
    p = XmGetPixmapByDepth(screen, const_cast<char *>(kImages[iconType].fallback), fg, bg, depth);
  return p;
}

void CAlert::InitDialog(VRX_String *title, VRX_String *message, VRX_String *label1,
                        VRX_String *label2, VRX_String *label3, int iconType, U16 defaultButton) {
  VRX_String *labels[3] = {label1, label2, label3};
  Widget buttons[3] = {btn1, btn2, btn3};
  mButtonCount = 0;
  for (int i = 0; i < 3; i++) {
    if (labels[i]) {
      XtManageChild(buttons[i]);
      AdjustButtonWidthForString(buttons[i], *labels[i]);
      mButtonCount++;
    } else {
      XtUnmanageChild(buttons[i]);
    }
  }
  int offset = mButtonCount == 1 ? kLeftOffsetOne : mButtonCount == 2 ? kLeftOffsetTwo : kLeftOffsetThree;
  XtVaSetValues(btn1, XmNleftOffset, offset, nullptr);
  // A hidden first or second button still anchors the next one: the row
  // keeps its place whatever buttons are shown.

  CUtils::SetWindowTitle(mShell, KindTitle(title, iconType));
  // The button box gives the message the width the text prefers (its
  // columns): wrapped at that width, its lines are all counted in its height.
  XtWidgetGeometry preferred = {};
  XtQueryGeometry(data_message, nullptr, &preferred);
  if (preferred.request_mode & CWWidth)
    XtVaSetValues(data_message, XmNwidth, preferred.width, nullptr);
  XmTextSetInsertionPosition(data_message, 0);
  XmTextSetString(data_message, const_cast<char *>(message ? message->GetText() : ""));

  Widget def = defaultButton >= 1 && defaultButton <= 3 ? buttons[defaultButton - 1] : nullptr;
  XtVaSetValues(form, XmNdefaultButton, def, nullptr);
  XtVaSetValues(data_icon, XmNlabelPixmap, GetPixmap(iconType), nullptr);
}

// ---- the static operations ----

int CAlert::DisplayAlert(Widget parent, VRX_String *title, VRX_String *message, VRX_String *label1,
                         VRX_String *label2, VRX_String *label3, int iconType, U16 defaultButton,
                         int modal) {
  CAlert *alert = new CAlert(kClass, parent, modal);
  int result = kDialogClosed;
  alert->mOuter = sShown;
  sShown = alert;
  try {
    alert->EscNo(iconType);
    alert->InitDialog(title, message, label1, label2, label3, iconType, defaultButton);
    result = alert->Show(alert);
  } catch (...) {
    sShown = alert->mOuter;
    delete alert;
    throw;
  }
  sShown = alert->mOuter;
  delete alert;
  return result;
}

int CAlert::AskQuestion(Widget parent, VRX_String &message, VRX_String &title, ButtonType def,
                        char cancel) {
  VRX_String yes = Text(kTextYes), no = Text(kTextNo), cancelText = Text(kTextCancel);
  int result = DisplayAlert(parent, &title, &message, &yes, &no, cancel ? &cancelText : nullptr,
                            kIconQuestion, static_cast<U16>(def + 1), 1);
  switch (result) {
    case kResultButton1: return 0;
    case kResultButton2: return 1;
    default: return 2;   // "Cancel" or closed
  }
}

int CAlert::AskQuestion(Widget parent, U16 messageId, U16 titleId, ButtonType def, char cancel) {
  VRX_String message = Text(messageId), title = Text(titleId);
  return AskQuestion(parent, message, title, def, cancel);
}

int CAlert::AskQuestion(Widget parent, VRX_String &message, U16 titleId, ButtonType def, char cancel) {
  VRX_String title = Text(titleId);
  return AskQuestion(parent, message, title, def, cancel);
}

void CAlert::DisplayWarning(Widget parent, VRX_String &message, VRX_String &title) {
  VRX_String ok = Text(kTextOK);
  DisplayAlert(parent, &title, &message, &ok, nullptr, nullptr, kIconWarning, 1, 1);
}

void CAlert::DisplayWarning(Widget parent, U16 messageId, U16 titleId) {
  VRX_String message = Text(messageId), title = Text(titleId);
  DisplayWarning(parent, message, title);
}

void CAlert::DisplayWarning(Widget parent, VRX_String &message, U16 titleId) {
  VRX_String title = Text(titleId);
  DisplayWarning(parent, message, title);
}

int CAlert::DisplayError(Widget parent, VRX_String &message, VRX_String &title, U16 secondButtonId) {
  VRX_String ok = Text(kTextOK), second;
  if (secondButtonId) second.Load(secondButtonId);
  int result = DisplayAlert(parent, &title, &message, &ok, secondButtonId ? &second : nullptr, nullptr,
                            kIconError, 1, 1);
  return result == kResultButton1 ? 0 : 1;
}

int CAlert::DisplayError(Widget parent, U16 messageId, U16 titleId, U16 secondButtonId) {
  VRX_String message = Text(messageId), title = Text(titleId);
  return DisplayError(parent, message, title, secondButtonId);
}

int CAlert::DisplayError(Widget parent, VRX_String &message, U16 titleId, U16 secondButtonId) {
  VRX_String title = Text(titleId);
  return DisplayError(parent, message, title, secondButtonId);
}

void CAlert::DisplayInformation(Widget parent, VRX_String &message, VRX_String &title) {
  VRX_String ok = Text(kTextOK);
  DisplayAlert(parent, &title, &message, &ok, nullptr, nullptr, kIconInformation, 1, 1);
}

void CAlert::DisplayInformation(Widget parent, U16 messageId, U16 titleId) {
  VRX_String message = Text(messageId), title = Text(titleId);
  DisplayInformation(parent, message, title);
}

void CAlert::DisplayInformation(Widget parent, VRX_String &message, U16 titleId) {
  VRX_String title = Text(titleId);
  DisplayInformation(parent, message, title);
}
