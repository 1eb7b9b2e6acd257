/* VRX_SelectAgendaDialog: the logic of the dialog that asks whose agenda
** (mode 0: users and resources) or task list (mode 1: users only) to open.
** It starts with the signed-in user's own item; OK resolves the typed name
** on the server, and the search button lets the user pick one. Every
** failure leaves the dialog open with the typed text.
*/
#ifndef VRX_SELECTAGENDADIALOG_H
#define VRX_SELECTAGENDADIALOG_H

#include "VRX_AutoContext.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_NameCtrl;

enum VRX_SELAGENDADLOG_MODE { kSelectAgenda = 0, kSelectTasks = 1 };

class VRX_SelectAgendaDialog {
public:
  enum EError {
    eNoUserName = 0,     // 3012
    eUnknownUser = 1,    // 3018
    eForeignUser = 2     // 22442
  };

  VRX_SelectAgendaDialog(VRX_Database &database, VRX_SELAGENDADLOG_MODE mode);
  virtual ~VRX_SelectAgendaDialog();
  VRX_SelectAgendaDialog(const VRX_SelectAgendaDialog &) = delete;
  VRX_SelectAgendaDialog &operator=(const VRX_SelectAgendaDialog &) = delete;

  /* Keeps the control, sets the kinds it accepts and shows the signed-in
  ** user's name in it. */
  virtual void InitDialog(VRX_NameCtrl *nameCtrl);
  virtual int DisplaySearchDialog(OVIAPI_xItemId &item) = 0;
  virtual void DoOKButton() = 0;
  virtual void HandleError(EError error) = 0;

  /* The search button: the picked item into the control. */
  void OnSearch();
  /* True when the typed name resolved to an item the server knows. */
  bool OnOK();
  void GetOutput(OVIAPI_xItemId &item) const { item = mItem; }
  VRX_SELAGENDADLOG_MODE GetMode() const { return mMode; }

protected:
  VRX_Database &mDatabase;
  OVIAPI_xItemId mItem;          // the chosen item; the signed-in user at first
  VRD_WORK_MODE mWorkMode;       // working as oneself
  VRX_NameCtrl *mNameCtrl;       // given by InitDialog; not owned
  VRX_AutoContext mContext;      // the user's own agenda while the dialog lives
  VRX_SELAGENDADLOG_MODE mMode;
};

#endif
