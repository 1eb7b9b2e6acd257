/* VRX_TimeTransform: times in minutes, screen rows and vertical pixels of
** one time grid.
**
** Row r covers [start time + r * row duration, start time + (r + 1) * row
** duration) and the pixels [start pixel + r * row height, start pixel +
** (r + 1) * row height). The four derived fields always satisfy
**   total duration = row count * row duration    end time  = start time + total duration
**   total height   = row count * row height      end pixel = start pixel + total height
** in 32-bit arithmetic that wraps. Every setter keeps them so.
**
** A row duration of 0 maps every time to row 0 and to the start pixel; a
** row duration or row height of 0 maps every pixel to the start time.
*/
#ifndef VRX_TIMETRANSFORM_H
#define VRX_TIMETRANSFORM_H

#include "morvane/defs.h"

class VRX_TimeTransform {
public:
  VRX_TimeTransform(U16 rowCount, U32 rowDuration, S32 rowHeight, U32 startTime, S32 startPixel);

  /* row * row duration + start time; no clamping. */
  U32 RowToTime(U16 row) const { return (U32)row * mRowDuration + mStartTime; }
  /* row * row height + start pixel; no clamping. */
  S32 RowToPixel(U16 row) const { return (S32)((U32)row * mRowHeight + (U32)mStartPixel); }
  /* The row of a time, clamped into [start time, end time - 1]. */
  U16 TimeToRow(U32 time) const;
  /* With clamp, times outside [start time, end time] are taken at its ends. */
  S32 TimeToPixel(U32 time, int clamp) const;
  /* With clamp, the result is kept in [start time, end time]. */
  U32 PixelToTime(S32 pixel, int clamp) const;
  /* PixelToTime rounded down to a multiple of quantum (non-zero). */
  U32 PixelToQuantizedTime(S32 pixel, U32 quantum, int clamp) const;
  /* With clamp, pixels outside [start pixel, end pixel - 1] are taken at its ends. */
  U16 PixelToRow(S32 pixel, int clamp) const;

  void SetRowCount(U16 count);
  void SetRowDuration(U32 minutes);
  /* Keeps the low 16 bits. */
  void SetRowHeight(S32 pixels);
  void SetStartTime(U32 time);
  void SetStartPixel(S32 pixel);

  U16 GetRowCount() const { return mRowCount; }
  U32 GetRowDuration() const { return mRowDuration; }
  U16 GetRowHeight() const { return mRowHeight; }
  U32 GetStartTime() const { return mStartTime; }
  S32 GetStartPixel() const { return mStartPixel; }
  U32 GetTotalDuration() const { return mTotalDuration; }
  U32 GetEndTime() const { return mEndTime; }
  S32 GetTotalHeight() const { return mTotalHeight; }
  S32 GetEndPixel() const { return mEndPixel; }

private:
  void Derive();

  U16 mRowCount;        // screen rows
  U32 mRowDuration;     // minutes per row
  U16 mRowHeight;       // pixels per row
  U32 mStartTime;       // minutes at the top of row 0
  S32 mStartPixel;      // pixel at the top of row 0
  U32 mTotalDuration;   // derived: row count * row duration
  U32 mEndTime;         // derived: start time + total duration
  S32 mTotalHeight;     // derived: row count * row height
  S32 mEndPixel;        // derived: start pixel + total height
};

#endif
