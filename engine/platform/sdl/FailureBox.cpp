#include "engine/platform/sdl/FailureBox.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace engine {
namespace {

/// A message box does not wrap its text.
constexpr std::size_t LongestLine = 72;

std::string wrapped(std::string_view text)
{
    std::string lines;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        if (lineLength > 0 && lineLength + 1 + word.size() > LongestLine) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    return lines;
}

std::atomic<pid_t> boxOwner = 0;

/// SDL draws the box in a process of its own, which would stay up after a signal ended this one.
void endWithTheBoxOwner()
{
    const pid_t owner = boxOwner;
    if (owner == 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != owner)
        _exit(EXIT_FAILURE);
}

/// While the box is up, SIGINT, SIGTERM and SIGHUP end the program at once, as there is nothing left to save.
void showEndingWithSignals(const std::string& text)
{
    [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, endWithTheBoxOwner);
    // The launcher loads SDL only now: linked, it would load fifty libraries on every start.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);
    if (!library)
        return;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
    boxOwner = getpid();
    if (const auto showBox =
            reinterpret_cast<decltype(&SDL_ShowSimpleMessageBox)>(dlsym(library, "SDL_ShowSimpleMessageBox")))
        showBox(SDL_MESSAGEBOX_ERROR, "Quillo cannot start", text.c_str(), nullptr);
    boxOwner = 0;
    dlclose(library);
}

} // namespace

FailureNotes::FailureNotes(bool verbose)
{
    setLogSink([this, verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            const std::scoped_lock lock(m_mutex);
            std::fprintf(stderr, "quillo: %.*s\n", static_cast<int>(line.size()), line.data());
            m_lines.emplace_back(line);
        } else if (verbose) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
}

FailureNotes::~FailureNotes()
{
    setLogSink({});
}

void FailureNotes::show() const
{
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    const std::scoped_lock lock(m_mutex);
    if (m_lines.empty() || !(isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")))
        return;
    std::string text;
    for (const std::string& line : m_lines) {
        std::string sentence = line;
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        text += (text.empty() ? "" : "\n\n") + wrapped(sentence) + ".";
    }
    showEndingWithSignals(text);
}

} // namespace engine
