#include "VRX_POPageMargins.h"

#include "VRX_PrintingOptions.h"

namespace {

const float kCmPerInch = 2.54f;

S32 Clamp(S32 value, S32 low, S32 high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

VRX_POPageMargins::VRX_POPageMargins()
    : mColumns(0), mRows(0), mMargins(), mUnitMenu(nullptr), mShownUnit(0), mShown(), mShownFrom()
{
}

float VRX_POPageMargins::ConvertToFloat(int unit, int value)
{
  if (unit == kInches) {
    const float inches = static_cast<float>(value) / 100.0f;
    return inches;
  }
  if (unit == kCentimetres) {
    const float product = static_cast<float>(value) * kCmPerInch;
    const float cm = product / 100.0f;
    return cm;
  }
  return 1.0f;
}

int VRX_POPageMargins::ConvertToInteger(int unit, float value)
{
  if (unit == kInches) {
    const float hundredths = value * 100.0f;
    return static_cast<int>(hundredths);
  }
  if (unit == kCentimetres) {
    const float inches = value / kCmPerInch;
    const float h = inches * 100.0f;
    const float tenThousandths = inches * 10000.0f;
    const int a = static_cast<int>(h);
    const int b = static_cast<int>(tenThousandths);
    return b - 100 * a == 99 ? a + 1 : a;
  }
  return 1;
}

void VRX_POPageMargins::SetUnitPopup()
{
  if (!mUnitMenu || !mOptions) return;
  mUnitMenu->SetCurrentSelection(static_cast<unsigned short>(mOptions->mUnit));
  mShownUnit = static_cast<S32>(mOptions->mUnit);
}

void VRX_POPageMargins::RememberShown()
{
  for (int i = 0; i < kMarginCount; i++) {
    mShown[i] = mMargins[i];
    mShownFrom[i] = mOptions->mSheetMetric[kFirstMargin + i];
  }
}

void VRX_POPageMargins::PrepareToDisplay()
{
  if (!mOptions) return;
  const int unit = static_cast<int>(mOptions->mUnit);
  SetUnitPopup();
  for (int i = 0; i < kMarginCount; i++) mMargins[i] = ConvertToFloat(unit, mOptions->mSheetMetric[kFirstMargin + i]);
  mColumns = mOptions->mSheetMetric.PagesAcross;
  mRows = mOptions->mSheetMetric.PagesDown;
  SetPageData();
  RememberShown();
}

void VRX_POPageMargins::StoreFields()
{
  PR_SheetMetric &m = mOptions->mSheetMetric;
  for (int i = 0; i < kMarginCount; i++) {
    // Left as shown: the value it came from, not its rounded reading.
    S32 value = mMargins[i] == mShown[i] ? mShownFrom[i] : ConvertToInteger(mShownUnit, mMargins[i]);
    m[kFirstMargin + i] = Clamp(value, 0, i < 4 ? 600 : 300);
  }
  m.PagesAcross = Clamp(mColumns, 1, 5);
  m.PagesDown = Clamp(mRows, 1, 5);
}

int VRX_POPageMargins::PrepareToHide()
{
  if (!mOptions) return 1;
  if (!GetPageData()) return 0;
  unsigned short entry = 0;
  if (mUnitMenu && mUnitMenu->GetCurrentSelection(entry)) mOptions->mUnit = entry;
  StoreFields();
  RememberShown();
  return 1;
}

void VRX_POPageMargins::OnSelchangeUnitsCombo()
{
  if (!mOptions) return;
  if (!GetPageData()) {
    SetUnitPopup();
    return;
  }
  StoreFields();
  unsigned short entry = 0;
  if (mUnitMenu && mUnitMenu->GetCurrentSelection(entry)) mOptions->mUnit = entry;
  const S32 unit = static_cast<S32>(mOptions->mUnit);
  for (float &v : mMargins) {
    if (mShownUnit == kCentimetres && unit == kInches) v = v / kCmPerInch;
    if (mShownUnit == kInches && unit == kCentimetres) v = v * kCmPerInch;
  }
  SetUnitPopup();
  SetPageData();
  RememberShown();
}
