#pragma once
// Every text the player reads, by key, from one language file: a JSON object of key -> text loaded at launch. In a
// text, a percent sign and a digit 1 to 9 stand for the argument of that number. A key that the file lacks comes back
// as itself and is reported as a missing text key.
//
// Beside it: the numbered string table that the localised scene-file nodes take their texts from, and the rule by
// which a bitmap-font label drawn with a TTF face gets its size. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Values.h"

namespace eng {
class LabelBMFont;
}

/// An index into the numbered string table.
using StrTable = int;

class LocalizationManager : public eng::Object {
public:
    static constexpr int kStrTableSize = 481;
    /// The engine's language number of Japanese, whose bitmap-font labels are drawn smaller.
    static constexpr int kJapanese = 9;

    /// Created on first use, without a table.
    static LocalizationManager* getInstance();

    /// Loads the language file at `path`. An empty path, or a file that does not exist or cannot be read, keeps the
    /// table there is. A file that is not a JSON object gives an empty table. Comments are allowed.
    void configure(std::string_view path);
    /// Forgets the table: every lookup then answers its key.
    void cleanUp();
    bool hasTable() const { return static_cast<bool>(m_table); }

    /// The key's text unchanged, placeholders included; the key itself when there is no such text.
    std::string getLocalizedString(std::string_view key) const;
    /// The key's text with its placeholders filled from `arguments` (argument 1 is the first). A placeholder whose
    /// argument is absent stays as it stands. Null arguments: as without arguments.
    std::string getLocalizedString(std::string_view key, const eng::Array* arguments) const;
    std::string getLocalizedString(std::string_view key, const std::vector<std::string>& arguments) const;

    /// The entry's text; none when the index lies outside the table.
    std::optional<std::string> getStrTableString(StrTable index) const;
    /// The entry formatted printf-style: each conversion ("%s", "%d", "%5.2f"...) takes the next of `arguments` as it
    /// stands and "%%" gives "%". The entry is read from a file, so it never reaches the C formatter: a conversion
    /// beyond the arguments stays as written. None when the index lies outside the table.
    std::optional<std::string> getStrTableFormattedString(StrTable index,
                                                          const std::vector<std::string>& arguments) const;
    /// Fills the numbered table afresh from a file of lines "key<TAB>text", "\n" in a text standing for a line
    /// break; lines without a tab are skipped and lines past the table's size ignored. False, and the table kept,
    /// when the file is unreadable.
    bool loadLocalizationStrings(std::string_view path);

    /// Gives a bitmap-font label drawn as TTF the face `fontName` and a size of its scale x 16 points, 0.6 times
    /// that on a device set to Japanese (Utility::getDeviceLanguage).
    static void equivalentTTF(eng::LabelBMFont& label, const std::string& fontName);

    /// The engine's language number of a two-letter language code: 0 English, 1 Chinese, 2 French, 3 Italian,
    /// 4 German, 5 Spanish, 6 Dutch, 7 Russian, 8 Korean, 9 Japanese, 10 Hungarian, 11 Portuguese, 12 Arabic,
    /// 13 Turkish; 0 for any other code. Case-insensitive; a region after the two letters ("de_AT") is ignored.
    static int languageNumberForCode(std::string_view code);
    /// The language file of a language number: "fr.json", "it.json", "de.json", "ar.json", else "en.json".
    static const char* languageFileName(int language);

private:
    LocalizationManager() = default;
    /// The stored text of the key, or null; a missing key is reported.
    const std::string* find(std::string_view key) const;

    eng::Ref<eng::Dictionary> m_table;
    std::array<std::string, kStrTableSize> m_strTable{};
};
