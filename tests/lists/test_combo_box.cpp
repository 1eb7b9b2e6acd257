// The combo box under the X server: filled, initialised from the string
// table, chosen by the user through the drop-down list, read back; its
// shown value, sorted entries, deleting, sensitivity, the fixed form in
// which it serves as an option menu, and message 27.
#include <gtest/gtest.h>

#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <Xm/Form.h>
#include <Xm/List.h>
#include <Xm/Text.h>

#include <string>
#include <vector>

#include "CComboBoxes.h"
#include "lists_env.h"

using namespace listtest;

namespace {

class ComboTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    form = NewForm("combo", 220, 60);
    shell = XtParent(form);
    combo = new CU32ComboBox("combo_Period");
    combo->create(form);
    combo->manage();
    XtVaSetValues(combo->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                  XmNwidth, 180, nullptr);
    combo->AddListener(&recorder);
  }
  void TearDown() override { delete combo; }

  void Fill(std::initializer_list<const char *> texts)
  {
    unsigned long v = 100;
    for (const char *t : texts) combo->Add(t, v++);
  }
  std::string Shown()
  {
    VRX_String value;
    combo->GetValue(value);
    return value.GetText();
  }
  std::vector<std::string> Texts() { return TextsOf(*combo); }
  void Type(const char *text) { XmTextSetString(combo->GetTextWidget(), const_cast<char *>(text)); }

  Widget shell = nullptr, form = nullptr;
  CU32ComboBox *combo = nullptr;
  Recorder recorder;
};

TEST_F(ComboTest, ChildrenAndClass)
{
  EXPECT_STREQ(XtName(combo->baseWidget()), "combo_Period");
  EXPECT_NE(combo->GetListWidget(), nullptr);
  EXPECT_NE(combo->GetTextWidget(), nullptr);
  EXPECT_NE(combo->GetArrowWidget(), nullptr);
  EXPECT_STREQ(combo->className(), "TComboBox");
  Boolean cursor = True;
  XtVaGetValues(combo->GetTextWidget(), XmNcursorPositionVisible, &cursor, nullptr);
  EXPECT_FALSE(cursor);
}

TEST_F(ComboTest, NothingIsChosenUntilAnEntryIsShown)
{
  Fill({"alpha", "beta", "gamma"});
  unsigned short index = 9;
  EXPECT_EQ(combo->GetCurrentSelection(index), 0);
  combo->SetCurrentSelection(static_cast<unsigned short>(1));
  EXPECT_EQ(combo->GetCurrentSelection(index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Shown(), "beta");
  unsigned long value = 0;
  combo->GetData(index, value);
  EXPECT_EQ(value, 101ul);
}

TEST_F(ComboTest, ShowingTheShownEntryAgainChangesNothing)
{
  combo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  Fill({"alpha", "beta"});
  combo->SetCurrentSelection(static_cast<unsigned short>(1));
  recorder.Clear();
  combo->SetCurrentSelection(static_cast<unsigned short>(1));
  EXPECT_EQ(recorder.messages, Messages{});
  EXPECT_EQ(Shown(), "beta");
}

TEST_F(ComboTest, InitializeFillsFromTheStringTableAndShowsTheFirst)
{
  Fill({"old"});
  combo->Initialize(20070, 20072);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"January", "February", "March"}));
  EXPECT_EQ(Shown(), "January");
  unsigned short index = 9;
  EXPECT_EQ(combo->GetCurrentSelection(index), 1);
  EXPECT_EQ(index, 0);
  // Entries from the string table have no data: the value stays as it was.
  unsigned long value = 5;
  combo->GetData(1, value);
  EXPECT_EQ(value, 5ul);
  combo->Initialize(20072, 20070);             // last below first: empty
  EXPECT_EQ(combo->CountItems(), 0);
}

TEST_F(ComboTest, TypedTextSelectsTheEntryWithExactlyThatText)
{
  combo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  Fill({"alpha", "beta", "gamma"});
  combo->SetCurrentSelection(static_cast<unsigned short>(0));
  XmListDeselectAllItems(combo->GetListWidget());
  Type("gamma");
  unsigned short index = 0;
  EXPECT_EQ(combo->GetCurrentSelection(index), 1);
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(XmListPosSelected(combo->GetListWidget(), 3));
  XmListDeselectAllItems(combo->GetListWidget());
  Type("GAMMA");
  EXPECT_EQ(combo->GetCurrentSelection(index), 0);
}

