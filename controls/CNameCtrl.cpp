// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CNameCtrl.h"

#include <Xm/Form.h>
#include <Xm/TextF.h>

#include "BxClosingShell.h"
#include "CApplication.h"
#include "CChooseGroup.h"
#include "CIconTable.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "CSelectItem.h"
#include "CWindowCore.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "Xi.h"

namespace {

const char kTranslations[] =
    "#override\n"
    "~Ctrl ~Alt ~Shift<Key>Return: CNameCtrlDoCheck()\n"
    "~Ctrl ~Alt ~Shift<Key>Linefeed: CNameCtrlDoCheck()\n";

XtActionsRec sActions[] = {{const_cast<char *>("CNameCtrlDoCheck"), CNameCtrl::DoCheckActionProc}};

/* A callback's integer failure reported, never let through Xt. */
template <class F>
void Guarded(F f)
{
  try {
    f();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CNameCtrl", thrown);
  }
}

}  // namespace

CNameCtrl::CNameCtrl(const char *name, SearchType searchType, unsigned short buttons)
    : BxUIComponent(name), VRX_NameCtrl(*VRX_Database::sDB), mText(nullptr), mForm(nullptr), mToolbar(nullptr),
      mCheckMark(nullptr), mGroups(nullptr), mSearch(nullptr), mCheckPixmap(0), mGroupsPixmap(0), mSearchPixmap(0),
      mButtons(buttons), mSearchType(searchType), mParent(nullptr),
      mIconTable(CApplication::GetApp() ? CApplication::GetApp()->GetIconTable() : nullptr)
{
}

CNameCtrl::~CNameCtrl()
{
  // The base class destroys the widgets first when they are still there.
  if (_w != nullptr) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, this);
    BxDestroyUnlessClosing(_w);
    _w = nullptr;
    mForm = mText = mToolbar = mCheckMark = mGroups = mSearch = nullptr;
  }
  // the buttons' pixmaps go with the buttons
}

void CNameCtrl::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mForm = mText = mToolbar = mCheckMark = mGroups = mSearch = nullptr;
}

void CNameCtrl::AddAppActions(XtAppContext context)
{
  static XtAppContext sDone = nullptr;
  if (context == nullptr || context == sDone) return;
  XtAppAddActions(context, sActions, XtNumber(sActions));
  sDone = context;
}

void CNameCtrl::create(Widget parent)
{
  AddAppActions(XtWidgetToApplicationContext(parent));
  mParent = parent;
  mForm = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNheight, 44, XmNresizePolicy, XmRESIZE_GROW,
                           XmNuserData, static_cast<XtPointer>(this), nullptr);
  _w = mForm;
  installDestroyHandler();
  XtAddCallback(mForm, XmNfocusCallback, DoFocusCallback, this);

  const char *textName = (mButtons & kCheckMark) ? "nc_edit_name" : "nc_nocheck_edit_name";
  mText = XtVaCreateManagedWidget(textName, xmTextFieldWidgetClass, mForm, nullptr);
  if (mButtons & kCheckMark) {
    static XtTranslations sParsed = XtParseTranslationTable(kTranslations);   // kept by Xt for the run
    XtOverrideTranslations(mText, sParsed);
  }
  XtAddCallback(mText, XmNvalueChangedCallback, TextChangedCallback, this);
  XtAddCallback(mText, XmNfocusCallback, TextFocusCallback, this);
  XtAddCallback(mText, XmNlosingFocusCallback, TextLosingFocusCallback, this);

  mToolbar = XtVaCreateManagedWidget("toolbar", xiToolbarWidgetClass, mForm, XmNx, 329, XmNy, 0, XmNwidth, 44,
                                     XmNheight, 42, XmNgroupSpacing, 10, XmNpopupDelay, 750,
                                     XmNpopupLabelEnabled, True, nullptr);
  DoCreateToolbar(mToolbar, nullptr, nullptr);

  CApplication *app = CApplication::GetApp();
  int offset = app ? (app->largeIconButtonSize - app->smallIconButtonSize) / 2 : 0;
  XtVaSetValues(mToolbar, XmNleftAttachment, XmATTACH_NONE, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 0,
                XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, offset, nullptr);
  XtVaSetValues(mText, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 0, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mToolbar, XmNrightOffset, 0,
                nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DoContextHelpCallback, this);
}

