/* VRX_PrintingOptions: one print layout: fonts, the sheet metric and the
** options of every page kind. Built-in layouts have the string id of their
** name (21040-21070, not 21046), user layouts 1-99. Layouts live in the
** user's profile, one section each ("PR" and the section number; the
** current id under "PRINTOUT"/"PR_LAYOUT"); gOptions is the process-wide
** current layout once read. Lengths are hundredths of an inch.
**
** Option lists, by index from 0 (the profile keys' order):
**   day      columns 1-3 (string ids 21015-21037), start, end (minutes),
**            start shown, end shown, location, description, gray, overflow
**   week     start, end, work days only, start shown, end shown, location,
**            description, gray, overflow, day events and notes
**   month    start shown, end shown, work days only, overflow
**   multi    start shown, end shown, work days only, overflow, weeks per page
**   day list attendees, max attendees, description, max characters, owner,
**            importance, day events..., tasks, empty days, end time, boxes,
**            title line, keep formatting
**   task     comment, max characters, start date, due date, completion date
** Elements the profile holds as 16-bit numbers keep only their low 16 bits.
*/
#ifndef VRX_PRINTINGOPTIONS_H
#define VRX_PRINTINGOPTIONS_H

#include "PR_SheetMetric.h"
#include "morvane/defs.h"

class VRX_PrintingOptions {
public:
  enum { kPortrait = 21040, kFirstBuiltIn = 21040, kLastBuiltIn = 21070, kNotALayout = 21046 };
  enum { kNameSize = 41, kTypefaceSize = 65, kPaperCount = 38 };
  enum { kDayCount = 11, kWeekCount = 10, kMonthCount = 4, kMultiWeekCount = 5, kDayListCount = 13,
         kTaskCount = 5 };

  VRX_PrintingOptions();
  virtual ~VRX_PrintingOptions();

  /* Makes this the current layout (read from the profile the first time). */
  virtual void InitialisePrintingOptions();

  void ResetLayoutOptions(S32 id);
  static int IsUserDefinedLayout(S32 id) { return id < 100; }
  /* 1 when anything the profile stores but the name differs. */
  int operator!=(const VRX_PrintingOptions &other) const;

  void ReadLayoutOptions();   // from gOptions
  void SaveLayoutOptions();   // into gOptions

  void ReadLayoutOptionsFromIniFile(S32 id);
  void SaveLayoutOptionsToIniFile(S32 id);
  /* Writes this layout under the first free user id, stored in *id. */
  void AddLayoutOptionsToIniFile(S32 *id);
  void DeleteLayoutOptionsFromIniFile(S32 id);
  void ReadLayoutIdFromIniFile();
  void SaveLayoutIdToIniFile();
  static void ReadLayoutNameFromIniFile(S32 id, char *buffer, unsigned long size);

  /* "PR<number>" into buffer (at least 16 bytes); returns the number. */
  static int GetSection(char *buffer, S32 id);
  /* Thousandths of an inch; 0 x 0 for a paper outside the table. */
  static void GetPaperSize(U16 paper, long *width, long *height);

  /* The process-wide state; for the dialogs and tests. */
  static VRX_PrintingOptions &Current();
  static int &CurrentInited();

  S32 mId;
  char mName[kNameSize];
  char mBodyTypeface[kTypefaceSize];
  char mHeadlineTypeface[kTypefaceSize];
  U32 mBodyFontSize;       // 0 smaller, 1 normal, 2 larger
  U32 mHeadlineFontSize;
  U32 mUnit;               // 1 inches, 0 centimetres
  PR_SheetMetric mSheetMetric;
  U32 mDayOptions[kDayCount];
  U32 mWeekOptions[kWeekCount];
  U32 mMonthOptions[kMonthCount];
  U32 mDayListOptions[kDayListCount];
  U32 mTaskOptions[kTaskCount];
  U32 mAddrBookColumns;    // 1-3; these three are never stored
  U32 mMarkedOnly;
  U32 mColumnFieldsOnly;
  U32 mMultiWeekOptions[kMultiWeekCount];

private:
  void CopyFrom(const VRX_PrintingOptions &other);
};

#endif