TEST_F(ComboTest, FindCountsCaseSelectPartialIgnoresIt)
{
  Fill({"alpha", "Beta"});
  unsigned short index = 7;
  EXPECT_EQ(combo->Find("ALPHA", index), 0);
  EXPECT_EQ(combo->Find("Beta", index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(combo->Select("alpha", index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(combo->HasSelection());
  EXPECT_EQ(Shown(), "");                      // Select leaves the value
  EXPECT_EQ(combo->SelectPartial("betamax", index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Shown(), "Beta");
}

TEST_F(ComboTest, SortedEntriesKeepTheirData)
{
  combo->SetSorting(1, nullptr);
  EXPECT_EQ(combo->Add("beta", 1ul), 0);
  EXPECT_EQ(combo->Add("alpha", 2ul), 0);
  EXPECT_EQ(combo->Add("Beta", 3ul), 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"alpha", "beta", "Beta"}));
  unsigned long v = 0;
  VRX_String text;
  combo->Get(0, text, v);
  EXPECT_EQ(v, 2ul);
  combo->Get(2, text, v);
  EXPECT_EQ(v, 3ul);
  unsigned short index = 0;
  EXPECT_EQ(combo->FindData(1ul, index), 1);
  EXPECT_EQ(index, 1);
}

TEST_F(ComboTest, DeletingTheShownEntryEmptiesTheValue)
{
  Fill({"alpha", "beta", "gamma"});
  combo->SetCurrentSelection(static_cast<unsigned short>(1));
  combo->Delete(2);
  EXPECT_EQ(Shown(), "beta");
  combo->Delete(1);
  EXPECT_EQ(Shown(), "");
  unsigned short index = 0;
  EXPECT_EQ(combo->GetCurrentSelection(index), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"alpha"});
  unsigned long v = 0;
  combo->GetData(0, v);
  EXPECT_EQ(v, 100ul);
}

TEST_F(ComboTest, DeleteAllKeepsTheShownTextUntilItComesBack)
{
  Fill({"alpha", "beta"});
  combo->SetCurrentSelection(static_cast<unsigned short>(1));
  combo->DeleteAll();
  EXPECT_EQ(combo->CountItems(), 0);
  EXPECT_EQ(Shown(), "beta");
  unsigned short index = 0;
  EXPECT_EQ(combo->GetCurrentSelection(index), 0);
  Fill({"x", "beta"});
  EXPECT_EQ(combo->GetCurrentSelection(index), 1);
  EXPECT_EQ(index, 1);
}

TEST_F(ComboTest, RenamingFollowsTheShownValueOnlyForTheShownEntry)
{
  Fill({"alpha", "beta"});
  combo->SetCurrentSelection(static_cast<unsigned short>(0));
  combo->SetString(1, "BETA");
  EXPECT_EQ(Shown(), "alpha");
  combo->SetString(0, "ALPHA");
  EXPECT_EQ(Shown(), "ALPHA");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ALPHA", "BETA"}));
}

TEST_F(ComboTest, ShowingByTextAndClearing)
{
  Fill({"alpha", "beta"});
  combo->SetCurrentSelection(VRX_String("beta"));
  EXPECT_EQ(Shown(), "beta");
  EXPECT_TRUE(XmListPosSelected(combo->GetListWidget(), 2));
  EXPECT_EQ(combo->IsValueShown(), 0);        // by text: not yet shown by index
  combo->SetCurrentSelection(static_cast<unsigned short>(0));
  combo->ClearCurrentSelection();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(combo->HasSelection());
  EXPECT_EQ(combo->IsValueShown(), 1);
}

TEST_F(ComboTest, DisableTheWholeOrOnlyTheArrow)
{
  combo->Disable();
  EXPECT_FALSE(XtIsSensitive(combo->baseWidget()));
  combo->Enable();
  EXPECT_TRUE(XtIsSensitive(combo->baseWidget()));
  combo->SetSensitive(0, 1);
  EXPECT_TRUE(XtIsSensitive(combo->baseWidget()));
  EXPECT_FALSE(XtIsSensitive(combo->GetArrowWidget()));
}

TEST_F(ComboTest, MenuContentsAreAppended)
{
  Fill({"alpha", "beta"});
  VRX_TArray<VRX_String> texts;
  texts.Add("one");
  texts.Add("two");
  combo->GetMenuContents(texts);
  ASSERT_EQ(texts.GetSize(), 4u);
  EXPECT_STREQ(texts[2].GetText(), "alpha");
  EXPECT_STREQ(texts[3].GetText(), "beta");
}

TEST_F(ComboTest, FixedThenChangeableKeepsAReadOnlyText)
{
  Pixel textBackground = 0, comboBackground = 0;
  XtVaGetValues(combo->GetTextWidget(), XmNbackground, &textBackground, nullptr);
  XtVaGetValues(combo->baseWidget(), XmNbackground, &comboBackground, nullptr);
  combo->SetModifiable(0);
  Boolean editable = True;
  Pixel now = 0;
  XtVaGetValues(combo->GetTextWidget(), XmNeditable, &editable, XmNbackground, &now, nullptr);
  EXPECT_FALSE(editable);
  EXPECT_EQ(now, comboBackground);
  EXPECT_FALSE(XtIsManaged(combo->GetArrowWidget()));
  combo->SetModifiable(1);
  XtVaGetValues(combo->GetTextWidget(), XmNeditable, &editable, XmNbackground, &now, nullptr);
  EXPECT_FALSE(editable);
  EXPECT_EQ(now, textBackground);
  EXPECT_TRUE(XtIsManaged(combo->GetArrowWidget()));
}

TEST_F(ComboTest, EachEditableCallAddsTheTextCallbacksAgain)
{
  combo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  Type("a");
  size_t once = recorder.messages.size();
  EXPECT_GE(once, 1u);
  combo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  recorder.Clear();
  Type("b");
  EXPECT_EQ(recorder.messages.size(), 2 * once);
  for (size_t i = 0; i < recorder.messages.size(); i++) {
    EXPECT_EQ(recorder.messages[i], 27);
    EXPECT_EQ(recorder.params[i], static_cast<void *>(combo));
  }
  EXPECT_EQ(combo->IsValueShown(), 1);
}

TEST_F(ComboTest, DestroyingSendsNothing)
{
  combo->set_tcombobox_editable(reinterpret_cast<void *>(1));
  Fill({"alpha"});
  Type("typed");
  recorder.Clear();
  XtDestroyWidget(shell);                      // the widgets go first
  Flush();
  delete combo;
  combo = nullptr;
  EXPECT_EQ(recorder.messages, Messages{});
}

// ---- the user's choice ---------------------------------------------------------

TEST_F(ComboTest, UserChoosesFromTheDropDownList)
{
  Fill({"Day", "Week", "Month", "Year"});
  combo->SetCurrentSelection(static_cast<unsigned short>(0));
  Show(shell);
  recorder.Clear();
  // Two clicks within the multi-click time are one double click to the
  // list: the choice in the list comes well after the arrow's click.
  XtSetMultiClickTime(Dpy(), 100);
  Widget arrow = combo->GetArrowWidget();
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2);
  Widget list = combo->GetListWidget();
  ASSERT_TRUE(RunUntil([list] { return XtIsRealized(list) && XtIsManaged(list) && XtIsRealized(XtParent(list)); }));
  ASSERT_TRUE(RunUntil([list] {
    XWindowAttributes at;
    return XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) && at.map_state == IsViewable;
  }));
  Screenshot(XtParent(XtParent(list)), "combo_dropdown");
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  ASSERT_TRUE(XmListPosToBounds(list, 3, &x, &y, &iw, &ih));
  ClickAt(list, x + 5, y + ih / 2, 300);
  ASSERT_TRUE(RunUntil([this] { return !recorder.messages.empty(); }));
  Flush();
  EXPECT_EQ(recorder.messages, Messages{27});
  EXPECT_EQ(recorder.params[0], static_cast<void *>(combo));
  EXPECT_EQ(Shown(), "Month");
  Screenshot(shell, "combo_chosen");
  unsigned short index = 0;
  EXPECT_EQ(combo->GetCurrentSelection(index), 1);
  EXPECT_EQ(index, 2);
  unsigned long value = 0;
  combo->GetData(index, value);
  EXPECT_EQ(value, 102ul);
}

