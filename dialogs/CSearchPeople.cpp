// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchPeople.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>

#include <cstdio>

#include "CAlert.h"
#include "CSearchBase.h"
#include "CUtils.h"
#include "SearchWidgets.h"
#include "Xi.h"

namespace {

const unsigned short kTitle = 1200;       // "Directory Search"
const unsigned short kNoMatch = 1201;     // "No match found."
const unsigned short kSurnameShort = 22807;
const int kLabelWidth = 90;

}  // namespace

CSearchPeople::CSearchPeople(const char *name, Widget parent, CSearchBase *window)
    : BxUIComponent(name),
      VRX_SearchPeoplePage(*window, window->GetFoundSet(), window->GetSignInMode(), window->GetScopeFlag()),
      mSurname(nullptr), mGivenName(nullptr), mInitials(nullptr), mOrganization(nullptr), mPrivate(nullptr),
      mAdmin(nullptr), mOrgUnit{}, mToolbar(nullptr), mPrevious(nullptr), mSearch(nullptr), mNext(nullptr),
      mPrevPixmap(0), mNextPixmap(0)
{
  create(parent);
  manage();
}

CSearchPeople::~CSearchPeople()
{
  for (CTextField *f : {mSurname, mGivenName, mInitials, mOrganization, mPrivate, mAdmin}) delete f;
  for (CTextField *f : mOrgUnit) delete f;
  // the buttons' pixmaps go with the buttons
}

void CSearchPeople::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  CUtils::SetTabLabelString(_w, VRX_String("People"));
  Widget rows = SearchWidgets::Column(_w, "rowColumn", XmVERTICAL);
  XtVaSetValues(rows, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  Widget names = SearchWidgets::Column(rows, "rowColumn2", XmHORIZONTAL);
  Widget left = SearchWidgets::Column(names, "form", XmVERTICAL);
  Widget right = SearchWidgets::Column(names, "form1", XmVERTICAL);
  SearchWidgets::LabelledField(left, "rowColumn3", "s_surname", "Surname", kLabelWidth, mSurname, "edit_surname",
                               40, 30);
  SearchWidgets::LabelledField(left, "rowColumn4", "s_givenName", "Given Name", kLabelWidth, mGivenName,
                               "edit_givenName", 16, 16);
  SearchWidgets::LabelledField(left, "rowColumn5", "s_initials", "Initials", kLabelWidth, mInitials,
                               "edit_initials", 5, 5);
  SearchWidgets::LabelledField(right, "rowColumn10", "s_organization", "Organization", kLabelWidth,
                               mOrganization, "edit_organization", 64, 24);
  SearchWidgets::LabelledField(right, "rowColumn11", "s_private", "Private Domain", kLabelWidth, mPrivate,
                               "edit_private", 16, 16);
  SearchWidgets::LabelledField(right, "rowColumn12", "s_admin", "Admin Domain", kLabelWidth, mAdmin, "edit_admin",
                               16, 16);
  Widget units = SearchWidgets::Column(rows, "rowColumn1", XmHORIZONTAL);
  const char *rowNames[4] = {"rowColumn6", "rowColumn7", "rowColumn8", "rowColumn9"};
  for (int i = 0; i < 4; i++) {
    char label[16], labelName[16], fieldName[16];
    snprintf(label, sizeof label, "Org Unit %d", i + 1);
    snprintf(labelName, sizeof labelName, "s_orgUnit%d", i + 1);
    snprintf(fieldName, sizeof fieldName, "edit_orgUnit%d", i + 1);
    SearchWidgets::LabelledField(units, rowNames[i], labelName, label, 0, mOrgUnit[i], fieldName, 32, 10);
  }

  mToolbar = XiCreateToolbar(_w, const_cast<char *>("toolbar"), nullptr, 0);
  Pixel tipBackground = 0;
  XrmValue from, to;
  from.addr = const_cast<char *>("LightYellow");
  from.size = sizeof "LightYellow";
  to.addr = reinterpret_cast<XPointer>(&tipBackground);
  to.size = sizeof tipBackground;
  if (XtConvertAndStore(_w, XtRString, &from, XtRPixel, &to))
    XtVaSetValues(mToolbar, XmNpopupBackground, tipBackground, nullptr);
  XtVaSetValues(mToolbar, XmNpopupLabelEnabled, True, XmNpopupDelay, 750, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, rows, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 4, XmNbottomAttachment,
                XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  mPrevious = SearchWidgets::IconButton(mToolbar, "btn_previous", 170, "previous matches", mPrevPixmap);
  mSearch = SearchWidgets::Button(mToolbar, "btn_search", "Search");
  mNext = SearchWidgets::IconButton(mToolbar, "btn_next", 173, "display next matches", mNextPixmap);
  XtSetSensitive(mPrevious, False);
  XtSetSensitive(mNext, False);
  XtManageChild(mToolbar);
  XtAddCallback(mPrevious, XmNactivateCallback, SearchWidgets::Forward<CSearchPeople, &CSearchPeople::doPrev>, this);
  XtAddCallback(mSearch, XmNactivateCallback, SearchWidgets::Forward<CSearchPeople, &CSearchPeople::DoSearch>, this);
  XtAddCallback(mNext, XmNactivateCallback, SearchWidgets::Forward<CSearchPeople, &CSearchPeople::doNext>, this);

  // Return in any field presses Search.
  for (CTextField *f : {mSurname, mGivenName, mInitials, mOrganization, mPrivate, mAdmin, mOrgUnit[0], mOrgUnit[1],
                        mOrgUnit[2], mOrgUnit[3]}) {
    f->AddListener(this);
    XtAddCallback(f->GetTextWidget(), XmNactivateCallback,
                  SearchWidgets::Forward<CSearchPeople, &CSearchPeople::DoSearch>, this);
  }
}

void CSearchPeople::ListenToMessage(mID message, void *)
{
  if (message == 25) SearchWidgets::Activate(mSearch);
}

void CSearchPeople::doPrev(Widget, XtPointer, XtPointer) { OnPrev(); }
void CSearchPeople::DoSearch(Widget, XtPointer, XtPointer) { OnSearchExt(); }
void CSearchPeople::doNext(Widget, XtPointer, XtPointer) { OnNext(); }

void CSearchPeople::Read(CTextField *field, VRX_String &text)
{
  if (field)
    field->GetString(text);
  else
    text = "";
}

void CSearchPeople::HandleError(EError error)
{
  if (error == eSurnameTooShort) {
    VRX_String text;
    text.Format(kSurnameShort, (int)mDB.mMinCharSearch);
    CAlert::DisplayInformation(_w, text, kTitle);
  } else {
    CAlert::DisplayInformation(_w, kNoMatch, kTitle);
  }
}

void CSearchPeople::EnableNextButton(int enable)
{
  if (mNext) XtSetSensitive(mNext, enable ? True : False);
}

void CSearchPeople::EnablePrevButton(int enable)
{
  if (mPrevious) XtSetSensitive(mPrevious, enable ? True : False);
}
