#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Hears an XML document as it is read.
class SaxDelegate {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name, const Attributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void textHandler(std::string_view text) = 0;
};

/// Reads a UTF-8 XML asset. A missing or malformed one gives false, and is logged the first time; the delegate has by
/// then heard whatever stood before the fault.
bool parseXmlAsset(std::string_view name, SaxDelegate& delegate);

} // namespace engine
