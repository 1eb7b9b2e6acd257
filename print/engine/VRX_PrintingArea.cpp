#include "VRX_PrintingArea.h"

#include <stdlib.h>
#include <string.h>

#include "VRX_FormatedText.h"
#include "VRX_String.h"

int VRX_PrintingArea::sBoxOpen = 0;
int VRX_PrintingArea::sBoxStartsHere = 0;
long VRX_PrintingArea::sBoxLeft = 0;
long VRX_PrintingArea::sBoxTop = 0;

void VRX_PrintingArea::ResetBoxState()
{
  sBoxOpen = 0;
  sBoxStartsHere = 0;
  sBoxLeft = 0;
  sBoxTop = 0;
}

VRX_PrintingArea::VRX_PrintingArea()
    : mDevice(nullptr), mCurrentX(0), mCurrentY(0), mLeft(0), mTop(0), mRight(0), mBottom(0),
      mFontName(PR_FONT_BODY), mFontStyle(PR_STYLE_REGULAR), mFontSize(PR_SIZE_MEDIUM), mPenSize(PR_SIZE_MEDIUM),
      mPenStyle(PR_PEN_SOLID), mNumbers(CPA_BREAK_NUMBERS)
{
}

VRX_PrintingArea::VRX_PrintingArea(VRX_DeviceContext *device) : VRX_PrintingArea()
{
  mDevice = device;
  if (device)
    device->GetSheetCoordinates(&mLeft, &mTop, &mRight, &mBottom);
}

VRX_PrintingArea::VRX_PrintingArea(VRX_PrintingArea *parent, long x, long y, long w, long h) : VRX_PrintingArea()
{
  Set(parent, x, y, w, h);
}

int VRX_PrintingArea::Set(VRX_PrintingArea *parent, long x, long y, long w, long h)
{
  long left = parent->AbsoluteX(x), top = parent->AbsoluteY(y);
  long right = parent->AbsoluteX(x + w), bottom = parent->AbsoluteY(y + h);
  mDevice = parent->mDevice;
  mFontName = parent->mFontName;
  mFontStyle = parent->mFontStyle;
  mFontSize = parent->mFontSize;
  mPenSize = parent->mPenSize;
  mPenStyle = parent->mPenStyle;
  mNumbers = parent->mNumbers;
  mLeft = left;
  mTop = top;
  mRight = right;
  mBottom = bottom;
  mCurrentX = 0;
  mCurrentY = 0;
  return 0;
}

/* Thousandths of a length to an offset, rounded half up, clamped to it. */
static long Absolute(long origin, long far, long r)
{
  long size = far - origin;
  long q = (size * r) / 1000;
  long t = (size * r) / 100 - 10 * q;
  if (t >= 5)
    q++;
  long v = origin + q;
  return v < origin ? origin : v > far ? far : v;
}

static long Relative(long size, long d)
{
  if (size == 0)
    return 0;
  long q = (d * 1000) / size;
  long t = (d * 10000) / size - 10 * q;
  if (t >= 5)
    q++;
  return q > 1000 ? 1000 : q < 0 ? 0 : q;
}

long VRX_PrintingArea::AbsoluteX(long r) const { return Absolute(mLeft, mRight, r); }
long VRX_PrintingArea::AbsoluteY(long r) const { return Absolute(mTop, mBottom, r); }
long VRX_PrintingArea::RelativeX(long d) const { return Relative(mRight - mLeft, d); }
long VRX_PrintingArea::RelativeY(long d) const { return Relative(mBottom - mTop, d); }

int VRX_PrintingArea::SetFont(PR_FONTNAME name, PR_FONTSTYLE style, PR_SIZE size)
{
  int rc = mDevice->SetFont(name, style, size, 0);
  if (rc == 0) {
    mFontName = name;
    mFontStyle = style;
    mFontSize = size;
  }
  return rc;
}

int VRX_PrintingArea::SetFont(PR_FONTNAME name) { return SetFont(name, mFontStyle, mFontSize); }
int VRX_PrintingArea::SetFont(PR_FONTSTYLE style) { return SetFont(mFontName, style, mFontSize); }
int VRX_PrintingArea::SetFont(PR_SIZE size) { return SetFont(mFontName, mFontStyle, size); }

int VRX_PrintingArea::SetPen(PR_SIZE size)
{
  int rc = mDevice->SetPen(size, 0);
  if (rc == 0)
    mPenSize = size;
  return rc;
}

