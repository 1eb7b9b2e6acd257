/* TComboBox<T>: the typed drop-down choice of the dialogs: the option-menu
** model VRX_TPopupMenu<T> over the combination box of TComboBoxCore. Every
** primitive and query that both bases name is the core's; the typed Insert,
** Add, Get, GetData and FindData are the model's. Message 27 carries this
** combo box. Dialogs create one of the concrete classes of CComboBoxes.h.
*/
#ifndef TCOMBOBOX_H
#define TCOMBOBOX_H

#include "TComboBoxCore.h"
#include "VRX_TPopupMenu.h"

template <class T>
class TComboBox : public TComboBoxCore, public VRX_TPopupMenu<T> {
public:
  explicit TComboBox(const char *name) : TComboBoxCore(name, SharedOf()) { SetMessageSource(this); }
  ~TComboBox() override {}

  unsigned short CountItems() const override { return TComboBoxCore::CountItems(); }
  int Find(const VRX_String &text, unsigned short &index) const override { return TComboBoxCore::Find(text, index); }
  void Enable() override { TComboBoxCore::Enable(); }
  void Disable() override { TComboBoxCore::Disable(); }
  void EnablePopUpItem(short index) override { TComboBoxCore::EnablePopUpItem(index); }
  void DisablePopUpItem(short index) override { TComboBoxCore::DisablePopUpItem(index); }
  int GetCurrentSelection(unsigned short &index) const override { return TComboBoxCore::GetCurrentSelection(index); }
  void SetCurrentSelection(unsigned short index) override { TComboBoxCore::SetCurrentSelection(index); }
  void SetCurrentSelection(const VRX_String &text) override { TComboBoxCore::SetCurrentSelection(text); }
  void ClearCurrentSelection() override { TComboBoxCore::ClearCurrentSelection(); }
  int Select(const VRX_String &text, unsigned short &index) override { return TComboBoxCore::Select(text, index); }
  void DeleteAll() override { TComboBoxCore::DeleteAll(); }
  void DoGetString(unsigned short index, VRX_String &text) const override { TComboBoxCore::DoGetString(index, text); }
  void DoGetData(unsigned short index, void *&data) const override { TComboBoxCore::DoGetData(index, data); }
  void DoSetString(unsigned short index, const VRX_String &text) override { TComboBoxCore::DoSetString(index, text); }
  void DoSetData(unsigned short index, void *data) override { TComboBoxCore::DoSetData(index, data); }
  void DoInsert(unsigned short index, const VRX_String &text, void *data) override
  {
    TComboBoxCore::DoInsert(index, text, data);
  }
  unsigned short DoAdd(const VRX_String &text, void *data) override { return TComboBoxCore::DoAdd(text, data); }
  void DoDelete(unsigned short index) override { TComboBoxCore::DoDelete(index); }

  using VRX_TPopupMenu<T>::Add;   // not the broadcaster's listener array
  using VRX_TPopupMenu<T>::GetData;
  using VRX_TPopupMenu<T>::SetData;
  using VRX_TPopupMenu<T>::GetString;

  static Shared &SharedOf()
  {
    static Shared shared = {0, NewAppDefaultTable()};
    return shared;
  }
};

#endif
