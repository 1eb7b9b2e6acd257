/* VRX_PrintingArea: a rectangle of the sheet through which the page jobs
** draw, addressing positions in thousandths of the area's own width and
** height (0 the left or top edge, 1000 the right or bottom edge).
**
** The rectangle is held in sheet coordinates (thousandths of an inch). Each
** area keeps its own font and pen, applied to the shared device before it
** draws, and a current position (an offset from its top-left corner,
** thousandths of an inch) that its text drawing moves. Areas are plain
** values: Set copies the parent's device, font and pen.
**
** A box around a run of formatted text (symbols 25 and 26) may span several
** areas and pages: the box state is shared by all areas and is reset at the
** start of every run (ResetBoxState), so a run that failed with a box open
** leaves no stray rectangles in the next one.
*/
#ifndef VRX_PRINTINGAREA_H
#define VRX_PRINTINGAREA_H

#include "VRX_DeviceContext.h"

class VRX_FormatedText;

enum CPA_ALIGN : S32 { CPA_LEFT = 0, CPA_CENTER = 1, CPA_RIGHT = 2 };
enum CPA_MARGINS : S32 { CPA_INNER_MARGIN = 0, CPA_NO_MARGIN = 1 };
/* A number wider than a whole line: broken between its digits (running
** text, which must move on to its next area), or kept whole, ending the
** text in this area (a box or cell, whose rest is its overflow). */
enum CPA_NUMBERS : S32 { CPA_BREAK_NUMBERS = 0, CPA_WHOLE_NUMBERS = 1 };

class VRX_PrintingArea {
public:
  VRX_PrintingArea();
  explicit VRX_PrintingArea(VRX_DeviceContext *device);
  VRX_PrintingArea(VRX_PrintingArea *parent, long x, long y, long w, long h);
  ~VRX_PrintingArea() = default;

  int Set(VRX_PrintingArea *parent, long x, long y, long w, long h);

  long AbsoluteX(long r) const;
  long AbsoluteY(long r) const;
  long RelativeX(long d) const;
  long RelativeY(long d) const;

  int SetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size);
  int SetFont(PR_FONTNAME name);
  int SetFont(PR_FONTSTYLE style);
  int SetFont(PR_SIZE size);
  int SetPen(PR_SIZE size);
  int SetPen(PR_PENSTYLE style);
  void SetNumbers(CPA_NUMBERS numbers) { mNumbers = numbers; }

  /* n half lines of the current font off the top or the bottom. */
  int SetTopMargin(unsigned short n);
  int SetBottomMargin(unsigned short n);
  /* The text's device width off the left or right; width (when not null)
  ** receives it in thousandths of the narrowed area. The count is unused. */
  int SetLeftMargin(const char *text, unsigned int count, long *width);
  int SetRightMargin(const char *text, unsigned int count, long *width);
  /* Moves the edges inwards by device lengths. */
  void Inset(long left, long top, long right, long bottom);

  VRX_DeviceContext *GetDeviceContext() const { return mDevice; }
  long GetCurrentFontHeight() const;
  long GetCurrentFontAscent() const;
  long GetCurrentXPos() const { return RelativeX(mCurrentX); }
  long GetCurrentYPos() const { return RelativeY(mCurrentY); }
  long GetStringLength(const char *text, unsigned int count) const;

  int DrawLine(long x, long y, long w, long h);
  int DrawRectangle(long x, long y, long w, long h);
  int DrawGrayRectangle(long x, long y, long w, long h);
  int DrawWhiteRectangle(long x, long y, long w, long h);
  /* Sheet coordinates, no clamping. */
  int DrawLineAbs(long x, long y, long w, long h);

  int DrawTextLine(const char *text, CPA_ALIGN align, CPA_MARGINS margins);
  /* As much of the text as fits, word-wrapped from the current position;
  ** the words drawn are removed from the text. A word wider than a whole
  ** line breaks after a dash or between letters, never inside a number
  ** ("16:30-17:45" gives "16:30-" and "17:45"); a number wider than a line
  ** is dealt with as SetNumbers says. */
  int DrawText(VRX_FormatedText *text, CPA_MARGINS margins);
  static int InitializeIndents(VRX_DeviceContext *device, VRX_FormatedText *text);

  int DrawTitle(const char *title, int framed, PR_SIZE fontSize, PR_SIZE penSize);
  int DrawTopOfPage(const char *left, const char *centre, const char *right, const char *left2,
                    const char *right2);
  int DrawBottomOfPage(const char *text, int pageNumber);
  int DrawOverflowSign();

  // the rectangle in sheet coordinates, for the tests and the driver
  long Left() const { return mLeft; }
  long Top() const { return mTop; }
  long Right() const { return mRight; }
  long Bottom() const { return mBottom; }
  void SetRect(long left, long top, long right, long bottom)
  {
    mLeft = left;
    mTop = top;
    mRight = right;
    mBottom = bottom;
  }

  /* Forgets any box left open; called at the start of every run. */
  static void ResetBoxState();
  static int IsBoxOpen() { return sBoxOpen; }

private:
  int DrawBoxPart(long indent, long m, long h);

  VRX_DeviceContext *mDevice;   // not owned
  long mCurrentX, mCurrentY;
  long mLeft, mTop, mRight, mBottom;
  PR_FONTNAME mFontName;
  PR_FONTSTYLE mFontStyle;
  PR_SIZE mFontSize;
  PR_SIZE mPenSize;
  PR_PENSTYLE mPenStyle;
  CPA_NUMBERS mNumbers;

  static int sBoxOpen;         // a box was started and not yet closed
  static int sBoxStartsHere;   // the open box started in the area now drawing
  static long sBoxLeft, sBoxTop;   // its start, thousandths of that area
};

#endif
