#include "CMenuMnemonics.h"

#include <cctype>
#include <functional>
#include <map>

namespace CMenuMnemonics {
namespace {

bool Letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char Key(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

/* The label's letters as candidates, word starts first, each key once. */
std::vector<char> Candidates(const std::string &label)
{
  std::vector<char> out;
  std::string seen;
  auto add = [&](char c) {
    if (seen.find(Key(c)) != std::string::npos) return;
    seen += Key(c);
    out.push_back(c);
  };
  for (size_t i = 0; i < label.size(); i++)
    if (Letter(label[i]) && (i == 0 || !Letter(label[i - 1]))) add(label[i]);
  for (char c : label)
    if (Letter(c)) add(c);
  return out;
}

/* The named letter as the label writes it, when it writes it at all. */
char AsWritten(const std::string &label, char named)
{
  if (label.find(named) != std::string::npos) return named;
  for (char c : label)
    if (Letter(c) && Key(c) == Key(named)) return c;
  return named;
}

}  // namespace

std::vector<char> Choose(const std::vector<Item> &items, const std::string &excluded)
{
  std::vector<char> chosen(items.size(), 0);
  std::map<char, int> owner;   // key -> item holding it; -1 for a named one
  for (char c : excluded) owner[Key(c)] = -1;
  for (size_t i = 0; i < items.size(); i++)
    if (items[i].named) {
      chosen[i] = AsWritten(items[i].label, items[i].named);
      owner[Key(items[i].named)] = -1;
    }
  std::vector<std::vector<char>> candidates(items.size());
  for (size_t i = 0; i < items.size(); i++)
    if (!items[i].named)
      for (char c : Candidates(items[i].label))
        if (owner.count(Key(c)) == 0 || owner[Key(c)] != -1) candidates[i].push_back(c);

  // A letter for the item, another item moved to one of its other letters
  // when none is free.
  std::function<bool(int, std::map<char, bool> &)> place = [&](int item, std::map<char, bool> &visited) {
    for (char c : candidates[(size_t)item])
      if (owner.count(Key(c)) == 0) {
        owner[Key(c)] = item, chosen[(size_t)item] = c;
        return true;
      }
    for (char c : candidates[(size_t)item]) {
      if (visited[Key(c)]) continue;
      visited[Key(c)] = true;
      const int holder = owner[Key(c)];
      if (holder >= 0 && place(holder, visited)) {
        owner[Key(c)] = item, chosen[(size_t)item] = c;
        return true;
      }
    }
    return false;
  };
  for (size_t i = 0; i < items.size(); i++)
    if (!items[i].named) {
      std::map<char, bool> visited;
      place((int)i, visited);
    }
  return chosen;
}

}  // namespace CMenuMnemonics
