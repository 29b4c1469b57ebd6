#pragma once

#include "engine/storage/SaxParser.h"

namespace quillo {

class MultiPlayer;

inline constexpr const char* QuestionSourceFile = "LevelData.xml";

/// Reads the question source's document. Every "LevelInfo" element makes the source build a list.
class Parsing final : public engine::SaxDelegate {
public:
    explicit Parsing(MultiPlayer& source) : m_source(source) {}

    /// False for a missing or malformed asset.
    bool parseXmlFile(std::string_view name);

    void startElement(std::string_view name, const Attributes& attributes) override;
    void endElement(std::string_view) override {}
    void textHandler(std::string_view) override {}

private:
    MultiPlayer& m_source;
};

} // namespace quillo
