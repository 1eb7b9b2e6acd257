/* The choices of one transfer, from the chooser and the dialog pages to the
** engines that read or write the file.
**
** Kinds are string ids used as values; a kind's description is the string
** of the next id. */
#ifndef VRX_TRANSFERSETTINGS_H
#define VRX_TRANSFERSETTINGS_H

#include "VRX_String.h"
#include "ovirecs.h"

class VRX_XItemSet;

enum {
  kTransferVCalendar = 22543,
  kTransferCommaAgenda = 22545,
  kTransferTabAgenda = 22547,
  kTransferCommaAddressBook = 22549,
  kTransferTabAddressBook = 22551,
  kTransferActivityByDate = 22557,
  kTransferActivityByPerson = 22559,
  kTransferSemicolonAddressBook = 22561   // imported only: spreadsheets of much of Europe
};

/* The address-book files: comma-, tab- or semicolon-delimited. */
inline bool IsDelimitedAddressBook(U32 kind)
{
  return kind == kTransferCommaAddressBook || kind == kTransferTabAddressBook || kind == kTransferSemicolonAddressBook;
}

/* The delimiter of an address-book file's kind. */
inline char AddressBookDelimiter(U32 kind)
{
  return kind == kTransferTabAddressBook ? '\t' : kind == kTransferSemicolonAddressBook ? ';' : ',';
}

/* The time range that stands for all entries (UTC minutes from 1991). */
const U32 kTransferAllFrom = 44940;
const U32 kTransferAllTo = 24674700;

/* Calendar settings, copied by value. With neither range flag the period is
** all entries, whatever from and to hold. While a page holds the record,
** from and to are local minutes of the start of the days shown. */
struct VRX_TransferCalSettings {
  U32 events;
  U32 tasks;
  U32 from;
  U32 to;
  U32 absoluteRange;
  U32 relativeRange;
  U32 previousCount;   // used as 16 bits
  U32 previousUnits;   // 0 days, 1 weeks, 2 months, 3 years
  U32 nextCount;
  U32 nextUnits;
  VRX_XItemSet *agendas;   // not owned; null on import
};

/* The UTC period of calendar settings whose from and to are local minutes
** (a page's): the whole local days from the first to the last; a relative
** period is counted in dates from today, the UTC start of today's local day.
** False for a last day before the first. */
bool TransferPeriod(const VRX_TransferCalSettings &settings, U32 today, U32 &from, U32 &to);

/* The column mapping of an address-book transfer; fieldIds has one entry
** per address-book field (an import's kABImportColumns: a file may have
** more columns than the book has fields), entry i the field id of column i
** (0: none).
** headerLine is 1 when the file's first record names its columns: it is
** then no entry. */
const U16 kABImportColumns = 255;

struct VRX_TransferABSettings {
  OVIAPI_xAddressBookId book;
  OVIAPI_xItemId owner;
  U16 columns;
  U32 *fieldIds;
  U16 headerLine;
};

/* The kind of one transfer; the caller owns it. */
struct VRX_TransferType {
  U32 kind = 0;             // the kind's string id; 0 before a choice
  U32 import = 1;           // 1 import, 0 export
  U32 calendarData = 0;
  U32 addressBookData = 0;
  VRX_String path;          // filled by the flow that called the chooser
};

#endif
