/*
 * Shares one job out to threads that sleep between rounds. run() opens a round, enlist() raises
 * the count of started jobs and wakes a helper for each, and serve() runs that helper's part.
 */
#include "engine/render/Crew.h"

#include <algorithm>

namespace engine {

Crew::Crew(std::size_t helpers) : m_wakes(helpers)
{
    for (std::size_t helper = 0; helper < helpers; ++helper)
        m_threads.emplace_back([this, helper] { serve(helper); });
}

Crew::~Crew()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_leaving = true;
    }
    for (std::condition_variable& wake : m_wakes)
        wake.notify_one();
    for (std::thread& thread : m_threads)
        thread.join();
}

void Crew::run(std::size_t count, const std::function<void(std::size_t)>& job)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_job = &job;
        m_count = 1;
        m_pending = 0;
        ++m_round;
    }
    enlist(count);
    job(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_pending == 0; });
    // From here on, a late enlist() does nothing.
    m_count = 0;
}

void Crew::enlist(std::size_t count)
{
    const std::scoped_lock lock(m_mutex);
    if (m_count == 0)
        return;
    // With two helpers, run(3) takes m_count from 1 to 3, and they run job(1) and job(2).
    for (; m_count < std::min(count, m_threads.size() + 1); ++m_count) {
        ++m_pending;
        m_wakes[m_count - 1].notify_one();
    }
}

void Crew::serve(std::size_t helper)
{
    std::size_t served = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        // The round number keeps a helper from running its job twice in one round.
        m_wakes[helper].wait(lock, [&] { return m_leaving || (m_round != served && helper + 1 < m_count); });
        if (m_leaving)
            return;
        served = m_round;
        const auto* job = m_job;
        // Unlocked, so that jobs run side by side and may call enlist(), which takes the mutex.
        lock.unlock();
        (*job)(helper + 1);
        lock.lock();
        if (--m_pending == 0)
            m_done.notify_one();
    }
}

} // namespace engine
