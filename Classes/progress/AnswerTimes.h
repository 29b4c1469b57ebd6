#pragma once

namespace quillo {

/// The shortest, longest and summed time of some answers, in seconds. The first two are 0 until set.
struct AnswerTimes {
    float shortest = 0;
    float longest = 0;
    float total = 0;

    void record(float seconds)
    {
        if (shortest == 0 || seconds < shortest)
            shortest = seconds;
        if (seconds > longest)
            longest = seconds;
        total += seconds;
    }

    bool operator==(const AnswerTimes&) const = default;
};

} // namespace quillo
