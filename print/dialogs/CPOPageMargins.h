/* CPOPageMargins: the Margins tab.
**
**   frame3 "Internal Margins": form4: Right: floatIMRight, Left: floatIMLeft,
**                               Bottom: floatIMBottom, Top: floatIMTop
**   frame2 "Margins":          form3: Right: floatMRight, Left: floatMLeft,
**                               Bottom: floatMBottom, Top: floatMTop
**   frame1 "Columns and Rows": form2: Row: numRow, Column: numColumn
**   frame "Unit":              form1: cmbUnit ("Centimeters", "Inches")
**
** A margin that holds no number shows "Invalid number" and refuses. */
#ifndef CPOPAGEMARGINS_H
#define CPOPAGEMARGINS_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "VRX_POPageMargins.h"

class CFloatField;
class CNumberField;
class CU32ComboBox;

class CPOPageMargins : public BxUIComponent, public VRX_POPageMargins, public CListener {
public:
  explicit CPOPageMargins(const char *name);
  ~CPOPageMargins() override;

  const char *className() override { return "CPOPageMargins"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  int GetPageData() override;
  void SetPageData() override;
  void InvalidNumberMsg();

private:
  void InitializeDialog();
  void UpdatePopup();

  CFloatField *mFields[kMarginCount];   // owned; by sheet-metric entry
  CNumberField *mColumnField, *mRowField;   // owned
  CU32ComboBox *mUnitCombo;             // owned
};

#endif
