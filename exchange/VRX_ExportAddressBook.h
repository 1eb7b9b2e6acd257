/* The delimited address-book export: the entries of one book, one line
** each, the columns the settings name in their order, read from the store
** in chunks of at most 100 (pages of 20) under a progress dialog the user
** can cancel.
**
** VRX_ExportAddressBookBase runs the export and hands every entry to
** PutAddressBookRecord; VRX_ExportAB writes the entry's line: no header,
** the delimiter between columns, LF at the end; a field holding a double
** quote, the delimiter, CR or LF is quoted (quotes doubled, line breaks as
** the book holds them). The text is written in UTF-8, each byte above 127
** as the ISO 8859-1 character it is, so that the import, which takes the
** file for UTF-8, gives the book's bytes back unchanged.
**
** A store failure while a chunk is read ends the export with the error
** "An error occurred while exporting." (result 2), instead of retrying the
** chunk until the user cancels. */
#ifndef VRX_EXPORTADDRESSBOOK_H
#define VRX_EXPORTADDRESSBOOK_H

#include "VRX_ExportBase.h"
#include "VRX_TransferSettings.h"

class VRX_ProgressDlog;

class VRX_ExportAddressBookBase : public VRX_ExportASCII {
public:
  VRX_ExportAddressBookBase(VRX_Database &db, VRX_TransferABSettings &settings);
  VRX_ExportAddressBookBase(VRX_Database &db, VRX_TransferABSettings &settings, std::ostream &stream);
  ~VRX_ExportAddressBookBase() override;

  /* 0 on success, else the failure's status; the argument has no effect. */
  U32 OutputAddressBook(unsigned long how) override;
  int PutAddressBookRecord(VRX_ABRec &) override { return 0; }
  /* One chunk: 1 when more entries remain, 0 when the export is over. */
  virtual int ExportOneChunk(VRX_ProgressDlog *dialog);

  /* The progress procedure: 0 to be called again, 2 when finished. */
  static S32 ExportOneChunkProc(VRX_ProgressDlog *dialog, void *exporter);

  U32 GetEntriesWritten() const { return mWritten; }
  U32 GetEntryTotal() const { return mTotal; }
  int HasFailed() const { return mFailed; }

protected:
  /* Shows the progress dialog over the chunks; false when cancelled. */
  virtual bool RunProgress();

  VRX_TransferABSettings &mSettings;
  OVIAPI_xFHId mResumeKey;
  OVIAPI_xFHId mNextKey;
  U32 mWritten = 0;
  U32 mTotal = 0;
  int mFailed = 0;    // a chunk failed, or a line could not be written
  int mStopped = 0;   // the line writer asked to stop
};

class VRX_ExportAB : public VRX_ExportAddressBookBase {
public:
  VRX_ExportAB(VRX_Database &db, VRX_TransferABSettings &settings, char delimiter);
  VRX_ExportAB(VRX_Database &db, VRX_TransferABSettings &settings, char delimiter, std::ostream &stream);
  ~VRX_ExportAB() override;

  /* 1 to go on, 0 to stop (the output failed). */
  int PutAddressBookRecord(VRX_ABRec &entry) override;

  /* One field by the quoting rule of the delimiter. */
  static void QuoteField(const char *text, char delimiter, std::string &out);

private:
  char mDelimiter;
};

#endif
