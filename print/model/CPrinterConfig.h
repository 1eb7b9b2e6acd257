/* CPrinterConfig: where a printout goes and on what paper: a name, the
** print command, the paper (string id 4230-4266 of its name) and the
** destination (0 the printer through the command, 1 a file). Built-in
** configurations 4170-4173 (string ids of their names), user ones 1-99;
** one profile section each ("UPR" and the section number), the current id
** under "CONFIG"/"PR_CONFIG". gConfig is the process-wide current one. */
#ifndef CPRINTERCONFIG_H
#define CPRINTERCONFIG_H

#include "morvane/defs.h"

class CPrinterConfig {
public:
  enum { kDefaultLetter = 4170, kDefaultA4 = 4171, kFileLetter = 4172, kFileA4 = 4173 };
  enum { kTextSize = 128, kFirstPaper = 4230, kLastPaper = 4266 };
  enum { kPrinter = 0, kFile = 1 };

  CPrinterConfig();

  /* Makes this the current configuration (read from the profile once). */
  void InitialisePrintingConfig();
  void ResetPrinterConfig(U16 id);
  static int IsUserDefinedPrinterConfig(U16 id) { return id < 100; }
  /* 1 when command, paper or destination differ (not name, not id). */
  int operator!=(const CPrinterConfig &other) const;

  void ReadConfigOptions();   // from gConfig
  void SaveConfigOptions();   // into gConfig
  void ReadPrinterConfigIdFromIniFile();
  void SavePrinterConfigIdToIniFile();
  void ReadPrinterConfigOptionsFromIniFile(U16 id);
  void SavePrinterConfigOptionsToIniFile(U16 id);
  void AddPrinterConfigOptionsToIniFile(U16 *id);
  void DeletePrinterConfigOptionsFromIniFile(U16 id);
  static void ReadPrinterConfigNameFromIniFile(U16 id, char *buffer, unsigned long size);
  /* "UPR<number>" into buffer (at least 16 bytes); returns the number. */
  static int GetSection(char *buffer, U16 id);
  /* The paper-table id of a paper string id; another value resets this
  ** configuration to "Default(Letter)" after an alert and gives 0. */
  U16 GetPaperID(U16 paper);

  static CPrinterConfig &Current();
  static int &CurrentInited();

  U16 mId;
  char mName[kTextSize];
  char mCommand[kTextSize];
  U16 mPaper;
  U32 mDestination;
};

#endif
