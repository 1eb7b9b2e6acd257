/* The letters chosen for the items of a menu: the named ones kept (as the
** label writes them), word starts first, none twice (case aside), none of
** the excluded, an item moved to another of its letters where that frees
** one for an item with no other, none where none is left. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMenuMnemonics.h"

namespace menu_mnemonics_tests {
namespace {

using CMenuMnemonics::Item;

struct Case {
  const char *what;
  std::vector<Item> items;
  std::string excluded;
  std::string letters;   // one per item, '-' for none
};

std::string Chosen(const std::vector<Item> &items, const std::string &excluded)
{
  std::string out;
  for (char c : CMenuMnemonics::Choose(items, excluded)) out += c ? c : '-';
  return out;
}

TEST(MenuMnemonics, ChoosesALetterOfItsOwnForEachItem)
{
  const Case cases[] = {
      {"the Options menu, its named letters kept",
       {{"Where Is..."}, {"User Information..."}, {"Change Password..."}, {"Access Rights...", 'A'},
        {"Manage Groups..."}, {"Manage Holidays...", 'H'}, {"Turn Reminders Off"}, {"Meeting Colors...", 'E'}},
       "",
       "WUCAMHTe"},
      {"a named letter reserved before the items above it choose",
       {{"Holidays"}, {"Help", 'H'}},
       "",
       "oH"},
      {"the first letter of a later word before the word's other letters",
       {{"Open Agenda"}, {"Open Tasks"}, {"Open In-tray"}},
       "",
       "OTI"},
      {"letters differ in case only: the same key",
       {{"Show all"}, {"Stop"}},
       "",
       "St"},
      {"the menu bar, the Alt+letter keys excluded",
       {{"File"}, {"Edit"}, {"View"}, {"Options"}, {"Velliquent"}, {"Help"}},
       "QWXCVPOTGF",
       "lEinuH"},
      {"an item moved to its other letter for one that has no other", {{"ab"}, {"a"}}, "", "ba"},
      {"none left: no letter", {{"a"}, {"A"}}, "", "a-"},
      {"no letters in the label", {{"..."}, {"1 2"}}, "", "-1"},
  };
  for (const Case &c : cases) EXPECT_EQ(Chosen(c.items, c.excluded), c.letters) << c.what;
}

}  // namespace
}  // namespace menu_mnemonics_tests
