/* Byte-order streams and their memory forms. */
#include "VRX_Stream.h"

#include <cstdlib>
#include <cstring>

// ---- output -----------------------------------------------------------------

VRX_OutStream &VRX_OutStream::Put16(U16 v) {
  unsigned char b[2];
  if (mEndian == 1) {
    b[0] = static_cast<unsigned char>(v >> 8);
    b[1] = static_cast<unsigned char>(v);
  } else {
    b[0] = static_cast<unsigned char>(v);
    b[1] = static_cast<unsigned char>(v >> 8);
  }
  Write(b, 2);
  return *this;
}

VRX_OutStream &VRX_OutStream::Put32(U32 v) {
  unsigned char b[4];
  for (int i = 0; i < 4; i++) {
    unsigned char byte = static_cast<unsigned char>(v >> (8 * i));
    if (mEndian == 1) b[3 - i] = byte;
    else b[i] = byte;
  }
  Write(b, 4);
  return *this;
}

VRX_OutStream &VRX_OutStream::operator<<(const char *text) {
  if (text) Write(text, std::strlen(text));
  return *this;
}

VRX_OutStream &VRX_OutStream::operator<<(const VRX_String &text) {
  Write(text.GetText(), text.GetSize());
  return *this;
}

VRX_OutStream &ends(VRX_OutStream &out) {
  char zero = 0;
  out.Write(&zero, 1);
  return out;
}

VRX_OutStream &flush(VRX_OutStream &out) {
  out.FlushOutput();
  return out;
}

VRX_OutStrStream::VRX_OutStrStream(unsigned char endian)
    : VRX_OutStream(endian), mBuffer(nullptr), mCapacity(0), mPosition(0), mGrowBy(128),
      mOwnsBuffer(1), mOverflow(false) {}

VRX_OutStrStream::VRX_OutStrStream(char *buffer, unsigned long size, unsigned char endian)
    : VRX_OutStream(endian), mBuffer(buffer), mCapacity(buffer ? static_cast<U32>(size) : 0),
      mPosition(0), mGrowBy(128), mOwnsBuffer(0), mOverflow(false) {}

VRX_OutStrStream::~VRX_OutStrStream() {
  if (mOwnsBuffer) std::free(mBuffer);
}

void VRX_OutStrStream::ExpandBuffer(unsigned long n) {
  if (!mOwnsBuffer) return;
  unsigned long capacity = mCapacity + (n < mGrowBy ? mGrowBy : n);
  if (capacity > 0xFFFFFFFFul) throw 1000;
  char *buffer = static_cast<char *>(std::calloc(capacity, 1));
  if (!buffer) throw 1000;
  if (mBuffer) std::memcpy(buffer, mBuffer, mPosition);
  std::free(mBuffer);
  mBuffer = buffer;
  mCapacity = static_cast<U32>(capacity);
}

void VRX_OutStrStream::Write(const void *data, unsigned long n) {
  if (n == 0) return;
  if (mCapacity - mPosition < n) ExpandBuffer(n);
  if (mCapacity - mPosition < n) {   // a caller's buffer that is full
    mOverflow = true;
    return;
  }
  std::memcpy(mBuffer + mPosition, data, n);
  mPosition += static_cast<U32>(n);
}

void VRX_OutStrStream::SetMark(unsigned long position) {
  if (position > mCapacity) {
    if (mOwnsBuffer) {
      // Keep the bytes up to the new mark: they are part of the stream now.
      U32 keep = mPosition;
      mPosition = mCapacity;
      ExpandBuffer(position - mCapacity);
      mPosition = keep;
    }
    if (position > mCapacity) {
      mOverflow = true;
      return;
    }
  }
  mPosition = static_cast<U32>(position);
}

// ---- input --------------------------------------------------------------------

U16 VRX_InStream::Get16() {
  unsigned char b[2] = {0, 0};
  if (Read(b, 2) != 2) return 0;
  return mEndian == 1 ? static_cast<U16>((b[0] << 8) | b[1]) : static_cast<U16>((b[1] << 8) | b[0]);
}

U32 VRX_InStream::Get32() {
  unsigned char b[4] = {0, 0, 0, 0};
  if (Read(b, 4) != 4) return 0;
  U32 v = 0;
  for (int i = 0; i < 4; i++) v = (v << 8) | b[mEndian == 1 ? i : 3 - i];
  return v;
}

VRX_InStream &VRX_InStream::operator>>(short &v) {
  v = static_cast<short>(Get16());
  return *this;
}

VRX_InStream &VRX_InStream::operator>>(unsigned short &v) {
  v = Get16();
  return *this;
}

VRX_InStream &VRX_InStream::operator>>(int &v) {
  v = static_cast<S32>(Get32());
  return *this;
}

VRX_InStream &VRX_InStream::operator>>(unsigned int &v) {
  v = Get32();
  return *this;
}

VRX_InStream &VRX_InStream::operator>>(long &v) {
  v = static_cast<S32>(Get32());
  return *this;
}

VRX_InStream &VRX_InStream::operator>>(unsigned long &v) {
  v = Get32();
  return *this;
}

bool VRX_InStream::ReadUntil(void *buffer, unsigned long max, char stop, unsigned long &count) {
  char *out = static_cast<char *>(buffer);
  count = 0;
  for (unsigned long i = 0; i < max; i++) {
    char c;
    if (Read(&c, 1) != 1) return false;
    out[i] = c;
    if (c == stop) return true;
    count++;
  }
  return false;
}

VRX_InStream &VRX_InStream::operator>>(VRX_String &text) {
  text = "";
  char chunk[200];
  for (;;) {
    unsigned long count = 0;
    bool found = ReadUntil(chunk, 199, 0, count);
    text += VRX_String(chunk, count);
    if (found || count == 0) break;   // the zero byte, or the end of the data
  }
  return *this;
}

void VRX_InStream::Get(char *buffer, unsigned long size, char stop) {
  if (!buffer || size == 0) return;
  unsigned long count = 0;
  ReadUntil(buffer, size - 1, stop, count);
  buffer[count] = 0;
}

VRX_InStream &flush(VRX_InStream &in) {
  in.FlushInput();
  return in;
}

VRX_InStrStream::VRX_InStrStream(const void *data, unsigned long size, unsigned char endian,
                                 int copy)
    : VRX_InStream(endian), mData(static_cast<const char *>(data)),
      mSize(data ? static_cast<U32>(size) : 0), mPosition(0), mOwnsData(0) {
  if (copy && data && size) {
    char *own = static_cast<char *>(std::malloc(size));
    if (!own) throw 1000;
    std::memcpy(own, data, size);
    mData = own;
    mOwnsData = 1;
  }
}

VRX_InStrStream::~VRX_InStrStream() {
  if (mOwnsData) std::free(const_cast<char *>(mData));
}

unsigned long VRX_InStrStream::Read(void *data, unsigned long n) {
  if (n > mSize - mPosition) return 0;
  if (n) std::memcpy(data, mData + mPosition, n);
  mPosition += static_cast<U32>(n);
  return n;
}

void VRX_InStrStream::SetMark(unsigned long position) {
  mPosition = static_cast<U32>(position > mSize ? mSize : position);
}
