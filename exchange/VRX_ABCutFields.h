/* The fields of an import's entries whose values were cut to the fields'
** sizes, counted by field, and the lines that tell the user so: the
** delimited import counts its records' texts, the vCard import the fields
** its cards' values were cut to. */
#ifndef VRX_ABCUTFIELDS_H
#define VRX_ABCUTFIELDS_H

#include <string>
#include <vector>

#include "ovitypes.h"

class VRX_ABCutFields {
public:
  /* Nothing counted. */
  void Clear();
  /* The texts of an entry's field array (by field-table row, from 1)
  ** longer than their fields, each counted for its field. */
  void CountTexts(char *const *texts);
  /* A value cut to the field at that offset of the entry, in one more
  ** entry; an offset that is no text field's is not counted. */
  void CountAt(U32 offset);
  /* "Values longer than their fields were cut to fit:" and a line for each
  ** field, its name, its size and its entries; empty when none was cut. */
  std::string Told() const;

private:
  void Count(size_t key);
  std::vector<U32> mCutIn;   // by field-table row, the time zone after the last row
};

#endif
