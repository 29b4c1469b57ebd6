#pragma once

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <string_view>

namespace quillo {

/// A document of the writable folder, and the read-only asset that a new player starts from.
struct SavedDocument {
    const char* file = nullptr;
    const char* defaultAsset = nullptr;

    /// What `parse` makes of the player's file or, where there is none, of the default. A file that it makes nothing
    /// of is damaged: it is moved aside, as a damaged store is, and the game starts afresh from the default.
    template <class Parser>
    auto load(Parser parse) const
    {
        if (const auto text = engine::files().readDocument(file)) {
            if (auto content = parse(*text))
                return content;
            engine::files().moveDamagedAside(file);
        } else {
            engine::logInfo("INTERNAL FILE NOT FOUND");
        }
        return parse(engine::files().readAsset(defaultAsset).value_or(""));
    }

    /// On a failure, which is logged, the old file stays.
    void save(std::string_view text) const
    {
        engine::logInfo("%s", engine::files().writablePath(file).c_str());
        if (!engine::files().writeDocument(file, text))
            engine::logInfo("File Not Found");
    }
};

} // namespace quillo
