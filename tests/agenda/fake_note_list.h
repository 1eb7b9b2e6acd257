/* A note list whose row primitives live in a vector: the portable lists
** of the agenda without a grid. The rows' objects go with the list. */
#ifndef HV_TESTS_AGENDA_FAKE_NOTE_LIST_H
#define HV_TESTS_AGENDA_FAKE_NOTE_LIST_H

#include <string>
#include <vector>

#include "VRX_NoteListBox.h"

class FakeNoteList : public VRX_NoteListBox {
public:
  FakeNoteList() : VRX_NoteListBox(0) {}
  ~FakeNoteList() override { DeleteAll(); }
  struct Row {
    std::string text;
    void *data;
    bool selected;
    unsigned short icon, column0, column1;
  };
  unsigned short CountItems() const override { return (unsigned short)rows.size(); }
  void SwapItems(unsigned short a, unsigned short b) override { std::swap(rows[a], rows[b]); }
  void DoGetString(unsigned short row, VRX_String &text) const override { text = rows[row].text.c_str(); }
  void DoGetData(unsigned short row, void *&data) const override { data = rows[row].data; }
  void DoSetString(unsigned short row, const VRX_String &text) override { rows[row].text = text.GetText(); }
  void DoSetData(unsigned short row, void *data) override { rows[row].data = data; }
  int DoGetSelected(unsigned short row) const override { return rows[row].selected; }
  void DoSetSelected(int select, unsigned short row) override { rows[row].selected = select != 0; }
  void DoInsert(unsigned short row, const VRX_String &text, void *data) override
  {
    rows.insert(rows.begin() + row, Row{text.GetText(), data, false, 0, 0, 0});
  }
  void DoDelete(unsigned short row) override { rows.erase(rows.begin() + row); }
  void DoSetIconID(unsigned short row, unsigned short icon) override { rows[row].icon = icon; }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short icon) override
  {
    (column ? rows[row].column1 : rows[row].column0) = icon;
  }
  void StopUpdates() override { stops++; }
  void StartUpdates() override { starts++; }
  void ForceUpdate() override { redraws++; }
  /* Selects the row of the text; false when there is none. */
  bool Pick(const char *text)
  {
    for (unsigned short i = 0; i < rows.size(); i++)
      if (rows[i].text == text) {
        SetCurrentSelection(i);
        return true;
      }
    return false;
  }
  std::string Texts() const
  {
    std::string out;
    for (const Row &r : rows)
      out += (out.empty() ? "" : "|") + r.text;
    return out;
  }
  std::vector<Row> rows;
  int stops = 0, starts = 0, redraws = 0;
};

#endif
