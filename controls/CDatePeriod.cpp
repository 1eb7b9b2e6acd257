#include "CDatePeriod.h"

#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include "VRX_Except.h"

bool DatePeriodRowValid(int mode, unsigned short row, int &label)
{
  label = 0;
  switch (mode) {
    case 0: return true;
    case 1: label = 200; return row <= 3;
    case 2: label = 100; return row <= 3;
    case 3: label = 300; return row <= 5;
    default: return false;
  }
}

CDatePeriod::CDatePeriod(const char *name)
    : BxUIComponent(name), mNumberField(nullptr), mPeriodCombo(nullptr), mRowColumn(nullptr), mLabel(nullptr)
{
}

CDatePeriod::~CDatePeriod()
{
  delete mNumberField;
  delete mPeriodCombo;
}

void CDatePeriod::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mRowColumn = mLabel = nullptr;
}

const char *CDatePeriod::className() { return "CDatePeriod"; }

void CDatePeriod::create(Widget parent)
{
  _w = mRowColumn = XtVaCreateWidget(_name, xmRowColumnWidgetClass, parent, XmNorientation, XmHORIZONTAL,
                                     XmNpacking, XmPACK_TIGHT, nullptr);
  installDestroyHandler();
  mLabel = XtVaCreateManagedWidget("label", xmLabelWidgetClass, mRowColumn, XmNalignment, XmALIGNMENT_BEGINNING,
                                   nullptr);
  mNumberField = new CNumberField("edit_num");
  mNumberField->create(mRowColumn);
  set_ctextfield_columns(mNumberField, 3);
  set_ctextfield_maxLength(mNumberField, 3);
  mNumberField->manage();
  mPeriodCombo = new CU32ComboBox("combo_period");
  mPeriodCombo->set_text_columns(reinterpret_cast<void *>(8));
  mPeriodCombo->create(mRowColumn);
  mPeriodCombo->Initialize(4011, 4014);
  mPeriodCombo->manage();
  mNumberField->AddListener(this);
  mPeriodCombo->AddListener(this);
}

unsigned short CDatePeriod::GetValue() { return mNumberField->GetValue(); }

void CDatePeriod::SetValue(unsigned short value) { mNumberField->SetValue(value); }

void CDatePeriod::GetPeriod(unsigned short &value, PeriodMode mode)
{
  value = 0;
  unsigned short row = 0;
  if (!mPeriodCombo->GetCurrentSelection(row)) return;
  int label = 0;
  if (DatePeriodRowValid(mode, row, label)) {
    value = row;
  } else if (label != 0) {
    VRX_Except::UnexpectedError("CDatePeriod", label);
  }
}

void CDatePeriod::SetPeriod(unsigned short value, PeriodMode mode)
{
  int label = 0;
  if (DatePeriodRowValid(mode, value, label) && value < mPeriodCombo->CountItems())
    mPeriodCombo->SetCurrentSelection(value);
}

void CDatePeriod::ListenToMessage(mID message, void *param)
{
  if (message == 27 && (param == mNumberField || param == mPeriodCombo)) BroadcastMessage(kMsgPeriodChanged, this);
}

void CDatePeriod::SetSensitive(char sensitive)
{
  SetSensitiveWithoutLabel(sensitive);
  XtSetSensitive(mLabel, sensitive ? True : False);
}

void CDatePeriod::SetSensitiveWithoutLabel(char sensitive)
{
  XtSetSensitive(mLabel, True);
  mNumberField->SetSensitive(sensitive);
  mPeriodCombo->SetSensitive(sensitive, 0);
}

void CDatePeriod::SetColumns(int columns) { mPeriodCombo->set_text_columns(reinterpret_cast<void *>(columns)); }

void CDatePeriod::HideLabel() { XtUnmanageChild(mLabel); }

void CDatePeriod::SelectAll()
{
  XmProcessTraversal(mNumberField->GetTextWidget(), XmTRAVERSE_CURRENT);
  mNumberField->SelectAll();
}
