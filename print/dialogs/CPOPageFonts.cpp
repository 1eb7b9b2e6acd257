// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageFonts.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>

#include <new>

#include "CComboBoxes.h"
#include "CPOPageParts.h"

CPOPageFonts::CPOPageFonts(const char *name) : BxUIComponent(name), mCombos() {}

CPOPageFonts::~CPOPageFonts()
{
  mHeadlineFont = mBodyFont = mHeadlineSize = mBodySize = nullptr;
  for (CU32ComboBox *c : mCombos) delete c;
}

void CPOPageFonts::create(Widget parent)
{
  _w = POPageParts::NewPage(parent, name(), "Fonts");
  installDestroyHandler();
  struct Frame { const char *frame, *title, *text, *form, *nameCombo, *sizeCombo; int top; };
  const Frame frames[] = {
      {"frame1", "label1", "Text Font", "form2", "cmbTextFontName", "cmbTextFontSize", 12},
      {"frame", "label", "Header Font", "form1", "cmbHeaderFontName", "cmbHeaderFontSize", 100},
  };
  int at = 0;
  for (const Frame &f : frames) {
    Widget frame = XtVaCreateManagedWidget(f.frame, xmFrameWidgetClass, _w, XmNleftAttachment, XmATTACH_FORM,
                                           XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset,
                                           10, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, f.top, nullptr);
    XmString s = XmStringCreateLocalized(const_cast<char *>(f.text));
    XtVaCreateManagedWidget(f.title, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                            XmFRAME_TITLE_CHILD, nullptr);
    XmStringFree(s);
    Widget form = XtVaCreateManagedWidget(f.form, xmFormWidgetClass, frame, XmNmarginWidth, 6, XmNmarginHeight,
                                          6, nullptr);
    Widget left = nullptr;
    for (const char *comboName : {f.nameCombo, f.sizeCombo}) {
      CU32ComboBox *c = new (std::nothrow) CU32ComboBox(comboName);
      if (!c) throw 1000;
      mCombos[at++] = c;
      c->set_text_columns(reinterpret_cast<void *>(20));
      c->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(3));
      c->create(form);
      if (left)
        XtVaSetValues(c->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, left, XmNleftOffset,
                      16, XmNtopAttachment, XmATTACH_FORM, nullptr);
      else
        XtVaSetValues(c->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNtopAttachment, XmATTACH_FORM,
                      nullptr);
      c->manage();
      left = c->baseWidget();
    }
  }
  mBodyFont = mCombos[0];
  mBodySize = mCombos[1];
  mHeadlineFont = mCombos[2];
  mHeadlineSize = mCombos[3];
  UpdatePopups();
}
