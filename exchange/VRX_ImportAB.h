/* The delimited address-book import: every record of a comma-, tab- or
** semicolon-delimited file but a header line (the settings tell) becomes
** one entry of the book, its columns mapped to address-book fields by the
** transfer settings (a header line's type columns moving phones and
** addresses record by record, the dates of a column read in the one order
** that fits them all), under a progress dialog and within the room the book
** has left, its notes cut to what an entry's notes hold. An import that
** makes fewer entries than the file has records, that left bytes of the
** file out, cut a note or could not keep characters that ISO 8859-1 lacks
** tells the user so, naming the entries whose notes were cut; so does one
** whose header line names columns that fill no field, or whose mapping
** leaves columns that hold values out (each named, with the values it
** held); and so does one that cut values to their fields' sizes
** (each field named, with its entries). A row of nothing but empty fields
** and blanks is no entry; such rows before the first record are no
** records. A file of a header line over such rows only holds no entry.
**
** VRX_ImportAddressBookBase runs the import; VRX_ImportAB reads the records
** with VRX_InputRecordFStream and builds each entry. The global view
** refresh is off while the file is open and is switched on again on every
** way out, a data-layer failure included. */
#ifndef VRX_IMPORTAB_H
#define VRX_IMPORTAB_H

#include "VRX_ABCutFields.h"
#include "VRX_ABDateColumns.h"
#include "VRX_ABTypedColumns.h"
#include "VRX_ImportBase.h"
#include "VRX_String.h"
#include "VRX_TransferSettings.h"

#include <string>
#include <vector>

class VRX_ABRec;
class VRX_InputRecordFStream;
class VRX_ProgressDlog;

class VRX_ImportAddressBookBase : public VRX_ImportBase {
public:
  enum : U32 { kNoLimit = 0xFFFFFFFFu };

  VRX_ImportAddressBookBase(VRX_Database &db, OVIAPI_xAddressBookId &book);
  ~VRX_ImportAddressBookBase() override;

  int InputEntries() override;
  int ReadEntries() override;
  int CreateEntries() override { return 1; }

  virtual void SetImportLimit(U32 limit) { mImportLimit = limit; }
  virtual int ReadFirstRecord() = 0;
  virtual int ReadNextRecord() = 0;
  virtual void CreateABRecord() = 0;
  /* 1 when an entry was created, 0 when the import is over. */
  virtual int ImportOneEntry(VRX_ProgressDlog *dialog);

  /* Up to five entries a call: 0 go on, 2 finished. */
  static S32 ImportOneEntryProc(VRX_ProgressDlog *dialog, void *import);

  U32 GetImported() const { return mImported; }
  U32 GetImportLimit() const { return mImportLimit; }

protected:
  /* The entries the file holds; none when unknown. */
  virtual U32 CountEntries() { return 0; }
  /* Shows the progress dialog over the run until it ends or is stopped. */
  virtual void RunProgress();
  /* After a run: a warning of what the run left out, when it left any. */
  virtual void TellLeftOut() {}
  void RefreshViews();

  OVIAPI_xAddressBookId &mBook;
  U32 mImported = 0;
  U32 mImportLimit = kNoLimit;
  int mFailed = 0;    // a step failed with mFailure
  int mFailure = 0;
};

class VRX_ImportAB : public VRX_ImportAddressBookBase {
public:
  VRX_ImportAB(VRX_Database &db, const VRX_String &file, char delimiter, VRX_TransferABSettings &settings);
  ~VRX_ImportAB() override;

  int OpenConnection() override;
  void CloseConnection() override;
  int ReadFirstRecord() override;
  int ReadNextRecord() override;
  void CreateABRecord() override;
  virtual void FreeDataRecord();
  void TellLeftOut() override;
  /* The file's records less its header line. */
  U32 CountEntries() override;

  /* The records of the file; the import dialog refuses an empty one. */
  static U32 CountRecords(const VRX_String &file, char delimiter);
  /* 1 when the file's first record names its columns (a header line, as the
  ** import page takes it) and every other record is empty: no entry; the
  ** import dialog refuses such a file too. */
  static int HoldsOnlyAHeader(const VRX_String &file, char delimiter);
  /* 1 when the file's first record holds one field by the delimiter and
  ** semicolons split it in two or more: a file of semicolons read with
  ** another delimiter. */
  static int SemicolonsSeparate(const VRX_String &file, char delimiter);

private:
  /* ParseRecord of the reader's record into the fields, the characters its
  ** conversion could not keep counted. */
  void ParseDataRecord(VRX_String &record);
  /* Parses the record, or the first after it that is not a line of
  ** blanks; 1 when it has a field. */
  int ReadDataRecord(VRX_String &record);
  /* Keeps a line for each note of the new entry that was cut. */
  void TellCut(const VRX_ABRec &entry);
  /* Counts the values of the record's columns that fill no field. */
  void CountUnfilled(const std::vector<U32> &ids);
  /* The lines naming the header's columns that filled no field. */
  std::string UnfilledColumns() const;

  const VRX_String &mFileName;
  char mDelimiter;
  VRX_InputRecordFStream *mReader = nullptr;
  VRX_TransferABSettings &mSettings;
  S32 mFieldCount = 0;
  char **mFields = nullptr;
  VRX_ABTypedColumns mTyped;   // of the header line
  VRX_ABDateColumns mDates;
  U32 mEmptyAt = 0;            // the record without a field that ended the run
  U32 mBlank = 0;              // rows of empty fields passed over
  std::vector<std::string> mHeader;   // the header line's column names
  std::vector<std::string> mFirstTexts;   // without a header line, the first record's texts
  std::vector<U32> mUnfilled;  // of each column, values that filled no field
  U32 mRecordLost = 0;         // characters the record read last could not keep
  U32 mLost = 0, mLostIn = 0;  // the run's, and in how many entries
  std::vector<std::string> mCut;   // a line for each note cut, naming its entry
  VRX_ABCutFields mCutFields;  // the fields whose texts were cut, with their entries
  int mRefreshOff = 0;
};

#endif
