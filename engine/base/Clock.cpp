/*
 * Answers with the held moment while one is set, and otherwise with the system's time.
 */
#include "engine/base/Clock.h"

namespace engine::wallclock {

namespace {
std::optional<std::time_t> heldMoment;
} // namespace

std::time_t now()
{
    return heldMoment ? *heldMoment : std::time(nullptr);
}

void set(std::optional<std::time_t> moment)
{
    heldMoment = moment;
}

} // namespace engine::wallclock
