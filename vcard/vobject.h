/* Versit object model: components, properties, parameters and values of
** versit text (vCard and the like), free of any vCard meaning.
**
**   vComponent --next--> vComponent ...            (same level)
**     |-- propertyList --> vProperty --next--> ...
**     |                      |-- parameterList --> vParameter --next--> ...
**     |                      |                       '-- valueList --> vValue ...
**     |                      '-- valueList --> vValue --next--> ...
**     '-- subComponent --> vComponent ...          (nested, parent set)
**
** Ownership: every record owns its name, its chains and the records that
** follow it in its own chain; parent links own nothing. Strings are
** NUL-terminated; a value's data always carries one extra NUL byte behind
** its dataSize bytes. Everything is allocated with malloc and freed with
** free.
**
** Beside the model: a small string-keyed hash table, the library's constant
** token table (data types, parameter names, component names, encodings) and
** its log calls. Result codes of the whole versit library are below. */
#ifndef VOBJECT_H
#define VOBJECT_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---- */
#define VLIB_ERR_NO_MEMORY       99596u  /* "Not enough core" */
#define VLIB_WARN_BASE64_SKIPPED 99712u  /* Base64 held foreign characters; skipped */
#define VLIB_ERR_NULL_ARG        99713u  /* a required argument is NULL */
#define VLIB_ERR_NO_PARSER       99714u  /* no parser for the data type */
#define VLIB_ERR_NO_CONVERSION   99715u  /* no conversion for the data type (text) */
#define VLIB_ERR_NO_COLON        99728u  /* property line without ':' */
#define VLIB_ERR_PARM_NO_VALUE   99729u  /* named parameter without value */
#define VLIB_ERR_QP_DECODE       99730u  /* quoted-printable decoding failed */
#define VLIB_ERR_BASE64_DECODE   99731u  /* Base64 decoding failed */
#define VLIB_ERR_NO_BEGIN        99732u  /* empty text, or no BEGIN line first */
#define VLIB_ERR_NO_NAME         99733u  /* first line without property name */
#define VLIB_ERR_BEGIN_NO_NAME   99734u  /* BEGIN without component name */
#define VLIB_ERR_NESTED          99735u  /* nested component not built */
#define VLIB_ERR_NO_PROPERTY     99736u  /* a line gave no property */
#define VLIB_ERR_KEY_NOT_FOUND   99762u  /* hash key not found */

/* ---- Token classes and codes of the library ---- */
#define VLIB_CLASS_DATATYPE  0x100u
#define VLIB_CLASS_PROPERTY  0x200u
#define VLIB_CLASS_PARAMETER 0x300u
#define VLIB_CLASS_COMPONENT 0x400u
#define VLIB_CLASS_ENCODING  0x500u

#define VLIB_TYPE_UNKNOWN     0x100u  /* data type not yet looked up */
#define VLIB_TYPE_NONE        0x101u  /* no VALUE parameter */
#define VLIB_TYPE_DATE        0x103u
#define VLIB_TYPE_DATETIME    0x104u
#define VLIB_TYPE_DURATION    0x105u
#define VLIB_TYPE_FLOAT       0x106u
#define VLIB_TYPE_INTEGER     0x107u
#define VLIB_TYPE_PERIOD      0x108u
#define VLIB_TYPE_TEXT        0x109u
#define VLIB_TYPE_TIME        0x10au
#define VLIB_TYPE_URL         0x10bu
#define VLIB_TYPE_UTCOFFSET   0x10cu
#define VLIB_TYPE_BOOLEAN     0x10du
#define VLIB_TYPE_CALADDRESS  0x10eu

#define VLIB_PROP_UNKNOWN     0x200u  /* property not classified */
#define VLIB_PARM_UNKNOWN     0x300u  /* named parameter */
#define VLIB_PARM_BARE        0x301u  /* parameter written as a bare value */
#define VLIB_COMP_UNKNOWN     0x400u  /* component not classified */

#define VLIB_ENC_NOT_LOOKED   0u      /* property encoding not looked up (or unknown name) */
#define VLIB_ENC_NONE         1u      /* property has no ENCODING parameter */
#define VLIB_ENC_BASE64       0x503u
#define VLIB_ENC_7BIT         0x504u
#define VLIB_ENC_8BIT         0x505u
#define VLIB_ENC_QP           0x506u
#define VLIB_ENC_QUOTED       0x507u  /* value encoding: an unescaped quoted string */

/* ---- Records ---- */
typedef struct vValue {
    char *data;                 /* owned; dataSize bytes plus a NUL */
    U32 dataType;               /* data-type token (vCard layer: its own codes) */
    U32 encoding;               /* 0 plain, 0x503, 0x506 decoded, 0x507 quoted */
    S32 dataSize;               /* bytes; a text counts its NUL */
    struct vValue *next;        /* owned */
} vValue;

struct vProperty;
struct vComponent;

