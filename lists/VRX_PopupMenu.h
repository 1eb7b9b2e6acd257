/* VRX_PopupMenu: the portable model of a choice among entries (an option
** menu or a combo box). Entries (a text and an untyped data pointer) and the
** one current selection live in the implementing class, which supplies the
** primitives marked pure. Entries are numbered from 0; no index is tested.
** Find ignores letter case; FindPartial takes an entry whose whole text
** begins the given text.
*/
#ifndef VRX_POPUPMENU_H
#define VRX_POPUPMENU_H

#include "VRX_String.h"
#include "morvane/defs.h"

class VRX_PopupMenu {
public:
  VRX_PopupMenu();
  virtual ~VRX_PopupMenu();

  virtual unsigned short CountItems() const = 0;
  virtual int Find(const VRX_String &text, unsigned short &entry) const;
  virtual int FindPartial(const VRX_String &text, unsigned short &entry) const;
  virtual void SetString(unsigned short entry, const VRX_String &text);
  /* The whole control, and one entry, made selectable or not: nothing here. */
  virtual void Enable();
  virtual void Disable();
  virtual void EnablePopUpItem(short entry);
  virtual void DisablePopUpItem(short entry);
  virtual int GetCurrentSelection(unsigned short &entry) const = 0;
  virtual void SetCurrentSelection(unsigned short entry) = 0;
  virtual void ClearCurrentSelection() = 0;
  virtual int Select(const VRX_String &text, unsigned short &entry);
  virtual int SelectPartial(const VRX_String &text, unsigned short &entry);
  virtual void Delete(unsigned short entry);
  /* Delete of every entry, last first. */
  virtual void DeleteAll();
  virtual void DoGet(unsigned short entry, VRX_String &text, void *&data) const;
  virtual void DoGetString(unsigned short entry, VRX_String &text) const = 0;
  virtual void GetData(unsigned short entry, void *&data) const;
  virtual void DoGetData(unsigned short entry, void *&data) const = 0;
  virtual void DoSet(unsigned short entry, const VRX_String &text, void *data);
  virtual void DoSetString(unsigned short entry, const VRX_String &text) = 0;
  virtual void SetData(unsigned short entry, void *data);
  /* Replaces the entry's pointer; the former one is not freed. */
  virtual void DoSetData(unsigned short entry, void *data) = 0;
  virtual void DoInsert(unsigned short entry, const VRX_String &text, void *data) = 0;
  /* Inserts at CountItems and answers that index. */
  virtual unsigned short DoAdd(const VRX_String &text, void *data);
  /* Removes the entry and its pointer without freeing what it points to. */
  virtual void DoDelete(unsigned short entry) = 0;

  void GetString(unsigned short entry, VRX_String &text) const { DoGetString(entry, text); }
};

#endif
