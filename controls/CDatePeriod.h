/* CDatePeriod: a label, a three-digit number field "edit_num" and a unit
** combo box "combo_period" (day(s), week(s), month(s), year(s)) in a
** horizontal row column with the component's name. The period mode fixes
** the valid unit rows: mode 0 any row, modes 1 and 2 rows 0-3, mode 3 rows
** 0-5. Message 31, with the control, when the number or the unit changed.
*/
#ifndef CDATEPERIOD_H
#define CDATEPERIOD_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CListener.h"
#include "CNumberField.h"

class CDatePeriod : public BxUIComponent, public CListener, public CBroadcaster {
public:
  enum PeriodMode { kAnyRow = 0, kFourUnitsRead = 1, kFourUnits = 2, kSixUnits = 3 };
  enum { kMsgPeriodChanged = 31 };

  explicit CDatePeriod(const char *name);
  ~CDatePeriod() override;

  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);
  virtual unsigned short GetValue();
  virtual void SetValue(unsigned short value);
  /* The unit row; a row outside the mode's range shows the unexpected-error
  ** alert (module "CDatePeriod", label 100, 200 or 300) and gives 0. */
  virtual void GetPeriod(unsigned short &value, PeriodMode mode);
  /* Selects the row; a value outside the mode's range changes nothing. */
  virtual void SetPeriod(unsigned short value, PeriodMode mode);
  void ListenToMessage(mID message, void *param) override;
  virtual void SetSensitive(char sensitive);
  virtual void SetSensitiveWithoutLabel(char sensitive);
  virtual void SetColumns(int columns);
  virtual void HideLabel();
  virtual void SelectAll();

  CNumberField *GetNumberField() const { return mNumberField; }
  CU32ComboBox *GetCombo() const { return mPeriodCombo; }
  Widget GetLabel() const { return mLabel; }

private:
  CNumberField *mNumberField;   // "edit_num", owned
  CU32ComboBox *mPeriodCombo;   // "combo_period", owned
  Widget mRowColumn;            // base widget
  Widget mLabel;                // "label"
};

/* Whether row is valid in mode, and the alert label of an invalid row (0
** for none). */
bool DatePeriodRowValid(int mode, unsigned short row, int &label);

#endif