Widget CNameCtrl::NewButton(const char *name, unsigned short icon, const char *tip, XtCallbackProc callback,
                            Pixel background, Pixmap &pixmap)
{
  CApplication *app = CApplication::GetApp();
  int size = app ? app->smallIconButtonSize : 26;
  pixmap = mIconTable ? mIconTable->IconNameToOpaquePixmap(icon, background) : 0;
  XmString label = XmStringCreateLocalized(const_cast<char *>(tip));
  Widget w = XtVaCreateManagedWidget(name, xiIconButtonWidgetClass, mToolbar, XmNwidth, size, XmNheight, size,
                                     XmNiconPlacement, XmIconOnly, XmNarmColor, background, XmNentryLabelString,
                                     label, nullptr);
  XmStringFree(label);
  if (pixmap != 0 && pixmap != XmUNSPECIFIED_PIXMAP) XtVaSetValues(w, XmNpixmap, pixmap, nullptr);
  CUtils::FreePixmapWithWidget(w, pixmap);
  XtAddCallback(w, XmNactivateCallback, callback, this);
  return w;
}

void CNameCtrl::DoCreateToolbar(Widget, XtPointer, XtPointer)
{
  Pixel background = 0;
  XtVaGetValues(mParent, XtNbackground, &background, nullptr);
  if (mButtons & kCheckMark) {
    mCheckMark = NewButton("btn_checkMark", 180, "Add Name", DoCheckCallback, background, mCheckPixmap);
    XtSetSensitive(mCheckMark, False);
  }
  if (mButtons & kGroupsButton)
    mGroups = NewButton("btn_groups", 129, "Groups", DoGroupsCallback, background, mGroupsPixmap);
  if (mButtons & kSearchButton)
    mSearch = NewButton("btn_search", 179, "Search", DoSearchCallback, background, mSearchPixmap);
}

void CNameCtrl::ListenToMessage(mID message, void *) { BroadcastMessage(message, this); }

void CNameCtrl::SetColumns(void *columns)
{
  if (mText) XtVaSetValues(mText, XmNcolumns, static_cast<short>(reinterpret_cast<long>(columns)), nullptr);
}

void CNameCtrl::SetMaxLength(void *length) { SetMaxLength(static_cast<int>(reinterpret_cast<long>(length))); }

void CNameCtrl::SetMaxLength(int length)
{
  if (mText) XtVaSetValues(mText, XmNmaxLength, length, nullptr);
}

void CNameCtrl::GetEditField(VRX_String &text) const
{
  if (mText == nullptr) {
    text = "";
    return;
  }
  char *value = XmTextFieldGetString(mText);
  text = value ? value : "";
  XtFree(value);
}

void CNameCtrl::SetEditField(const VRX_String &text)
{
  // The value-changed callback runs DoUpdateText.
  if (mText) XmTextFieldSetString(mText, const_cast<char *>(text.GetText()));
}

void CNameCtrl::SetSensitive(int sensitive)
{
  if (mForm) XtSetSensitive(mForm, sensitive ? True : False);
}

void CNameCtrl::SetSensitiveSearch(int sensitive)
{
  if (mSearch) XtSetSensitive(mSearch, sensitive ? True : False);
}

void CNameCtrl::FocusOnEditField()
{
  if (mText == nullptr) return;
  XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
  XmTextFieldSetSelection(mText, 0, XmTextFieldGetLastPosition(mText), XtLastTimestampProcessed(XtDisplay(mText)));
}

void CNameCtrl::DoFocus(Widget, XtPointer, XtPointer)
{
  if (mText) XmProcessTraversal(mText, XmTRAVERSE_CURRENT);
}

