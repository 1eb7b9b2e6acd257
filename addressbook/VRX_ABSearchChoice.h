/* Search choices: one condition on an address-book field (category,
** relation, value), turned into a term of a select string
**   KEYWORD == "lower-cased, escaped value[*]"
** (a trailing unescaped "*" for "begins with"), and parsed back. A set of
** choices joins its terms with " && " and keeps the selection parameters
** the filter hands to the data layer, with the search key (the store index
** to walk) chosen by kSearchKeyPriorityTable.
*/
#ifndef VRX_ABSEARCHCHOICE_H
#define VRX_ABSEARCHCHOICE_H

#include "VRX_String.h"
#include "oviabook.h"
#include "ovirecs.h"
#include "ovitypes.h"

class VRX_ABSearchChoice {
public:
  enum VRX_ABSEARCH_CATEGORY {
    kNone = 0, kLastName = 5, kFirstName = 6, kAliasName = 7, kUser1 = 8, kUser2 = 9, kCompany = 10,
    kIndustryType = 11, kBusinessCity = 12, kBusinessCountry = 13, kBusinessState = 14, kHomeCity = 15,
    kHomeCountry = 16, kHomeState = 17
  };
  enum VRX_ABSEARCH_CRITERIONTYPE { kBeginsWith = 1, kEquals = 2 };

  VRX_ABSearchChoice() : mCategory(kLastName), mRelation(kBeginsWith) {}
  virtual ~VRX_ABSearchChoice() {}
  virtual void GetSearchCriteria(VRX_ABSEARCH_CATEGORY &category, VRX_ABSEARCH_CRITERIONTYPE &relation,
                                 VRX_String &value) = 0;
  virtual void SetSearchCriteria(VRX_ABSEARCH_CATEGORY category, VRX_ABSEARCH_CRITERIONTYPE relation,
                                 const VRX_String &value) = 0;

  /* Appends this choice's term (after " && " when s is not empty). */
  void GetSelectString(VRX_String &s);
  U32 GetSearchKey() const { return GetSearchKey(mCategory); }
  int IsPartial() const { return mRelation == kBeginsWith; }
  int IsEmpty();
  void SetChoice(const VRX_String &term);
  static VRX_ABSEARCH_CATEGORY GetCategory(const VRX_String &keyword);
  /* The keyword of a category; null outside 5-17. */
  static const char *GetKeyword(VRX_ABSEARCH_CATEGORY category);
  static U32 GetSearchKey(VRX_ABSEARCH_CATEGORY category);
  static void Escape(VRX_String &value);
  static void Unescape(VRX_String &value);

  VRX_ABSEARCH_CATEGORY mCategory;
  VRX_ABSEARCH_CRITERIONTYPE mRelation;
  VRX_String mValue;
};

/* A choice that holds its criteria itself (no widgets). */
class VRX_ABPlainSearchChoice : public VRX_ABSearchChoice {
public:
  VRX_ABPlainSearchChoice() {}
  VRX_ABPlainSearchChoice(VRX_ABSEARCH_CATEGORY category, VRX_ABSEARCH_CRITERIONTYPE relation, const char *value)
  {
    mCategory = category;
    mRelation = relation;
    mValue = value;
    mShown = mValue;
  }
  void GetSearchCriteria(VRX_ABSEARCH_CATEGORY &category, VRX_ABSEARCH_CRITERIONTYPE &relation,
                         VRX_String &value) override
  {
    category = mCategory;
    relation = mRelation;
    value = mShown;
  }
  void SetSearchCriteria(VRX_ABSEARCH_CATEGORY category, VRX_ABSEARCH_CRITERIONTYPE relation,
                         const VRX_String &value) override
  {
    mCategory = category;
    mRelation = relation;
    mValue = value;
    mShown = value;
  }
  VRX_String mShown;   // what a row would show
};

struct ABRecSelectParams {
  U32 mWordA = 0;            // third argument of the store's selection
  OVIAPI_Date mDate = {0, 0, 0};
  U8 mByte = 0;
  U16 mWord = 0;
  OVIAPI_xItemId mOwner = {0, 0};
  VRX_String mSelectString;
  U32 mSearchKey = 1;
  U32 mKeyFixed = 0;
  U32 mSelectionSet = 0;     // the store's result set of a count, 0 none

  /* The cleared values; the owner is the signed-in user when there is a database. */
  void ClearParams();
};

class VRX_ABSearchChoiceSet : public ABRecSelectParams {
public:
  VRX_ABSearchChoiceSet() { ClearParams(); }
  VRX_ABSearchChoiceSet(const VRX_ABSearchChoiceSet &other) = default;
  /* Every member but the key-fixed flag, which stays cleared. */
  VRX_ABSearchChoiceSet &operator=(const VRX_ABSearchChoiceSet &other);

  void AddParameter(VRX_ABSearchChoice &choice);
  void GetParams(ABRecSelectParams &out) const;
  void SetParams(const ABRecSelectParams &in);
  static U32 PrioritizeKeys(U32 a, U32 b);
  static U8 GetKeyPriority(U32 key);
};

/* Country, area code and number in turn; bits 4, 2, 1 ORed into flags for
** each part that differs; the first difference decides. */
int TelephoneCmp(OVIAPI_Telephone a, OVIAPI_Telephone b, unsigned long &flags);

#endif
