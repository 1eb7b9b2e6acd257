#include "BStream.h"

#include <stdlib.h>
#include <string.h>

BStream::BStream(char *buffer, long length, streamMode mode, long grow)
    : mMode(mode), mBuffer(buffer), mDataLength(mode == kStreamRead ? length : 0), mCapacity(length), mGrow(grow)
{
  if (mMode == kStreamWrite) {
    mBuffer = length > 0 ? static_cast<char *>(malloc(static_cast<size_t>(length))) : nullptr;
    if (mBuffer == nullptr) mCapacity = 0;
  }
  if (mMode == kStreamRead && mBuffer == nullptr) mDataLength = mCapacity = 0;
}

BStream::BStream(streamMode mode, long grow)
    : mMode(mode), mBuffer(nullptr), mDataLength(0), mCapacity(0), mGrow(grow)
{
}

BStream::~BStream()
{
  if (mMode == kStreamWrite) free(mBuffer);
}

char *BStream::CopyBuffer(char *dest) const
{
  if (dest == nullptr) dest = static_cast<char *>(malloc(mDataLength > 0 ? static_cast<size_t>(mDataLength) : 1));
  if (dest != nullptr && mDataLength > 0) memcpy(dest, mBuffer, static_cast<size_t>(mDataLength));
  return dest;
}

bool BStream::Grow(long step)
{
  if (step < 1) step = 1;
  char *bigger = static_cast<char *>(realloc(mBuffer, static_cast<size_t>(mCapacity + step)));
  if (bigger == nullptr) return false;
  mBuffer = bigger;
  mCapacity += step;
  return true;
}

U32 BStream::GetCharFromStream(void *stream, U8 *out)
{
  BStream *s = static_cast<BStream *>(stream);
  if (s == nullptr || out == nullptr) return BSTREAM_NO_STREAM;
  if (s->mReadPos + 1 >= s->mDataLength) {
    s->mReadPos = s->mDataLength;
    return BSTREAM_END_OF_DATA;
  }
  s->mReadPos++;
  *out = static_cast<U8>(s->mBuffer[s->mReadPos]);
  return 0;
}

U32 BStream::PutCharIntoBuffer(void *stream, char c)
{
  BStream *s = static_cast<BStream *>(stream);
  if (s == nullptr || s->mMode != kStreamWrite) return BSTREAM_NO_STREAM;
  if (s->mWritePos >= s->mCapacity && !s->Grow(s->mGrow)) return BSTREAM_NO_MEMORY;
  s->mBuffer[s->mWritePos++] = c;
  s->mDataLength++;
  return 0;
}

U32 BStream::PutDataIntoBuffer(void *stream, const char *data, long length)
{
  BStream *s = static_cast<BStream *>(stream);
  if (s == nullptr || s->mMode != kStreamWrite) return BSTREAM_NO_STREAM;
  if (length <= 0) return 0;
  if (data == nullptr) return BSTREAM_NO_STREAM;
  long step = s->mGrow > length ? s->mGrow : length;
  if (s->mWritePos + length >= s->mCapacity && !s->Grow(step)) return BSTREAM_NO_MEMORY;
  memcpy(s->mBuffer + s->mWritePos, data, static_cast<size_t>(length));
  s->mWritePos += length;
  s->mDataLength += length;
  return 0;
}
