/* CSearchOne: the single-result search dialog: one item chosen from the
** Found table (its name under it), or the directory only browsed.
**
**   CSearchOne                 CSearchBase's form
**     cSearchOne_data_selected "Selected: <name>"
**
** Choose one: OK waits for a selected row; a double click on a row is OK.
** Browse: OK is always offered; a double click shows the row's information.
** Before sign-in (the sign-in dialog's search) Print is not offered and OK
** waits for a row.
*/
#ifndef CSEARCHONE_H
#define CSEARCHONE_H

#include "CSearchBase.h"

class CSearchOne : public CSearchBase {
public:
  /* Choose one: 1 and the chosen id after OK, else 0 with the id as it was. */
  static int Display(Widget parent, OVIAPI_xItemId &chosen, int signInMode, int scopeFlag, unsigned short kinds);
  /* Browse: the dialog's result (2 OK, 3 Cancel, 1 closed). */
  static int Display(Widget parent, int signInMode, int scopeFlag, unsigned short kinds);

  CSearchOne(const char *name, Widget parent, unsigned long helpContext, int browseOnly, unsigned short kinds,
             int signInMode, int scopeFlag);
  ~CSearchOne() override;

  const char *className() override { return "CSearchOne"; }
  void ListenToMessage(mID message, void *param) override;
  void create_CSearchBase_receptor() override;
  void UpdatePrintButton() override;
  void SetSelectedCaption(const VRX_String &text) override;
  void UpdateInfoButton() override;

protected:
  Widget mSelected;   // "cSearchOne_data_selected"
};

#endif
