/* VRX_NameCtrl: the logic of the name entry. It turns the typed text into
** the identifier of exactly one user, resource or group of the server.
**
** THE TEXT
**   [qualifier] words [/unit/unit...]
**   qualifier  "RES:" (R:, RE:, RES:) a resource, "GRP:" (G:, GR:, GRP:) a
**              group, none a person (with a fall-back to a group, then
**              to a resource)
**   words      split at white space; "^" joins several words into one part
**   units      up to four organisational units by position, or in keyword
**              form "OU1=" to "OU4="
** Everything after the qualifier analysis is upper case.
**
** STATE
**   mResolved is set only at the end of a successful search, after the
**   canonical text was written; every change of the text clears it
**   (InvalidateUserName). While it is set GetXId answers the stored
**   identifiers without a server call.
**
** FAILURES
**   int 1003 after module "VRX_NameCtrl", a label and a code were stored
**   in VRX_Except (codes 0x30001 to 0x30008 of the name control). GetXId
**   throws them; SearchForUser shows them through HandleError.
**
** The server is reached through the protected Do* calls, which go to the
** database; the accessors of the field and the choosers are supplied by
** the Motif control.
*/
#ifndef VRX_NAMECTRL_H
#define VRX_NAMECTRL_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TArray.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_NameCtrl {
public:
  enum EError {
    eNotUnique = 1,        // 0x30001
    eBadParameters = 2,    // the kind is not accepted
    eUnknownName = 3,      // nothing matches
    eNoName = 4,           // the field is empty
    eTooManyNames = 5,     // 0x30005
    eUnitTwice = 6,        // OUn= given twice
    eUnitOrder = 7,        // a unit by position after a keyword unit
    eBadResource = 8,      // 0x13671
    eSurnameTooShort = 9   // 0x30008
  };
  enum EKind { kPerson = 0, kResource = 1, kGroup = 2 };
  enum EAccept { kUsers = 1, kResources = 2, kGroups = 4 };

  explicit VRX_NameCtrl(VRX_Database &database);
  virtual ~VRX_NameCtrl();

  virtual void FocusOnEditField() = 0;
  virtual void GetEditField(VRX_String &text) const = 0;
  virtual void SetEditField(const VRX_String &text) = 0;
  virtual void FoundItemOrGroup() = 0;
  virtual void HandleError(EError error) = 0;
  /* Non-zero with the chosen id; 0 when the user declined. mode 0 people,
  ** 1 resources. */
  virtual int ChooseOneItem(int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen) = 0;
  virtual int ChooseOneGroup(VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen) = 0;

  /* kinds: mask of EAccept; currentNode limits resources (and, with
  ** nodeFilter, people) to the signed-in node. */
  void InitNameCtrl(unsigned short kinds, int currentNode, int nodeFilter);

  /* Resolves the text: non-zero when an object was resolved and no choice
  ** was declined; isGroup tells which id was filled. Throws the failures
  ** above and every data-layer failure it does not handle. */
  int GetXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup);
  /* GetXId; label 400 (0x30006) when the name is a group. */
  int GetXItemId(OVIAPI_xItemId &item);
  /* GetXId; label 500 (0x30007) when the name is not a group. */
  int GetXGroupId(OVIAPI_xGroupId &group);
  /* The interactive check: resolves, shows failures through HandleError,
  ** calls FoundItemOrGroup on success. */
  void SearchForUser();

  int IsUserNameEmpty() const;
  void GetUserName(VRX_String &text) const { GetEditField(text); }
  void SetUserName(const VRX_String &text) { SetEditField(text); }
  /* The display form of the item into the field; not marked resolved. */
  void SetFormattedUserName(const OVIAPI_Item &item);
  void ClearUserName();
  void InvalidateUserName() { mResolved = 0; }

  int IsResolved() const { return mResolved; }
  int GetKind() const { return mKind; }

  static bool IsStringEmpty(const VRX_String &text);
  /* Every space of the text becomes "^", in place. */
  static void RestoreCarets(char *text);
  /* Every "^" of every word becomes a space. */
  static void RemoveCarets(VRX_TArray<VRX_String> &words);
  /* A copy cut at its first "*", trimmed and cut to max characters;
  ** initials also lose every "."; units are cut to 32. */
  static void PrepareName(const VRX_String &in, VRX_String &out, unsigned int max);
  static void PrepareInitials(const VRX_String &in, VRX_String &out, unsigned int max);
  static void PrepareOrgUnit(const VRX_String &in, VRX_String &out);

protected:
  /* Upper-cases text in place; rest is what follows a qualifier. Returns
  ** the EKind. */
  int StripQualifier(VRX_String &text, VRX_String &rest);
  void ParseWords(VRX_String &text, VRX_TArray<VRX_String> &words, VRX_TArray<VRX_String> &units);
  void ParseOrgs(VRX_TArray<VRX_String> &units, VRX_String &text);
  int GetItem(const VRX_TArray<VRX_String> &words, const VRX_TArray<VRX_String> &units, int &declined);
  int GetResource(const VRX_TArray<VRX_String> &words, int &declined);
  int GetGroup(const VRX_TArray<VRX_String> &words, int &declined);

  // ---- the server, through the database ----
  virtual void DoEnumerateItems(const VRX_String &search, unsigned long flags, VRX_XItemMap &matches);
  virtual void DoEnumerateResources(unsigned short node, const VRX_String &name, const VRX_String &number,
                                    VRX_XItemMap &matches);
  virtual void DoEnumerateGroups(const VRX_String &name, VRX_XGroupMap &matches);
  virtual unsigned long DoGetMinSurnameLength();
  virtual unsigned short DoGetCurrentNodeId();

  VRX_Database &mDatabase;        // the application's one database
  unsigned long mLimit;           // most people or groups read by one search
  int mCurrentNode;               // resources (and people, with mNodeFilter) on the signed-in node only
  int mNodeFilter;                // adds the node filters of the people search
  unsigned short mKinds;          // EAccept mask
  OVIAPI_xGroupId mGroupId;       // resolved group
  OVIAPI_xItemId mItemId;         // resolved user or resource
  int mKind;                      // EKind of the last qualifier analysis
  int mResolved;                  // 1 while the ids describe the text in the field

private:
  enum { kCheckNone = 0, kHandle30008 = 1 };
  /* Step 5 of the resolution; handled is set when a short surname was
  ** reported here (only with kHandle30008). */
  int SearchByKind(const VRX_String &rest, int handleShort, int &declined, int &handled);
  /* An unqualified name that is no person: a group, then a resource, as
  ** far as the control accepts them. */
  int FallBack(int &declined);
  int KindAccepted(int kind, long &label) const;
  /* The one match, or the one the user chose (mode as ChooseOneItem). */
  int PickItem(int mode, VRX_XItemMap &matches, OVIAPI_Item &item, int &declined);
  int TryPeople(const VRX_String &surname, const VRX_String &given, const VRX_String &initials,
                const VRX_TArray<VRX_String> &units, size_t wordCount, int &declined);
  void TakeItem(const OVIAPI_Item &item, int single, size_t wordCount, int withUnits);
};

#endif
