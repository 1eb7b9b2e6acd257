#include "CPellorine.h"

CPellorine::CPellorine(NPP instance) : mInstance(instance)
{
  int pluginMajor, pluginMinor, browserMajor, browserMinor;
  NPN_Version(&pluginMajor, &pluginMinor, &browserMajor, &browserMinor);
  mMinor = browserMinor;
}

NPError CPellorine::GetURL(const char *url, const char *target, void *)
{
  return NPN_GetURL(mInstance, url, target);
}

NPError CPellorine::PostURL(const char *url, const char *target, uint32_t length, const char *buffer, NPBool file,
                            void *)
{
  return NPN_PostURL(mInstance, url, target, length, buffer, file);
}

NPError CPellorine::NewStream(NPMIMEType type, const char *target, NPStream **stream)
{
  return NPN_NewStream(mInstance, type, target, stream);
}

int32_t CPellorine::Write(NPStream *stream, int32_t length, void *buffer)
{
  return NPN_Write(mInstance, stream, length, buffer);
}

NPError CPellorine::DestroyStream(NPStream *stream, short reason)
{
  return NPN_DestroyStream(mInstance, stream, reason);
}

void CPellorine::VStatus(const char *message) { NPN_Status(mInstance, message); }

const char *CPellorine::UserAgent() { return NPN_UserAgent(mInstance); }

jref CPellorine::GetJavaPeer() { return NPN_GetJavaPeer(mInstance); }
