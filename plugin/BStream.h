/* A byte stream over one memory block: read mode over the caller's bytes,
** write mode into a block of its own that grows by a step. Its static
** callbacks have the vCalendar reader's and writer's form. */
#ifndef BSTREAM_H
#define BSTREAM_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

enum streamMode { kStreamRead = 0, kStreamWrite = 1 };

#define BSTREAM_END_OF_DATA 95755u  /* no more bytes to read */
#define BSTREAM_NO_STREAM   95781u
#define BSTREAM_NO_MEMORY   95785u

class BStream {
public:
  /* Read mode: over buffer (not owned), length bytes. Write mode: a new
  ** block of length bytes (none for 0). */
  BStream(char *buffer, long length, streamMode mode, long grow);
  BStream(streamMode mode, long grow);
  ~BStream();

  /* The data, exactly its length, into dest or a new block (malloc) when
  ** dest is null; no terminator. Null when a new block cannot be had. */
  char *CopyBuffer(char *dest) const;
  long GetDataLength() const { return mDataLength; }

  static U32 GetCharFromStream(void *stream, U8 *out);
  static U32 PutCharIntoBuffer(void *stream, char c);
  static U32 PutDataIntoBuffer(void *stream, const char *data, long length);

private:
  bool Grow(long step);

  streamMode mMode;
  char *mBuffer;
  long mReadPos = -1;
  long mWritePos = 0;
  long mDataLength;
  long mCapacity;
  long mGrow;
};

#endif
