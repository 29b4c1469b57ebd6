/*
 * Counts an object's handles; the release that reaches zero deletes it.
 */
#include "engine/base/Ref.h"

namespace engine {

void RefCounted::retain() const
{
    ++m_count;
}

void RefCounted::release() const
{
    if (--m_count == 0)
        delete this;
}

} // namespace engine
