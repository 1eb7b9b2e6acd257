// A dialog made of a titled grid list box with icons, a one-column list
// box and a combo box, as the dialogs build them; its picture is written
// when HV_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include "CApplication.h"
#include "CColorTable.h"
#include "CComboBoxes.h"
#include "CIconTable.h"
#include "TListBox.h"
#include "lists_env.h"

using namespace listtest;

namespace {

Widget Label(Widget form, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

TEST(DialogPicture, ListsAndComboInOneForm)
{
  Widget shell = NewShell("SelectNode", 360, 330);
  Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, XmNmarginWidth, 8, XmNmarginHeight, 8,
                                        nullptr);
  Widget title = Label(form, "lbl_Nodes", "Nodes of the server:");
  XtVaSetValues(title, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);

  TIconListBox<unsigned long> nodes("list_Nodes");
  nodes.create("grid", form);
  XtVaSetValues(nodes.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, title, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNwidth, 344, XmNheight, 120, nullptr);
  int widths[] = {-1, 60, 40};
  nodes.Initialise(3, widths);
  nodes.AddTitleRows(1, 0);
  Pixel black = CApplication::GetApp()->GetColorTable()->CColorToPixel(4);
  char *tag = const_cast<char *>(XmFONTLIST_DEFAULT_TAG);
  nodes.SetColumnTitle(0, 1, "Node", black, tag);
  nodes.SetColumnTitle(0, 2, "Host", black, tag);
  const char *rows[][2] = {{"Head office", "cal1"}, {"Branch north", "cal2"}, {"Branch south", "cal3"}};
  for (int i = 0; i < 3; i++) {
    nodes.AppendRow(1);
    nodes.DoSetIconID(static_cast<unsigned short>(i), CIconTable::IdAt(static_cast<U16>(i + 1)));
    nodes.SetCellString(i, 1, rows[i][0], tag);
    nodes.SetCellString(i, 2, rows[i][1], tag);
  }
  nodes.SetCurrentSelection(1);

  Widget usersLabel = Label(form, "lbl_Users", "Users:");
  XtVaSetValues(usersLabel, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, nodes.baseWidget(), XmNtopOffset, 8,
                XmNleftAttachment, XmATTACH_FORM, nullptr);
  TListBox<OVIAPI_xItemId> users("list_Users");
  users.create(form);
  users.manage();
  users.set_list_selectionPolicy(reinterpret_cast<void *>(2));
  XtVaSetValues(users.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, usersLabel, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNwidth, 344, XmNheight, 80, nullptr);
  users.Initialize();
  users.SetSorting(1, nullptr);
  OVIAPI_xItemId id = {};
  for (const char *name : {"Miller, Anna", "Brown, Carl", "Zhou, Lin", "Adams, Eve"}) {
    id.ItemId++;
    users.Add(name, id);
  }
  users.SetSelected(1, 1);
  users.SetSelected(1, 3);

  Widget periodLabel = Label(form, "lbl_Period", "Reminder:");
  XtVaSetValues(periodLabel, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, users.baseWidget(), XmNtopOffset,
                14, XmNleftAttachment, XmATTACH_FORM, nullptr);
  CU32ComboBox period("combo_Period");
  period.create(form);
  period.manage();
  XtVaSetValues(period.baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, users.baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, periodLabel, XmNleftOffset, 8,
                XmNwidth, 160, nullptr);
  unsigned long minutes = 1;
  for (const char *unit : {"minutes", "hours", "days", "weeks"}) period.Add(unit, minutes++);
  period.SetCurrentSelection(static_cast<unsigned short>(2));

  Show(shell);
  EXPECT_EQ(nodes.CountRows(), 3);
  EXPECT_EQ(users.CountSelected(), 2);
  VRX_String shown;
  period.GetValue(shown);
  EXPECT_STREQ(shown.GetText(), "days");
  std::string path = Screenshot(shell, "lists_dialog");
  if (getenv("HV_SCREENSHOT_DIR") != nullptr) {
    EXPECT_FALSE(path.empty());
  }
}

}  // namespace
