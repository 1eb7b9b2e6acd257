/* Under Xvfb: an address book's frame with its view over a local book,
** driven with XTest - a letter folder opened, an entry chosen and shown in
** the form, its telephone number (in the kind shown first, Business 1) and
** last name typed, another entry chosen and the change read back from the
** store; a phone kind chosen kept for the next entry; a column title clicked
** to sort by company; the details hidden and shown again with the tree's
** width kept; pictures of the frame with no entry and with one; every
** label and kind box of the names and the four pages whole at the book
** window's first and smallest sizes. */
#include "logic/ab_fixture.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "CAdBookGeneral.h"
#include "CAddrBookFrame.h"
#include "CAddrBookListBox.h"
#include "CAddrBookView.h"
#include "CComboBoxes.h"
#include "CTextField.h"
#include "dialog_env.h"
#include "whole_labels.h"
#include "support/window_png.h"
#include "shown_texts.h"

#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/TabStack.h>

using namespace ctltest;
using namespace abtest;

namespace {

/* The book's frame in a shell of its own, the details shown. */
struct Shown {
  Widget form;
  CAddrBookFrame *frame;
  int listWidth = 0;   // the tree's width as made
  Shown(ABStore &st, const char *name, int width = 790, int height = 590, int treeWidth = 330)
  {
    form = NewForm(name, width, height);
    frame = CAddrBookFrame::CreateFrame(form, st.s.db, nullptr, st.book, -1);
    XtVaSetValues(frame->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                  XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    frame->manage();
    listWidth = View().GetListBoxWidth();
    if (treeWidth > 0) View().SetABListBoxWidth(treeWidth);
    View().ShowEntryForm();
    // wholly on the screen, for the pictures
    XtVaSetValues(XtParent(form), XmNx, 0, XmNy, 0, nullptr);
    Show(XtParent(form));
    Flush();
  }
  ~Shown() { delete frame; }
  CAddrBookView &View() { return *frame->FrameView(); }
  CAddrBookListBox &List() { return *frame->GetAddrBookListBox(); }
  Widget Grid() { return List().GetGrid(); }
  void ClickRow(int row)
  {
    int x = 0, y = 0;
    ASSERT_TRUE(CellPoint(Grid(), XmCONTENT, row, 0, x, y)) << row;
    ClickAt(Grid(), 150, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    Flush();
  }
  void ClickGraphic(int row)
  {
    int x = 0, y = 0;
    ASSERT_TRUE(CellPoint(Grid(), XmCONTENT, row, 0, x, y)) << row;
    ClickAt(Grid(), 12, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    Flush();
  }
  /* The row of the entry with that last name, or -1. */
  int RowOf(const char *last)
  {
    for (U16 r = 0; r < List().CountFolders(); r++) {
      VRX_AddrBookFolder *f = List().GetFolderByIndex(r);
      if (f->GetFolderType() == VRX_AddrBookFolder::kEntry &&
          !strcmp(static_cast<VRX_ABEntryFolder *>(f)->GetRecord()->mEntry.LastName, last))
        return r;
    }
    return -1;
  }
  std::vector<std::string> EntryOrder()
  {
    std::vector<std::string> out;
    for (U16 r = 0; r < List().CountFolders(); r++) {
      VRX_AddrBookFolder *f = List().GetFolderByIndex(r);
      if (f->GetFolderType() == VRX_AddrBookFolder::kEntry)
        out.push_back(static_cast<VRX_ABEntryFolder *>(f)->GetRecord()->mEntry.LastName);
    }
    return out;
  }
  /* Replaces the text of a text field by typing. */
  void Retype(Widget text, const char *with)
  {
    Click(text);
    Flush();
    PressKey(XK_End);
    for (int i = 0; i < 30; i++) PressKey(XK_BackSpace);
    Type(with);
    Flush();
  }
};

bool Managed(Widget w) { return w && XtIsManaged(w); }

/* The kinds of the telephones that hold the number, "" for none. */
std::string KindsHolding(const OVIAPI_TelephoneNumbers &n, const char *number)
{
  const struct {
    const OVIAPI_Telephone *phone;
    const char *kind;
  } phones[] = {{&n.Business, "Business 1"}, {&n.Business2, "Business 2"}, {&n.Fax, "Fax 1"}, {&n.Fax2, "Fax 2"},
                {&n.Home, "Home 1"},         {&n.Home2, "Home 2"},         {&n.Mobile, "Mobile 1"},
                {&n.Mobile2, "Mobile 2"},    {&n.Pager, "Pager"},          {&n.Assistant, "Assistant"}};
  std::string out;
  for (const auto &p : phones)
    if (!strcmp(p.phone->Phone, number)) out += (out.empty() ? "" : ", ") + std::string(p.kind);
  return out;
}

/* The entry of the text in a combo box's drop-down list chosen: a click on
** the arrow, then on the entry. */
void Choose(CU32ComboBox *c, const char *text)
{
  unsigned short index = 0;
  ASSERT_TRUE(c->Find(VRX_String(text), index)) << text;
  Widget arrow = c->GetArrowWidget();
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  Widget list = c->GetListWidget();
  ASSERT_TRUE(RunUntil([list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  }));
  XmListSetPos(list, index + 1);
  Flush();
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  ASSERT_TRUE(XmListPosToBounds(list, index + 1, &x, &y, &iw, &ih));
  ClickAt(list, x + 5, y + ih / 2, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  ASSERT_TRUE(RunUntil([c, text] { return ComboText(c) == text; })) << text;
  Flush();
}

}  // namespace

TEST(AddrBookFrame, AnEntryEditedInTheFormIsWrittenOnLeavingIt)
{
  ABStore st;
  const OVIAPI_xFHId adams = st.Entry("Adams", "Amy", "Zenith");
  st.Entry("Baker", "Bob", "Acme");
  const OVIAPI_xFHId clark = st.Entry("Clark", "Cy", "Midway");
  st.Entry("Dunn", "Di", "Dairy");
  Shown t(st, "abframe");
  CAddrBookView &view = t.View();
  EXPECT_TRUE(Managed(view.NoSelectionLabel())) << "no entry: No Selection";
  EXPECT_FALSE(Managed(view.RightView()));
  EXPECT_EQ(CAddrBookView::kDefaultListWidth, t.listWidth) << "-1 gives 450";
  Screenshot(XtParent(t.form), "addressbook_frame_no_entry");

  t.ClickGraphic(0);
  ASSERT_TRUE(RunUntil([&] { return t.RowOf("Adams") > 0; })) << "ABC opened";
  t.ClickRow(t.RowOf("Adams"));
  ASSERT_TRUE(RunUntil([&] { return view.mEntryOnForm == 1; })) << "the entry on the form";
  EXPECT_TRUE(Managed(view.RightView()));
  EXPECT_FALSE(Managed(view.NoSelectionLabel()));
  VRX_String last;
  view.LastNameField()->GetString(last);
  EXPECT_STREQ("Adams", last.GetText());
  EXPECT_EQ("Business 1", ComboText(view.General()->PhoneKinds())) << "the first phone kind shown";

  Widget number = Child(view.General()->baseWidget(), "*edit_phoneNumber");
  ASSERT_NE(nullptr, number);
  t.Retype(number, "555 0199");
  t.Retype(view.LastNameField()->GetTextWidget(), "Adamson");
  Screenshot(XtParent(t.form), "addressbook_frame_entry");

  t.ClickRow(t.RowOf("Baker"));
  ASSERT_TRUE(RunUntil([&] { return !strcmp(view.GetFormEntry().LastName, "Baker"); })) << "the second entry";
  OVIAPI_AddressBookEntry stored;
  memset(&stored, 0, sizeof stored);
  st.s.db.ABEntryGetById(adams, stored);
  EXPECT_STREQ("Adamson", stored.LastName);
  EXPECT_EQ("Business 1", KindsHolding(stored.PhoneNumbers, "555 0199")) << "the number typed, in the kind shown";
  EXPECT_STREQ("Zenith", stored.BusinessInfo.Company);

  // a kind chosen stays chosen for the next entry, and takes its number
  Choose(view.General()->PhoneKinds(), "Home 1");
  t.ClickRow(t.RowOf("Clark"));
  ASSERT_TRUE(RunUntil([&] { return !strcmp(view.GetFormEntry().LastName, "Clark"); })) << "the third entry";
  EXPECT_EQ("Home 1", ComboText(view.General()->PhoneKinds()));
  t.Retype(number, "555 0177");
  t.ClickRow(t.RowOf("Baker"));
  ASSERT_TRUE(RunUntil([&] { return !strcmp(view.GetFormEntry().LastName, "Baker"); })) << "the second again";
  memset(&stored, 0, sizeof stored);
  st.s.db.ABEntryGetById(clark, stored);
  EXPECT_EQ("Home 1", KindsHolding(stored.PhoneNumbers, "555 0177"));

  // the Company title: sorted by company, the title marked
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(t.Grid(), XmHEADING, 0, 1, x, y));
  ClickAt(t.Grid(), x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  Flush();
  ASSERT_TRUE(RunUntil([&] { return t.frame->GetPrefs().mSortKeys[0] == 1; })) << "the company column first";
  EXPECT_EQ(0, t.frame->GetPrefs().mSortKeys[1]);
  EXPECT_EQ((std::vector<std::string>{"Baker", "Clark", "Adamson"}), t.EntryOrder())
      << "Acme, Midway, Zenith";

  // the details hidden and shown: the tree keeps its width
  view.SetABListBoxWidth(380);
  Flush();
  view.HideEntryForm();
  Flush();
  EXPECT_FALSE(Managed(view.EntryPane()));
  const int kept = view.GetListBoxWidth();
  view.ShowEntryForm();
  Flush();
  EXPECT_TRUE(Managed(view.EntryPane()));
  EXPECT_EQ(kept, view.GetListBoxWidth());
}

TEST(AddrBookFrame, AReadOnlyBookKeepsTheNamesReadOnly)
{
  ABStore st;
  st.book = st.NewBook("Company", 1);
  st.Entry("Adams", "Amy");
  Shown t(st, "abframe_ro");
  EXPECT_EQ(0, t.frame->IsWritable());
  Boolean editable = True;
  XtVaGetValues(t.View().LastNameField()->GetTextWidget(), XmNeditable, &editable, nullptr);
  EXPECT_FALSE(editable);
  XtVaGetValues(t.View().FirstNameField()->GetTextWidget(), XmNeditable, &editable, nullptr);
  EXPECT_FALSE(editable);
}

/* At the book window's first size (900 by 600: a work area of 900 by 480
** under the menus, tool bar and status line) and at its smallest, the tree
** at its own default width: every label of the names and of the four pages
** shows whole in its font, inside its parent, and so do the kind boxes'
** texts. */
TEST(AddrBookFrame, EveryTextShowsWholeAtTheWindowsSizes)
{
  const struct {
    const char *name;
    int width, height;
  } sizes[] = {{"first", 900, 480}, {"smallest", CAddrBookView::kMinimumWidth, CAddrBookView::kMinimumHeight}};
  for (const auto &size : sizes) {
    SCOPED_TRACE(size.name);
    ABStore st;
    st.Entry("Adams", "Amy", "Zenith");
    const std::string name = std::string("addressbook_frame_") + size.name + "_size";
    Shown t(st, name.c_str(), size.width, size.height, -1);
    CAddrBookView &view = t.View();
    t.ClickGraphic(0);
    ASSERT_TRUE(RunUntil([&] { return t.RowOf("Adams") > 0; })) << "ABC opened";
    t.ClickRow(t.RowOf("Adams"));
    ASSERT_TRUE(RunUntil([&] { return view.mEntryOnForm == 1; })) << "the entry on the form";
    for (const char *tab : {"tab_general", "tab_business", "tab_personal", "tab_notes"}) {
      SCOPED_TRACE(tab);
      Widget page = Child(view.TabStack(), tab);
      ASSERT_NE(nullptr, page);
      XmTabStackSelectTab(page, True);
      Flush();
      EXPECT_EQ((std::vector<std::string>{}), CutTexts(view.RightView()));
    }
    XmTabStackSelectTab(Child(view.TabStack(), "tab_general"), True);
    // the screen's corner: the frame's own window cannot be read back
    // while its panes reach past it
    if (const char *dir = getenv("HV_SCREENSHOT_DIR")) {
      Flush();
      hvtest::WriteWindowPng(Dpy(), DefaultRootWindow(Dpy()), std::string(dir) + "/" + name + ".png");
    }
  }
}