typedef struct vParameter {
    char *name;                 /* owned; "" for a bare value */
    U32 parameterType;          /* token code */
    vValue *valueList;          /* owned */
    struct vParameter *next;    /* owned */
    struct vProperty *parentProperty;   /* not owned; may be NULL */
} vParameter;

typedef struct vProperty {
    char *name;                 /* owned; as written, group prefix included */
    U32 propertyType;           /* token code; 0x200 until classified */
    U32 encoding;               /* VLIB_ENC_* of the property */
    U32 datatype;               /* 0x100 not looked up, 0x101 none, else a type */
    vValue *valueList;          /* owned; text order */
    vParameter *parameterList;  /* owned */
    struct vProperty *next;     /* owned */
    struct vComponent *parentComponent; /* not owned; undefined until attached */
} vProperty;

typedef struct vComponent {
    char *name;                 /* owned; "" when missing */
    U32 componentType;          /* token code; 0x400 until classified */
    void *extraData;            /* owned (free) opaque user data */
    vProperty *propertyList;    /* owned */
    struct vComponent *subComponent;    /* owned */
    struct vComponent *next;    /* owned */
    struct vComponent *parent;  /* not owned; NULL at top level */
} vComponent;

/* ---- Constructors (NULL and "Not enough core" logged on failure) ---- */
vComponent *VLIB_new_vComponent(U32 type, const char *name, vProperty *propertyList,
                                vComponent *subComponent, vComponent *next);
vProperty *VLIB_new_vProperty(U32 type, const char *name, vValue *valueList,
                              vParameter *parameterList, vProperty *next);
vParameter *VLIB_new_vParameter(U32 type, const char *name, vValue *valueList,
                                vParameter *next);
/* data NULL: empty text, size 0; size >= 0: size bytes copied (binary);
** size < 0: data is a text, copied with its NUL (dataSize = length + 1). */
vValue *VLIB_new_vValue(U32 dataType, const void *data, S32 size, vValue *next);

/* ---- Deep copies (NULL for NULL) ---- */
vValue *VLIB_dup_vValue(const vValue *value);
vValue *VLIB_dup_vValue_recursive(const vValue *chain);
vParameter *VLIB_dup_vParameter(const vParameter *parameter);
vParameter *VLIB_dup_vParameter_recursive(const vParameter *chain);
vProperty *VLIB_dup_vProperty(const vProperty *property);
vProperty *VLIB_dup_vProperty_recursive(const vProperty *chain);
/* Name, type and properties; no nested or following components. */
vComponent *VLIB_dup_vComponent(const vComponent *component);
/* Properties, nested components and the following components, in order;
** the copied nested components point at their new parent. */
vComponent *VLIB_dup_vComponent_recursive(const vComponent *component);

/* ---- Destructors: the whole chain; *head becomes NULL ---- */
void VLIB_destroy_vComponent(vComponent **head);
void VLIB_destroy_vProperty(vProperty **head);
void VLIB_destroy_vParameter(vParameter **head);
void VLIB_destroy_vValue(vValue **head);

/* ---- Components ---- */
vComponent *VLIB_set_vComponent_name(vComponent *c, const char *name);
vComponent *VLIB_set_vComponent_componentType(vComponent *c, U32 type);
vComponent *VLIB_set_vComponent_parent(vComponent *c, vComponent *parent);
/* p becomes the first property; returns c. */
vComponent *VLIB_add_vComponent_property(vComponent *c, vProperty *p);
/* s becomes the first subcomponent; returns c. */
vComponent *VLIB_add_vComponent_subcomponent(vComponent *c, vComponent *s);
/* Replaces the head pointer only; nothing is destroyed. */
void VLIB_set_vComponent_propertyList(vComponent *c, vProperty *chain);
ERRCODE VLIB_set_vComponent_extraData(vComponent *c, void *data);
ERRCODE VLIB_get_vComponent_extraData(const vComponent *c, void **data);
const char *VLIB_get_vComponent_name(const vComponent *c);
U32 VLIB_get_vComponent_componentType(const vComponent *c);
vProperty *VLIB_get_vComponent_propertyList(const vComponent *c);
vComponent *VLIB_get_vComponent_subComponent(const vComponent *c);
vComponent *VLIB_get_vComponent_next(const vComponent *c);
vComponent *VLIB_get_vComponent_parent(const vComponent *c);

