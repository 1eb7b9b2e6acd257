/* Columns whose field a type column of the same record decides, as a
** web-mail service's contacts export writes them: "Phone 1 - Type" ("Mobile",
** "Work", "Home Fax", ...) with "Phone 1 - Value", "Address 1 - Type"
** ("Home", "Work") with "Address 1 - Street", "Address 1 - City", ...
** (newer exports say "Label" for "Type"). */
#ifndef VRX_ABTYPEDCOLUMNS_H
#define VRX_ABTYPEDCOLUMNS_H

#include <string>
#include <vector>

#include "morvane/defs.h"

/* Splits a numbered column's name "Phone 1 - Value" into "phone", 1 and
** "value" (in lower case); false for any other name. */
bool SplitNumberedColumn(const char *name, std::string &kind, int &number, std::string &part);

class VRX_ABTypedColumns {
public:
  /* Finds the typed columns among the count texts of a header line. */
  void Find(char *const *header, U16 count);
  bool Empty() const { return mGroups.empty(); }
  /* Whether the column gives the type of others (it fills no field). */
  bool IsTypeColumn(U16 column) const;

  /* ids holds the field of each of the columns (0: none); the record's
  ** types move a column mapped to a phone number to the number of its
  ** type, and one mapped to a part of an address to that part of its
  ** type's address, where no other column of the record holds that field
  ** (else to a free one of the same kind). Unknown types change nothing.
  ** With mapping set the ids are a mapping shown for the record: its empty
  ** columns move too, and every field stays on one column. */
  void Apply(char *const *fields, U16 count, U32 *ids, U16 columns, int mapping) const;

  /* texts holds an entry's texts in field-table order; a text of several
  ** values ("a@x.example ::: b@y.example") in the first or second e-mail,
  ** web page or phone of a kind is cut in place, each value going to the
  ** next free field of its kind (the second's own value keeps it); the
  ** values no field is left for are added to spilt as "<field>: a, b". */
  static void SplitValues(char **texts, std::string &spilt);

private:
  struct Group {
    int phone;                  // 1 a phone, 0 an address
    U16 type;                   // the column of the type
    std::vector<U16> members;   // the columns the type decides
  };
  std::vector<Group> mGroups;
};

#endif
