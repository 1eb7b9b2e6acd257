#include "CvCalStream.h"

#include "CvCalPlugin.h"

CvCalStream::CvCalStream(const char *type, NPStream *stream, unsigned char seekable, unsigned short stype,
                         CvCalPlugin *plugin, bool taken)
    : CHarvelinStream(type, stream, seekable, stype), mPlugin(plugin), mTaken(taken)
{
}

int32_t CvCalStream::Write(int32_t, int32_t length, void *buffer)
{
  if (!mTaken) return length;
  if (!mPlugin->ReadData(buffer, length)) return -1;
  return length;
}

NPError CvCalStream::Finish(short)
{
  if (mTaken) mPlugin->StreamFinished(GetURL());
  return NPERR_NO_ERROR;
}
