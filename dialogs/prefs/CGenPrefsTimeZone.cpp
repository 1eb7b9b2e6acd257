// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CGenPrefsPages.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>

#include "CAlert.h"
#include "CGenPrefsWidgets.h"
#include "DialogParts.h"
#include "VRX_ProfileBase.h"

using DialogParts::Forward;
using namespace GenPrefsParts;

int (*CGenPrefsTimeZone::sConfirm)() = nullptr;

namespace {

enum { kTextChanged = 27, kRowSelected = 21 };
const U16 kBlankTitle = 1131, kConfirmPermanent = 24643;

void Attach(Widget w, Widget above, int top, int left, int right)
{
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, top, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, top, nullptr);
  Place(w, -1, -1, left, right);
}

/* The server's "settimezone" limit (section "LIMITS"). */
bool SetTimeZoneAllowed(VRX_ProfileBase *params)
{
  if (params == nullptr) return false;
  const char *old = params->mSection;
  params->mSection = "LIMITS";
  const bool allowed = params->GetBOOL("settimezone", MV_FALSE) != MV_FALSE;
  params->mSection = old;
  return allowed;
}

}  // namespace

CGenPrefsTimeZone::CGenPrefsTimeZone(const char *name)
    : BxUIComponent(name), VRX_GPPageZone(*VRX_Database::sDB)
{
}

CGenPrefsTimeZone::~CGenPrefsTimeZone()
{
  delete mRegionList;
  delete mCombo;
}

void CGenPrefsTimeZone::create(Widget parent)
{
  Widget page = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNwidth, 560, XmNheight, 330, XmNfractionBase,
                                 100, nullptr);
  _w = page;
  installDestroyHandler();
  mRevert = Push(page, "btn_revert", "Revert to Host's Time Zone", 197,
                 Forward<CGenPrefsTimeZone, &CGenPrefsTimeZone::DoRevert>, this);
  mRestore = Push(page, "btn_Restore", "Restore Saved Time Zone", 202,
                  Forward<CGenPrefsTimeZone, &CGenPrefsTimeZone::DoRestore>, this);
  XtVaSetValues(mRevert, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 5, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 10, nullptr);
  XtVaSetValues(mRestore, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 5, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  Widget frame = nullptr;
  Widget form = TitledFrame(page, "frame", "s_time_zone", "Time Zone", "form", frame);
  XtVaSetValues(frame, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mRevert, XmNbottomOffset, 5, nullptr);

  mCombo = new CU32ComboBox("combo_timeZones");
  mCombo->create(form);
  mCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(10));
  mCombo->set_text_columns(reinterpret_cast<void *>(20));
  mCombo->set_tcombobox_editable(nullptr);
  mCombo->SetSorting(1, nullptr);
  Attach(mCombo->baseWidget(), nullptr, 5, 2, -1);
  mCombo->manage();
  mName = ReadOnlyText(form, "data_name", false, page);
  Attach(mName, mCombo->baseWidget(), 5, 2, 98);
  mExamples = ReadOnlyText(form, "data_examples", true, page);
  Attach(mExamples, mName, 2, 2, 98);
  Widget radio = RadioBox(form, "radioBox", XmVERTICAL);
  Attach(radio, mExamples, 5, 2, 55);
  mSession = Toggle(radio, "btn_session", "Make Time Zone Change for This Session Only", true, nullptr, nullptr);
  mPermanentToggle = Toggle(radio, "btn_permanent", "Make Time Zone Change Permanent", true, nullptr, nullptr);

  Widget regions = Label(form, "s_regions", "Regions");
  Attach(regions, mExamples, 5, 58, -1);
  mLoad = Push(form, "btn_load", "Load Regions", 140, Forward<CGenPrefsTimeZone, &CGenPrefsTimeZone::DoLoadRegion>,
               this);
  XtVaSetValues(mLoad, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 5, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 5, nullptr);
  mRegionList = new TListBox<unsigned long>("list_regions");
  mRegionList->create(form);
  mRegionList->manage();
  XtVaSetValues(mRegionList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, regions, XmNtopOffset,
                2, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 58, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 5, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mLoad, XmNbottomOffset,
                5, nullptr);
  mRegionList->Initialize();
  mRegionList->SetSorting(1, nullptr);
  mRegionList->SetSelectionPolicy(LB::kBrowse);
  mRegionList->AddListener(this);
  mCombo->AddListener(this);
  PreparePage();
  unsigned short saved = 0;
  if (mCombo->Find(GetSavedZone(), saved)) mSavedIndex = saved;
  XtVaSetValues(mRevert, XmNwidth, 225, nullptr);
  XtVaSetValues(mRestore, XmNwidth, 225, nullptr);
}

