/* The address-book display preferences record (columns, sort keys, filter,
** grouping) and the formatting the tree rows and their sorting share:
** column titles, full names, relationships, dates, telephone numbers.
** Relationships are those of the entry record's field table (7 "Personal
** Acquaintance", 8 "Personal Friend").
**
** Profile section "AdBook Prefs": only the current dialing location is
** stored ("CurLocation" and the "Location%u..." keys); columns, sort keys
** and grouping always start from the defaults.
*/
#ifndef VRX_ADBOOKPREFS_H
#define VRX_ADBOOKPREFS_H

#include "VRX_AddrBookFilter.h"
#include "VRX_AddrBookGrouping.h"
#include "VRX_String.h"
#include "oviabook.h"

struct VRX_ADBOOK_PREFS {
  enum VRX_ABRec_Column {
    COL_NONE = 0, COL_FULLNAME, COL_LASTNAME, COL_FIRSTNAME, COL_RELATION, COL_BIRTHDAY, COL_EMAIL1, COL_EMAIL2,
    COL_COMPANY, COL_ACCOUNTNO, COL_BUSINESSPHONE, COL_EXTENSION, COL_HOMEPHONE, COL_MOBILEPHONE, COL_BSTREET,
    COL_BCITY, COL_BSTATE, COL_BCOUNTRY, COL_BZIP, COL_HSTREET, COL_HCITY, COL_HSTATE, COL_HCOUNTRY, COL_HZIP,
    COL_USER1, COL_USER2
  };
  enum { kMaxColumns = 6 };

  OVIAPI_UserLocationPrefs mLocation = OVIAPI_UserLocationPrefs();
  U8 mCurrentLocation = 0;
  VRX_ABRec_Column mColumns[kMaxColumns] = {COL_FULLNAME, COL_COMPANY, COL_BUSINESSPHONE, COL_NONE, COL_NONE,
                                            COL_NONE};
  U16 mColumnCount = 3;
  S16 mSortKeys[3] = {0, -1, -1};
  VRX_AddrBookFilter mFilter;
  VRX_AddrBookGrouping mGrouping{VRX_ABGroupingInfo{COL_LASTNAME, 3}};
  S32 mGroupingOn = 1;
};

class VRX_Database;
class VRX_ProfileBase;
class VRX_Profile;

class VRX_AdBookPrefs {
public:
  virtual ~VRX_AdBookPrefs() {}
  /* The process-wide record (the defaults until read). */
  static VRX_ADBOOK_PREFS &Get();
  /* Reads the record from the profile's "AdBook Prefs" (the current
  ** location) and resets columns, sort keys and grouping to the defaults. */
  static void Read(VRX_ProfileBase &profile);
  static void Read(VRX_ProfileBase &profile, VRX_ADBOOK_PREFS &prefs);
  /* The settings dialog's OK: the record's location, as Write. */
  static void Update(VRX_Database &db, const VRX_ADBOOK_PREFS &prefs);
  /* Into the database's user profile (nothing without one): the record's
  ** current location number, then its location record. */
  static void Write(VRX_Database &db, const VRX_ADBOOK_PREFS &prefs);
  /* "CurLocation"; the process-wide record takes the number too. */
  static void WriteCurrentLocationID(VRX_Database &db, U8 location);
  /* Writes the location's keys under its LocationId; the process-wide
  ** record is not changed. */
  static void WriteLocation(VRX_Database &db, const OVIAPI_UserLocationPrefs &location);
  static int IsInitialised() { return sInitialised; }
  /* A new array (the caller's, delete[]) of the process-wide record's
  ** column kinds, as many as its column count; raises 1000 when it cannot
  ** be made. */
  static void GetColumnTypes(VRX_ADBOOK_PREFS::VRX_ABRec_Column *&kinds);

  static void FormatColumnTitle(VRX_String &title, VRX_ADBOOK_PREFS::VRX_ABRec_Column kind,
                                const OVIAPI_AddressBook &book);
  /* The country code and the area code, each with a "-" after it when not
  ** empty, then the number, then " Ext.<extension>" when one is given; from
  ** the process-wide record's location or the one given, which leaves the
  ** text as it is. */
  static void FormatPhoneNumber(OVIAPI_Telephone number, VRX_String &text);
  static void FormatPhoneNumber(OVIAPI_Telephone number, const char *extension, VRX_String &text);
  static void FormatPhoneNumber(OVIAPI_Telephone number, const OVIAPI_UserLocationPrefs &location, VRX_String &text);
  static void FormatPhoneNumber(OVIAPI_Telephone number, const char *extension,
                                const OVIAPI_UserLocationPrefs &location, VRX_String &text);
  static void FormatFullName(const OVIAPI_AddressBookSubEntry &entry, VRX_String &text);
  static void FormatRelation(U16 relation, VRX_String &text);
  static void FormatOviapiDate(const OVIAPI_Date &date, VRX_String &text);

private:
  static S32 sInitialised;
};

int ABRecCompareName(const OVIAPI_AddressBookSubEntry *a, const OVIAPI_AddressBookSubEntry *b);
int ABRecCompareRelation(U16 a, U16 b);

#endif
