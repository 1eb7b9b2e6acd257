/* Basic types of the utility library, shared by every procedural module. */
#ifndef MORVANE_DEFS_H
#define MORVANE_DEFS_H

#include <stddef.h>
#include <stdint.h>

typedef uint8_t  U8;
typedef int8_t   S8;
typedef uint16_t U16;
typedef int16_t  S16;
typedef uint32_t U32;
typedef int32_t  S32;

typedef int MVBOOL;
#define MV_FALSE 0
#define MV_TRUE  1

#endif
