/* CIconTable: the 162 built-in icons, addressed by 16-bit icon ids.
**
** Initialise builds the id-to-index hash table (256 slots, double hashing);
** the pixmap and mask of an icon are made from its XPM data on first use and
** kept until the table goes. An id that is not in the table prints
** "Could not find icon with id = %d" and answers the icon of index 0. An
** image that cannot be made gives the unspecified pixmap (2), which is kept.
** Opaque pixmaps are new on every call and belong to the caller.
*/
#ifndef CICONTABLE_H
#define CICONTABLE_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"
#include "morvane/strfile.h"

class CIconTable {
public:
  enum { kNumberIcons = 162, kHashSlots = 256 };
  enum { kLogo = 214, kSplash = 215, kSuppliedIcon = 193 };

  CIconTable();
  virtual ~CIconTable();
  CIconTable(const CIconTable &) = delete;
  CIconTable &operator=(const CIconTable &) = delete;

  /* Builds the index table; w gives the display, depth and colormap. */
  void Initialise(Widget w);

  virtual Pixmap IconNameToPixmap(U16 id);
  /* A new pixmap with the icon drawn over background; the caller frees it.
  ** With low bandwidth the splash picture is swapped for the logo. */
  virtual Pixmap IconNameToOpaquePixmap(U16 id, Pixel background);
  virtual U16 NumberIcons() { return kNumberIcons; }

  void IconNameToTransPixmap(U16 id, Pixmap &pixmap, Pixmap &mask);
  void IconNameToTransPixmap(U16 id, Pixmap &pixmap, Pixmap &mask, U16 &index);

  /* The index of an id; 0 and false when the table does not hold it. */
  bool FindIndex(U16 id, U16 &index) const;
  /* The image of an id that another part of the program supplies (193);
  ** only before the icon is first used. The data must outlive the table. */
  static void SetIconData(U16 id, const char *const *xpm);
  /* The built-in id of an index, and its width and height. */
  static U16 IdAt(U16 index);
  static void SizeAt(U16 index, U16 &width, U16 &height);

private:
  U16 LookupIndex(U16 id) const;   // with the message for a missing id
  void InternGetPixmap(U16 index);

  Pixmap mPixmaps[kNumberIcons];   // 0 until first used
  Pixmap mMasks[kNumberIcons];
  MV_LDSTR_HTENTRY *mIndex;        // id -> index, owned
  Widget mWidget;                  // display, depth and colormap of the pixmaps
  GC mGC;                          // for opaque pixmaps, made on first use
};

#endif
