/* VRX_PrintingJobABEntries: the entries selected in an address-book window
** (selected entries, and every entry of a selected letter or group folder)
** with all their fields, or one line per list column ("title: value").
** An entry whose folder is selected too prints once, with the folder.
** Options as the address-book list's. */
#ifndef VRX_PRINTINGJOBABENTRIES_H
#define VRX_PRINTINGJOBABENTRIES_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_ABSubRec;
class VRX_AddrBookListBox;
class VRX_AddrBookView;

class VRX_PrintingJobABEntries : public VRX_PrintingJob {
public:
  enum { kColumnGap = 10 };

  explicit VRX_PrintingJobABEntries(VRX_SharedData &cache);
  ~VRX_PrintingJobABEntries() override = default;
  VRX_PrintingJobABEntries &operator=(const VRX_PrintingJobABEntries &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xAddressBookId *book, VRX_AddrBookView *view);
  int SetSource(const VRX_PrintRequest &request) override;
  void SetOptions(unsigned long columns, unsigned long markedOnly, unsigned long columnFieldsOnly);
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  int AppendEntry(VRX_PrintingContext *ctx, VRX_ABSubRec *rec);

  VRX_AddrBookView *mView = nullptr;      // not owned
  VRX_AddrBookListBox *mTree = nullptr;   // the view's, not owned
  OVIAPI_xAddressBookId mBook;            // a copy: the window's may go first
  VRX_TextJob mTextJob;
  VRX_SharedData &mSharedData;
  unsigned long mOptions[3] = {1, 0, 0};
  int mOptionsSet = 0;
};

#endif
