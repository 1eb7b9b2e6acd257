/* VRX_AddrBookGrouping: a book divided into letter folders by one list
** column and a number of letters per folder: groups "ABC", "DEF", ... and
** "Other", each with a filter whose sets bound the column's initial letter
** (KEY >= "a" && KEY < "d"; the last letter folder up to "z*"; Other below
** "a" or above "z*"). The groups are built once, by the constructor.
*/
#ifndef VRX_ADDRBOOKGROUPING_H
#define VRX_ADDRBOOKGROUPING_H

#include "VRX_AddrBookFilter.h"
#include "VRX_String.h"
#include "VRX_TArray.h"

struct VRX_ABGroupDef {
  VRX_AddrBookFilter mFilter;
  VRX_String mName;
};

struct VRX_ABGroupingInfo {
  U32 mColumn;    // VRX_ADBOOK_PREFS::VRX_ABRec_Column
  U32 mLetters;   // letters per folder
};

class VRX_AddrBookGrouping {
public:
  VRX_AddrBookGrouping();
  explicit VRX_AddrBookGrouping(const VRX_ABGroupingInfo &info);
  VRX_AddrBookGrouping(const VRX_AddrBookGrouping &other) = default;
  VRX_AddrBookGrouping &operator=(const VRX_AddrBookGrouping &other) = default;
  virtual ~VRX_AddrBookGrouping() {}

  void AddGroup(const VRX_AddrBookFilter &filter, const VRX_String &name);
  void GetGroupDef(U32 index, VRX_ABGroupDef &def) const;
  U32 GetNumGroups() const { return mGroups.GetSize(); }
  const VRX_ABGroupingInfo &GetInfo() const { return mInfo; }
  /* Keyword and key of a grouping column; both left as they were otherwise. */
  static void GetSearchKey(U32 column, VRX_String &keyword, U32 &key);
  void CreateGroups();
  static int GetChar(VRX_String &s, int restart);
  static void GetLastChar(VRX_String &s) { s = "Z"; }
  static void GetNonChars(VRX_String &s) { s = "Other"; }

private:
  VRX_TArray<VRX_ABGroupDef> mGroups;
  VRX_ABGroupingInfo mInfo;
};

#endif
