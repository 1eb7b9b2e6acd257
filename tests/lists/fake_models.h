/* Fakes of the list and option-menu primitives: rows and entries kept in a
** vector, and a log of the primitive calls that change something. */
#ifndef HV_TESTS_LISTS_FAKE_MODELS_H
#define HV_TESTS_LISTS_FAKE_MODELS_H

#include <string>
#include <vector>

#include "VRX_TListBox.h"
#include "VRX_TPopupMenu.h"

struct FakeRow {
  std::string text;
  void *data;
  bool selected;
};

/* Base is the typed model the fake completes: VRX_TListBox<T> or one
** derived from it. */
template <class T, class Base = VRX_TListBox<T>>
class FakeList : public Base {
public:
  explicit FakeList(int multiSelect = 0) : Base(multiSelect) {}
  ~FakeList() override
  {
    // As an implementing class does: the rows still present are freed.
    for (FakeRow &r : rows) delete static_cast<T *>(r.data);
  }

  unsigned short CountItems() const override { return static_cast<unsigned short>(rows.size()); }
  void DoGetString(unsigned short row, VRX_String &text) const override { text = rows[row].text.c_str(); }
  void DoGetData(unsigned short row, void *&data) const override { data = rows[row].data; }
  void DoSetString(unsigned short row, const VRX_String &text) override { rows[row].text = text.GetText(); }
  void DoSetData(unsigned short row, void *data) override { rows[row].data = data; }
  int DoGetSelected(unsigned short row) const override { return rows[row].selected; }
  void DoSetSelected(int select, unsigned short row) override
  {
    rows[row].selected = select != 0;
    log.push_back((select ? "select " : "deselect ") + std::to_string(row));
  }
  void DoInsert(unsigned short row, const VRX_String &text, void *data) override
  {
    rows.insert(rows.begin() + row, FakeRow{text.GetText(), data, false});
  }
  unsigned short DoAdd(const VRX_String &text, void *data) override
  {
    if (!sorted) return Base::DoAdd(text, data);
    unsigned short at = 0;
    while (at < rows.size() && VRX_String::CompareNoCase(rows[at].text.c_str(), text.GetText()) <= 0) at++;
    DoInsert(at, text, data);
    return at;
  }
  void DoDelete(unsigned short row) override
  {
    log.push_back("delete " + std::to_string(row));
    rows.erase(rows.begin() + row);
  }
  void ForceUpdate() override { log.push_back("update"); }

  std::vector<std::string> Texts() const
  {
    std::vector<std::string> t;
    for (const FakeRow &r : rows) t.push_back(r.text);
    return t;
  }
  std::vector<unsigned short> Selected() const
  {
    std::vector<unsigned short> s;
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].selected) s.push_back(static_cast<unsigned short>(i));
    return s;
  }
  void SelectOnly(std::initializer_list<unsigned short> which)
  {
    for (FakeRow &r : rows) r.selected = false;
    for (unsigned short w : which) rows[w].selected = true;
    log.clear();
  }

  std::vector<FakeRow> rows;
  std::vector<std::string> log;
  bool sorted = false;
  using VRX_ListBox::mSaveDepth;
};

template <class T>
class FakeMenu : public VRX_TPopupMenu<T> {
public:
  ~FakeMenu() override
  {
    for (FakeRow &e : entries) delete static_cast<T *>(e.data);
  }
  unsigned short CountItems() const override { return static_cast<unsigned short>(entries.size()); }
  int GetCurrentSelection(unsigned short &entry) const override
  {
    if (current < 0) return 0;
    entry = static_cast<unsigned short>(current);
    return 1;
  }
  void SetCurrentSelection(unsigned short entry) override { current = entry; }
  void ClearCurrentSelection() override { current = -1; }
  void DoGetString(unsigned short entry, VRX_String &text) const override { text = entries[entry].text.c_str(); }
  void DoGetData(unsigned short entry, void *&data) const override { data = entries[entry].data; }
  void DoSetString(unsigned short entry, const VRX_String &text) override { entries[entry].text = text.GetText(); }
  void DoSetData(unsigned short entry, void *data) override { entries[entry].data = data; }
  void DoInsert(unsigned short entry, const VRX_String &text, void *data) override
  {
    entries.insert(entries.begin() + entry, FakeRow{text.GetText(), data, false});
  }
  void DoDelete(unsigned short entry) override
  {
    log.push_back("delete " + std::to_string(entry));
    entries.erase(entries.begin() + entry);
  }

  std::vector<FakeRow> entries;
  std::vector<std::string> log;
  int current = -1;
};

#endif
