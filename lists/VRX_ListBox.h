/* VRX_ListBox: the portable list model. Rows (a text, an untyped data
** pointer and a selected state each) live in the implementing class, which
** supplies the primitives marked pure; everything else is built on them and
** makes no toolkit call. Rows are numbered from 0 with 16-bit indices; no
** index is tested here.
**
** Searches ignore letter case. Find wants the whole row text; FindPartial
** takes a row whose whole text begins the given text ("Monday" for
** "Monday, 3 March"; an empty row text matches any text).
**
** SaveTopSelection / FixTopSelection bracket a change of the rows: the
** lowest selected row index is kept, and the outermost FixTopSelection
** selects the row now at that index (or the last row) again. Pairs nest.
*/
#ifndef VRX_LISTBOX_H
#define VRX_LISTBOX_H

#include "VRX_String.h"
#include "morvane/defs.h"

class VRX_ListBox {
public:
  explicit VRX_ListBox(int multiSelect);
  virtual ~VRX_ListBox();

  virtual unsigned short CountItems() const = 0;
  /* 1 and the row of the first row whose text equals text (case ignored);
  ** 0 with row untouched. */
  virtual int Find(const VRX_String &text, unsigned short &row) const;
  virtual int FindPartial(const VRX_String &text, unsigned short &row) const;
  virtual int HasSelection() const;
  virtual void SetString(unsigned short row, const VRX_String &text);
  virtual void SaveTopSelection();
  virtual void FixTopSelection();
  virtual unsigned short GetSavedTopSelection() const;
  /* The lowest selected row and 1; 0 when none is. */
  virtual int GetCurrentSelection(unsigned short &row) const;
  /* Deselects the current selection when it is another row, then selects row. */
  virtual void SetCurrentSelection(unsigned short row);
  virtual void ClearCurrentSelection();
  virtual int Select(const VRX_String &text, unsigned short &row);
  virtual int SelectPartial(const VRX_String &text, unsigned short &row);
  virtual unsigned short CountSelected() const;
  /* The selected rows in ascending order in a new array (delete[]), and
  ** their count; null and 0 when none is selected. */
  virtual unsigned short *GetSelection(unsigned short &count) const;
  virtual void SelectRange(int select, unsigned short first, unsigned short last);
  virtual void SelectAll(int select);
  virtual void Delete(unsigned short row);
  /* Delete of every row, last first. */
  virtual void DeleteAll();
  virtual void StopUpdates();
  virtual void StartUpdates();
  virtual void ForceUpdate();
  virtual int IsUpdating() const;
  virtual void SwapItems(unsigned short a, unsigned short b) = 0;
  virtual void DoGet(unsigned short row, VRX_String &text, void *&data) const;
  virtual void DoGetString(unsigned short row, VRX_String &text) const = 0;
  virtual void DoGetData(unsigned short row, void *&data) const = 0;
  virtual void DoSet(unsigned short row, const VRX_String &text, void *data);
  virtual void DoSetString(unsigned short row, const VRX_String &text) = 0;
  /* Replaces the row's pointer; the former one is not freed. */
  virtual void DoSetData(unsigned short row, void *data) = 0;
  virtual int DoGetSelected(unsigned short row) const = 0;
  virtual void DoSetSelected(int select, unsigned short row) = 0;
  virtual void DoInsert(unsigned short row, const VRX_String &text, void *data) = 0;
  /* Inserts at CountItems; a sorting class answers where the row went. */
  virtual unsigned short DoAdd(const VRX_String &text, void *data);
  /* Removes the row and its pointer without freeing what it points to. */
  virtual void DoDelete(unsigned short row) = 0;

  void GetString(unsigned short row, VRX_String &text) const { DoGetString(row, text); }
  void GetData(unsigned short row, void *&data) const { DoGetData(row, data); }
  void SetData(unsigned short row, void *data) { DoSetData(row, data); }
  int GetSelected(unsigned short row) const { return DoGetSelected(row); }
  void SetSelected(int select, unsigned short row) { DoSetSelected(select, row); }

  int IsMultiSelect() const { return mMultiSelect; }

protected:
  S32 mMultiSelect;   // non-zero: several rows may be selected
  U16 mSavedTop;      // row kept by SaveTopSelection
  U16 mSaveDepth;     // SaveTopSelection calls not yet fixed
};

#endif
