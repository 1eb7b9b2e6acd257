/* The glue between the browser and the plug-in: the exported entry points,
** the copy of the browser's table that every NPN_ service calls through, and
** the Private_ entries of the plug-in's table. */
#include "npapi.h"

#include <string.h>

#define HV_EXPORT extern "C" __attribute__((visibility("default")))

/* What NP_Initialize copied of the browser's table (entries the browser's
** table is too short for stay null); zero until then. */
static NPNetscapeFuncs gHarvelinFuncs;

/* True when the browser's table of that size holds the entry at offset. */
static bool Holds(uint16_t size, size_t offset, size_t width) { return offset + width <= size; }

#define COPY_ENTRY(name)                                                                   \
  if (Holds(browser->size, offsetof(NPNetscapeFuncs, name), sizeof browser->name)) \
    gHarvelinFuncs.name = browser->name;

void NPN_Version(int *pluginMajor, int *pluginMinor, int *browserMajor, int *browserMinor)
{
  *pluginMajor = NP_VERSION_MAJOR;
  *pluginMinor = NP_VERSION_MINOR;
  *browserMajor = gHarvelinFuncs.version >> 8;
  *browserMinor = gHarvelinFuncs.version & 0xFF;
}

NPError NPN_GetValue(NPP instance, NPNVariable variable, void *value)
{
  if (!gHarvelinFuncs.getvalue) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.getvalue(instance, variable, value);
}

NPError NPN_GetURL(NPP instance, const char *url, const char *window)
{
  if (!gHarvelinFuncs.geturl) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.geturl(instance, url, window);
}

NPError NPN_PostURL(NPP instance, const char *url, const char *window, uint32_t len, const char *buf,
                    NPBool file)
{
  if (!gHarvelinFuncs.posturl) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.posturl(instance, url, window, len, buf, file);
}

NPError NPN_RequestRead(NPStream *stream, NPByteRange *rangeList)
{
  if (!gHarvelinFuncs.requestread) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.requestread(stream, rangeList);
}

NPError NPN_NewStream(NPP instance, NPMIMEType type, const char *window, NPStream **stream)
{
  if (!gHarvelinFuncs.newstream) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.newstream(instance, type, window, stream);
}

int32_t NPN_Write(NPP instance, NPStream *stream, int32_t len, void *buffer)
{
  if (!gHarvelinFuncs.write) return -1;
  return gHarvelinFuncs.write(instance, stream, len, buffer);
}

NPError NPN_DestroyStream(NPP instance, NPStream *stream, NPReason reason)
{
  if (!gHarvelinFuncs.destroystream) return NPERR_GENERIC_ERROR;
  return gHarvelinFuncs.destroystream(instance, stream, reason);
}

void NPN_Status(NPP instance, const char *message)
{
  if (gHarvelinFuncs.status) gHarvelinFuncs.status(instance, message);
}

const char *NPN_UserAgent(NPP instance)
{
  return gHarvelinFuncs.uagent ? gHarvelinFuncs.uagent(instance) : nullptr;
}

void *NPN_MemAlloc(uint32_t size) { return gHarvelinFuncs.memalloc ? gHarvelinFuncs.memalloc(size) : nullptr; }

void NPN_MemFree(void *ptr)
{
  if (gHarvelinFuncs.memfree) gHarvelinFuncs.memfree(ptr);
}

uint32_t NPN_MemFlush(uint32_t size) { return gHarvelinFuncs.memflush ? gHarvelinFuncs.memflush(size) : 0; }

void NPN_ReloadPlugins(NPBool reloadPages)
{
  if (gHarvelinFuncs.reloadplugins) gHarvelinFuncs.reloadplugins(reloadPages);
}

JRIEnv *NPN_GetJavaEnv(void) { return gHarvelinFuncs.getJavaEnv ? gHarvelinFuncs.getJavaEnv() : nullptr; }

jref NPN_GetJavaPeer(NPP instance)
{
  return gHarvelinFuncs.getJavaPeer ? gHarvelinFuncs.getJavaPeer(instance) : nullptr;
}

static NPError Private_New(NPMIMEType type, NPP instance, uint16_t mode, int16_t argc, char *argn[], char *argv[],
                           NPSavedData *saved)
{
  return NPP_New(type, instance, mode, argc, argn, argv, saved);
}

