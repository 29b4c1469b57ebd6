#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// What drawing one canvas after another changed in the frame, kept for when the same two come again, as the frames of
/// something that turns or pulses for ever do: from the fourth time round, the pixels that changed are unpacked rather
/// than drawn. Only the pixels that really changed are kept, packed, within a number of bytes, and only while the
/// canvases keep coming.
class Replay {
public:
    /// For a frame of that many pixels. It keeps at most as many bytes as the frame holds.
    explicit Replay(std::size_t framePixels);

    /// What the frame changed from one canvas to the next: runs of pixels, packed.
    struct Step {
        std::size_t to = 0; ///< The canvas that it shows.
        std::vector<PixelRect> areas;
        std::size_t runCount = 0;
        std::size_t pixelCount = 0;
        std::vector<char> runs;
        std::vector<char> pixels;

        std::size_t bytes() const { return runs.size() + pixels.size(); }
    };

    /// Lets go of all, and gives the memory back to the system.
    void dropAll();
    /// Before `canvas` is drawn over the one shown: the step kept from that one to it, if there is one.
    const Step* stepTo(const Canvas& canvas);
    /// Whether what drawing the canvas changes in `areas` is worth keeping.
    bool keepsChangesIn(const std::vector<PixelRect>& areas) const;
    /// Before some of those areas are drawn, keeps what they hold now.
    void noteBefore(const std::vector<PixelRect>& areas, const Bitmap& frame);
    /// Once they are drawn, keeps what changed there.
    void noteAfter(const std::vector<PixelRect>& areas, const Bitmap& frame);
    /// Once all are drawn, keeps the step, with all the areas.
    void keepStep(const std::vector<PixelRect>& areas);
    /// Lays the pixels of a kept step into the frame, unless it cannot unpack them.
    bool lay(const Step& step, Bitmap& frame);
    /// Once the canvas is in the frame, drawn or laid, it is the one shown.
    void shown(const Canvas& canvas);

    /// How many frames were laid from kept steps.
    std::size_t laid() const { return m_laid; }

private:
    using Fingerprint = std::array<std::uint64_t, 2>;
    /// A canvas seen lately, told by its fingerprint, and the step kept from it to the next. It holds the shapes that
    /// the canvas drew alive, so that no other shape takes their address, by which the fingerprint knows them.
    struct Seen {
        std::size_t id = 0;
        Fingerprint fingerprint = {};
        std::vector<std::shared_ptr<const Outline>> shapes;
        std::optional<Step> next;
        std::size_t after = 0;    ///< The canvas that came after it the last time.
        std::size_t lastSeen = 0; ///< The changed frame in which it was last drawn.
    };
    /// A run of pixels of a row.
    struct Run {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t count = 0;
    };
    static constexpr std::size_t MostSeen = 64;

    Seen* find(std::size_t id);
    const Seen* find(std::size_t id) const;
    void drop(Seen& seen);
    std::optional<std::vector<char>> pack(std::span<const char> raw);

    std::size_t m_mostBytes = 0;
    std::size_t m_bytes = 0;  ///< Of the steps kept.
    std::vector<Seen> m_seen; ///< By id, round.
    std::size_t m_nextId = 1;
    std::size_t m_shown = 0;  ///< The id of the canvas shown, or 0.
    std::size_t m_coming = 0; ///< That of the canvas being drawn, if it was seen before.
    Fingerprint m_comingFingerprint = {};
    std::vector<Pixel> m_before; ///< What some of the areas held before the canvas was drawn.
    std::vector<Run> m_runs;     ///< What changed in the step being kept.
    std::vector<Pixel> m_changed;
    std::vector<char> m_packing;
    std::vector<Run> m_unpackedRuns;
    std::vector<Pixel> m_unpacked;
    std::size_t m_changedFrames = 0;
    std::size_t m_laid = 0;
};

} // namespace engine
