/*
 * Two independent tables live here. The keyed one comes from a JSON file through configure, and
 * its lookups go through find, which reports missing keys, and then through fill, which puts in
 * the numbered arguments. The other is an array filled by loadLocalizationStrings and read by
 * index, with a small printf-like formatter of its own. Language codes are turned into numbers,
 * and numbers into file names, by two static helpers that use neither table.
 */
#include "support/LocalizationManager.h"

#include <json/json.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "support/Utility.h"

namespace {

// A larger text is refused before parsing and treated like one that does not parse.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kMaxDepth = 16;

/// The language file's value; null when the text is not JSON. Comments are allowed, as the file is written by hand.
Json::Value parseLanguageFile(std::string_view text) {
    if (text.size() > kMaxFileBytes) return {};
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    // Anything but comments and blanks after the first value makes the whole file fail, so a stray
    // closing brace is not passed over.
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
            eng::log("The language file does not parse: {}", errors);
            return {};
        }
    } catch (const std::exception&) {
        // The reader reports its nesting limit by throwing.
        return {};
    }
    return value;
}

// "%1 of %2" with "3" and "10" gives "3 of 10". Only one digit is read, so "%10" is argument 1
// followed by "0". Inserted text is not scanned again, so a "%2" inside an argument stays as it
// is.
std::string fill(const std::string& text, const std::vector<std::string_view>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '%' && next >= '1' && next <= '9') {
            const size_t number = static_cast<size_t>(next - '0');
            if (number <= arguments.size()) {
                out += arguments[number - 1];
                // Steps over the digit; the loop's own increment steps over the percent sign.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

LocalizationManager* LocalizationManager::getInstance() {
    static const eng::Ref<LocalizationManager> instance{new LocalizationManager};
    return instance.get();
}

void LocalizationManager::configure(std::string_view path) {
    if (path.empty()) return;
    auto& files = eng::FileUtils::shared();
    if (!files.isFileExist(path)) return;
    const std::optional<std::string> text = files.readFile(path);
    if (!text) {
        eng::log("The language file {} cannot be read; the texts stay as they are", path);
        return;
    }
    // From here on the old table is replaced, even when the text does not parse; only the returns
    // above keep it.
    m_table = eng::json::toDictionary(parseLanguageFile(*text));
}

void LocalizationManager::cleanUp() { m_table.reset(); }

// The pointer leads into the table and is good only until configure or cleanUp replaces it.
// Without a table each key counts as missing.
const std::string* LocalizationManager::find(std::string_view key) const {
    if (const eng::String* text = m_table ? m_table->stringForKey(key) : nullptr) return &text->value();
    eng::FileUtils::shared().reportMissing("text key", key);
    return nullptr;
}

std::string LocalizationManager::getLocalizedString(std::string_view key) const {
    const std::string* text = find(key);
    return text ? *text : std::string(key);
}

std::string LocalizationManager::getLocalizedString(std::string_view key, const eng::Array* arguments) const {
    const std::string* text = find(key);
    if (!text) return std::string(key);
    if (!arguments) return *text;
    std::vector<std::string_view> views;
    views.reserve(arguments->count());
    for (const auto& item : *arguments) {
        const auto* argument = dynamic_cast<const eng::String*>(item.get());
        // An element that is not a string still takes its place as an empty text, so the arguments
        // after it keep their numbers.
        views.push_back(argument ? std::string_view(argument->value()) : std::string_view());
    }
    return fill(*text, views);
}

std::string LocalizationManager::getLocalizedString(std::string_view key,
                                                    const std::vector<std::string>& arguments) const {
    const std::string* text = find(key);
    if (!text) return std::string(key);
    return fill(*text, std::vector<std::string_view>(arguments.begin(), arguments.end()));
}

std::optional<std::string> LocalizationManager::getStrTableString(StrTable index) const {
    // As unsigned, a negative index becomes a very large number, so one comparison covers both
    // ends. An index inside the table that no line filled gives an empty text, not nullopt.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(kStrTableSize)) return std::nullopt;
    return m_strTable[static_cast<size_t>(index)];
}

std::optional<std::string> LocalizationManager::getStrTableFormattedString(
    StrTable index, const std::vector<std::string>& arguments) const {
    const std::optional<std::string> entry = getStrTableString(index);
    if (!entry) return std::nullopt;
    static constexpr std::string_view kConversions = "diouxXeEfFgGaAcsp";
    // Flags, width, precision and length letters are skipped and have no effect: "%5.2f" with
    // "3.14159" gives "3.14159". The space is among them, so "50% done" reads as a conversion
    // ending in "d"; a literal percent sign there has to be written "%%".
    static constexpr std::string_view kBetween = "-+ #0123456789.*hlLqjzt";
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < entry->size(); ++i) {
        if ((*entry)[i] != '%') {
            out += (*entry)[i];
            continue;
        }
        if (i + 1 < entry->size() && (*entry)[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < entry->size() && kBetween.find((*entry)[end]) != std::string_view::npos)
            ++end;
        const bool conversion = end < entry->size() && kConversions.find((*entry)[end]) != std::string_view::npos;
        if (conversion && next < arguments.size()) {
            out += arguments[next++];
            i = end;
        } else {
            // Only the percent sign is written here, and the loop then copies what follows as
            // plain text. "%d of %d" with the single argument "3" gives "3 of %d".
            out += '%';
        }
    }
    return out;
}

bool LocalizationManager::loadLocalizationStrings(std::string_view path) {
    const std::optional<std::string> text = eng::FileUtils::shared().readFile(path);
    if (!text) return false;
    // Cleared only after the file has been read, so a failed read leaves the old entries; a
    // shorter file leaves the remaining entries empty.
    m_strTable.fill({});
    size_t entry = 0;
    size_t start = 0;
    while (start < text->size() && entry < m_strTable.size()) {
        size_t end = text->find('\n', start);
        // The last line may end without a line break.
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        start = end + 1;
        const size_t tab = line.find('\t');
        // Skipped lines do not use up an index, and the key before the tab is not stored. An
        // entry's index is therefore its place among the lines with a tab, and adding or moving
        // such a line shifts the indices after it.
        if (tab == std::string_view::npos) continue;
        std::string value;
        for (size_t i = tab + 1; i < line.size(); ++i) {
            // Only a backslash followed by "n" is converted; other backslashes are copied as they
            // stand.
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                value += '\n';
                ++i;
            } else {
                value += line[i];
            }
        }
        m_strTable[entry++] = std::move(value);
    }
    return true;
}

void LocalizationManager::equivalentTTF(eng::LabelBMFont& label, const std::string& fontName) {
    const float languageFactor = Utility::getDeviceLanguage() == kJapanese ? 0.6f : 1.0f;
    label.setFontName(fontName);
    // A label at scale 0.5 gets 8 points, or 4.8 on a Japanese device.
    label.setFontSize(label.getScale() * 16 * languageFactor);
}

int LocalizationManager::languageNumberForCode(std::string_view code) {
    // The position in this list is the language number, so the order must agree with kJapanese and
    // with the cases in languageFileName.
    static constexpr const char* kCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl",
                                             "ru", "ko", "ja", "hu", "pt", "ar", "tr"};
    // "de", "de_AT" and "de-AT" pass, while "deu" does not and gives 0, the same as English.
    if (code.size() < 2 || (code.size() > 2 && code[2] != '_' && code[2] != '-')) return 0;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const char first = lower(code[0]), second = lower(code[1]);
    for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i)
        if (kCodes[i][0] == first && kCodes[i][1] == second) return i;
    return 0;
}

const char* LocalizationManager::languageFileName(int language) {
    switch (language) {
        case 2:
            return "fr.json";
        case 3:
            return "it.json";
        case 4:
            return "de.json";
        case 12:
            return "ar.json";
        // Numbers that languageNumberForCode can return but that have no case here, such as 5, get
        // the English file too.
        default:
            return "en.json";
    }
}
