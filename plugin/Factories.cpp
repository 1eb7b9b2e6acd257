/* The hooks the plug-in framework calls: the viewer's instance, its class
** hooks, and what the browser asks before it loads the plug-in. */
#include <stdlib.h>
#include <string.h>

#include "CvCalPlugin.h"

static char kMimeDescription[] = "text/x-vCalendar:vcs:VCal Viewer";
static const char kPluginName[] = "VozoRevu";

CHarvelinPlugin *CreateHarvelinPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments, NPSavedData *)
{
  return new CvCalPlugin(instance, mode, arguments);
}

NPError InitializeHarvelinPlugin() { return CvCalPlugin::Initialize(); }

void ShutdownHarvelinPlugin() { CvCalPlugin::Shutdown(); }

char *NPP_GetMIMEDescription(void) { return kMimeDescription; }

NPError NPP_GetValue(void *, NPPVariable variable, void *value)
{
  if (variable != NPPVpluginNameString && variable != NPPVpluginDescriptionString) return NPERR_INVALID_PARAM;
  if (value == nullptr) return NPERR_INVALID_PARAM;
  char *copy = strdup(kPluginName);
  if (copy == nullptr) return NPERR_OUT_OF_MEMORY_ERROR;
  *static_cast<char **>(value) = copy;
  return NPERR_NO_ERROR;
}

jref InitializeJavaClass() { return nullptr; }
