/* What the printing engine reads of the print model, as plain records that
** the print dialogs fill from their own objects (the description of what to
** print, the print layout and the printer configuration) before a run.
**
**   VRX_PrintRequest   of VRX_PagesToPrint: days, page kinds, mode, users
**   VRX_PrintLayout    of VRX_PrintingOptions: typefaces, sizes, sheet metric,
**                      the weeks of a multi-week page, the option lists as
**                      an opaque pointer for the page jobs
**   VRX_PrinterSetup   of CPrinterConfig: command, paper, destination
**
** The printing context copies the request and the layout at the start of a
** run; the page jobs read only those copies.
*/
#ifndef VRX_PRINTSOURCES_H
#define VRX_PRINTSOURCES_H

#include <string.h>

#include <string>
#include <vector>

#include "PR_Types.h"
#include "morvane/mem.h"
#include "ovitypes.h"

/* The eight page-kind flags of an agenda, in the description's order. */
enum PR_PAGEFLAG {
  PR_FLAG_DAILY = 0,        // 21001 "Daily page"
  PR_FLAG_WEEKLY = 1,       // 21002 "Weekly page"
  PR_FLAG_MONTHLY = 2,      // 21003 "Monthly page"
  PR_FLAG_MULTIWEEK = 3,    // 22830 "Multi-week Page"
  PR_FLAG_DAYLIST = 4,      // 21004 "Day list"
  PR_FLAG_GROUPDAYLIST = 5, // 21006 "Group day list"
  PR_FLAG_GROUPDAILY = 6,   // 21005 "Group daily page"
  PR_FLAG_CALENDAR = 7      // 21013 "Calendar"
};

struct VRX_PrintRequest {
  U16 dayFrom = 500;          // local day indexes, 0 = 1 January 1991
  U16 dayTo = 500;
  S32 pageFlags[8] = {};      // PR_PAGEFLAG order
  S32 pageKind = 0;           // string id of a single printout's kind
  U16 mode = 0;               // 1 one agenda, 2 group agenda, 3 address book, 0 an item or list
  std::vector<OVIAPI_xItemId> users;   // users of a group agenda; empty: the viewed item
  const void *object = nullptr;        // the model's object of an item kind; not owned
  // the further sources of the address-book and one-group kinds; not owned
  const OVIAPI_xAddressBookId *addrBook = nullptr;
  const void *addrBookPrefs = nullptr;        // the window's VRX_ADBOOK_PREFS
  const char *groupName = nullptr;
  const U32 *groupAccess = nullptr;
  const OVIAPI_xItemId *groupOwner = nullptr;
  S32 timeFormat = 0;         // 0 twelve-hour clock
  S32 firstDayOfWeek = 0;     // 0 Sunday
};

struct VRX_PrintLayout {
  S32 layoutId = 21040;
  char bodyTypeface[65] = "DEFAULT";
  char headlineTypeface[65] = "DEFAULT";
  PR_SIZE bodyFontSize = PR_SIZE_MEDIUM;
  PR_SIZE headlineFontSize = PR_SIZE_MEDIUM;
  /* 21040 "Portrait": Letter of the printer, 0.55-inch margins. */
  PR_SheetMetric sheetMetric = {0, 1, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0};
  U16 weeksPerMultiWeekPage = 2;   // PR_MULTIWEEKOPTIONS [4]
  const void *options = nullptr;   // the model's whole layout, for the page jobs; not owned

  /* Copies a typeface, cut to its field (at most 64 characters). */
  static void SetTypeface(char (&field)[65], const char *name)
  {
    MV_MemStrnCopy(field, name ? name : "", sizeof field);
  }
};

struct VRX_PrinterSetup {
  std::string command = "lp";   // the print command
  long paperWidth = 8500;       // thousandths of an inch
  long paperHeight = 11000;
  int toFile = 0;               // non-zero: the output file is the result
};

#endif
