#include "VRX_POPageFont.h"

#include <cstring>
#include <initializer_list>

#include "VRX_Except.h"
#include "VRX_PrintingOptions.h"

namespace {

/* The entry whose text is exactly the given one. */
bool FindExact(const PR_Popup::Menu &menu, const char *text, unsigned short &entry)
{
  VRX_String s;
  for (unsigned short i = 0; i < menu.CountItems(); i++) {
    menu.GetString(i, s);
    if (std::strcmp(s.GetText(), text) == 0) {
      entry = i;
      return true;
    }
  }
  return false;
}

void ShowTypeface(PR_Popup::Menu *menu, char *typeface, unsigned long size, int label)
{
  if (!menu) return;
  unsigned short entry = 0;
  if (!FindExact(*menu, typeface, entry)) {
    VRX_String helvetica;
    helvetica.Load(4341);
    helvetica.CopyToBuffer(typeface, size);
    typeface[size - 1] = 0;
    if (!FindExact(*menu, typeface, entry)) {
      VRX_Except::UnexpectedError("CPOPageFonts", label);
      return;
    }
  }
  menu->SetCurrentSelection(entry);
}

void ReadTypeface(const PR_Popup::Menu *menu, char *typeface, unsigned long size)
{
  unsigned short entry = 0;
  if (!menu || !menu->GetCurrentSelection(entry)) return;
  VRX_String s;
  menu->GetString(entry, s);
  s.CopyToBuffer(typeface, size);
  typeface[size - 1] = 0;
}

void ShowSize(PR_Popup::Menu *menu, U32 size)
{
  if (menu && size < menu->CountItems()) menu->SetCurrentSelection(static_cast<unsigned short>(size));
}

void ReadSize(const PR_Popup::Menu *menu, U32 &size)
{
  unsigned short entry = 0;
  if (menu && menu->GetCurrentSelection(entry)) size = entry;
}

}  // namespace

VRX_POPageFont::VRX_POPageFont()
    : mHeadlineFont(nullptr), mBodyFont(nullptr), mHeadlineSize(nullptr), mBodySize(nullptr)
{
}

void VRX_POPageFont::UpdatePopups()
{
  for (PR_Popup::Menu *menu : {mHeadlineFont, mBodyFont}) {
    if (!menu) continue;
    menu->DeleteAll();
    for (unsigned long id = 4340; id <= 4342; id++) PR_Popup::AddResource(*menu, id);
  }
  for (PR_Popup::Menu *menu : {mHeadlineSize, mBodySize}) {
    if (!menu) continue;
    menu->DeleteAll();
    for (unsigned long id = 4350; id <= 4352; id++) PR_Popup::AddResource(*menu, id);
  }
}

void VRX_POPageFont::PrepareToDisplay()
{
  if (!mOptions) return;
  ShowTypeface(mHeadlineFont, mOptions->mHeadlineTypeface, sizeof mOptions->mHeadlineTypeface, 100);
  ShowTypeface(mBodyFont, mOptions->mBodyTypeface, sizeof mOptions->mBodyTypeface, 200);
  ShowSize(mHeadlineSize, mOptions->mHeadlineFontSize);
  ShowSize(mBodySize, mOptions->mBodyFontSize);
  SetPageData();
}

int VRX_POPageFont::PrepareToHide()
{
  if (!mOptions) return 1;
  GetPageData();
  ReadTypeface(mBodyFont, mOptions->mBodyTypeface, sizeof mOptions->mBodyTypeface);
  ReadTypeface(mHeadlineFont, mOptions->mHeadlineTypeface, sizeof mOptions->mHeadlineTypeface);
  ReadSize(mHeadlineSize, mOptions->mHeadlineFontSize);
  ReadSize(mBodySize, mOptions->mBodyFontSize);
  return 1;
}
