/* The address-book print dialog's logic over a fake columns menu and fake
** toggles: a fresh layout opens with one column, all entries and the
** column fields; OK and Preview store the choices in the layout. */
#include <gtest/gtest.h>

#include "VRX_AddrBookPrintDialog.h"
#include "VRX_PrintingOptions.h"
#include "fake_models.h"
#include "print_profile.h"

namespace {

/* The toggles as two flags each: the "on" one of every radio pair. */
class Logic : public VRX_AddrBookPrintDialog {
public:
  explicit Logic(VRX_PrintingOptions *layout) : VRX_AddrBookPrintDialog(layout) {}
  int GetData() override
  {
    gets++;
    mMarkedOnly = markedOn ? 1 : 0;
    mColumnFieldsOnly = columnFieldsOn ? 1 : 0;
    return valid;
  }
  void SetData() override
  {
    markedOn = mMarkedOnly != 0;
    columnFieldsOn = mColumnFieldsOnly != 0;
  }
  VRX_TPopupMenu<unsigned long> *GetColumnsPopup() override { return &menu; }
  FakeMenu<unsigned long> menu;
  bool markedOn = true, columnFieldsOn = false;
  int valid = 1, gets = 0;
};

using AddrBookPrintLogic = PrintProfile;

}  // namespace

TEST_F(AddrBookPrintLogic, AFreshLayoutOpensWithOneColumnAllEntriesAndColumnFields)
{
  VRX_PrintingOptions layout;
  layout.ReadLayoutOptionsFromIniFile(21040);
  Logic logic(&layout);
  logic.OnInitDialog();
  ASSERT_EQ(3u, logic.menu.entries.size());
  EXPECT_EQ("1 column", logic.menu.entries[0].text);
  EXPECT_EQ("2 columns", logic.menu.entries[1].text);
  EXPECT_EQ("3 columns", logic.menu.entries[2].text);
  EXPECT_EQ(22702ul, *static_cast<unsigned long *>(logic.menu.entries[1].data));
  EXPECT_EQ(0, logic.menu.current);
  EXPECT_FALSE(logic.markedOn);        // "All Entries"
  EXPECT_TRUE(logic.columnFieldsOn);   // "Column Fields"
}

TEST_F(AddrBookPrintLogic, ThreeColumnsAllFieldsAndMarkedStore3And1And0)
{
  VRX_PrintingOptions layout;
  layout.ResetLayoutOptions(21040);
  Logic logic(&layout);
  logic.OnInitDialog();
  logic.menu.current = 2;
  logic.markedOn = true;
  logic.columnFieldsOn = false;
  ASSERT_EQ(1, logic.ReadDialogData());
  EXPECT_EQ(3u, layout.mAddrBookColumns);
  EXPECT_EQ(1u, layout.mMarkedOnly);
  EXPECT_EQ(0u, layout.mColumnFieldsOnly);

  // opened again on that layout, the dialog shows the same; OK twice stores the same
  Logic again(&layout);
  again.OnInitDialog();
  EXPECT_EQ(2, again.menu.current);
  EXPECT_TRUE(again.markedOn);
  EXPECT_FALSE(again.columnFieldsOn);
  for (int i = 0; i < 2; i++) {
    ASSERT_EQ(1, again.ReadDialogData());
    EXPECT_EQ(3u, layout.mAddrBookColumns);
    EXPECT_EQ(1u, layout.mMarkedOnly);
    EXPECT_EQ(0u, layout.mColumnFieldsOnly);
  }
}

TEST_F(AddrBookPrintLogic, RefusedDataChangesNothingAndTheOptionsAreNeverStored)
{
  VRX_PrintingOptions layout;
  layout.ResetLayoutOptions(21040);
  Logic logic(&layout);
  logic.OnInitDialog();
  logic.menu.current = 1;
  logic.valid = 0;
  EXPECT_EQ(0, logic.ReadDialogData());
  EXPECT_EQ(1u, layout.mAddrBookColumns);
  EXPECT_EQ(0u, layout.mMarkedOnly);
  EXPECT_EQ(1u, layout.mColumnFieldsOnly);

  logic.valid = 1;
  ASSERT_EQ(1, logic.ReadDialogData());
  EXPECT_EQ(2u, layout.mAddrBookColumns);
  layout.SaveLayoutOptionsToIniFile(21040);
  VRX_PrintingOptions read;
  read.ReadLayoutOptionsFromIniFile(21040);
  EXPECT_EQ(1u, read.mAddrBookColumns);   // a layout from the profile starts with 1, 0, 1
  EXPECT_EQ(0u, read.mMarkedOnly);
  EXPECT_EQ(1u, read.mColumnFieldsOnly);
}
