/* The instance base and the dispatch of the NPP_ calls to the instance's
** and the stream's objects. */
#include "CHarvelinPlugin.h"

#include <new>

#include "CHarvelinStream.h"
#include "CPellorine.h"
#include "CPluginArgs.h"
#include "CPluginView.h"

CHarvelinPlugin::CHarvelinPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments)
    : mMode(mode), mArguments(arguments), mBrowser(new CPellorine(instance))
{
  if (instance != nullptr) instance->pdata = this;
}

CHarvelinPlugin::~CHarvelinPlugin()
{
  delete mArguments;
  delete mView;
  delete mBrowser;
}

NPError CHarvelinPlugin::SetWindow(NPWindow *window)
{
  if (mView == nullptr) mView = CreatePluginView();
  if (mView == nullptr) return NPERR_OUT_OF_MEMORY_ERROR;
  return mView->SetWindow(window);
}

void CHarvelinPlugin::Print(NPPrint *print)
{
  if (print == nullptr) return;
  if (mMode == NP_FULL)
    print->print.fullPrint.pluginPrinted = PrintFull(print->print.fullPrint);
  else
    PrintEmbeded(print->print.embedPrint);
}

CHarvelinStream *CHarvelinPlugin::CreateStream(char *type, NPStream *stream, unsigned char seekable,
                                               unsigned short stype)
{
  return new CHarvelinStream(type, stream, seekable, stype);
}

CPluginView *CHarvelinPlugin::CreatePluginView() { return new (std::nothrow) CPluginView(this); }

static CHarvelinPlugin *PluginOf(NPP instance) { return static_cast<CHarvelinPlugin *>(instance->pdata); }

NPError NPP_Initialize(void) { return InitializeHarvelinPlugin(); }

void NPP_Shutdown(void) { ShutdownHarvelinPlugin(); }

NPError NPP_New(NPMIMEType, NPP instance, uint16_t mode, int16_t argc, char *argn[], char *argv[],
                NPSavedData *saved)
{
  if (instance == nullptr) return NPERR_INVALID_INSTANCE_ERROR;
  CPluginArguments *arguments = new CPluginArguments(argc, argn, argv);
  CHarvelinPlugin *plugin = CreateHarvelinPlugin(instance, mode, arguments, saved);
  if (plugin == nullptr) {
    delete arguments;
    instance->pdata = nullptr;
    return NPERR_OUT_OF_MEMORY_ERROR;
  }
  return NPERR_NO_ERROR;
}

NPError NPP_Destroy(NPP instance, NPSavedData **save)
{
  if (instance == nullptr) return NPERR_INVALID_INSTANCE_ERROR;
  CHarvelinPlugin *plugin = PluginOf(instance);
  if (plugin == nullptr) return NPERR_INVALID_PLUGIN_ERROR;
  NPError result = plugin->SaveData(save);
  delete plugin;
  instance->pdata = nullptr;
  return result;
}

NPError NPP_SetWindow(NPP instance, NPWindow *window)
{
  if (instance == nullptr) return NPERR_INVALID_INSTANCE_ERROR;
  CHarvelinPlugin *plugin = PluginOf(instance);
  if (plugin == nullptr) return NPERR_INVALID_PLUGIN_ERROR;
  return plugin->SetWindow(window);
}

NPError NPP_NewStream(NPP instance, NPMIMEType type, NPStream *stream, NPBool seekable, uint16_t *stype)
{
  if (instance == nullptr) return NPERR_INVALID_INSTANCE_ERROR;
  CHarvelinPlugin *plugin = PluginOf(instance);
  if (plugin == nullptr) return NPERR_INVALID_PLUGIN_ERROR;
  CHarvelinStream *s = plugin->CreateStream(type, stream, seekable, stype != nullptr ? *stype : NP_NORMAL);
  if (s == nullptr) return NPERR_OUT_OF_MEMORY_ERROR;
  if (stype != nullptr) *stype = s->StreamType();
  return NPERR_NO_ERROR;
}

int32_t NPP_WriteReady(NPP instance, NPStream *stream)
{
  CHarvelinStream *s = CHarvelinStream::EvolveStream(stream);
  if (instance == nullptr || s == nullptr) return -1;
  return s->WriteReady();
}

int32_t NPP_Write(NPP instance, NPStream *stream, int32_t offset, int32_t len, void *buffer)
{
  CHarvelinStream *s = CHarvelinStream::EvolveStream(stream);
  if (instance == nullptr || s == nullptr) return -1;
  return s->Write(offset, len, buffer);
}

NPError NPP_DestroyStream(NPP instance, NPStream *stream, NPReason reason)
{
  if (instance == nullptr) return NPERR_INVALID_INSTANCE_ERROR;
  CHarvelinStream *s = CHarvelinStream::EvolveStream(stream);
  if (s == nullptr) return NPERR_GENERIC_ERROR;
  NPError result = s->Finish(reason);
  delete s;
  return result;
}

void NPP_StreamAsFile(NPP instance, NPStream *stream, const char *fname)
{
  CHarvelinStream *s = CHarvelinStream::EvolveStream(stream);
  if (instance == nullptr || s == nullptr) return;
  s->StreamAsFile(fname);
}

void NPP_Print(NPP instance, NPPrint *platformPrint)
{
  if (instance == nullptr || platformPrint == nullptr) return;
  CHarvelinPlugin *plugin = PluginOf(instance);
  if (plugin != nullptr) plugin->Print(platformPrint);
}

int16_t NPP_HandleEvent(NPP instance, void *event)
{
  if (instance == nullptr) return 0;
  CHarvelinPlugin *plugin = PluginOf(instance);
  if (plugin == nullptr) return 0;
  return static_cast<int16_t>(plugin->Handle_Event(event) & 0xFF);
}

void NPP_URLNotify(NPP, const char *, NPReason, void *) {}

jref NPP_GetJavaClass(void) { return InitializeJavaClass(); }
