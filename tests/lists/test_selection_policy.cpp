// The three selection-policy encodings: the list box's own, Motif's list
// policies of the GUI-builder setter, and the grid's.
#include <gtest/gtest.h>

#include "LBSelectionPolicy.h"

namespace {

TEST(SelectionPolicy, ListBoxPoliciesOntoTheGrid)
{
  struct Case {
    const char *name;
    int policy;
    unsigned long grid;
    int multiple;
  } cases[] = {{"none", 0, XmSELECT_NONE, 0},          {"single row", 1, XmSELECT_SINGLE_ROW, 0},
               {"browse", 2, XmSELECT_BROWSE_ROW, 0},  {"multiple rows", 3, XmSELECT_MULTIPLE_ROW, 1},
               {"unknown", 7, XmSELECT_NONE, 0},       {"negative", -1, XmSELECT_NONE, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LB::SelectionPolicy p = static_cast<LB::SelectionPolicy>(c.policy);
    EXPECT_EQ(LB::GridPolicy(p), c.grid);
    EXPECT_EQ(LB::IsMultiple(p), c.multiple);
  }
}

TEST(SelectionPolicy, MotifListPoliciesOntoTheGrid)
{
  struct Case {
    const char *name;
    unsigned long motif;
    unsigned long grid;
  } cases[] = {{"single", 0, XmSELECT_SINGLE_ROW},
               {"multiple", 1, XmSELECT_MULTIPLE_ROW},
               {"extended", 2, XmSELECT_MULTIPLE_ROW},
               {"browse", 3, XmSELECT_BROWSE_ROW},
               {"unknown", 4, XmSELECT_NONE}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LB::GridPolicyOfMotif(c.motif), c.grid);
  }
}

}  // namespace
