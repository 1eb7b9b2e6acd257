/* VRX_NameCtrl: the people, resource and group searches.
**
** PEOPLE: one attempt per word pattern until one resolves or is declined
**   words  attempt 1 (label)        attempt 2 (label)        attempt 3 (label)
**   1      surname w1 (600)         given w1 (640; refused
**                                   with a minimum above 0)
**   2      given w1, surname w2     surname w1, given w2     initials w1,
**          (610)                    (620)                    surname w2 (630)
**   3+     given w1, initials w2, surname w3 (640)
**   A surname shorter than the server's minimum fails with 0x30008 and
**   the label before the attempt reaches the server.
*/
#include "VRX_NameCtrl.h"

#include <cstdio>
#include <cstring>

#include "VRX_Except.h"

namespace {

const char kModule[] = "VRX_NameCtrl";

unsigned long CodeOf(int thrown) { return VRX_Except::GetServiceError(thrown); }

/* The name cut at its first "*" with "*" appended, when shorter than limit. */
VRX_String Pattern(const VRX_String &in, unsigned long limit)
{
  VRX_String out(in);
  out.Trim();
  if (out.GetSize() < limit) {
    out.TruncateAt('*');
    out += "*";
  }
  return out;
}

}  // namespace

int VRX_NameCtrl::PickItem(int mode, VRX_XItemMap &matches, OVIAPI_Item &item, int &declined)
{
  OVIAPI_xItemId id;
  if (matches.GetSize() == 0) return 0;
  if (matches.GetSize() == 1) return matches.GetFirst(id, item) ? 1 : 0;
  if (!ChooseOneItem(mode, matches, id)) {
    declined = 1;
    return 0;
  }
  return matches.Lookup(id, item) ? 1 : 0;
}

int VRX_NameCtrl::TryPeople(const VRX_String &surname, const VRX_String &given, const VRX_String &initials,
                            const VRX_TArray<VRX_String> &units, size_t wordCount, int &declined)
{
  VRX_String s, g, i, ou[4];
  PrepareName(surname, s, 40);
  PrepareName(given, g, 16);
  PrepareInitials(initials, i, 5);
  for (U32 n = 0; n < 4 && n < units.GetSize(); n++) PrepareOrgUnit(units[n], ou[n]);
  VRX_String search;
  search = "S=" + s + "*/I=" + i + "*/G=" + g + "*/OU1=" + ou[0] + "*/OU2=" + ou[1] + "*/OU3=" + ou[2] +
           "*/OU4=" + ou[3] + "*";
  unsigned long flags = 0x14;
  if (mNodeFilter) flags = mCurrentNode ? 0x36 : 0x34;

  VRX_XItemMap matches;
  try {
    DoEnumerateItems(search, flags, matches);
  } catch (int thrown) {
    unsigned long code = CodeOf(thrown);
    if (code == 0x31002) return 0;
    if (code == 0x11913) VRX_Except::ThrowServiceError(kModule, 69, code);
    throw;
  }
  OVIAPI_Item item;
  if (!PickItem(0, matches, item, declined)) return 0;
  TakeItem(item, matches.GetSize() == 1, wordCount, units.GetSize() > 0);
  return 1;
}

void VRX_NameCtrl::TakeItem(const OVIAPI_Item &item, int single, size_t wordCount, int withUnits)
{
  mItemId = item.ItemKey;
  OVIAPI_X400Name name = item.X400_Name;
  RestoreCarets(name.GivenName);
  RestoreCarets(name.Initials);
  RestoreCarets(name.SurName);
  VRX_String text;
  if (name.GivenName[0]) text = text + name.GivenName + " ";
  if (name.Initials[0] || (single && wordCount >= 3)) text = text + name.Initials + ". ";
  text += name.SurName[0] ? name.SurName : "*";
  if (withUnits) {
    const char *ou[4] = {item.X400_Address.OrgUnit1, item.X400_Address.OrgUnit2, item.X400_Address.OrgUnit3,
                         item.X400_Address.OrgUnit4};
    for (const char *u : ou) text = text + "/" + u;
  }
  SetEditField(text);
  mResolved = 1;
}

