/* What the address book's windows show: a shell's title, the value of a
** combo box. */
#ifndef HV_TESTS_ADDRESSBOOK_SHOWN_TEXTS_H
#define HV_TESTS_ADDRESSBOOK_SHOWN_TEXTS_H

#include <Xm/Xm.h>

#include <string>

#include "CComboBoxes.h"
#include "VRX_String.h"

inline std::string Title(Widget shell)
{
  char *title = nullptr;
  XtVaGetValues(shell, XmNtitle, &title, nullptr);
  return title ? title : "";
}

inline std::string ComboText(CU32ComboBox *c)
{
  VRX_String v;
  c->GetValue(v);
  return v.GetText();
}

#endif
