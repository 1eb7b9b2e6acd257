/* VRX_ChooseAdBookDialog: the logic of the dialog that lists a set of
** address books by name and gives back the one chosen. The purpose sets
** the title and the help topic only; the map stays the caller's. */
#ifndef VRX_CHOOSEADBOOKDIALOG_H
#define VRX_CHOOSEADBOOKDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_TListBox.h"

class VRX_Database;

class VRX_ChooseAdBookDialog {
public:
  enum EChooseMode { kOpen = 1, kDelete = 2, kInfo = 3 };

  explicit VRX_ChooseAdBookDialog(VRX_Database &db) : mDatabase(db) {}
  virtual ~VRX_ChooseAdBookDialog();
  virtual VRX_TListBox<OVIAPI_xAddressBookId> *GetAdBookTable() = 0;
  virtual void SetFocusOnList() = 0;

  void SetInput(VRX_XAddressBookMap &books, EChooseMode mode);
  /* One row per book, in the map's order; the first selected. */
  void FillAdBookTable();
  /* The selected row's book; 0 when none is selected. */
  int GetOutput(OVIAPI_xAddressBookId &chosen);
  /* The string ids of the purpose's title and help topic; 0 outside 1-3. */
  static unsigned short TitleId(int mode);
  static unsigned short HelpId(int mode);

protected:
  EChooseMode mMode = kOpen;
  VRX_Database &mDatabase;
  VRX_XAddressBookMap *mBooks = nullptr;   // the caller's
};

#endif
