/*
 * Gives each storage test a folder of its own and collects the error lines logged while it runs.
 */
#pragma once

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace engine {

/// An empty folder, and the error lines that were logged.
class StorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() replaces the X's in place, so `folder` holds the real name only from here on.
        ASSERT_TRUE(mkdtemp(folder.data()));
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
    }

    void TearDown() override
    {
        // The sink captures `this`, so it has to go before the fixture does.
        setLogSink({});
        std::filesystem::remove_all(folder);
    }

    std::string path(std::string_view name) const { return std::filesystem::path(folder) / name; }
    void put(std::string_view name, std::string_view content) const { std::ofstream(path(name)) << content; }

    std::string folder = std::filesystem::temp_directory_path() / "quillo-storage-XXXXXX";
    std::vector<std::string> errors;
};

} // namespace engine
