/* One incoming stream; the object is kept in the stream's pdata. */
#ifndef CHARVELINSTREAM_H
#define CHARVELINSTREAM_H

#include "CHarvelinMemObject.h"

class CHarvelinStream : public CHarvelinMemObject {
public:
  CHarvelinStream(const char *type, NPStream *stream, unsigned char seekable, unsigned short stype);
  virtual ~CHarvelinStream();

  /* How many bytes the stream takes now: 0x0FFFFFFF, never a wait. */
  virtual int32_t WriteReady() { return 0x0FFFFFFF; }
  /* Consumes the whole block. */
  virtual int32_t Write(int32_t offset, int32_t length, void *buffer);
  virtual NPError Finish(short reason);
  virtual void StreamAsFile(const char *) {}

  const char *GetURL() const { return mStream != nullptr ? mStream->url : nullptr; }
  unsigned short StreamType() const { return mType; }
  bool IsSeekable() const { return mSeekable != 0; }
  static CHarvelinStream *EvolveStream(NPStream *stream);

private:
  NPStream *mStream;
  char *mMimeType;
  unsigned char mSeekable;
  unsigned short mType;
};

#endif
