/* Values: a byte buffer with one extra NUL, its data type and encoding. */
#include "vlibint.h"

vValue *VLIB_new_vValue(U32 dataType, const void *data, S32 size, vValue *next)
{
    vValue *v = (vValue *)calloc(1, sizeof *v);
    size_t n;
    if (!data)
        n = 0;
    else if (size >= 0)
        n = (size_t)size;
    else
        n = strlen((const char *)data) + 1;
    char *copy = v ? (char *)malloc(n + 1) : nullptr;
    if (!v || !copy) {
        free(v);
        vlib_nomem("VLIB_new_vValue()");
        return nullptr;
    }
    if (n) memcpy(copy, data, n);
    copy[n] = '\0';
    v->data = copy;
    v->dataType = dataType;
    v->dataSize = data ? (S32)n : 0;
    v->next = next;
    return v;
}

vValue *VLIB_dup_vValue(const vValue *value)
{
    if (!value) return nullptr;
    return VLIB_new_vValue(value->dataType, value->data, value->dataSize, nullptr);
}

vValue *VLIB_dup_vValue_recursive(const vValue *chain)
{
    vValue *head = nullptr, **tail = &head;
    for (; chain; chain = chain->next) {
        *tail = VLIB_dup_vValue(chain);
        if (!*tail) {
            VLIB_destroy_vValue(&head);
            return nullptr;
        }
        tail = &(*tail)->next;
    }
    return head;
}

void VLIB_destroy_vValue(vValue **head)
{
    if (!head) return;
    vValue *v = *head;
    while (v) {
        vValue *next = v->next;
        free(v->data);
        free(v);
        v = next;
    }
    *head = nullptr;
}

vValue *VLIB_set_vValue_id(vValue *v, U32 dataType)
{
    if (v) v->dataType = dataType;
    return v;
}

vValue *VLIB_set_vValue_value(vValue *v, const char *text)
{
    if (!v) return v;
    char *copy = vlib_strdup(text);
    if (!copy) {
        vlib_nomem("VLIB_set_vValue_value()");
        return v;
    }
    free(v->data);
    v->data = copy;
    v->dataSize = (S32)strlen(copy) + 1;
    return v;
}

vValue *VLIB_set_vValue_encoding(vValue *v, U32 encoding)
{
    if (v) v->encoding = encoding;
    return v;
}

const char *VLIB_get_vValue_data(const vValue *v) { return v ? v->data : nullptr; }
U32 VLIB_get_vValue_dataType(const vValue *v) { return v ? v->dataType : VLIB_TYPE_UNKNOWN; }
U32 VLIB_get_vValue_encoding(const vValue *v) { return v ? v->encoding : 0; }
S32 VLIB_get_vValue_dataSize(const vValue *v) { return v ? v->dataSize : -1; }
vValue *VLIB_get_vValue_next(const vValue *v) { return v ? v->next : nullptr; }

const char *VLIB_get_vValue_string(const vValue *chain, U32 index)
{
    for (; chain && index; index--) chain = chain->next;
    return chain ? chain->data : nullptr;
}
