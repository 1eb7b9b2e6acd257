#include "CHarvelinStream.h"

#include <stdlib.h>
#include <string.h>

CHarvelinStream::CHarvelinStream(const char *type, NPStream *stream, unsigned char seekable, unsigned short stype)
    : mStream(stream), mMimeType(type != nullptr ? strdup(type) : nullptr), mSeekable(seekable), mType(stype)
{
  if (mStream != nullptr) mStream->pdata = this;
}

CHarvelinStream::~CHarvelinStream()
{
  if (mStream != nullptr) mStream->pdata = nullptr;
  free(mMimeType);
}

int32_t CHarvelinStream::Write(int32_t, int32_t length, void *) { return length; }

NPError CHarvelinStream::Finish(short) { return NPERR_NO_ERROR; }

CHarvelinStream *CHarvelinStream::EvolveStream(NPStream *stream)
{
  return stream != nullptr ? static_cast<CHarvelinStream *>(stream->pdata) : nullptr;
}
