/* The delete-instances logic over a fake list; the cautions answer as told
** and the Delete button's state is kept. */
#ifndef HV_TESTS_DIALOGS_MULTI_DELETE_FAKE_H
#define HV_TESTS_DIALOGS_MULTI_DELETE_FAKE_H

#include <vector>

#include "VRX_MultiDeleteDialog.h"
#include "fake_column_models.h"

namespace deletetest {

class FakeMultiDelete : public VRX_MultiDeleteDialog {
public:
  explicit FakeMultiDelete(VRX_Database &db) : VRX_MultiDeleteDialog(db) {}
  VRX_TIconArrayListBox<OVIAPI_xInstanceId> *GetListBox() override { return &list; }
  int ShowCaution(unsigned short id) override
  {
    cautions.push_back(id);
    return answer;
  }
  void EnableDeleteButton() override { deleteEnabled = true; }
  void DisableDeleteButton() override { deleteEnabled = false; }
  /* The user clicks the row: it flips, then the pass runs. */
  void Click(unsigned short row)
  {
    list.SetSelected(!list.GetSelected(row), row);
    OnSelectionChanged(0);
  }
  std::vector<int> Selected()
  {
    std::vector<int> out;
    for (unsigned short r = 0; r < list.CountItems(); r++) out.push_back(list.GetSelected(r));
    return out;
  }

  FakeIconList<OVIAPI_xInstanceId> list;
  std::vector<unsigned short> cautions;
  int answer = 1;
  bool deleteEnabled = false;
};

}  // namespace deletetest

#endif
