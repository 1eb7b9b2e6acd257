/* The application-default tables of the list and combo components: each
** names the widget/resource pairs a resource file may set for the class,
** none with a built-in value. */
#ifndef COMPONENTDEFAULTS_H
#define COMPONENTDEFAULTS_H

#include <cstddef>

#include "BxUIComponent.h"

struct ComponentResource {
  const char *widget;     // "" for the component's base widget
  const char *resource;
};

/* A new table for initAppDefaults: one entry per pair under the class
** name, and the closing null entry. Kept for the process's length. */
UIAppDefault *NewComponentDefaults(const char *className, const ComponentResource *pairs, size_t count);

#endif
