#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Notes the error lines logged while it stands, which still go to standard error, so that a failure to start can also
/// be shown to a player who started the game from a desktop and sees no terminal.
class FailureNotes {
public:
    explicit FailureNotes(bool verbose = false);
    ~FailureNotes();
    FailureNotes(const FailureNotes&) = delete;
    FailureNotes& operator=(const FailureNotes&) = delete;

    /// Shows the lines in a message box and waits until the player closes it. Without a display it does nothing.
    void show() const;

private:
    mutable std::mutex m_mutex; ///< A thread of the sound may log too.
    std::vector<std::string> m_lines;
};

} // namespace engine
