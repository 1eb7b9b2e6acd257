// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSearchResources.h"

#include <Xm/Form.h>
#include <Xm/ToggleB.h>

#include "CAlert.h"
#include "CSearchBase.h"
#include "CUtils.h"
#include "SearchWidgets.h"

namespace {

const unsigned short kTitle = 1200;   // "Directory Search"
const unsigned short kTexts[3] = {1201, 1202, 22462};
const int kLabelWidth = 120;

}  // namespace

CSearchResources::CSearchResources(const char *name, Widget parent, CSearchBase *window)
    : BxUIComponent(name), VRX_SearchResourcePage(*window, window->GetFoundSet(), window->GetSignInMode()),
      mName(nullptr), mNumber(nullptr), mLocal(nullptr), mSearch(nullptr)
{
  create(parent);
  manage();
}

CSearchResources::~CSearchResources()
{
  delete mName;
  delete mNumber;
}

void CSearchResources::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  CUtils::SetTabLabelString(_w, VRX_String("Resources"));
  Widget rows = SearchWidgets::Column(_w, "rowColumn", XmVERTICAL);
  XtVaSetValues(rows, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  SearchWidgets::LabelledField(rows, "rowColumn1", "s_name", "Resource name", kLabelWidth, mName, "edit_name", 32,
                               32);
  SearchWidgets::LabelledField(rows, "rowColumn2", "s_num", "Resource number", kLabelWidth, mNumber, "edit_num", 10,
                               10);
  mLocal = SearchWidgets::CheckBox(rows, "btn_local", "Local resources only", 1);
  mSearch = SearchWidgets::Button(_w, "btn_search", "Search");
  XtVaSetValues(mSearch, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 8, XmNbottomAttachment, XmATTACH_FORM,
                XmNbottomOffset, 8, XmNwidth, 100, nullptr);
  XtAddCallback(mSearch, XmNactivateCallback,
                SearchWidgets::Forward<CSearchResources, &CSearchResources::DoSearch>, this);
  for (CTextField *f : {mName, mNumber}) {
    f->AddListener(this);
    XtAddCallback(f->GetTextWidget(), XmNactivateCallback,
                  SearchWidgets::Forward<CSearchResources, &CSearchResources::DoSearch>, this);
  }
  // The choice is a person's on a calendar server only; it stays set otherwise.
  const int person = mDB.GetState() >= 3 && mDB.GetCurrentItem().Type == OVIAPI_ITEMTYPE_PERSON;
  XtSetSensitive(mLocal, person && mDB.IsOnline() ? True : False);
}

void CSearchResources::ListenToMessage(mID message, void *)
{
  if (message == 25) SearchWidgets::Activate(mSearch);
}

void CSearchResources::DoSearch(Widget, XtPointer, XtPointer) { OnSearch(); }

void CSearchResources::GetResName(VRX_String &name)
{
  if (mName)
    mName->GetString(name);
  else
    name = "";
}

void CSearchResources::GetResNumber(VRX_String &number)
{
  if (mNumber)
    mNumber->GetString(number);
  else
    number = "";
}

int CSearchResources::GetLogicalLocalsOnly() const
{
  return mLocal && XmToggleButtonGetState(mLocal) ? 1 : 0;
}

void CSearchResources::HandleError(EError error)
{
  VRX_String text;
  if (error == eTooMany)
    text.Format(kTexts[1], (unsigned long)mDB.mMaxSearchResult);
  else
    text.Load(kTexts[error == eInvalidName ? 2 : 0]);
  CAlert::DisplayInformation(_w, text, kTitle);
}