int VRX_NameCtrl::GetItem(const VRX_TArray<VRX_String> &words, const VRX_TArray<VRX_String> &units, int &declined)
{
  const U32 n = words.GetSize();
  if (n == 0) VRX_Except::ThrowServiceError(kModule, 10, 0x30004);
  const unsigned long minimum = DoGetMinSurnameLength();
  const VRX_String none("");
  struct Attempt {
    int surname, given, initials;   // word index, -1 for none
    long label;
  };
  static const Attempt one[] = {{0, -1, -1, 600}, {-1, 0, -1, 640}};
  static const Attempt two[] = {{1, 0, -1, 610}, {0, 1, -1, 620}, {1, -1, 0, 630}};
  static const Attempt three[] = {{2, 0, 1, 640}};
  const Attempt *table = n == 1 ? one : n == 2 ? two : three;
  const size_t count = n == 1 ? 2 : n == 2 ? 3 : 1;
  for (size_t a = 0; a < count; a++) {
    const Attempt &t = table[a];
    if (t.surname < 0 && minimum > 0) VRX_Except::ThrowServiceError(kModule, t.label, 0x30008);
    const VRX_String &surname = t.surname < 0 ? none : words[static_cast<U32>(t.surname)];
    if (t.surname >= 0 && surname.GetSize() < minimum) VRX_Except::ThrowServiceError(kModule, t.label, 0x30008);
    const VRX_String &given = t.given < 0 ? none : words[static_cast<U32>(t.given)];
    const VRX_String &initials = t.initials < 0 ? none : words[static_cast<U32>(t.initials)];
    if (TryPeople(surname, given, initials, units, n, declined)) return 1;
    if (declined) return 0;
  }
  return 0;
}

int VRX_NameCtrl::GetResource(const VRX_TArray<VRX_String> &words, int &declined)
{
  const VRX_String text = words.GetSize() > 0 ? words[0] : VRX_String("");
  VRX_String name(text), number("");
  const unsigned short node = mCurrentNode ? DoGetCurrentNodeId() : 0;
  unsigned long hasSlash = 0, split = 0, kept = 0;
  const bool slashes = text.Find('/', hasSlash);
  VRX_XItemMap matches;
  for (;;) {
    try {
      kept = 0;
      DoEnumerateResources(node, Pattern(name, 32), Pattern(number, 10), matches);
    } catch (int thrown) {
      kept = CodeOf(thrown);
      if (kept == 0) throw;
    }
    if (!slashes || matches.GetSize() > 0) break;
    if (kept != 0 && kept != 0x13671 && kept != 0x13672) break;
    unsigned long at = 0;
    if (!text.Find('/', split, at)) break;
    name = text.Left(at);
    number = text.Mid(at + 1);
    split = at + 1;
  }
  if (matches.GetSize() == 0) VRX_Except::ThrowServiceError(kModule, 120, 0x30003);
  OVIAPI_Item item;
  if (!PickItem(1, matches, item, declined)) return 0;
  mItemId = item.ItemKey;
  VRX_String typed(number);
  typed.Trim();
  VRX_String out;
  out.Load(20013);
  out += item.ResourceName;
  if (typed.GetSize() > 0 && typed[0] != '*') out = out + "/" + item.ResourceNo;
  SetEditField(out);
  mResolved = 1;
  return 1;
}

int VRX_NameCtrl::GetGroup(const VRX_TArray<VRX_String> &words, int &declined)
{
  VRX_String name = words.GetSize() > 0 ? words[0] : VRX_String("");
  name.TruncateAt('*');
  name += "*";
  VRX_XGroupMap matches;
  try {
    DoEnumerateGroups(name, matches);
  } catch (int thrown) {
    if (CodeOf(thrown) == 0x31004) VRX_Except::ThrowServiceError(kModule, 40, 0x30003);
    throw;
  }
  if (matches.GetSize() == 0) VRX_Except::ThrowServiceError(kModule, 40, 0x30003);
  OVIAPI_xGroupId id;
  OVIAPI_Group group;
  if (matches.GetSize() == 1) {
    matches.GetFirst(id, group);
  } else {
    if (!ChooseOneGroup(matches, id)) {
      declined = 1;
      return 0;
    }
    if (!matches.Lookup(id, group)) return 0;
  }
  mGroupId = id;
  VRX_String out;
  out.Load(20014);
  out += group.Name;
  SetEditField(out);
  mResolved = 1;
  return 1;
}
