// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_IntrayPrefsDlog.h"

#include "VRX_Except.h"
#include "VRX_TicTac.h"

namespace {
typedef VRX_INTRAY_PREFS R;
}  // namespace

const VRX_IPPage::Fields kIntrayAcceptFields = {&R::AcceptShowCustom, &R::AcceptValue, &R::AcceptPeriod, nullptr,
                                                nullptr};
const VRX_IPPage::Fields kIntrayDeclineFields = {&R::DeclineShowCustom, &R::DeclineValue, &R::DeclinePeriod,
                                                 nullptr, nullptr};
const VRX_IPPage::Fields kIntraySentFields = {&R::SentShowCustom, &R::SentToValue, &R::SentToPeriod,
                                              &R::SentFromValue, &R::SentFromPeriod};

VRX_IPPageBase::VRX_IPPageBase(VRX_Database &db) : mDatabase(db), mProfile(db.GetProfile()) {}
VRX_IPPageBase::~VRX_IPPageBase() {}

VRX_IntrayPrefsDlog::VRX_IntrayPrefsDlog(VRX_Database &db)
    : mDatabase(db), mProfile(db.GetProfile()), mPrefs(*VRX_IntrayPrefs::Get())
{
}

VRX_IntrayPrefsDlog::~VRX_IntrayPrefsDlog() {}

int VRX_IntrayPrefsDlog::Update()
{
  VRX_TicTac busy;
  busy.StartNow();
  try {
    VRX_IntrayPrefs::Update(mDatabase, mPrefs);
  } catch (int thrown) {
    busy.Stop();
    ReportUpdateFailure(thrown);
    return 0;
  }
  return 1;
}

void VRX_IntrayPrefsDlog::ReportUpdateFailure(int thrown)
{
  try {
    VRX_Except::UnexpectedException("CIntrayPrefs", 100, thrown);
  } catch (int) {
    // a fatal code has had its alert
  }
}

void VRX_IntrayPrefsDlog::SetPageData(VRX_IPPageBase *page)
{
  if (page) page->PrepareToDisplay(mPrefs);
}

int VRX_IntrayPrefsDlog::GetPageData(VRX_IPPageBase *page) { return page ? page->PrepareToHide(mPrefs) : 1; }

VRX_IPPageAccept::VRX_IPPageAccept(VRX_Database &db) : VRX_IPPage(db, kIntrayAcceptFields) {}
VRX_IPPageDecline::VRX_IPPageDecline(VRX_Database &db) : VRX_IPPage(db, kIntrayDeclineFields) {}
VRX_IPPageSentOut::VRX_IPPageSentOut(VRX_Database &db) : VRX_IPPage(db, kIntraySentFields) {}

void VRX_IPPage::PrepareToDisplay(const R &prefs)
{
  const Fields &f = mRecordFields;
  mShowCustom = prefs.*f.showCustom;
  mToValue = prefs.*f.toValue;
  mToPeriod = prefs.*f.toPeriod;
  if (HasFrom()) {
    mFromValue = prefs.*f.fromValue;
    mFromPeriod = prefs.*f.fromPeriod;
  }
  SetPageData();
  HiliteFirstField();
}

int VRX_IPPage::PrepareToHide(R &prefs)
{
  const int result = GetPageData();
  if (!result) return 0;
  const Fields &f = mRecordFields;
  prefs.*f.showCustom = mShowCustom;
  prefs.*f.toValue = mToValue;
  prefs.*f.toPeriod = mToPeriod;
  if (HasFrom()) {
    prefs.*f.fromValue = mFromValue;
    prefs.*f.fromPeriod = mFromPeriod;
  }
  return result;
}

void VRX_IPPage::SetPageData()
{
  SetShowCustom(mShowCustom ? 1 : 0);
  SetPeriodCtl(eToNext, mToValue, mToPeriod);
  if (HasFrom()) SetPeriodCtl(eToLast, mFromValue, mFromPeriod);
  SetPeriodsSensitive(mShowCustom ? 1 : 0);
}

int VRX_IPPage::GetPageData()
{
  mShowCustom = GetShowCustom() ? 1 : 0;
  GetPeriodCtl(eToNext, mToValue, mToPeriod);
  if (HasFrom()) GetPeriodCtl(eToLast, mFromValue, mFromPeriod);
  return 1;
}
