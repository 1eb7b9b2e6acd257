/* VRX_AddrBookGrouping: letter folders and their select strings. */
#include "VRX_AddrBookGrouping.h"

namespace {
const char *const kCharArray[27] = {"Other", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N",     "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
int sCursor = 1;   // GetChar's, shared by the process

struct ColumnKey {
  U32 column;
  const char *keyword;
  U32 key;
};
const ColumnKey kColumnKeys[] = {
    {2, "LASTNAME", 1},
    {3, "FIRSTNAME", 2},
    {8, "COMPANY", 5},
    {15, "CITY[QUAL_ADDRESS_BUSINESS]", 8},
    {16, "STATE[QUAL_ADDRESS_BUSINESS]", 10},
    {17, "COUNTRY[QUAL_ADDRESS_BUSINESS]", 9},
    {20, "CITY[QUAL_ADDRESS_HOME]", 11},
    {21, "STATE[QUAL_ADDRESS_HOME]", 13},
    {22, "COUNTRY[QUAL_ADDRESS_HOME]", 12},
    {24, "USER#1", 6},
    {25, "USER#2", 7},
};

VRX_String Lower(const VRX_String &s)
{
  VRX_String out(s);
  out.MakeLower();
  return out;
}
}  // namespace

VRX_AddrBookGrouping::VRX_AddrBookGrouping() : mInfo{0, 0} {}

VRX_AddrBookGrouping::VRX_AddrBookGrouping(const VRX_ABGroupingInfo &info) : mInfo(info) { CreateGroups(); }

void VRX_AddrBookGrouping::AddGroup(const VRX_AddrBookFilter &filter, const VRX_String &name)
{
  VRX_ABGroupDef def;
  def.mFilter = filter;
  def.mName = name;
  mGroups.Add(def);
}

void VRX_AddrBookGrouping::GetGroupDef(U32 index, VRX_ABGroupDef &def) const
{
  def.mFilter = mGroups[index].mFilter;
  def.mName = mGroups[index].mName;
}

void VRX_AddrBookGrouping::GetSearchKey(U32 column, VRX_String &keyword, U32 &key)
{
  for (const ColumnKey &c : kColumnKeys)
    if (c.column == column) {
      keyword = c.keyword;
      key = c.key;
      return;
    }
}

int VRX_AddrBookGrouping::GetChar(VRX_String &s, int restart)
{
  if (restart) sCursor = 1;
  if (sCursor < 27)
    s = kCharArray[sCursor++];
  else
    s = "";
  return s.GetSize() != 0;
}

void VRX_AddrBookGrouping::CreateGroups()
{
  mGroups.RemoveAll();
  VRX_String keyword("LASTNAME");   // a column outside the table groups by last name
  U32 key = 1;
  GetSearchKey(mInfo.mColumn, keyword, key);
  // zero letters would never move on: one letter a folder at least
  U32 letters = mInfo.mLetters == 0 ? 1 : mInfo.mLetters;
  VRX_String letter;
  int more = GetChar(letter, 1);
  while (more) {
    VRX_ABSearchChoiceSet set;
    set.mSelectString = keyword + " >= \"" + Lower(letter) + "\"";
    VRX_String name = letter;
    VRX_String next;
    for (U32 i = 0; i < letters; i++) {
      more = GetChar(next, 0);
      if (!more) break;
      name += next;
    }
    name = name.Left(letters);
    if (!more)
      set.mSelectString += VRX_String(" && ") + keyword + " <= \"z*\"";
    else
      set.mSelectString += VRX_String(" && ") + keyword + " < \"" + Lower(next) + "\"";
    set.mSearchKey = key;
    VRX_AddrBookFilter filter;
    filter.AddSet(set);
    AddGroup(filter, name);
    letter = next;
  }
  VRX_AddrBookFilter other;
  VRX_ABSearchChoiceSet below, above;
  below.mSelectString = keyword + " < \"a\"";
  below.mSearchKey = key;
  above.mSelectString = keyword + " > \"z*\"";
  other.AddSet(below);
  other.AddSet(above);
  VRX_String name;
  GetNonChars(name);
  AddGroup(other, name);
}
