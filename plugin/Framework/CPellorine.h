/* The browser's services for one instance. */
#ifndef CPELLORINE_H
#define CPELLORINE_H

#include "CHarvelinMemObject.h"

class CPellorine : public CHarvelinMemObject {
public:
  explicit CPellorine(NPP instance);
  virtual ~CPellorine() {}

  NPError GetURL(const char *url, const char *target, void *notifyData);
  NPError PostURL(const char *url, const char *target, uint32_t length, const char *buffer, NPBool file,
                  void *notifyData);
  NPError NewStream(NPMIMEType type, const char *target, NPStream **stream);
  int32_t Write(NPStream *stream, int32_t length, void *buffer);
  NPError DestroyStream(NPStream *stream, short reason);
  void VStatus(const char *message);
  const char *UserAgent();
  jref GetJavaPeer();

  long BrowserMinorVersion() const { return mMinor; }

private:
  NPP mInstance;
  long mMinor = 0;
};

#endif
