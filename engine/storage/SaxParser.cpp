/*
 * Reads an asset into memory and runs Expat over it in one call, passing what it finds to a
 * SaxDelegate. The Expat callbacks get a Reader as their user data, which gathers text until the
 * next tag and then delivers it ahead of that tag. Both kinds of failure, an unreadable file and
 * malformed XML, go through reportOnce().
 */
#include "engine/storage/SaxParser.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <cstdarg>
#include <expat.h>
#include <memory>
#include <set>

namespace engine {

namespace {

/// Expat hands over a text in arbitrary pieces; the delegate hears it whole.
struct Reader {
    SaxDelegate& delegate;
    std::string text = {};

    static Reader& of(void* data) { return *static_cast<Reader*>(data); }

    void deliverText()
    {
        // Whitespace between two tags counts as text and is delivered too; only adjacent tags give
        // no call.
        if (!text.empty())
            delegate.textHandler(text);
        text.clear();
    }
};

void onStart(void* data, const char* name, const char** pairs)
{
    SaxDelegate::Attributes attributes;
    // Expat lists names and values in turn and ends the list with a null pointer.
    for (; *pairs; pairs += 2)
        attributes.emplace(pairs[0], pairs[1]);
    Reader::of(data).deliverText();
    Reader::of(data).delegate.startElement(name, attributes);
}

void onEnd(void* data, const char* name)
{
    Reader::of(data).deliverText();
    Reader::of(data).delegate.endElement(name);
}

void onText(void* data, const char* text, int length)
{
    // For "a&amp;b" Expat may call this three times; the delegate then hears "a&b" once.
    Reader::of(data).text.append(text, length);
}

/// An asset does not change while the program runs, so neither does its fault: it is worth one line.
[[gnu::format(printf, 2, 3)]] void reportOnce(const std::string& path, const char* format, ...)
{
    static std::set<std::string, std::less<>> reported;
    // The path alone is the key, so a second, different fault in the same asset is not logged.
    if (!reported.insert(path).second)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    logError("%s", formatTextList(format, arguments).c_str());
    va_end(arguments);
}

} // namespace

bool parseXmlAsset(std::string_view name, SaxDelegate& delegate)
{
    const std::string path = files().assetPath(name);
    const std::optional<std::string> content = readFile(path);
    if (!content) {
        reportOnce(path, "cannot read %s", path.c_str());
        return false;
    }

    Reader reader{delegate};
    // The parser is freed on both returns, but only after the error details below have been read
    // from it.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // XML_TRUE marks this as the last piece, so a document that breaks off early is an error too.
    if (XML_Parse(parser.get(), content->data(), static_cast<int>(content->size()), XML_TRUE) == XML_STATUS_OK)
        return true;

    reportOnce(path, "%s, line %lu: %s", path.c_str(), XML_GetCurrentLineNumber(parser.get()),
               XML_ErrorString(XML_GetErrorCode(parser.get())));
    return false;
}

} // namespace engine
