/* String-keyed hash table. Each bucket is a chain of entries; an insert puts
** its entry in front of the chain, so the latest entry of a key is found
** first and VLIB_findNext walks to the older ones. */
#include <ctype.h>

#include "vlibint.h"

VLIB_HashTable *VLIB_newHashTable(U32 size, VLIB_HASHFCT hash, VLIB_CMPFCT compare,
                                  VLIB_RELEASEFCT release)
{
    if (!hash || !compare) return nullptr;
    if (size < 1) size = 1;
    VLIB_HashTable *t = (VLIB_HashTable *)calloc(1, sizeof *t);
    VLIB_HashEntry **b = t ? (VLIB_HashEntry **)calloc(size, sizeof *b) : nullptr;
    if (!t || !b) {
        free(t);
        vlib_nomem("VLIB_newHashTable()");
        return nullptr;
    }
    t->size = size;
    t->hash = hash;
    t->compare = compare;
    t->release = release ? release : free;
    t->buckets = b;
    return t;
}

static U32 bucketOf(const VLIB_HashTable *t, const char *key)
{
    return t->hash(key, t->size) % t->size;
}

ERRCODE VLIB_insert(VLIB_HashTable *table, const char *key, const void *data, S32 size)
{
    if (!table || !key) return VLIB_ERR_NULL_ARG;
    size_t n = size >= 0 ? (size_t)size : (data ? strlen((const char *)data) : 0);
    VLIB_HashEntry *e = (VLIB_HashEntry *)calloc(1, sizeof *e);
    char *k = e ? vlib_strdup(key) : nullptr;
    char *d = k ? (char *)malloc(n + 1) : nullptr;
    if (!d) {
        free(k);
        free(e);
        vlib_nomem("VLIB_insert()");
        return VLIB_ERR_NO_MEMORY;
    }
    if (n && data) memcpy(d, data, n);
    else if (n) memset(d, 0, n);
    d[n] = '\0';
    e->key = k;
    e->data = d;
    e->size = (S32)n;
    U32 i = bucketOf(table, key);
    e->next = table->buckets[i];
    table->buckets[i] = e;
    return 0;
}

VLIB_HashEntry *VLIB_findKey(const VLIB_HashTable *table, const char *key)
{
    if (!table || !key) return nullptr;
    for (VLIB_HashEntry *e = table->buckets[bucketOf(table, key)]; e; e = e->next)
        if (table->compare(e->key, key) == 0) return e;
    return nullptr;
}

VLIB_HashEntry *VLIB_findNext(const VLIB_HashTable *table, const VLIB_HashEntry *entry)
{
    if (!table || !entry) return nullptr;
    for (VLIB_HashEntry *e = entry->next; e; e = e->next)
        if (table->compare(e->key, entry->key) == 0) return e;
    return nullptr;
}

const char *VLIB_findDataForKey(const VLIB_HashTable *table, const char *key, S32 *size)
{
    VLIB_HashEntry *e = VLIB_findKey(table, key);
    if (!e) return nullptr;
    if (size) *size = e->size;
    return e->data;
}

ERRCODE VLIB_destroyKey(VLIB_HashTable *table, const char *key)
{
    if (!table || !key) return VLIB_ERR_NULL_ARG;
    for (VLIB_HashEntry **link = &table->buckets[bucketOf(table, key)]; *link; link = &(*link)->next) {
        VLIB_HashEntry *e = *link;
        if (table->compare(e->key, key) == 0) {
            *link = e->next;
            free(e->key);
            table->release(e->data);
            free(e);
            return 0;
        }
    }
    return VLIB_ERR_KEY_NOT_FOUND;
}

void VLIB_destroyHashTable(VLIB_HashTable *table)
{
    if (!table) return;
    for (U32 i = 0; i < table->size; i++) {
        VLIB_HashEntry *e = table->buckets[i];
        while (e) {
            VLIB_HashEntry *next = e->next;
            free(e->key);
            table->release(e->data);
            free(e);
            e = next;
        }
    }
    free(table->buckets);
    free(table);
}

/* h = h * 256 + byte over the key, so only its last four bytes count. */
U32 VLIB_symbolHash(const char *key, U32 size)
{
    U32 h = 0;
    for (const unsigned char *s = (const unsigned char *)key; s && *s; s++) h = (h << 8) + *s;
    return size ? h % size : 0;
}

U32 VLIB_symbolCaseHash(const char *key, U32 size)
{
    U32 h = 0;
    for (const unsigned char *s = (const unsigned char *)key; s && *s; s++)
        h = (h << 8) + (U32)toupper(*s);
    return size ? h % size : 0;
}
