/* VRX_PrintingJobAddrBook: the whole list an address-book window shows,
** row by row: the book, its letter or group folders as headings, the
** entries under them with all their fields or as one line of the list's
** first three columns, optionally only the marked entries.
** Options: [0] text columns 1-3, [1] marked entries only, [2] list
** columns only. */
#ifndef VRX_PRINTINGJOBADDRBOOK_H
#define VRX_PRINTINGJOBADDRBOOK_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_Folder;
class VRX_FolderListBox;
struct VRX_ADBOOK_PREFS;

class VRX_PrintingJobAddrBook : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobAddrBook(VRX_SharedData &cache);
  ~VRX_PrintingJobAddrBook() override = default;
  VRX_PrintingJobAddrBook &operator=(const VRX_PrintingJobAddrBook &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xAddressBookId *book, VRX_FolderListBox *tree, VRX_ADBOOK_PREFS *prefs);
  int SetSource(const VRX_PrintRequest &request) override;
  /* The layout's three options (the print dialog's), read at preparation. */
  void SetOptions(unsigned long columns, unsigned long markedOnly, unsigned long columnFieldsOnly);
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  int AppendEntryRow(VRX_PrintingContext *ctx, VRX_Folder *row);

  VRX_FolderListBox *mTree = nullptr;       // not owned
  OVIAPI_xAddressBookId mBook;              // a copy: the window's may go first
  const VRX_ADBOOK_PREFS *mPrefs = nullptr; // not owned
  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
  unsigned long mOptions[3] = {1, 0, 0};
  int mOptionsSet = 0;
};

#endif
