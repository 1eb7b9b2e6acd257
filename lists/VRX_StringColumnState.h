/* The per-text-column arrays of the string-array list model: six parallel
** arrays with one entry per text column, entry i belonging to column i.
**   mPositions            search position of each column
**   mValues[0], [1]       further search state of each column
**   mReserved[0..2]       carried along; nothing sets them
** Create and Grow are all or nothing: an allocation that fails throws the
** integer 1000 and leaves the arrays (and their count) as they were. The
** object owns the arrays and frees them when it goes.
*/
#ifndef VRX_STRINGCOLUMNSTATE_H
#define VRX_STRINGCOLUMNSTATE_H

#include "morvane/defs.h"

class VRX_StringColumnState {
public:
  enum { kValueArrays = 2, kReservedArrays = 3 };

  VRX_StringColumnState();
  ~VRX_StringColumnState();
  VRX_StringColumnState(const VRX_StringColumnState &) = delete;
  VRX_StringColumnState &operator=(const VRX_StringColumnState &) = delete;

  /* New arrays of count entries each, in place of the old ones. */
  void Create(U16 count);
  /* Arrays one entry longer: entries 0 to Count() - 1 copied, the new last
  ** entry zero. */
  void Grow();
  /* Clears the search state (positions and values) of every column; the
  ** reserved entries stay. */
  void ResetSearch();
  void Release();

  U16 Count() const { return mCount; }
  U16 Position(U16 column) const { return mPositions[column]; }
  S32 Value(int which, U16 column) const { return mValues[which][column]; }
  S32 Reserved(int which, U16 column) const { return mReserved[which][column]; }
  void SetSearch(U16 column, U16 position, S32 first, S32 second);
  void SetReserved(int which, U16 column, S32 value) { mReserved[which][column] = value; }

private:
  U16 *mPositions;                    // mCount entries, or null
  S32 *mValues[kValueArrays];         // mCount entries each, or null
  S32 *mReserved[kReservedArrays];    // mCount entries each, or null
  U16 mCount;                         // entries of every array
};

#endif