/* ---- Properties ---- */
vProperty *VLIB_set_vProperty_name(vProperty *p, const char *name);
vProperty *VLIB_set_vProperty_propertyType(vProperty *p, U32 type);
vProperty *VLIB_set_vProperty_datatype(vProperty *p, U32 type);
/* Destroy the old chain, take over the new one. */
vProperty *VLIB_set_vProperty_valueList(vProperty *p, vValue *chain);
vProperty *VLIB_set_vProperty_parameterList(vProperty *p, vParameter *chain);
/* q becomes the first parameter; NULL when either is NULL. */
vProperty *VLIB_add_vProperty_parameter(vProperty *p, vParameter *q);
/* Sets p->next (the rest of the chain). */
void VLIB_set_vProperty_propertyList(vProperty *p, vProperty *next);
/* Removes p from its chain in place. With a successor, p takes over the
** successor's contents and is returned; as the last of its chain p is
** destroyed and NULL returned (the caller clears the link to it). */
vProperty *VLIB_remove_vProperty(vProperty *p);
vParameter *VLIB_get_vProperty_parameterNamed(const vProperty *p, const char *name);
const char *VLIB_get_vProperty_parameterValueString(const vProperty *p, const char *name);
const char *VLIB_get_vProperty_name(const vProperty *p);
U32 VLIB_get_vProperty_propertyType(const vProperty *p);
U32 VLIB_get_vProperty_encoding(const vProperty *p);
U32 VLIB_get_vProperty_datatype(const vProperty *p);
vValue *VLIB_get_vProperty_valueList(const vProperty *p);
vParameter *VLIB_get_vProperty_parameterList(const vProperty *p);
vProperty *VLIB_get_vProperty_next(const vProperty *p);
vComponent *VLIB_get_vProperty_parentComponent(const vProperty *p);

/* ---- Parameters ---- */
vParameter *VLIB_set_vParameter_name(vParameter *q, const char *name);
vParameter *VLIB_set_vParameter_parameterType(vParameter *q, U32 type);
vParameter *VLIB_set_vParameter_valueList(vParameter *q, vValue *chain);
const char *VLIB_get_vParameter_name(const vParameter *q);
U32 VLIB_get_vParameter_parameterType(const vParameter *q);
vValue *VLIB_get_vParameter_valueList(const vParameter *q);
vParameter *VLIB_get_vParameter_next(const vParameter *q);
vProperty *VLIB_get_vParameter_parentProperty(const vParameter *q);
/* First parameter from q on whose name equals name ignoring case. */
vParameter *VLIB_get_vParameter_named(const vParameter *q, const char *name);

/* ---- Values ---- */
vValue *VLIB_set_vValue_id(vValue *v, U32 dataType);
/* Replaces the data by a copy of text; dataSize follows (length + 1). */
vValue *VLIB_set_vValue_value(vValue *v, const char *text);
vValue *VLIB_set_vValue_encoding(vValue *v, U32 encoding);
const char *VLIB_get_vValue_data(const vValue *v);
U32 VLIB_get_vValue_dataType(const vValue *v);
U32 VLIB_get_vValue_encoding(const vValue *v);
S32 VLIB_get_vValue_dataSize(const vValue *v);
vValue *VLIB_get_vValue_next(const vValue *v);
/* Data of the value at a zero-based index, NULL past the end. */
const char *VLIB_get_vValue_string(const vValue *chain, U32 index);

/* ---- Hash table (string keys, entries never merged) ---- */
typedef U32 (*VLIB_HASHFCT)(const char *key, U32 size);
typedef int (*VLIB_CMPFCT)(const char *a, const char *b);
typedef void (*VLIB_RELEASEFCT)(void *data);

typedef struct VLIB_HashEntry {
    char *key;                  /* owned copy */
    char *data;                 /* owned copy, size bytes plus a NUL */
    S32 size;                   /* bytes of data */
    struct VLIB_HashEntry *next;/* next entry of the bucket */
} VLIB_HashEntry;

typedef struct VLIB_HashTable {
    U32 size;                   /* buckets, at least 1 */
    VLIB_HASHFCT hash;
    VLIB_CMPFCT compare;        /* 0 when equal */
    VLIB_RELEASEFCT release;    /* free when none was given */
    VLIB_HashEntry **buckets;   /* size heads */
} VLIB_HashTable;

VLIB_HashTable *VLIB_newHashTable(U32 size, VLIB_HASHFCT hash, VLIB_CMPFCT compare,
                                  VLIB_RELEASEFCT release);
/* size < 0: the string length of data. */
ERRCODE VLIB_insert(VLIB_HashTable *table, const char *key, const void *data, S32 size);
VLIB_HashEntry *VLIB_findKey(const VLIB_HashTable *table, const char *key);
VLIB_HashEntry *VLIB_findNext(const VLIB_HashTable *table, const VLIB_HashEntry *entry);
const char *VLIB_findDataForKey(const VLIB_HashTable *table, const char *key, S32 *size);
ERRCODE VLIB_destroyKey(VLIB_HashTable *table, const char *key);
void VLIB_destroyHashTable(VLIB_HashTable *table);
U32 VLIB_symbolHash(const char *key, U32 size);
U32 VLIB_symbolCaseHash(const char *key, U32 size);

/* ---- Library tokens ---- */
/* Code of name within the class (0x100..0x500; 0 or any other value: all
** rows), ignoring case; 0 when unknown. */
U32 VLIB_identifyToken(const char *name, U32 tokenClass);

/* ---- Logging (error-log channel 2) ---- */
ERRCODE VLIB_logError(const char *function, ERRCODE code, const char *message);
ERRCODE VLIB_trace(const char *function);

#ifdef __cplusplus
}
#endif

#endif
