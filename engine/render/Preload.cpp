/*
 * Queues large pictures at their first use and decodes them in that order on one thread.
 */
#include "engine/render/Preload.h"

#include "engine/render/Image.h"

#include <cmath>

namespace engine {

// Rounded down, so as not to decode fewer pixels than the frame shows: a ratio of 4 gives 2
// halvings, 3 gives 1, and below 1 none.
Preloader::Preloader(float pixelsPerUnit)
    : m_halvings(std::max(static_cast<int>(std::floor(std::log2(Image::PixelsPerUnit / pixelsPerUnit))), 0))
{
    Image::onFirstUseOfLarge([this](const Image& image) { ask(image); });
    m_thread = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

Preloader::~Preloader()
{
    // The hook captures this, so it is taken away before any member goes.
    Image::onFirstUseOfLarge({});
}

void Preloader::wait()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_wanted.empty() && !m_busy; });
}

void Preloader::ask(const Image& image)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_wanted.push_back(&image);
    }
    m_asked.notify_one();
}

void Preloader::serve(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_asked.wait(lock, stop, [this] { return !m_wanted.empty(); })) {
        const Image* image = m_wanted.front();
        m_wanted.pop_front();
        // Keeps wait() from returning while a picture has left the queue but is still being
        // decoded without the lock.
        m_busy = true;
        lock.unlock();
        image->preload({m_halvings, m_halvings});
        lock.lock();
        m_busy = false;
        m_done.notify_all();
    }
}

} // namespace engine
