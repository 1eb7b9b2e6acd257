/* TComboBoxCore: the body of the combo box TComboBox<T>, the drop-down
** choice of the dialogs over the combination box of the Xi layer: a text
** showing the chosen entry, an arrow button and a drop-down Motif list. The
** entry texts live in the list (read and written through CListUtils); the
** entries' data pointers beside them in mEntryData, index for index.
** Entries that Initialize fills from the string table have a text and no
** data slot: their data reads as null.
**
** mValueShown turns 1 at the first SetCurrentSelection (index) or text
** update, back to 0 only when the shown entry is deleted; while it is 0
** GetCurrentSelection answers that nothing is chosen. Message 27 (with the
** combo box as the pointer) goes out whenever the box reports an updated
** text (a choice in the drop-down list among others) and, once the text is
** made editable, whenever the text changes. Destroying the combo box sends
** nothing.
**
** The data blocks are plain heap copies made by the typed model: DeleteAll
** frees each with the global delete; DoDelete frees none.
*/
#ifndef TCOMBOBOXCORE_H
#define TCOMBOBOXCORE_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "ListSearch.h"
#include "VRX_String.h"
#include "VRX_TArray.h"

typedef TListCompareProc TComboCompareProc;

class TComboBoxCore : public BxUIComponent, public CBroadcaster {
public:
  enum { kMsgValueChanged = 27 };

  /* One per instantiation: the application-default table and its flag. */
  struct Shared {
    int appDefaultsRead;
    UIAppDefault *appDefaults;
  };

  void widgetDestroyed() override;
  ~TComboBoxCore() override;
  const char *className() override;
  virtual void create(Widget parent);
  /* Empties the box, fills it with the texts of the string ids first..last
  ** and shows the first. */
  virtual void Initialize(unsigned short firstId, unsigned short lastId);
  /* The arrow alone when arrowOnly is non-zero, else the whole control. */
  virtual void SetSensitive(int sensitive, int arrowOnly);
  virtual unsigned short CountItems() const;
  /* Exact comparison: letter case counts here. */
  virtual int Find(const VRX_String &text, unsigned short &index) const;
  /* Appends the text of every entry, in order. */
  virtual void GetMenuContents(VRX_TArray<VRX_String> &texts);
  /* The text now shown. */
  virtual void GetValue(VRX_String &value);
  virtual int GetCurrentSelection(unsigned short &index) const;
  virtual void SetCurrentSelection(unsigned short index);
  /* Selects the entry with the text (none when absent) and shows the text. */
  virtual void SetCurrentSelection(const VRX_String &text);
  virtual void ClearCurrentSelection();
  /* Selects the entry with the text without changing the shown value. */
  virtual int Select(const VRX_String &text, unsigned short &index);
  virtual int HasSelection() const;
  virtual void Enable();
  virtual void Disable();
  virtual void EnablePopUpItem(short index);
  virtual void DisablePopUpItem(short index);
  virtual void DeleteAll();
  virtual void SetSelection(long first, long last, unsigned long time);
  virtual void DoUpdateText(Widget w, void *client, void *call);
  virtual void DoFocus(Widget w, void *client, void *call);
  virtual void DoLosingFocus(Widget w, void *client, void *call);
  virtual void DoGetString(unsigned short index, VRX_String &text) const;
  virtual void DoGetData(unsigned short index, void *&data) const;
  virtual void DoSetString(unsigned short index, const VRX_String &text);
  virtual void DoSetData(unsigned short index, void *data);
  virtual void DoInsert(unsigned short index, const VRX_String &text, void *data);
  virtual unsigned short DoAdd(const VRX_String &text, void *data);
  virtual void DoDelete(unsigned short index);

  // ---- GUI-builder setters ----
  void set_tcombobox_editable(void *value);
  void set_tcombobox_useTextField(void *value);
  void set_tcombobox_visibleItemCount(void *value);
  void set_text_columns(void *value);
  void set_text_maxLength(void *value);

  /* Changeable (the text as editable as set, the arrow shown) or fixed (a
  ** read-only value on the control's background, no arrow). */
  void SetModifiable(int modifiable);
  void SetSorting(int sorted, TComboCompareProc compare);
  unsigned short GetInsertionPosition(const VRX_String &text, void *data) const;
  /* The index before which the entry keeps the list ordered: after every
  ** entry that compares equal. */
  unsigned short BinarySearch(const VRX_String &text, void *data) const;

  Widget GetComboWidget() const { return mComboWidget; }
  Widget GetListWidget() const { return mListWidget; }
  Widget GetTextWidget() const { return mTextWidget; }
  Widget GetArrowWidget() const { return mArrowWidget; }
  int IsValueShown() const { return mValueShown; }

  /* A fresh copy of the class's application-default table, for Shared. */
  static UIAppDefault *NewAppDefaultTable();

protected:
  TComboBoxCore(const char *name, Shared &shared);

  /* The message pointer: the most derived object, set by the template. */
  void SetMessageSource(void *source) { mMessageSource = source; }
  void ShowValue(const VRX_String &text);

  static void DoUpdateTextCallback(Widget w, XtPointer client, XtPointer call);
  static void DoFocusCallback(Widget w, XtPointer client, XtPointer call);
  static void DoLosingFocusCallback(Widget w, XtPointer client, XtPointer call);

  Widget mComboWidget;            // the combination box, also the base widget
  Widget mListWidget;             // "*list": the entry texts
  Widget mTextWidget;             // "*text": the value shown
  Widget mArrowWidget;            // "*arrow"
  VRX_TArray<void *> mEntryData;  // one data pointer per entry
  Pixel mComboBackground;
  Pixel mTextBackground;
  int mEditable;                  // last value given to set_tcombobox_editable
  int mValueShown;                // see above
  int mSorted;                    // non-zero: entries go to their sorted place
  TComboCompareProc mCompare;     // on entry data; null: the texts, case ignored
  void *mMessageSource;           // the pointer of message 27
  Shared &mShared;
};

#endif
