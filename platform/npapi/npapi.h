/* The browser plug-in interface as the plug-in uses it: the instance,
** stream, window, print and saved-data records, the error values, the
** variable ids, the browser's and the plug-in's function tables and the
** entry points. Written for this project; the field order of the records
** and tables is the interface's own, so a browser and the plug-in agree. */
#ifndef HV_NPAPI_H
#define HV_NPAPI_H

#include <stddef.h>
#include <stdint.h>

#include <X11/Xlib.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int16_t NPError;
typedef unsigned char NPBool;
typedef int16_t NPReason;
typedef char *NPMIMEType;

/* NPError values. */
#define NPERR_NO_ERROR                  0
#define NPERR_GENERIC_ERROR             1
#define NPERR_INVALID_INSTANCE_ERROR    2
#define NPERR_INVALID_FUNCTABLE_ERROR   3
#define NPERR_MODULE_LOAD_FAILED_ERROR  4
#define NPERR_OUT_OF_MEMORY_ERROR       5
#define NPERR_INVALID_PLUGIN_ERROR      6
#define NPERR_INVALID_PLUGIN_DIR_ERROR  7
#define NPERR_INCOMPATIBLE_VERSION_ERROR 8
#define NPERR_INVALID_PARAM             9
#define NPERR_INVALID_URL               10
#define NPERR_FILE_NOT_FOUND            11
#define NPERR_NO_DATA                   12
#define NPERR_STREAM_NOT_SEEKABLE       13

/* Why a stream ended. */
#define NPRES_DONE        0
#define NPRES_NETWORK_ERR 1
#define NPRES_USER_BREAK  2

/* The instance's display mode. */
#define NP_EMBED 1
#define NP_FULL  2

/* Stream types. */
#define NP_NORMAL     1
#define NP_SEEK       2
#define NP_ASFILE     3
#define NP_ASFILEONLY 4

/* The version of the interface the plug-in is written for. */
#define NP_VERSION_MAJOR 0
#define NP_VERSION_MINOR 9

/* One plug-in instance; pdata is the plug-in's, ndata the browser's. */
typedef struct _NPP {
  void *pdata;
  void *ndata;
} NPP_t;
typedef NPP_t *NPP;

/* One stream from the browser. */
typedef struct _NPStream {
  void *pdata;
  void *ndata;
  const char *url;
  uint32_t end;
  uint32_t lastmodified;
  void *notifyData;
} NPStream;

typedef struct _NPByteRange {
  int32_t offset;
  uint32_t length;
  struct _NPByteRange *next;
} NPByteRange;

typedef struct _NPSavedData {
  int32_t len;
  void *buf;
} NPSavedData;

typedef struct _NPRect {
  uint16_t top, left, bottom, right;
} NPRect;

/* What an X browser hands with the window. */
typedef struct {
  int32_t type;
  Display *display;
  Visual *visual;
  Colormap colormap;
  unsigned int depth;
} NPSetWindowCallbackStruct;

#define NPWindowTypeWindow   1
#define NPWindowTypeDrawable 2

/* The plug-in's window: on X, window is the window's id. */
typedef struct _NPWindow {
  void *window;
  int32_t x, y;
  uint32_t width, height;
  NPRect clipRect;
  void *ws_info;    /* NPSetWindowCallbackStruct */
  int32_t type;
} NPWindow;

typedef struct _NPFullPrint {
  NPBool pluginPrinted;  /* the plug-in printed: the browser prints nothing */
  NPBool printOne;
  void *platformPrint;
} NPFullPrint;

typedef struct _NPEmbedPrint {
  NPWindow window;
  void *platformPrint;
} NPEmbedPrint;

typedef struct _NPPrint {
  uint16_t mode;         /* NP_FULL or NP_EMBED */
  union {
    NPFullPrint fullPrint;
    NPEmbedPrint embedPrint;
  } print;
} NPPrint;

/* What the browser asks of the plug-in (NPP_GetValue); a browser may ask
   for variables this list does not name, hence the fixed int. */
typedef enum : int {
  NPPVpluginNameString = 1,
  NPPVpluginDescriptionString,
  NPPVpluginWindowBool,
  NPPVpluginTransparentBool
} NPPVariable;

/* What the plug-in asks of the browser (NPN_GetValue). */
typedef enum {
  NPNVxDisplay = 1,
  NPNVxtAppContext
} NPNVariable;

