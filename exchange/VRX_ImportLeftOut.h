/* VRX_ImportLeftOut: the entries of a calendar file that an import left
** out (or made with less than the file holds), each with the lines that
** name it and its reason, and the notes on the file beside them (a rule
** passed over, an error outside any entry); the lines of the message that
** tells them. */
#ifndef VRX_IMPORTLEFTOUT_H
#define VRX_IMPORTLEFTOUT_H

#include <string>
#include <vector>

#include "ovitypes.h"

class VRX_ImportLeftOut {
public:
  void Clear() { mItems.clear(); }
  /* An entry left out, named by line (without its LF), grouped by reason
  ** where the lines are cut. */
  void Add(const std::string &line, const std::string &reason);
  /* Another line of the entry added last. */
  void AddMore(const std::string &line);
  /* A line on the file that names no entry left out. */
  void Note(const std::string &line);
  /* The reader's lines ("Error, line 14: ...", a line each, LF ended) on
  ** text: the lines that fall in one entry's BEGIN to END lines make one
  ** line that names the entry by the title the reader's warning gives it
  ** (else by its kind) and its lines, then each fault with its line;
  ** refused entries were left out, those that no line names counted on a
  ** line of their own. warnings: the told ones, the entry the file's end
  ** cuts off named, the titles taken, the others notes. */
  void AddReaderLines(const std::string &text, const std::string &errors, const std::string &warnings, U32 refused);

  /* The entries left out. */
  U32 Count() const;
  bool Empty() const { return mItems.empty(); }
  /* The first ten lines, LF ended; when there are more, a line of how many
  ** more entries were left out and for which reasons. */
  std::string Lines() const;

private:
  struct Item {
    std::vector<std::string> lines;
    std::string reason;   // empty for a note
    U32 entries;          // the entries it names: 0 for a note
  };
  std::vector<Item> mItems;
};

#endif