int VRX_PrintingArea::SetPen(PR_PENSTYLE style)
{
  int rc = mDevice->SetPen(style);
  if (rc == 0)
    mPenStyle = style;
  return rc;
}

int VRX_PrintingArea::SetTopMargin(unsigned short n)
{
  mTop += (GetCurrentFontHeight() * n) / 2;
  return 0;
}

int VRX_PrintingArea::SetBottomMargin(unsigned short n)
{
  mBottom -= (GetCurrentFontHeight() * n) / 2;
  return 0;
}

int VRX_PrintingArea::SetLeftMargin(const char *text, unsigned int, long *width)
{
  long w = mDevice->GetStringLength(text ? text : "");
  mLeft += w;
  if (width)
    *width = RelativeX(w);
  return 0;
}

void VRX_PrintingArea::Inset(long left, long top, long right, long bottom)
{
  mLeft += left;
  mTop += top;
  mRight -= right;
  mBottom -= bottom;
}

int VRX_PrintingArea::SetRightMargin(const char *text, unsigned int, long *width)
{
  long w = mDevice->GetStringLength(text ? text : "");
  mRight -= w;
  if (width)
    *width = RelativeX(w);
  return 0;
}

long VRX_PrintingArea::GetCurrentFontHeight() const { return mDevice->GetCurrentFontHeight(); }
long VRX_PrintingArea::GetCurrentFontAscent() const { return mDevice->GetCurrentFontAscent(); }

long VRX_PrintingArea::GetStringLength(const char *text, unsigned int) const
{
  return RelativeX(mDevice->GetStringLength(text ? text : ""));
}

int VRX_PrintingArea::DrawLine(long x, long y, long w, long h)
{
  return mDevice->DrawLine(AbsoluteX(x), AbsoluteY(y), AbsoluteX(x + w), AbsoluteY(y + h));
}

int VRX_PrintingArea::DrawRectangle(long x, long y, long w, long h)
{
  return mDevice->DrawRectangle(AbsoluteX(x), AbsoluteY(y), AbsoluteX(x + w), AbsoluteY(y + h));
}

int VRX_PrintingArea::DrawGrayRectangle(long x, long y, long w, long h)
{
  return mDevice->DrawGrayRectangle(AbsoluteX(x), AbsoluteY(y), AbsoluteX(x + w), AbsoluteY(y + h));
}

int VRX_PrintingArea::DrawWhiteRectangle(long x, long y, long w, long h)
{
  return mDevice->DrawWhiteRectangle(AbsoluteX(x), AbsoluteY(y), AbsoluteX(x + w), AbsoluteY(y + h));
}

int VRX_PrintingArea::DrawLineAbs(long x, long y, long w, long h) { return mDevice->DrawLine(x, y, x + w, y + h); }

int VRX_PrintingArea::DrawTextLine(const char *text, CPA_ALIGN align, CPA_MARGINS margins)
{
  if (!text)
    text = "";
  int rc = mDevice->SetFont(mFontName, mFontStyle, mFontSize, 0);
  if (rc != 0)
    return rc;
  PR_FontMetric fm;
  mDevice->GetCurrentFontMetric(&fm);
  long mx = margins == CPA_NO_MARGIN ? 0 : mDevice->GetCurrentFontHeight() / 2;
  long th = mDevice->GetStringHeight("1995");
  long W = mRight - mLeft, H = mBottom - mTop;
  mCurrentY = labs(H - th + fm.descent - fm.extra) / 2;
  long w = mDevice->GetStringLength(text);
  if (align == CPA_CENTER)
    mCurrentX = W / 2 - w / 2;
  else if (align == CPA_RIGHT)
    mCurrentX = W - w - mx;
  else
    mCurrentX = mx;
  return mDevice->DrawText(mLeft + mCurrentX, mTop + mCurrentY, text);
}

int VRX_PrintingArea::InitializeIndents(VRX_DeviceContext *device, VRX_FormatedText *text)
{
  text->SetIndent(0, 0);
  long sum = 0;
  for (int level = 0; level < 8; level++) {
    VRX_String sample = text->GetIndentString((U8)level);
    sum += device->GetStringLength(sample.GetText() ? sample.GetText() : "");
    text->SetIndent((U8)(level + 1), (S32)sum);
  }
  return 0;
}

