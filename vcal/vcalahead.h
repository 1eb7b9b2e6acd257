/* Walks of a large parse tree: a node's memory asked of the processor
** before it is needed, so that the walk does not wait at every node. */
#ifndef VCALAHEAD_H
#define VCALAHEAD_H

static inline void vcAskAhead(const void *p)
{
    if (p != 0)
        __builtin_prefetch(p);
}

#endif
