/* VRX_POPageMargins: the Margins tab's logic: the sheet's four margins
** (0 to 600 hundredths of an inch), the logical pages' four insets (0 to
** 300), 1 to 5 logical pages across and down, and the unit (0 centimetres,
** 1 inches) the margins are shown and typed in. Conversions are single
** precision, truncating. A margin the user left as shown keeps the value
** it was shown from, so showing the tab never changes the layout. */
#ifndef VRX_POPAGEMARGINS_H
#define VRX_POPAGEMARGINS_H

#include "PR_PopupResources.h"
#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_POPageMargins : public VRX_POPageBase {
public:
  /* The eight margins by their sheet-metric entries 6 to 13. */
  enum { kFirstMargin = 6, kMarginCount = 8 };
  enum { kCentimetres = 0, kInches = 1 };

  VRX_POPageMargins();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  /* Selects the layout's unit in the menu; the shown unit follows it. */
  virtual void SetUnitPopup();
  /* The user chose another unit: the margins converted into it. */
  void OnSelchangeUnitsCombo();

  /* Hundredths of an inch as shown in the unit, and back. */
  static float ConvertToFloat(int unit, int value);
  static int ConvertToInteger(int unit, float value);

  S32 mColumns, mRows;
  float mMargins[kMarginCount];   // as shown, in the shown unit (SetPageData leaves the fields' reading)
  PR_Popup::Menu *mUnitMenu;      // not owned
  S32 mShownUnit;

private:
  /* The fields into the layout, converted from the shown unit, clamped. */
  void StoreFields();
  /* What the fields show now came from the layout's values. */
  void RememberShown();

  float mShown[kMarginCount];   // the values as last shown
  S32 mShownFrom[kMarginCount];   // the layout's values they were shown from
};

#endif
