/* Fakes of the widget models under a reminder control (the option-menu,
** check-box, edit-field and caption interfaces the real controls
** implement), and a server profile held in memory. */
#ifndef HV_TESTS_CONTROLS_REMINDER_FAKES_H
#define HV_TESTS_CONTROLS_REMINDER_FAKES_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VRX_PopupMenu.h"
#include "VRX_ProfileBase.h"
#include "VRX_ReminderCtrl.h"

namespace remtest {

class FakeMenu : public VRX_PopupMenu {
public:
  explicit FakeMenu(unsigned short count) : texts(count) {}
  unsigned short CountItems() const override { return (unsigned short)texts.size(); }
  void Enable() override { enabled = true; }
  void Disable() override { enabled = false; }
  void EnablePopUpItem(short entry) override { disabled.erase(entry); }
  void DisablePopUpItem(short entry) override { disabled.insert(entry); }
  int GetCurrentSelection(unsigned short &entry) const override
  {
    if (selected < 0) return 0;
    entry = (unsigned short)selected;
    return 1;
  }
  void SetCurrentSelection(unsigned short entry) override { selected = entry; }
  void ClearCurrentSelection() override { selected = -1; }
  void DoGetString(unsigned short entry, VRX_String &text) const override { text = texts[entry].c_str(); }
  void DoGetData(unsigned short, void *&data) const override { data = nullptr; }
  void DoSetString(unsigned short entry, const VRX_String &text) override { texts[entry] = text.GetText(); }
  void DoSetData(unsigned short, void *) override {}
  void DoInsert(unsigned short entry, const VRX_String &text, void *) override
  {
    texts.insert(texts.begin() + entry, text.GetText());
  }
  void DoDelete(unsigned short entry) override { texts.erase(texts.begin() + entry); }

  /* The shown row: entry + 1, 0 for none. */
  int Row() const { return selected + 1; }

  std::vector<std::string> texts;
  int selected = -1;
  bool enabled = true;
  std::set<short> disabled;
};

class FakeCheckBox : public VRX_CheckBoxOrRadioButton {
public:
  void Enable() override { enabled = true; }
  void Disable() override { enabled = false; }
  void SetCheckValue(unsigned long v) override { value = (int)v; }
  unsigned long GetCheckValue() const override
  {
    ++reads;
    if (onRead) onRead();
    return (unsigned long)value;
  }
  int value = 0;
  bool enabled = true;
  mutable int reads = 0;
  std::function<void()> onRead;
};

/* The number is written and read by the edit field's own SetEditValue and
** GetEditValue, over the text. */
class FakeField : public VRX_EditField {
public:
  void Enable() override { enabled = true; }
  void Disable() override { enabled = false; }
  void BeFocus() override {}
  void GetDescriptor(VRX_String &t) const override { t = text.c_str(); }
  void SetDescriptor(const VRX_String &t) override { text = t.GetText(); }
  std::string text;
  bool enabled = true;
};

class FakeCaption : public VRX_Caption {
public:
  void Enable() override { enabled = true; }
  void Disable() override { enabled = false; }
  void GetDescriptor(VRX_String &t) const override { t = text.c_str(); }
  void SetDescriptor(const VRX_String &t) override { text = t.GetText(); }
  bool enabled = true;
  std::string text;
};

/* A reminder control over the fakes: type menu of 2 rows, unit menu of 6. */
class FakeReminder : public VRX_ReminderCtrl {
public:
  VRX_PopupMenu *GetReminderPeriodPopUp() override { return &period; }
  VRX_PopupMenu *GetReminderTypePopUp() override { return &type; }
  VRX_CheckBoxOrRadioButton *GetReminderCheckBox() override { return &check; }
  VRX_EditField *GetReminderValueField() override { return &field; }
  VRX_Caption *GetTypeCaption() override { return &typeCaption; }
  VRX_Caption *GetForCaption() override { return nullptr; }
  VRX_Caption *GetBeforeStartCaption() override { return &beforeCaption; }

  FakeMenu period{6};
  FakeMenu type{2};
  FakeCheckBox check;
  FakeField field;
  FakeCaption typeCaption, beforeCaption;
};

/* A server profile of section/key -> text. */
class MemoryProfile : public VRX_ProfileBase {
public:
  MemoryProfile() : VRX_ProfileBase("memory") {}
  const char *GetPath() const override { return "memory"; }
  using VRX_ProfileBase::GetStr;
  void GetStr(const char *key, char *buffer, unsigned long size, const char *def) override
  {
    auto it = values.find(std::string(mSection ? mSection : "") + "/" + key);
    std::string v = it == values.end() ? (def ? def : "") : it->second;
    std::snprintf(buffer, size, "%s", v.c_str());
  }
  void GetSectionList(VRX_List &) override {}
  std::map<std::string, std::string> values;
};

}  // namespace remtest

#endif