int VRX_PrintingArea::DrawBoxPart(long indent, long m, long h)
{
  long right = RelativeX(mRight), bottom = RelativeY(mCurrentY + h);
  long left = sBoxLeft, top = sBoxTop;
  if (!sBoxStartsHere) {
    left = RelativeX(indent + m) - 5;
    top = RelativeY(m) - 2;
  }
  sBoxStartsHere = 0;
  return DrawRectangle(left, top, right - left, bottom - top);
}

static void StripTrailingBlanks(char *text)
{
  size_t n = strlen(text);
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t'))
    text[--n] = '\0';
}

int VRX_PrintingArea::DrawText(VRX_FormatedText *text, CPA_MARGINS margins)
{
  int rc = mDevice->SetFont(mFontName, mFontStyle, mFontSize, 0);
  if (rc != 0)
    return rc;
  InitializeIndents(mDevice, text);
  const long h = mDevice->GetCurrentFontHeight();
  const long gap = h / 3;
  const long m = margins == CPA_NO_MARGIN ? 0 : h / 2 + 1;
  const long W = mRight - mLeft;
  if (mCurrentX == 0)
    mCurrentX = m;
  if (mCurrentY == 0)
    mCurrentY = m;
  if (mTop + mCurrentY > mBottom - h)
    return 0;

  cft_word word;
  for (;;) {
    rc = text->GetFirstWord(&word);
    while (rc == 0 && word.style == 3) {
      long indent = word.indent;
      if (word.symbol == CFT_PRINT_MARK_1) {
        sBoxLeft = RelativeX(mCurrentX > indent + m ? mCurrentX : indent + m) - 5;
        sBoxTop = RelativeY(mCurrentY) - 2;
        sBoxOpen = 1;
        sBoxStartsHere = 1;
      } else if (word.symbol == CFT_PRINT_MARK_2) {
        sBoxOpen = 0;
        rc = DrawBoxPart(indent, m, h);
      } else if (word.symbol == CFT_CHECKBOX_EMPTY || word.symbol == CFT_CHECKBOX_TICKED) {
        long s = mDevice->GetCurrentFontAscent();
        if (mCurrentX < indent + m)
          mCurrentX = indent + m;
        rc = SetPen(PR_SIZE_SMALL);
        if (rc == 0)
          rc = DrawRectangle(RelativeX(mCurrentX), RelativeY(mCurrentY), RelativeX(s), RelativeY(s));
        if (rc == 0 && word.symbol == CFT_CHECKBOX_TICKED) {
          long x0 = mLeft + mCurrentX, y0 = mTop + mCurrentY;
          rc = SetPen(PR_SIZE_MEDIUM);
          if (rc == 0)
            rc = DrawLineAbs(x0 + 2 * s / 9, y0 + 5 * s / 9, 2 * s / 9, 3 * s / 9);
          if (rc == 0)
            rc = DrawLineAbs(x0 + 4 * s / 9, y0 + 8 * s / 9, 3 * s / 9, -6 * s / 9);
        }
        mCurrentX += h;
      }
      if (rc != 0)
        return rc;
      text->DeleteFirstWord();
      rc = text->GetFirstWord(&word);
    }
    if (rc == VRX_FormatedText::kNoWord)
      return 0;
    if (rc != 0)
      return rc;

    SetFont((PR_FONTSTYLE)(word.style <= 2 ? word.style : 0));   // result ignored
    long indent = word.indent;
    if (mCurrentX < indent + m)
      mCurrentX = indent + m;
    long avail = W - mCurrentX - m;
    long w = mDevice->GetStringLength(word.text);
    if (w > avail) {
      StripTrailingBlanks(word.text);
      w = mDevice->GetStringLength(word.text);
    }
    // a single letter wider than a whole line is drawn at the line's start:
    // splitting it again would never end
    bool single = strlen(word.text) <= 1;
    if (w > W - 2 * m - indent && !single) {
      if (text->SplitCurrentWordAtBreaks() != 0) {
        // a number wider than a line
        if (mNumbers == CPA_WHOLE_NUMBERS) {
          if (sBoxOpen || sBoxStartsHere)
            rc = DrawBoxPart(indent, m, h);
          return rc;
        }
        text->SplitCurrentWordIntoLetters();
      }
    } else if (w > avail && mCurrentX > indent + m) {
      mCurrentY += h + gap;
      mCurrentX = m;
    } else {
      rc = mDevice->DrawText(mLeft + mCurrentX, mTop + mCurrentY, word.text);
      if (rc != 0)
        return rc;
      mCurrentX += w;
      text->DeleteFirstWord();
      for (int i = 0; i < word.lineBreaks; i++) {
        mCurrentX = m;
        mCurrentY += h + gap;
      }
    }
    if (mTop + mCurrentY > mBottom - h) {
      if (sBoxOpen || sBoxStartsHere)
        rc = DrawBoxPart(indent, m, h);
      return rc;
    }
  }
}

