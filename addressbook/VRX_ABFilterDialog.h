/* VRX_ABFilterDialog: the logic of the address-book filter dialog. A filter
** becomes rows of search choices (field, relation, value), one per term of
** each of its sets' select strings; the non-empty rows become the one set
** of the filter again. The dialog supplies the rows.
**
** At most kMaxRows rows: the terms beyond them are not shown (and come
** back as the rows shown); a filter without terms shows one empty row.
*/
#ifndef VRX_ABFILTERDIALOG_H
#define VRX_ABFILTERDIALOG_H

#include "VRX_ABSearchChoice.h"
#include "VRX_String.h"
#include "ovitypes.h"

class VRX_AddrBookFilter;

class VRX_ABFilterDialog {
public:
  enum { kMaxRows = 3 };
  virtual ~VRX_ABFilterDialog();
  /* A new row (category last name, relation starts with); its index. */
  virtual U16 AddSearchChoice() = 0;
  virtual VRX_ABSearchChoice *GetSearchChoice(U16 row) = 0;
  virtual U16 CountChoices() = 0;

  void SetInput(VRX_AddrBookFilter &filter);
  void GetOutput(VRX_AddrBookFilter &filter);
  /* The first term of rest into term, rest keeping what follows it; term
  ** empty and rest unchanged when no whole term is left. */
  static void GetOneKey(VRX_String &term, VRX_String &rest);
};

#endif
