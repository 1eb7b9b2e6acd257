/* The viewer's stream: its blocks go to the instance's buffer, its end
** starts the parse. A stream after the instance's first is dropped. */
#ifndef CVCALSTREAM_H
#define CVCALSTREAM_H

#include "CHarvelinStream.h"

class CvCalPlugin;

class CvCalStream : public CHarvelinStream {
public:
  CvCalStream(const char *type, NPStream *stream, unsigned char seekable, unsigned short stype, CvCalPlugin *plugin,
              bool taken);
  ~CvCalStream() override {}

  /* The block's length; -1 once the stream failed, so the browser ends it. */
  int32_t Write(int32_t offset, int32_t length, void *buffer) override;
  NPError Finish(short reason) override;

private:
  CvCalPlugin *mPlugin;
  bool mTaken;
};

#endif
