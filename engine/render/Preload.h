#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

class Image;

/// Decodes each large picture on a thread of its own as soon as something shows it, so that its first drawing holds
/// up no frame. Those shown when it starts come first. Only one may stand at a time.
///
/// It decodes the resolution that the picture's design size takes on the frame, and no more: a picture that grows
/// beyond it decodes the larger one as it is drawn, which is rare, and costs less than holding the larger one for
/// every picture, four times as large.
class Preloader {
public:
    /// For a frame of that many pixels to the design unit.
    explicit Preloader(float pixelsPerUnit);
    /// Waits for the picture that is being decoded.
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    /// Until all pictures asked for so far are decoded.
    void wait();

private:
    void ask(const Image& image);
    void serve(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_asked;
    std::condition_variable m_done;
    int m_halvings = 0;
    std::deque<const Image*> m_wanted;
    bool m_busy = false;
    std::jthread m_thread; ///< Last, so that it stops before the rest goes.
};

} // namespace engine
