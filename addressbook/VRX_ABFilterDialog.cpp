/* The filter dialog's logic: filter to rows and back. */
#include "VRX_ABFilterDialog.h"

#include <string>

#include "VRX_AddrBookFilter.h"
#include "VRX_TArray.h"

VRX_ABFilterDialog::~VRX_ABFilterDialog() {}

void VRX_ABFilterDialog::GetOneKey(VRX_String &term, VRX_String &rest)
{
  term = "";
  const std::string r = rest.GetText();
  size_t start = r.find_first_not_of(" &");
  if (start == std::string::npos) return;
  size_t open = r.find('"', start);
  if (open == std::string::npos) return;
  size_t at = open + 1;
  for (;;) {
    size_t close = r.find('"', at);
    if (close == std::string::npos) return;
    size_t slashes = 0;
    while (close - slashes > open + 1 && r[close - 1 - slashes] == '\\') slashes++;
    if (slashes % 2 == 0) {
      term = r.substr(start, close + 1 - start).c_str();
      rest = r.substr(close + 1).c_str();
      return;
    }
    at = close + 1;
  }
}

void VRX_ABFilterDialog::SetInput(VRX_AddrBookFilter &filter)
{
  VRX_TArray<VRX_ABSearchChoiceSet> sets;
  filter.FillArray(sets);
  for (U32 i = 0; i < sets.GetSize() && CountChoices() < kMaxRows; i++) {
    VRX_String rest = sets[i].mSelectString;
    while (CountChoices() < kMaxRows) {
      VRX_String term;
      GetOneKey(term, rest);
      if (term.GetSize() == 0) break;
      U16 row = AddSearchChoice();
      if (VRX_ABSearchChoice *choice = GetSearchChoice(row)) choice->SetChoice(term);
    }
  }
  // Always a first row to type into.
  if (CountChoices() == 0) AddSearchChoice();
}

void VRX_ABFilterDialog::GetOutput(VRX_AddrBookFilter &filter)
{
  const U16 rows = CountChoices();
  filter.ClearParameters();
  bool any = false;
  for (U16 i = 0; i < rows; i++) {
    VRX_ABSearchChoice *choice = GetSearchChoice(i);
    if (choice && !choice->IsEmpty()) any = true;
  }
  if (!any) return;
  const U32 set = filter.AddSet();
  for (U16 i = 0; i < rows; i++) {
    VRX_ABSearchChoice *choice = GetSearchChoice(i);
    if (choice && !choice->IsEmpty()) filter.AddParameter(set, *choice);
  }
}
