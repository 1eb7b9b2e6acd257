/* VRX_Column: one screen column of an agenda frame: its horizontal extent
** in pixels and its three titles (longest first). The frame owns its
** columns; the views and the column-title view read them. */
#ifndef VRX_COLUMN_H
#define VRX_COLUMN_H

#include "VRX_String.h"
#include "morvane/defs.h"

class VRX_Column {
public:
  VRX_Column() : mLeft(0), mWidth(0) {}

  S32 GetLeft() const { return mLeft; }
  U16 GetWidth() const { return mWidth; }
  /* left + width: the first pixel right of the column. */
  S32 GetRight() const { return mLeft + (S32)mWidth; }
  void SetLeft(S32 left) { mLeft = left; }
  void SetWidth(U16 width) { mWidth = width; }

  const VRX_String &GetTitle() const { return mTitle; }
  const VRX_String &GetShortTitle() const { return mShortTitle; }
  const VRX_String &GetShortestTitle() const { return mShortestTitle; }
  void SetTitle(const VRX_String &title) { mTitle = title; }
  void SetShortTitle(const VRX_String &title) { mShortTitle = title; }
  void SetShortestTitle(const VRX_String &title) { mShortestTitle = title; }

private:
  S32 mLeft;                   // left edge in pixels
  U16 mWidth;                  // pixels
  VRX_String mTitle;           // e.g. "Monday  3"
  VRX_String mShortTitle;      // e.g. "Mon 3"
  VRX_String mShortestTitle;   // e.g. "3"
};

#endif
