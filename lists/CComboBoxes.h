/* The combo boxes the dialogs create: one per value type, nothing added. */
#ifndef CCOMBOBOXES_H
#define CCOMBOBOXES_H

#include "TComboBox.h"
#include "VRX_IdMaps.h"
#include "ovitypes.h"

class CU32ComboBox : public TComboBox<unsigned long> {
public:
  explicit CU32ComboBox(const char *name) : TComboBox<unsigned long>(name) {}
  ~CU32ComboBox() override {}
};

class CS32ComboBox : public TComboBox<long> {
public:
  explicit CS32ComboBox(const char *name) : TComboBox<long>(name) {}
  ~CS32ComboBox() override {}
};

class CXABIDComboBox : public TComboBox<OVIAPI_xAddressBookId> {
public:
  explicit CXABIDComboBox(const char *name) : TComboBox<OVIAPI_xAddressBookId>(name) {}
  ~CXABIDComboBox() override {}
};

#endif
