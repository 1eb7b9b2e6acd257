/* Fakes of the icon and column primitives: row icons and column icons in
** maps, column texts per row, and a log of the primitive calls. */
#ifndef HV_TESTS_LISTS_FAKE_COLUMN_MODELS_H
#define HV_TESTS_LISTS_FAKE_COLUMN_MODELS_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "VRX_TIconArrayListBox.h"
#include "VRX_TIconStringArraysLB.h"
#include "fake_models.h"

/* Icons kept per row and per (row, column); no shifting on insertion, so
** tests insert at the end or read right after. */
template <class T>
class FakeIconList : public FakeList<T, VRX_TIconArrayListBox<T>> {
public:
  void DoGetIconID(unsigned short row, unsigned short &icon) const override
  {
    auto it = icons.find(row);
    if (it != icons.end()) icon = it->second;
  }
  void DoSetIconID(unsigned short row, unsigned short icon) override
  {
    icons[row] = icon;
    this->log.push_back("icon " + std::to_string(row) + "=" + std::to_string(icon));
  }
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &icon) const override
  {
    auto it = columnIcons.find({row, column});
    if (it != columnIcons.end()) icon = it->second;
  }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short icon) override
  {
    columnIcons[{row, column}] = icon;
  }
  std::map<unsigned short, unsigned short> icons;
  std::map<std::pair<unsigned short, unsigned short>, unsigned short> columnIcons;
};

/* An icon list that supplies no icon primitive at all. */
template <class T>
class FakeBareIconList : public FakeList<T, VRX_TIconListBox<T>> {};

/* Rows of texts by grid column; icons by (row, column). */
template <class T>
class FakeColumnList : public FakeList<T, VRX_TIconStringArraysLB<T>> {
public:
  typedef VRX_TIconStringArraysLB<T> Model;

  /* The counts and arrays a toolkit subclass sets when it initialises. */
  void Setup(unsigned short iconColumns, unsigned short stringColumns)
  {
    this->mIconColumnCount = iconColumns;
    this->mStringColumnCount = stringColumns;
    this->mColumnState.Create(stringColumns);
  }
  void SetSearchOf(unsigned short column, unsigned short position, S32 a, S32 b)
  {
    this->mColumnState.SetSearch(column, position, a, b);
  }

  void SetReserved(int which, unsigned short column, S32 value) { this->mColumnState.SetReserved(which, column, value); }

  void DoGetColumnString(unsigned short row, unsigned short column, VRX_String &text) const override
  {
    text = cells.at(row).at(column).c_str();
  }
  void DoSetColumnString(unsigned short row, unsigned short column, const VRX_String &text) override
  {
    cells[row][column] = text.GetText();
  }
  void DoGetColumnIconID(unsigned short row, unsigned short column, unsigned short &icon) const override
  {
    auto it = icons.find({row, column});
    if (it != icons.end()) icon = it->second;
  }
  void DoSetColumnIconID(unsigned short row, unsigned short column, unsigned short icon) override
  {
    icons[{row, column}] = icon;
  }
  /* The row text lives in the first text column, as in the list box. */
  void DoInsert(unsigned short row, void *data, VRX_String *strings, unsigned short count) override
  {
    if (throwOnInsert) throw 1001;
    this->rows.insert(this->rows.begin() + row, FakeRow{count > 0 ? strings[0].GetText() : "", data, false});
    cells.insert(cells.begin() + row, std::map<unsigned short, std::string>());
    for (unsigned short i = 0; i < count; i++)
      cells[row][static_cast<unsigned short>(this->mIconColumnCount + i)] = strings[i].GetText();
  }
  unsigned short DoAdd(void *data, VRX_String *strings, unsigned short count) override
  {
    unsigned short row = this->CountItems();
    DoInsert(row, data, strings, count);
    return row;
  }
  using FakeList<T, Model>::DoInsert;
  using FakeList<T, Model>::DoAdd;
  void DoAddStringColumn(unsigned long value, int number, typename Model::CompareProc) override
  {
    this->log.push_back("add text column " + std::to_string(this->mStringColumnCount) + " " + std::to_string(value) +
                        " " + std::to_string(number));
  }
  void DoAddIconColumn() override { this->log.push_back("add icon column"); }
  void DoRemoveStringColumn(unsigned short column) override
  {
    this->log.push_back("remove text column " + std::to_string(column));
  }
  void DoRemoveIconColumn(unsigned short column) override
  {
    this->log.push_back("remove icon column " + std::to_string(column));
  }
  void SortSelf() override
  {
    // What the search state holds when the model sorts.
    this->log.push_back("sort at " + std::to_string(this->mSortColumn) + ", position 0 = " +
                        std::to_string(this->mColumnState.Count() ? this->mColumnState.Position(0) : 0));
  }

  std::vector<std::map<unsigned short, std::string>> cells;
  std::map<std::pair<unsigned short, unsigned short>, unsigned short> icons;
  bool throwOnInsert = false;
};

#endif
