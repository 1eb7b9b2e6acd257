// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageMargins.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <new>

#include "CAlert.h"
#include "CComboBoxes.h"
#include "CFloatField.h"
#include "CNumberField.h"
#include "CPOPageParts.h"
#include "Xmt.h"

namespace {

enum { kComboChanged = 27 };

/* A frame at the positions (hundredths of the page) with its form. */
Widget Frame(Widget page, const char *name, const char *titleName, const char *title, const char *formName,
             int left, int top, int right, int bottom)
{
  Widget frame = XtVaCreateManagedWidget(
      name, xmFrameWidgetClass, page, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, left,
      XmNtopAttachment, XmATTACH_POSITION, XmNtopPosition, top, XmNrightAttachment, XmATTACH_POSITION,
      XmNrightPosition, right, XmNbottomAttachment, XmATTACH_POSITION, XmNbottomPosition, bottom, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(title));
  XtVaCreateManagedWidget(titleName, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                          XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  return XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNmarginWidth, 4, XmNmarginHeight, 2,
                                 nullptr);
}

/* A label and its field beside it, at the offsets in the form. */
void Row(Widget form, const char *label, const char *text, Widget field, int left, int top)
{
  POPageParts::NewLabel(form, label, text, left, top + 6);
  XtVaSetValues(field, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left + 56, XmNtopAttachment,
                XmATTACH_FORM, XmNtopOffset, top, nullptr);
}

}  // namespace

CPOPageMargins::CPOPageMargins(const char *name)
    : BxUIComponent(name), mFields(), mColumnField(nullptr), mRowField(nullptr), mUnitCombo(nullptr)
{
}

CPOPageMargins::~CPOPageMargins()
{
  mUnitMenu = nullptr;
  for (CFloatField *f : mFields) delete f;
  delete mColumnField;
  delete mRowField;
  delete mUnitCombo;
}

void CPOPageMargins::create(Widget parent)
{
  _w = POPageParts::NewPage(parent, name(), "Margins");
  installDestroyHandler();
  struct Group { const char *frame, *title, *text, *form; int left, top, right, bottom; const char *names[4];
                 const char *labels[4]; int entries[4]; };
  // By sheet-metric entry: 6 top, 7 bottom, 8 right, 9 left, 10-13 the insets.
  const Group groups[] = {
      {"frame2", "label4", "Margins", "form3", 2, 2, 49, 66, {"floatMRight", "floatMLeft", "floatMBottom", "floatMTop"},
       {"label8", "label7", "label6", "label5"}, {8, 9, 7, 6}},
      {"frame3", "label9", "Internal Margins", "form4", 51, 2, 98, 66,
       {"floatIMRight", "floatIMLeft", "floatIMBottom", "floatIMTop"}, {"label10", "label11", "label12", "label13"},
       {12, 13, 11, 10}},
  };
  const char *texts[4] = {"Right:", "Left:", "Bottom:", "Top:"};
  for (const Group &g : groups) {
    Widget form = Frame(_w, g.frame, g.title, g.text, g.form, g.left, g.top, g.right, g.bottom);
    // Top and Bottom in the left column, Left and Right in the right one.
    const int at[4][2] = {{124, 44}, {124, 4}, {4, 44}, {4, 4}};
    for (int i = 0; i < 4; i++) {
      CFloatField *f = new (std::nothrow) CFloatField(g.names[i]);
      if (!f) throw 1000;
      f->create(form);
      XtVaSetValues(f->GetTextWidget(), XmNcolumns, 6, nullptr);
      mFields[g.entries[i] - kFirstMargin] = f;
      Row(form, g.labels[i], texts[i], f->baseWidget(), at[i][0], at[i][1]);
      f->manage();
    }
  }
  Widget rows = Frame(_w, "frame1", "label1", "Columns and Rows", "form2", 2, 68, 49, 98);
  mRowField = new (std::nothrow) CNumberField("numRow");
  mColumnField = new (std::nothrow) CNumberField("numColumn");
  if (!mRowField || !mColumnField) throw 1000;
  for (CNumberField *f : {mColumnField, mRowField}) {
    f->create(rows);
    XtVaSetValues(f->GetTextWidget(), XmNcolumns, 2, XmNmaxLength, 1, nullptr);
    f->manage();
  }
  Row(rows, "label2", "Column:", mColumnField->baseWidget(), 4, 2);
  Row(rows, "label3", "Row:", mRowField->baseWidget(), 124, 2);
  Widget unit = Frame(_w, "frame", "label", "Unit", "form1", 51, 68, 98, 98);
  mUnitCombo = new (std::nothrow) CU32ComboBox("cmbUnit");
  if (!mUnitCombo) throw 1000;
  mUnitCombo->create(unit);
  mUnitCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(2));
  XtVaSetValues(mUnitCombo->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, XmNtopAttachment,
                XmATTACH_FORM, XmNtopOffset, 2, nullptr);
  mUnitCombo->manage();
  InitializeDialog();
}

void CPOPageMargins::InitializeDialog()
{
  for (CFloatField *f : mFields) set_ctextfield_maxLength(f, 5);
  mUnitCombo->set_text_columns(reinterpret_cast<void *>(15));
  mUnitCombo->AddListener(this);
  mUnitMenu = mUnitCombo;
  UpdatePopup();
}

void CPOPageMargins::UpdatePopup()
{
  mUnitMenu->DeleteAll();
  PR_Popup::AddResource(*mUnitMenu, 4355);
  PR_Popup::AddResource(*mUnitMenu, 4356);
}

void CPOPageMargins::ListenToMessage(mID message, void *param)
{
  if (message == kComboChanged && param == static_cast<TComboBox<unsigned long> *>(mUnitCombo)) OnSelchangeUnitsCombo();
}

void CPOPageMargins::SetPageData()
{
  mColumnField->SetValue(static_cast<unsigned short>(mColumns));
  mRowField->SetValue(static_cast<unsigned short>(mRows));
  // The margins become what the fields read back, so a field left as shown
  // compares equal to it however its text was rounded.
  for (int i = 0; i < kMarginCount; i++) {
    mFields[i]->SetValue(mMargins[i]);
    mFields[i]->GetValue(&mMargins[i]);
  }
}

int CPOPageMargins::GetPageData()
{
  mColumns = mColumnField->GetValue();
  mRows = mRowField->GetValue();
  // Read in this order: top, bottom, left, right, then the insets likewise.
  const int order[kMarginCount] = {0, 1, 3, 2, 4, 5, 7, 6};
  for (int i : order) {
    if (!mFields[i]->GetValue(&mMargins[i])) {
      InvalidNumberMsg();
      return 0;
    }
  }
  return 1;
}

void CPOPageMargins::InvalidNumberMsg() { CAlert::DisplayError(XmtGetShell(_w), 21077, 4322, 0); }
