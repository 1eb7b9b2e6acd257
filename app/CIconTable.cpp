/* CIconTable: built-in XPM icons made into pixmaps on first use. */
#include "CIconTable.h"

#include <Xm/Xm.h>

#include <cstdio>

#include "BxConverters.h"
#include "CApplication.h"
#include "icons/icon_data.h"

static_assert(sizeof(icon_data::kIds) / sizeof(icon_data::kIds[0]) == CIconTable::kNumberIcons,
              "one id per icon");

namespace {

const char *const *sSupplied[CIconTable::kNumberIcons];   // images given at start-up

const char *const *ImageAt(U16 index)
{
  return sSupplied[index] != nullptr ? sSupplied[index] : icon_data::kImages[index];
}

}  // namespace

CIconTable::CIconTable() : mPixmaps(), mMasks(), mIndex(nullptr), mWidget(nullptr), mGC(nullptr) {}

CIconTable::~CIconTable()
{
  if (mGC != nullptr) XFreeGC(XtDisplay(mWidget), mGC);
  if (mWidget != nullptr) {
    Display *display = XtDisplay(mWidget);
    for (int i = 0; i < kNumberIcons; i++) {
      if (mPixmaps[i] != 0 && mPixmaps[i] != XmUNSPECIFIED_PIXMAP) XFreePixmap(display, mPixmaps[i]);
      if (mMasks[i] != 0 && mMasks[i] != XmUNSPECIFIED_PIXMAP) XFreePixmap(display, mMasks[i]);
    }
  }
  MV_LdStrHTFree(mIndex);
}

void CIconTable::Initialise(Widget w)
{
  mWidget = w;
  MV_LdStrHTFree(mIndex);
  mIndex = nullptr;
  if (MV_LdStrHTCreate(kHashSlots, &mIndex) != MV_OK) throw 1000;
  for (int i = 0; i < kNumberIcons; i++) {
    mPixmaps[i] = 0;
    mMasks[i] = 0;
    if (MV_LdStrHTAdd(static_cast<U32>(i), icon_data::kIds[i], 0, mIndex, kHashSlots) != MV_OK)
      std::fprintf(stderr, "tried to insert more than one icon into same hash table slot (item %d) \n", i);
  }
}

U16 CIconTable::IdAt(U16 index) { return index < kNumberIcons ? icon_data::kIds[index] : 0; }

void CIconTable::SizeAt(U16 index, U16 &width, U16 &height)
{
  width = height = 0;
  if (index >= kNumberIcons) return;
  width = icon_data::kSizes[index][0];
  height = icon_data::kSizes[index][1];
}

void CIconTable::SetIconData(U16 id, const char *const *xpm)
{
  for (int i = 0; i < kNumberIcons; i++)
    if (icon_data::kIds[i] == id) sSupplied[i] = xpm;
}

bool CIconTable::FindIndex(U16 id, U16 &index) const
{
  index = 0;
  MV_LDSTR_HTENTRY entry;
  if (mIndex == nullptr || id == 0 || MV_LdStrHTFind(id, &entry, mIndex, kHashSlots) != MV_OK) return false;
  index = static_cast<U16>(entry.value);
  return true;
}

U16 CIconTable::LookupIndex(U16 id) const
{
  U16 index = 0;
  if (!FindIndex(id, index)) std::fprintf(stderr, "Could not find icon with id = %d\n", id);
  return index;
}

void CIconTable::InternGetPixmap(U16 index)
{
  if (mPixmaps[index] != 0 || mWidget == nullptr) return;
  Pixmap pixmap = 0, mask = 0;
  if (!XPM_READ_PIXMAP_AND_MASK(mWidget, const_cast<char **>(ImageAt(index)), &pixmap, &mask)) {
    pixmap = XmUNSPECIFIED_PIXMAP;
    mask = XmUNSPECIFIED_PIXMAP;
  }
  mPixmaps[index] = pixmap;
  mMasks[index] = mask;
}

Pixmap CIconTable::IconNameToPixmap(U16 id)
{
  U16 index = LookupIndex(id);
  InternGetPixmap(index);
  return mPixmaps[index];
}

void CIconTable::IconNameToTransPixmap(U16 id, Pixmap &pixmap, Pixmap &mask)
{
  U16 index;
  IconNameToTransPixmap(id, pixmap, mask, index);
}

void CIconTable::IconNameToTransPixmap(U16 id, Pixmap &pixmap, Pixmap &mask, U16 &index)
{
  index = LookupIndex(id);
  InternGetPixmap(index);
  pixmap = mPixmaps[index];
  mask = mMasks[index];
}

Pixmap CIconTable::IconNameToOpaquePixmap(U16 id, Pixel background)
{
  CApplication *app = CApplication::GetApp();
  if (app != nullptr && app->lowBandwidth && id == kSplash) {
    std::printf(" using low bandwidth: swapped logo for splash screen\n");
    id = kLogo;
  }
  U16 index = LookupIndex(id);
  InternGetPixmap(index);
  Pixmap icon = mPixmaps[index];
  Pixmap mask = mMasks[index];
  if (mWidget == nullptr || icon == 0 || icon == XmUNSPECIFIED_PIXMAP) return icon;
  Display *display = XtDisplay(mWidget);
  Window root = DefaultRootWindow(display);
  Window ignored;
  int x, y;
  unsigned int width, height, border, depth;
  if (!XGetGeometry(display, icon, &ignored, &x, &y, &width, &height, &border, &depth)) return XmUNSPECIFIED_PIXMAP;
  if (mGC == nullptr) mGC = XCreateGC(display, root, 0, nullptr);
  Pixmap result = XCreatePixmap(display, root, width, height, depth);
  XSetClipMask(display, mGC, None);
  XSetForeground(display, mGC, background);
  XFillRectangle(display, result, mGC, 0, 0, width, height);
  if (mask != 0 && mask != XmUNSPECIFIED_PIXMAP) XSetClipMask(display, mGC, mask);
  XSetClipOrigin(display, mGC, 0, 0);
  XCopyArea(display, icon, result, mGC, 0, 0, width, height, 0, 0);
  XSetClipMask(display, mGC, None);
  return result;
}