/* The browser's Java environment and class handles, never used here. */
typedef void JRIEnv;
typedef void *jref;
typedef void *JRIGlobalRef;

/* The browser's services. */
typedef NPError (*NPN_GetURLUPP)(NPP, const char *url, const char *window);
typedef NPError (*NPN_PostURLUPP)(NPP, const char *url, const char *window, uint32_t len, const char *buf,
                                  NPBool file);
typedef NPError (*NPN_RequestReadUPP)(NPStream *, NPByteRange *);
typedef NPError (*NPN_NewStreamUPP)(NPP, NPMIMEType, const char *window, NPStream **);
typedef int32_t (*NPN_WriteUPP)(NPP, NPStream *, int32_t len, void *buffer);
typedef NPError (*NPN_DestroyStreamUPP)(NPP, NPStream *, NPReason);
typedef void (*NPN_StatusUPP)(NPP, const char *message);
typedef const char *(*NPN_UserAgentUPP)(NPP);
typedef void *(*NPN_MemAllocUPP)(uint32_t size);
typedef void (*NPN_MemFreeUPP)(void *ptr);
typedef uint32_t (*NPN_MemFlushUPP)(uint32_t size);
typedef void (*NPN_ReloadPluginsUPP)(NPBool reloadPages);
typedef JRIEnv *(*NPN_GetJavaEnvUPP)(void);
typedef jref (*NPN_GetJavaPeerUPP)(NPP);
typedef NPError (*NPN_GetURLNotifyUPP)(NPP, const char *url, const char *target, void *notifyData);
typedef NPError (*NPN_PostURLNotifyUPP)(NPP, const char *url, const char *target, uint32_t len,
                                        const char *buf, NPBool file, void *notifyData);
typedef NPError (*NPN_GetValueUPP)(NPP, NPNVariable, void *value);

/* The browser's table, in the interface's order; the browser fills size
** and version (high byte major, low byte minor). */
typedef struct _NPNetscapeFuncs {
  uint16_t size;
  uint16_t version;
  NPN_GetURLUPP geturl;
  NPN_PostURLUPP posturl;
  NPN_RequestReadUPP requestread;
  NPN_NewStreamUPP newstream;
  NPN_WriteUPP write;
  NPN_DestroyStreamUPP destroystream;
  NPN_StatusUPP status;
  NPN_UserAgentUPP uagent;
  NPN_MemAllocUPP memalloc;
  NPN_MemFreeUPP memfree;
  NPN_MemFlushUPP memflush;
  NPN_ReloadPluginsUPP reloadplugins;
  NPN_GetJavaEnvUPP getJavaEnv;
  NPN_GetJavaPeerUPP getJavaPeer;
  NPN_GetURLNotifyUPP geturlnotify;
  NPN_PostURLNotifyUPP posturlnotify;
  NPN_GetValueUPP getvalue;
} NPNetscapeFuncs;

/* The plug-in's calls. */
typedef NPError (*NPP_NewUPP)(NPMIMEType, NPP, uint16_t mode, int16_t argc, char *argn[], char *argv[],
                              NPSavedData *);
typedef NPError (*NPP_DestroyUPP)(NPP, NPSavedData **);
typedef NPError (*NPP_SetWindowUPP)(NPP, NPWindow *);
typedef NPError (*NPP_NewStreamUPP)(NPP, NPMIMEType, NPStream *, NPBool seekable, uint16_t *stype);
typedef NPError (*NPP_DestroyStreamUPP)(NPP, NPStream *, NPReason);
typedef void (*NPP_StreamAsFileUPP)(NPP, NPStream *, const char *fname);
typedef int32_t (*NPP_WriteReadyUPP)(NPP, NPStream *);
typedef int32_t (*NPP_WriteUPP)(NPP, NPStream *, int32_t offset, int32_t len, void *buffer);
typedef void (*NPP_PrintUPP)(NPP, NPPrint *);
typedef int16_t (*NPP_HandleEventUPP)(NPP, void *event);
typedef void (*NPP_URLNotifyUPP)(NPP, const char *url, NPReason, void *notifyData);