static NPError Private_Destroy(NPP instance, NPSavedData **save) { return NPP_Destroy(instance, save); }

static NPError Private_SetWindow(NPP instance, NPWindow *window) { return NPP_SetWindow(instance, window); }

static NPError Private_NewStream(NPP instance, NPMIMEType type, NPStream *stream, NPBool seekable, uint16_t *stype)
{
  return NPP_NewStream(instance, type, stream, seekable, stype);
}

static NPError Private_DestroyStream(NPP instance, NPStream *stream, NPReason reason)
{
  return NPP_DestroyStream(instance, stream, reason);
}

static void Private_StreamAsFile(NPP instance, NPStream *stream, const char *fname)
{
  NPP_StreamAsFile(instance, stream, fname);
}

static int32_t Private_WriteReady(NPP instance, NPStream *stream) { return NPP_WriteReady(instance, stream); }

static int32_t Private_Write(NPP instance, NPStream *stream, int32_t offset, int32_t len, void *buffer)
{
  return NPP_Write(instance, stream, offset, len, buffer);
}

static void Private_Print(NPP instance, NPPrint *platformPrint) { NPP_Print(instance, platformPrint); }

/* A global reference to the plug-in's Java class; the viewer has none. */
static JRIGlobalRef Private_GetJavaClass(void)
{
  jref clazz = NPP_GetJavaClass();
  if (clazz == nullptr) return nullptr;
  // No Java environment interface is declared here: a class cannot be
  // handed to the browser, so none is.
  return nullptr;
}

HV_EXPORT char *NP_GetMIMEDescription(void) { return NPP_GetMIMEDescription(); }

HV_EXPORT NPError NP_GetValue(void *future, NPPVariable variable, void *value)
{
  return NPP_GetValue(future, variable, value);
}

HV_EXPORT NPError NP_Initialize(NPNetscapeFuncs *browser, NPPluginFuncs *plugin)
{
  if (browser == nullptr || plugin == nullptr) return NPERR_INVALID_FUNCTABLE_ERROR;
  NPError err = NPERR_NO_ERROR;
  if ((browser->version >> 8) > NP_VERSION_MAJOR) err = NPERR_INCOMPATIBLE_VERSION_ERROR;
  if (browser->size < NP_BROWSER_TABLE_MIN) err = NPERR_INVALID_FUNCTABLE_ERROR;
  if (plugin->size < NP_PLUGIN_TABLE_SIZE) err = NPERR_INVALID_FUNCTABLE_ERROR;
  if (err != NPERR_NO_ERROR) return err;

  memset(&gHarvelinFuncs, 0, sizeof gHarvelinFuncs);
  gHarvelinFuncs.version = browser->version;
  gHarvelinFuncs.size = browser->size;
  COPY_ENTRY(geturl)
  COPY_ENTRY(posturl)
  COPY_ENTRY(requestread)
  COPY_ENTRY(newstream)
  COPY_ENTRY(write)
  COPY_ENTRY(destroystream)
  COPY_ENTRY(status)
  COPY_ENTRY(uagent)
  COPY_ENTRY(memalloc)
  COPY_ENTRY(memfree)
  COPY_ENTRY(memflush)
  COPY_ENTRY(reloadplugins)
  COPY_ENTRY(getJavaEnv)
  COPY_ENTRY(getJavaPeer)
  COPY_ENTRY(getvalue)

  plugin->size = NP_PLUGIN_TABLE_SIZE;
  plugin->version = (NP_VERSION_MAJOR << 8) | NP_VERSION_MINOR;
  plugin->newp = Private_New;
  plugin->destroy = Private_Destroy;
  plugin->setwindow = Private_SetWindow;
  plugin->newstream = Private_NewStream;
  plugin->destroystream = Private_DestroyStream;
  plugin->asfile = Private_StreamAsFile;
  plugin->writeready = Private_WriteReady;
  plugin->write = Private_Write;
  plugin->print = Private_Print;
  plugin->event = nullptr;
  plugin->javaClass = Private_GetJavaClass();
  return NPP_Initialize();
}

HV_EXPORT NPError NP_Shutdown(void)
{
  NPP_Shutdown();
  return NPERR_NO_ERROR;
}