void CGenPrefsTimeZone::UpdateRestore()
{
  unsigned short current = 0xFFFF;
  if (mCombo && !mCombo->GetCurrentSelection(current)) current = 0xFFFF;
  XtSetSensitive(mRestore, current != mSavedIndex ? True : False);
}

void CGenPrefsTimeZone::ListenToMessage(mID message, void *param)
{
  if (message == kTextChanged && param == static_cast<void *>(static_cast<TComboBox<unsigned long> *>(mCombo))) {
    UpdateRestore();
    OnTimeZoneChange();
  } else if (message == kRowSelected) {
    OnRegionChange();
  }
}

void CGenPrefsTimeZone::ResizeDialog()
{
  if (mRegionList) mRegionList->AdjustAfterResize();
}

void CGenPrefsTimeZone::DoRevert(Widget, XtPointer, XtPointer) { OnServerTZ(); }
void CGenPrefsTimeZone::DoRestore(Widget, XtPointer, XtPointer) { OnRevertToSavedTZ(); }

void CGenPrefsTimeZone::DoLoadRegion(Widget, XtPointer, XtPointer)
{
  XtSetSensitive(mLoad, False);
  mRegionList->StopUpdates();
  mRegionList->Initialize();
  OnLoadRegions();
  mRegionList->StartUpdates();
}

int CGenPrefsTimeZone::ConfirmTimeZoneChange()
{
  if (sConfirm) return sConfirm();
  VRX_String message;
  message.Load(kConfirmPermanent);
  return CAlert::AskQuestion(baseWidget(), message, kBlankTitle, CAlert::kNo, 0) == 0 ? 1 : 0;
}

void CGenPrefsTimeZone::SetPageData()
{
  StopListening();
  if (mCombo && mZoneIndex < mCombo->CountItems()) {
    VRX_String text;
    mCombo->GetString(mZoneIndex, text);
    if (text.Compare(mZoneName.GetText()) == 0)
      mCombo->SetCurrentSelection(mZoneIndex);
    else
      mCombo->ClearCurrentSelection();   // a zone the list does not hold
  }
  SetToggle(mSession, !mPermanent);
  SetToggle(mPermanentToggle, mPermanent);
  const OVIAPI_xItemId &me = mDatabase.GetCurrentItemId();
  const bool administrator = me.ItemId == 256 && me.NodeId == 1;
  XtSetSensitive(mPermanentToggle, administrator || SetTimeZoneAllowed(mParamProfile) ? True : False);
  SetDisplay(mName, mFullName);
  SetDisplay(mExamples, mRegions);
  unsigned short row = 0;
  if (mRegionList && mRegionList->CountItems() > 0 && mRegionList->Find(mRegion, row))
    mRegionList->SetCurrentSelection(row);
  UpdateRestore();
  const bool offline = mDatabase.GetState() >= 3 && !mDatabase.IsOnline();
  XtSetSensitive(mRevert, offline ? False : True);
  StartListening();
}

void CGenPrefsTimeZone::GetPageData()
{
  unsigned short index = 0;
  if (mCombo && mCombo->GetCurrentSelection(index)) {
    mZoneIndex = index;
    mCombo->GetString(index, mZoneName);
  }
  mPermanent = GetToggle(mPermanentToggle);
  unsigned short row = 0;
  if (mRegionList && mRegionList->GetCurrentSelection(row)) {
    unsigned long zone = 0;
    mRegionList->Get(row, mRegion, zone);
    mRegionZone = (U32)zone;
  } else {
    mRegion = "";
    mRegionZone = 0;
  }
}
