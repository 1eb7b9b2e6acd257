/* CPOPageFonts: the Fonts tab.
**
**   form: frame1 "Text Font":   form2: cmbTextFontName cmbTextFontSize
**         frame "Header Font":  form1: cmbHeaderFontName cmbHeaderFontSize
**
** The logic works on the four combo boxes directly; nothing else moves.
*/
#ifndef CPOPAGEFONTS_H
#define CPOPAGEFONTS_H

#include "BxUIComponent.h"
#include "VRX_POPageFont.h"

class CU32ComboBox;

class CPOPageFonts : public BxUIComponent, public VRX_POPageFont {
public:
  explicit CPOPageFonts(const char *name);
  ~CPOPageFonts() override;

  const char *className() override { return "CPOPageFonts"; }
  virtual void create(Widget parent);
  int GetPageData() override { return 1; }
  void SetPageData() override {}

private:
  CU32ComboBox *mCombos[4];   // owned: text name, text size, header name, header size
};

#endif