TEST(ComboOptionMenu, FixedChoiceOfSignedKeys)
{
  Widget shell = NewShell("sort", 220, 60);
  CS32ComboBox keys("combo_Primary");
  keys.create(shell);
  keys.manage();
  keys.Add("Surname", -1l);
  keys.Add("Company", 5l);
  keys.Add("City", 5l);
  keys.SetModifiable(0);
  unsigned short index = 0;
  ASSERT_EQ(keys.FindData(5l, index), 1);
  EXPECT_EQ(index, 1);
  keys.SetCurrentSelection(index);
  VRX_String shown;
  keys.GetValue(shown);
  EXPECT_STREQ(shown.GetText(), "Company");
  Boolean editable = True;
  XtVaGetValues(keys.GetTextWidget(), XmNeditable, &editable, nullptr);
  EXPECT_FALSE(editable);
  keys.DeleteAll();
  EXPECT_EQ(keys.CountItems(), 0);
}

TEST(ComboOptionMenu, AddressBookChoice)
{
  Widget shell = NewShell("books", 220, 60);
  CXABIDComboBox books("selectABComboBox");
  books.create(shell);
  OVIAPI_xAddressBookId a = {}, b = {};
  a.ABId = 3;
  b.ABId = 4;
  books.Add("Private", a);
  books.Add("Shared", b);
  unsigned short index = 0;
  ASSERT_EQ(books.FindData(b, index), 1);
  books.SetCurrentSelection(index);
  OVIAPI_xAddressBookId chosen = {};
  ASSERT_EQ(books.GetCurrentSelection(index), 1);
  books.GetData(index, chosen);
  EXPECT_TRUE(chosen == b);
}

}  // namespace
