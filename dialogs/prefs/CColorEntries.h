/* CColorEntries: the modal dialog "Meeting Colors" choosing what agenda
** entries are coloured by: importance level, attendance status or meeting
** ownership, with the legend of the chosen scheme's colours (icon 210 on
** each colour). OK stores the scheme; the views redraw their entries. The
** command "COLORS" opens it (Install).
**
**   form "CColorEntries"
**     s_colorBy, combo_scheme
**     importanceLevel | attendanceStatus | entryOwnership (one managed)
**     btn_ok btn_cancel btn_help
*/
#ifndef CCOLORENTRIES_H
#define CCOLORENTRIES_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CMenuCommand.h"

class CColorTable;
class CIconTable;
class CU32ComboBox;

class CColorEntries : public BxUIComponent, public CDialog {
public:
  /* 1 when the dialog ended with OK and the scheme was stored. */
  static int Display(Widget parent);
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CColorEntries *dialog);

  CColorEntries(const char *name, Widget parent);
  ~CColorEntries() override;
  const char *className() override { return "CColorEntries"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);

  void InitDialog();
  /* The legend button shows icon 210 on the entry colour's first pixel. */
  void SetColor(U16 eventColor, Widget button);
  /* Stores the chosen scheme; 0 when the store refused (reported). */
  int Update();
  U32 GetScheme() const { return mScheme; }

private:
  CU32ComboBox *mCombo = nullptr;   // owned
  Widget mForm = nullptr;
  Widget mLegends[3] = {};          // importanceLevel, attendanceStatus, entryOwnership
  Widget mButtons[15] = {};         // by entry colour
  U32 mScheme = 0;
  CColorTable *mColors = nullptr;   // the application's
  CIconTable *mIcons = nullptr;
};

#endif