/* The plug-in's table: the browser sets size before NP_Initialize, the
** plug-in fills it. */
typedef struct _NPPluginFuncs {
  uint16_t size;
  uint16_t version;
  NPP_NewUPP newp;
  NPP_DestroyUPP destroy;
  NPP_SetWindowUPP setwindow;
  NPP_NewStreamUPP newstream;
  NPP_DestroyStreamUPP destroystream;
  NPP_StreamAsFileUPP asfile;
  NPP_WriteReadyUPP writeready;
  NPP_WriteUPP write;
  NPP_PrintUPP print;
  NPP_HandleEventUPP event;
  NPP_URLNotifyUPP urlnotify;
  JRIGlobalRef javaClass;
} NPPluginFuncs;

/* The smallest tables the plug-in takes: the browser's through its get-value
** entry, the plug-in's whole (in the 32-bit layout of the interface's time
** 72 and 52 bytes). */
#define NP_BROWSER_TABLE_MIN ((uint16_t)(offsetof(NPNetscapeFuncs, getvalue) + sizeof(NPN_GetValueUPP)))
#define NP_PLUGIN_TABLE_SIZE ((uint16_t)sizeof(NPPluginFuncs))

/* The entry points a plug-in exports. */
typedef char *(*NP_GetMIMEDescriptionFunc)(void);
typedef NPError (*NP_GetValueFunc)(void *future, NPPVariable, void *value);
typedef NPError (*NP_InitializeFunc)(NPNetscapeFuncs *, NPPluginFuncs *);
typedef NPError (*NP_ShutdownFunc)(void);

char *NP_GetMIMEDescription(void);
NPError NP_GetValue(void *future, NPPVariable variable, void *value);
NPError NP_Initialize(NPNetscapeFuncs *browserFuncs, NPPluginFuncs *pluginFuncs);
NPError NP_Shutdown(void);

/* The plug-in's side, called by the glue. */
char *NPP_GetMIMEDescription(void);
NPError NPP_GetValue(void *future, NPPVariable variable, void *value);
NPError NPP_Initialize(void);
void NPP_Shutdown(void);
NPError NPP_New(NPMIMEType type, NPP instance, uint16_t mode, int16_t argc, char *argn[], char *argv[],
                NPSavedData *saved);
NPError NPP_Destroy(NPP instance, NPSavedData **save);
NPError NPP_SetWindow(NPP instance, NPWindow *window);
NPError NPP_NewStream(NPP instance, NPMIMEType type, NPStream *stream, NPBool seekable, uint16_t *stype);
NPError NPP_DestroyStream(NPP instance, NPStream *stream, NPReason reason);
void NPP_StreamAsFile(NPP instance, NPStream *stream, const char *fname);
int32_t NPP_WriteReady(NPP instance, NPStream *stream);
int32_t NPP_Write(NPP instance, NPStream *stream, int32_t offset, int32_t len, void *buffer);
void NPP_Print(NPP instance, NPPrint *platformPrint);
int16_t NPP_HandleEvent(NPP instance, void *event);
void NPP_URLNotify(NPP instance, const char *url, NPReason reason, void *notifyData);
jref NPP_GetJavaClass(void);

/* The browser's services as the plug-in calls them, over its copy of the
** browser's table. */
void NPN_Version(int *pluginMajor, int *pluginMinor, int *browserMajor, int *browserMinor);
NPError NPN_GetValue(NPP instance, NPNVariable variable, void *value);
NPError NPN_GetURL(NPP instance, const char *url, const char *window);
NPError NPN_PostURL(NPP instance, const char *url, const char *window, uint32_t len, const char *buf,
                    NPBool file);
NPError NPN_RequestRead(NPStream *stream, NPByteRange *rangeList);
NPError NPN_NewStream(NPP instance, NPMIMEType type, const char *window, NPStream **stream);
int32_t NPN_Write(NPP instance, NPStream *stream, int32_t len, void *buffer);
NPError NPN_DestroyStream(NPP instance, NPStream *stream, NPReason reason);
void NPN_Status(NPP instance, const char *message);
const char *NPN_UserAgent(NPP instance);
void *NPN_MemAlloc(uint32_t size);
void NPN_MemFree(void *ptr);
uint32_t NPN_MemFlush(uint32_t size);
void NPN_ReloadPlugins(NPBool reloadPages);
JRIEnv *NPN_GetJavaEnv(void);
jref NPN_GetJavaPeer(NPP instance);

#ifdef __cplusplus
}
#endif

#endif