void CNameCtrl::DoUpdateText()
{
  InvalidateUserName();
  if ((mButtons & kCheckMark) && mCheckMark != nullptr) {
    VRX_String text;
    GetEditField(text);
    XtSetSensitive(mCheckMark, text.GetSize() > 0 ? True : False);
  }
  BroadcastMessage(27, this);
}

void CNameCtrl::DoClear(Widget, XtPointer, XtPointer) { ClearUserName(); }

void CNameCtrl::DoCheck(Widget, XtPointer, XtPointer)
{
  if (mSearchType != kReportOnly) SearchForUser();
  BroadcastMessage(35, this);
}

void CNameCtrl::DoHelp(Widget, XtPointer, XtPointer)
{
  CRemoteUtils::ShowHelp(mForm, 10160);   // "Name_Control"
}

void CNameCtrl::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
void CNameCtrl::DoSearch(Widget, XtPointer, XtPointer) { BroadcastMessage(33, this); }
void CNameCtrl::DoGroups(Widget, XtPointer, XtPointer) { BroadcastMessage(34, this); }
void CNameCtrl::FoundItemOrGroup() { BroadcastMessage(36, this); }

void CNameCtrl::HandleError(VRX_NameCtrl::EError error)
{
  unsigned long code = 0;
  switch (error) {
    case eNotUnique: code = 0x30001; break;
    case eBadParameters: code = 0x30002; break;
    case eUnknownName: code = 0x30003; break;
    case eNoName: code = 0x30004; break;
    case eTooManyNames: code = 0x30005; break;
    case eBadResource: code = 0x13671; break;
    case eSurnameTooShort: code = 0x30008; break;
    default:
      VRX_Except::UnexpectedServiceError("CNameCtrl", 0, static_cast<unsigned long>(error));
      return;
  }
  VRX_Error::DisplayNameCtrlError(code);
}

int CNameCtrl::ChooseOneItem(int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen)
{
  return CSelectItem::Display(CWindowCore::GetCurrentShell(), mode, matches, chosen);
}

int CNameCtrl::ChooseOneGroup(VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen)
{
  return CChooseGroup::Display(CWindowCore::GetCurrentShell(), &mDatabase, matches, chosen);
}

// ---- Xt entry points ----

void CNameCtrl::DoCheckActionProc(Widget w, XEvent *, String *, Cardinal *)
{
  Widget form = w ? XtParent(w) : nullptr;
  XtPointer data = nullptr;
  if (form == nullptr || !XmIsForm(form)) return;
  XtVaGetValues(form, XmNuserData, &data, nullptr);
  CNameCtrl *self = static_cast<CNameCtrl *>(data);
  if (self == nullptr || self->mText != w) return;
  Guarded([self] { self->DoCheckAction(); });
}

void CNameCtrl::DoFocusCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoFocus(w, nullptr, call); });
}
void CNameCtrl::DoCheckCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoCheck(w, nullptr, call); });
}
void CNameCtrl::DoContextHelpCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoContextHelp(w, nullptr, call); });
}
void CNameCtrl::DoSearchCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoSearch(w, nullptr, call); });
}
void CNameCtrl::DoGroupsCallback(Widget w, XtPointer client, XtPointer call)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoGroups(w, nullptr, call); });
}
void CNameCtrl::TextChangedCallback(Widget, XtPointer client, XtPointer)
{
  Guarded([&] { static_cast<CNameCtrl *>(client)->DoUpdateText(); });
}
void CNameCtrl::TextFocusCallback(Widget, XtPointer client, XtPointer)
{
  CNameCtrl *self = static_cast<CNameCtrl *>(client);
  Guarded([self] { self->BroadcastMessage(38, self); });
}
void CNameCtrl::TextLosingFocusCallback(Widget, XtPointer client, XtPointer)
{
  CNameCtrl *self = static_cast<CNameCtrl *>(client);
  Guarded([self] { self->BroadcastMessage(39, self); });
}
