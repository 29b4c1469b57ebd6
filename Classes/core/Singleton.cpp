/*
 * Keeps the release functions in the order of creation and runs them from the back until none is
 * left.
 */
#include "core/Singleton.h"

#include <vector>

namespace quillo {

namespace {
std::vector<std::function<void()>> releasers;
} // namespace

void onReleaseSingletons(std::function<void()> release)
{
    releasers.push_back(std::move(release));
}

void releaseSingletons()
{
    for (; !releasers.empty(); releasers.pop_back())
        releasers.back()();
}

} // namespace quillo
