/* CMenuMnemonics: the letters that work the items of one menu. An item
** whose mnemonic its resources name keeps it; every other item gets a
** letter of its own label, none used twice in the menu (case aside): the
** first letter of a word where one is free, else a later letter, items
** moved to another of their letters where that frees one for an item
** that has no other. Letters that are excluded (the menu bar's: the
** Alt+letter command keys) are never chosen. Each letter is returned as
** the label writes it, so that Motif underlines it.
*/
#ifndef CMENUMNEMONICS_H
#define CMENUMNEMONICS_H

#include <string>
#include <vector>

namespace CMenuMnemonics {

struct Item {
  std::string label;
  char named = 0;   // the resources' mnemonic, 0 for none
};

/* One letter per item, 0 for an item that none is left for. */
std::vector<char> Choose(const std::vector<Item> &items, const std::string &excluded = std::string());

}  // namespace CMenuMnemonics

#endif
