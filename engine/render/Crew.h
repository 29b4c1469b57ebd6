#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that wait for the next piece of work, so that sharing out a frame's drawing starts no thread.
class Crew {
public:
    /// With that many threads besides the caller's.
    explicit Crew(std::size_t helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    std::size_t helpers() const { return m_threads.size(); }
    /// Runs `job(0)` to `job(count - 1)` at once, the first on the calling thread, and returns when all are done.
    /// `count` is at most one more than the helpers.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);
    /// While run() runs, and from its first job, has helpers start the jobs from the last one started to
    /// `job(count - 1)` as well.
    void enlist(std::size_t count);

private:
    void serve(std::size_t helper);

    std::mutex m_mutex;
    std::deque<std::condition_variable> m_wakes; ///< One for each helper, so that only those needed wake.
    std::condition_variable m_done;
    const std::function<void(std::size_t)>* m_job = nullptr;
    std::size_t m_count = 0; ///< Of the jobs of the current round that have been started.
    std::size_t m_round = 0;
    std::size_t m_pending = 0; ///< Jobs of the round that the helpers have yet to finish.
    bool m_leaving = false;
    std::vector<std::thread> m_threads;
};

} // namespace engine
