/* The order the dates of a delimited file's date columns are read in: for
** each column mapped to a date field, the one order that fits every date of
** the column (25/12/1980 in a column makes its 05/04/1975 the 5th of April);
** where both orders fit them all, or neither does, each date is read as
** VRX_ABRec reads it alone. */
#ifndef VRX_ABDATECOLUMNS_H
#define VRX_ABDATECOLUMNS_H

#include <vector>

#include "VRX_String.h"
#include "VRX_TransferSettings.h"

class VRX_ABDateColumns {
public:
  /* Reads every record of the file once (a header line, when the settings
  ** have one, is no date) for the columns the settings map to dates. */
  void Find(const VRX_String &file, char delimiter, const VRX_TransferABSettings &settings);
  /* Rewrites the dates of the record's ordered columns, read in their
  ** column's order, as year-first texts (1975/04/05), which read the same
  ** in any order; a text that is no date stays as it is. */
  void Apply(char **fields, U16 count) const;

private:
  std::vector<int> mOrder;   // by column: 0 month first, 1 day first, -1 none
};

#endif