int VRX_PrintingArea::DrawTitle(const char *title, int framed, PR_SIZE fontSize, PR_SIZE penSize)
{
  int rc = SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, fontSize);
  if (rc != 0)
    return rc;
  long h = GetCurrentFontHeight();
  long band = 3 * h / 2, inset = RelativeX(h / 4);
  if (framed) {
    rc = DrawGrayRectangle(0, 0, 1000, RelativeY(band));
    if (rc == 0) {
      SetPen(penSize);
      rc = DrawRectangle(0, 0, 1000, RelativeY(band));
    }
  }
  if (rc == 0) {
    VRX_PrintingArea sub(this, inset, 0, 1000 - 2 * inset, RelativeY(band));
    rc = sub.DrawTextLine(title, CPA_CENTER, CPA_NO_MARGIN);
  }
  if (rc == 0)
    mTop += band;
  return rc;
}

int VRX_PrintingArea::DrawTopOfPage(const char *left, const char *centre, const char *right, const char *left2,
                                    const char *right2)
{
  int rc = SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_LARGE);
  if (rc != 0)
    return rc;
  long h = GetCurrentFontHeight();
  long band = 3 * h / 2, inset = RelativeX(h / 4);
  rc = DrawGrayRectangle(0, 0, 1000, RelativeY(band));
  if (rc == 0) {
    VRX_PrintingArea sub(this, inset, 0, 1000 - 2 * inset, RelativeY(band));
    rc = sub.DrawTextLine(centre, CPA_CENTER, CPA_NO_MARGIN);
    if (rc == 0)
      rc = sub.DrawTextLine(left, CPA_LEFT, CPA_NO_MARGIN);
    if (rc == 0)
      rc = sub.DrawTextLine(right, CPA_RIGHT, CPA_NO_MARGIN);
  }
  if (rc != 0)
    return rc;
  mTop += band;
  if (left2 || right2) {
    rc = SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_SMALL);
    if (rc != 0)
      return rc;
    long h2 = GetCurrentFontHeight() * 4 / 3;
    VRX_PrintingArea sub(this, inset, 0, 1000 - 2 * inset, RelativeY(h2));
    if (left2)
      rc = sub.DrawTextLine(left2, CPA_LEFT, CPA_NO_MARGIN);
    if (rc == 0 && right2)
      rc = sub.DrawTextLine(right2, CPA_RIGHT, CPA_NO_MARGIN);
    if (rc != 0)
      return rc;
  }
  mTop += band;
  return 0;
}

int VRX_PrintingArea::DrawBottomOfPage(const char *text, int pageNumber)
{
  int rc = SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_SMALL);
  if (rc == 0)
    rc = SetPen(PR_SIZE_SMALL);
  if (rc != 0)
    return rc;
  long h = GetCurrentFontHeight();
  long band = 3 * h / 2;
  VRX_PrintingArea sub(this, 0, 1000 - RelativeY(band), 1000, RelativeY(band));
  rc = sub.DrawLine(0, 0, 1000, 0);
  if (rc == 0)
    rc = sub.DrawTextLine(text, CPA_CENTER, CPA_NO_MARGIN);
  if (rc == 0) {
    VRX_String product;
    product.Load(mDevice->GetProductStringID());
    rc = sub.DrawTextLine(product.GetText(), CPA_LEFT, CPA_NO_MARGIN);
  }
  if (rc == 0) {
    VRX_String page;
    page.Format(21135, pageNumber);
    rc = sub.DrawTextLine(page.GetText(), CPA_RIGHT, CPA_NO_MARGIN);
  }
  mBottom -= band;
  return rc;
}

int VRX_PrintingArea::DrawOverflowSign()
{
  long h = GetCurrentFontHeight();
  return mDevice->DrawOverflowSign(AbsoluteX(1000 - RelativeX(h)), AbsoluteY(1000 - RelativeY(3 * h / 2)),
                                   AbsoluteX(1000), AbsoluteY(1000));
}
