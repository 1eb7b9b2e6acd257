// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CResourceInfo.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/RowColumn.h>

#include <cstdio>
#include <Xm/Text.h>

#include <memory>

#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

namespace {

const unsigned short kHelpTopic = 10201;   // "HIDD_USERINFO"

struct Row {
  const char *label, *labelName, *valueName;
};
const Row kRows[9] = {
    {"Resource Name", "s_resName", "data_resName"},   {"Resource Number", "s_resNum", "data_resNum"},
    {"Capacity", "s_capacity", "data_capacity"},      {"Location", "s_location", "data_location"},
    {"Last Name", "s_lastName", "data_lastName"},     {"First Name", "s_firstName", "data_firstName"},
    {"Phone Number", "s_phone", "data_phone"},        {"Extension", "s_extension", "data_extension"},
    {"Fax Number", "s_fax", "data_fax"},
};
const int kLocation = 3;

}  // namespace

int CResourceInfo::Display(Widget parent, const VRX_String &caption, const OVIAPI_Item &resource)
{
  std::unique_ptr<CResourceInfo> dialog(new CResourceInfo("CResourceInfo", parent, caption, resource));
  return dialog->Show(dialog.get());
}

CResourceInfo::CResourceInfo(const char *name, Widget parent, const VRX_String &, const OVIAPI_Item &resource)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_ResInfoDialog(*VRX_Database::sDB), mForm(nullptr),
      mValues{}, mOK(nullptr), mHelp(nullptr)
{
  create(mShell);
  InitDialog(resource);
}

CResourceInfo::~CResourceInfo() {}

void CResourceInfo::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 430, 450);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Resource Information");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(mShell, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 20, 45, 10,
                               SearchWidgets::Forward<CResourceInfo, &CResourceInfo::DoOK>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 55, 80, 10,
                                 SearchWidgets::Forward<CResourceInfo, &CResourceInfo::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, SearchWidgets::Forward<CResourceInfo, &CResourceInfo::DoContextHelp>, this);

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8,
                                         XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 8, XmNbottomAttachment,
                                         XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  Widget rows = SearchWidgets::Column(frame, "rowColumn", XmVERTICAL);
  Pixel grey = 0;
  XrmValue from, to;
  from.addr = const_cast<char *>("#C0C0C0");
  from.size = sizeof "#C0C0C0";
  to.addr = reinterpret_cast<XPointer>(&grey);
  to.size = sizeof grey;
  const bool haveGrey = XtConvertAndStore(mForm, XtRString, &from, XtRPixel, &to);
  for (int i = 0; i < 9; i++) {
    char rowName[16];
    snprintf(rowName, sizeof rowName, "rowColumn%d", i + 1);
    Widget row = SearchWidgets::Column(rows, rowName, XmHORIZONTAL);
    SearchWidgets::Label(row, kRows[i].labelName, kRows[i].label, 120);
    const bool location = i == kLocation;
    mValues[i] = XtVaCreateManagedWidget(
        kRows[i].valueName, xmTextWidgetClass, row, XmNeditable, False, XmNcursorPositionVisible, False,
        XmNtraversalOn, False, XmNeditMode, location ? XmMULTI_LINE_EDIT : XmSINGLE_LINE_EDIT, XmNcolumns,
        location ? 35 : 30, XmNwordWrap, location ? True : False, XmNscrollHorizontal, False, XmNresizeHeight,
        location ? True : False, nullptr);
    if (haveGrey) XtVaSetValues(mValues[i], XmNbackground, grey, nullptr);
  }
}

void CResourceInfo::Put(Widget field, const VRX_String &text)
{
  if (field == nullptr) return;
  XmTextSetInsertionPosition(field, 0);
  XmTextSetString(field, const_cast<char *>(text.GetText()));
  XmTextSetInsertionPosition(field, 0);
}

void CResourceInfo::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mForm, kHelpTopic); }
void CResourceInfo::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CResourceInfo::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
