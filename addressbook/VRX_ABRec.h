/* VRX_ABRec: one address-book entry with its book, owner and database, and
** the one table of the 81 entry fields (id = the string id of the label,
** tab, kind, offset and size in the entry record).
**
** FIELD ARRAYS
**   81 char* in table order (row - 1), a null element for an empty field;
**   Get allocates the array with new and each string with new[]: the
**   caller frees them (FreeFieldArray).
**
** DATES are written month first, "%02d/%02d/%04d", and read from three
** numbers apart by any single characters; a two-digit year below 38 is
** 20yy, other two-digit years 19yy.
**
** FAILURES
**   The data-layer calls throw 1003 with VRX_Except filled; bad texts are
**   no errors (no relationship, no date, a cut text).
*/
#ifndef VRX_ABREC_H
#define VRX_ABREC_H

#include "VRX_String.h"
#include "oviabook.h"
#include "ovitypes.h"

class VRX_Database;

enum { kABTabNone = 22695, kABTabGeneral = 22696, kABTabBusiness = 22697, kABTabPersonal = 22698,
       kABTabNotes = 22699 };
enum ABFIELD_KIND { kABKindNone = 0, kABKindText = 1, kABKindDate = 3, kABKindStream = 4, kABKindRelation = 5 };

struct VRX_ABFieldInfo {
  U32 fieldId;
  U32 tab;
  U32 shortNameId;
  U32 kind;
  U32 offset;
  U32 size;
};

class VRX_ABRec {
public:
  enum { kNumFields = 81, kGeneralNotesId = 25073, kPersonalNotesId = 25068 };
  /* The longest note the store keeps: its text stream holds the text and
  ** its NUL in 32768 bytes. */
  enum : U32 { kNoteMax = 32767 };

  /* A new blank entry created in the store and reported to the cache. */
  VRX_ABRec(const OVIAPI_xAddressBookId &book, const OVIAPI_xItemId &owner, VRX_Database &db);
  /* An entry created from a field array and reported to the cache. */
  VRX_ABRec(const OVIAPI_xAddressBookId &book, const OVIAPI_xItemId &owner, VRX_Database &db, char **fields);
  /* A copy of an entry; no store access. */
  VRX_ABRec(const OVIAPI_xAddressBookId &book, VRX_Database &db, const OVIAPI_AddressBookEntry &entry);

  void Create();
  void Update();
  void Get(OVIAPI_AddressBookEntry &entry) const { entry = mEntry; }
  void Get(const OVIAPI_AddressBookEntry *&entry) const { entry = &mEntry; }
  /* A new field array (see above). */
  void Get(char **&fields) const;
  void StuffABRec(char **fields);
  void GetFieldString(U32 fieldId, VRX_String &text) const;
  int IsPageEmpty(U32 tab) const;
  /* The length of the general (personal) note that StuffABRec cut to
  ** kNoteMax; 0 when it was kept whole. */
  U32 GetCutNoteLength(bool personal = false) const { return personal ? mPersonalCut : mGeneralCut; }

  static U16 GetNumABFields() { return kNumFields; }
  static U32 GetIndexedFieldId(U16 row) { return sFieldTable[row].fieldId; }
  static U32 GetFieldTab(U16 row) { return sFieldTable[row].tab; }
  static U32 GetFieldKind(U16 row) { return sFieldTable[row].kind; }
  static const VRX_ABFieldInfo &GetFieldInfo(U16 row) { return sFieldTable[row]; }
  static U16 FieldIdToArrayIndex(U32 fieldId);
  static U32 GetShortFieldNameId(U32 fieldId);
  static void GetFieldName(U32 fieldId, VRX_String &name, int bare);
  static void GetFieldName(U32 fieldId, VRX_String &name, const OVIAPI_AddressBook &book, int bare);
  static void GetFieldName(U32 fieldId, VRX_String &name, const OVIAPI_AddressBookEntry &entry, int bare);
  /* Reads a date text of three numbers: year first when the first has four
  ** digits (1980-04-17, 1980/04/17); day first with dots (17.04.1980, month
  ** first when that is no date) or when the first number is above 12
  ** (17/04/1980); an ambiguous one (05/04/1975) in the order given (0 month,
  ** 1 day first), or without one in the order of the user's short dates;
  ** two-digit years below 38 as 20xx. False, d empty, for a text that is no
  ** date. */
  static bool ReadDateText(const char *text, OVIAPI_Date &d, int order = -1);
  /* The one order a date text of three numbers can be read in: 1 day first
  ** (17/04/1980), 0 month first (04/17/1980); -1 for either, for a text
  ** whose year or dots decide, and for one that is no date. */
  static int DateOrderOf(const char *text);
  /* A date as "%02d/%02d/%04d" in short-date order (0 month, 1 day, 2 year
  ** first), as ReadDateText reads it back. */
  static void WriteDateText(const OVIAPI_Date &d, char *out, size_t size, int order);
  /* The name of relationship 1-10; empty for any other value. */
  static const VRX_String &GetRelationName(U16 relation);
  static void FreeFieldArray(char **fields);

private:
  static void LoadRelationNames();
  static void NamePrefix(U16 row, VRX_String &name, int bare);

  OVIAPI_AddressBookEntry mEntry;
  OVIAPI_xAddressBookId mBook;
  OVIAPI_xItemId mOwner;
  VRX_Database &mDatabase;
  U32 mGeneralCut = 0, mPersonalCut = 0;

  static const VRX_ABFieldInfo sFieldTable[kNumFields + 1];
  static VRX_String *sRelationNames;   // 10 names once loaded, never freed
};

#endif
