#include "CAttachmentCtrl.h"

#include <initializer_list>

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "CApplication.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "Xi.h"

namespace {

void SetText(Widget w, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

const U16 kIconOfPlatform[] = {209, 206, 205, 207};

}  // namespace

CAttachmentCtrl::CAttachmentCtrl(const char *name) : BxUIComponent(name) {}

CAttachmentCtrl::~CAttachmentCtrl() {}   // the icon's pixmap goes with the icon

void CAttachmentCtrl::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFrameWidgetClass, parent, nullptr);
  Widget title = XtVaCreateManagedWidget("label", xmLabelWidgetClass, _w, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  SetText(title, "File Attachment:");
  Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, _w, nullptr);
  Widget row = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, form, XmNorientation, XmHORIZONTAL,
                                       XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_FORM, XmNpacking, XmPACK_TIGHT,
                                       XmNadjustLast, False, XmNentryVerticalAlignment, XmALIGNMENT_CENTER, nullptr);
  struct { Widget *w; const char *name, *text; } buttons[] = {
    {&mAttach, "btn_attach", "Attach..."}, {&mRemove, "btn_remove", "Remove"}, {&mSaveAs, "btn_saveas", "Save As..."}};
  for (auto &b : buttons) {
    *b.w = XtVaCreateManagedWidget(b.name, xmPushButtonWidgetClass, row, nullptr);
    SetText(*b.w, b.text);
    XtAddCallback(*b.w, XmNactivateCallback, Pressed, this);
  }
  mFileName = XtVaCreateWidget("edit_filename", xmLabelWidgetClass, row, nullptr);
  mIcon = XiCreateIconButton(row, const_cast<char *>("btn_select"), nullptr, 0);
  XtVaSetValues(mIcon, XmNiconPlacement, XmIconOnly, XmNwidth, 40, XmNheight, 40, nullptr);
  XtAddCallback(mIcon, XmNactivateCallback, Pressed, this);
  installDestroyHandler();
}

void CAttachmentCtrl::ShowFile(bool show)
{
  for (Widget w : {mIcon, mFileName}) {
    if (show) XtManageChild(w);
    else XtUnmanageChild(w);
  }
}

void CAttachmentCtrl::Pressed(Widget w, XtPointer client, XtPointer)
{
  CAttachmentCtrl *self = static_cast<CAttachmentCtrl *>(client);
  try {
    if (w == self->mAttach) {
      self->BroadcastMessage(kMsgAttach, self);
    } else if (w == self->mRemove) {
      self->ShowFile(false);
      self->BroadcastMessage(kMsgRemove, self);
    } else if (w == self->mSaveAs) {
      self->ShowFile(true);
      self->BroadcastMessage(kMsgSaveAs, self);
    } else if (w == self->mIcon && XtIsSensitive(self->mSaveAs)) {
      self->BroadcastMessage(kMsgSaveAs, self);
    }
  } catch (int thrown) {
    CApplication::ReportCallbackException("CAttachmentCtrl", thrown);
  }
}

void CAttachmentCtrl::UpdateButtons(int attach, int saveAs, int remove)
{
  XtSetSensitive(mAttach, attach ? True : False);
  XtSetSensitive(mSaveAs, saveAs ? True : False);
  XtSetSensitive(mRemove, remove ? True : False);
}

void CAttachmentCtrl::UpdateAttachmentInfo(const VRX_String &name, int platform)
{
  if (!name.GetText()[0]) {
    ShowFile(false);
    return;
  }
  ShowFile(true);
  SetText(mFileName, name.GetText());
  Pixel bg = 0;
  XtVaGetValues(_w, XmNbackground, &bg, nullptr);
  CApplication *app = CApplication::GetApp();
  U16 icon = platform >= 0 && platform <= 3 ? kIconOfPlatform[platform] : kIconOfPlatform[0];
  Pixmap pixmap = app && app->GetIconTable() ? app->GetIconTable()->IconNameToOpaquePixmap(icon, bg) : 0;
  if (pixmap) {
    XtVaSetValues(mIcon, XmNpixmap, pixmap, XmNbackground, bg, nullptr);
    CUtils::FreePixmapNow(mIcon, mPixmap);
    CUtils::FreePixmapWithWidget(mIcon, pixmap);
    mPixmap = pixmap;
  }
}
