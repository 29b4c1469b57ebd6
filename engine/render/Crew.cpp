#include "engine/render/Crew.h"

namespace engine {

Crew::Crew(std::size_t helpers)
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
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void Crew::run(std::size_t count, const std::function<void(std::size_t)>& job)
{
    if (count <= 1) {
        job(0);
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_pending = count - 1;
        ++m_round;
    }
    m_wake.notify_all();
    job(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_pending == 0; });
}

void Crew::serve(std::size_t helper)
{
    std::size_t seen = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_leaving || m_round != seen; });
        if (m_leaving)
            return;
        seen = m_round;
        if (helper + 1 >= m_count)
            continue;
        const auto* job = m_job;
        lock.unlock();
        (*job)(helper + 1);
        lock.lock();
        if (--m_pending == 0)
            m_done.notify_one();
    }
}

} // namespace engine
