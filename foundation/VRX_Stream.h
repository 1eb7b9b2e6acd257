/* Byte-order streams: 16- and 32-bit numbers and texts written and read in a
** chosen byte order, with memory forms that hold the bytes.
**
** Wire forms (no padding):
**   16-bit number   2 bytes in the stream's byte order
**   32-bit number   4 bytes in the stream's byte order (a long is taken to
**                   its low 32 bits)
**   text            its bytes only, no terminator, no length
**   ends            one zero byte
** Byte order 1 is most significant byte first; any other value least
** significant byte first. A text that is read back is written followed by
** ends; the reader reads up to the zero byte.
*/
#ifndef VRX_STREAM_H
#define VRX_STREAM_H

#include "VRX_String.h"

class VRX_OutStream {
public:
  explicit VRX_OutStream(unsigned char endian) : mEndian(endian) {}
  virtual ~VRX_OutStream() {}

  virtual unsigned char GetEndian() const { return mEndian; }
  virtual void SetEndian(unsigned char endian) { mEndian = endian; }
  virtual void Write(const void *data, unsigned long n) = 0;
  virtual void Flush() { FlushOutput(); }
  virtual void FlushOutput() = 0;

  VRX_OutStream &operator<<(short v) { return Put16(static_cast<U16>(v)); }
  VRX_OutStream &operator<<(unsigned short v) { return Put16(v); }
  VRX_OutStream &operator<<(int v) { return Put32(static_cast<U32>(v)); }
  VRX_OutStream &operator<<(unsigned int v) { return Put32(v); }
  VRX_OutStream &operator<<(long v) { return Put32(static_cast<U32>(v)); }
  VRX_OutStream &operator<<(unsigned long v) { return Put32(static_cast<U32>(v)); }
  VRX_OutStream &operator<<(const char *text);
  VRX_OutStream &operator<<(const VRX_String &text);
  VRX_OutStream &operator<<(VRX_OutStream &(*manip)(VRX_OutStream &)) { return manip(*this); }

protected:
  unsigned char mEndian;   // 1: most significant byte first

private:
  VRX_OutStream &Put16(U16 v);
  VRX_OutStream &Put32(U32 v);
};

VRX_OutStream &ends(VRX_OutStream &out);    // one zero byte
VRX_OutStream &flush(VRX_OutStream &out);   // FlushOutput

/* Output into memory: an owned buffer that grows by at least 128 bytes, or
** the caller's buffer, which never grows: a write or mark that does not fit
** writes nothing and sets the overflow flag. */
class VRX_OutStrStream : public VRX_OutStream {
public:
  explicit VRX_OutStrStream(unsigned char endian);
  VRX_OutStrStream(char *buffer, unsigned long size, unsigned char endian);
  ~VRX_OutStrStream() override;
  VRX_OutStrStream(const VRX_OutStrStream &) = delete;
  VRX_OutStrStream &operator=(const VRX_OutStrStream &) = delete;

  void Write(const void *data, unsigned long n) override;
  void FlushOutput() override {}
  void SetMark(unsigned long position);

  const char *GetBuffer() const { return mBuffer; }
  U32 GetPosition() const { return mPosition; }
  U32 GetCapacity() const { return mCapacity; }
  bool IsOverflowed() const { return mOverflow; }

private:
  void ExpandBuffer(unsigned long n);

  char *mBuffer;      // the bytes written
  U32 mCapacity;      // size of the buffer
  U32 mPosition;      // next byte; also the number written
  U16 mGrowBy;        // smallest growth step: 128
  S32 mOwnsBuffer;    // 1: allocated here, grows, freed with the stream
  bool mOverflow;     // a write did not fit the caller's buffer
};

class VRX_InStream {
public:
  explicit VRX_InStream(unsigned char endian) : mEndian(endian) {}
  virtual ~VRX_InStream() {}

  virtual unsigned char GetEndian() const { return mEndian; }
  virtual void SetEndian(unsigned char endian) { mEndian = endian; }
  /* Reads n bytes; returns the number read (all or, at the end, none). */
  virtual unsigned long Read(void *data, unsigned long n) = 0;
  /* Reads one byte at a time, at most max bytes, stopping after the stop
  ** byte (which is stored too); count = the bytes before the stop byte, or
  ** all read. True when the stop byte was found. */
  virtual bool ReadUntil(void *buffer, unsigned long max, char stop, unsigned long &count);
  virtual void Flush() { FlushInput(); }
  virtual void FlushInput() = 0;

  VRX_InStream &operator>>(short &v);
  VRX_InStream &operator>>(unsigned short &v);
  VRX_InStream &operator>>(int &v);
  VRX_InStream &operator>>(unsigned int &v);
  VRX_InStream &operator>>(long &v);
  VRX_InStream &operator>>(unsigned long &v);
  /* A text up to its zero byte (not part of the text), in chunks of 199. */
  VRX_InStream &operator>>(VRX_String &text);
  VRX_InStream &operator>>(VRX_InStream &(*manip)(VRX_InStream &)) { return manip(*this); }

  /* At most size - 1 bytes up to the stop byte, terminated where the reading
  ** stopped. */
  void Get(char *buffer, unsigned long size, char stop);

protected:
  unsigned char mEndian;   // 1: most significant byte first

private:
  U16 Get16();
  U32 Get32();
};

VRX_InStream &flush(VRX_InStream &in);     // FlushInput

/* Input from memory: the caller's bytes, or a private copy. A read that
** would pass the end copies nothing and leaves the position. */
class VRX_InStrStream : public VRX_InStream {
public:
  VRX_InStrStream(const void *data, unsigned long size, unsigned char endian, int copy);
  ~VRX_InStrStream() override;
  VRX_InStrStream(const VRX_InStrStream &) = delete;
  VRX_InStrStream &operator=(const VRX_InStrStream &) = delete;

  unsigned long Read(void *data, unsigned long n) override;
  void FlushInput() override {}
  void SetMark(unsigned long position);       // clipped to the end

  U32 GetPosition() const { return mPosition; }
  U32 GetSize() const { return mSize; }

private:
  const char *mData;  // the bytes
  U32 mSize;
  U32 mPosition;      // next byte to read
  S32 mOwnsData;      // 1: a private copy, freed with the stream
};

#endif
