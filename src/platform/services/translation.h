#pragma once
// Term -> text lookup in the current language.
#include <map>
#include <optional>
#include <set>
#include <string>

namespace rt {

class Translation {
  public:
    virtual ~Translation() = default;
    // The term's text: current language, else English, else the term itself.
    virtual std::string Translate(const std::string& term) = 0;
    // The term's text in the current language or English; nothing when neither has it.
    virtual std::optional<std::string> Find(const std::string& term) = 0;
    // Find for a text that follows the number n: the term's plural form for n when the table
    // has one ("term#few"), else the term itself.
    virtual std::optional<std::string> FindCount(const std::string& term, long long n) {
        (void)n;
        return Find(term);
    }
    // False (and English is used) when the language has no table.
    virtual bool SetLanguage(const std::string& code) = 0;
    virtual const std::string& language() const = 0;
};

// The plural category of the whole number n in a language: "one", "few", "many" or "other"
// (the common rules of the shipped languages; "other" for a language without a rule here).
const char* PluralCategory(const std::string& language, long long n);

// Tables from <folder>/<lang>.tsv: lines `term<TAB>text`; blank lines and lines starting with
// '#' are skipped; `term#one`, `term#few`, `term#many` hold plural forms (FindCount); in the text,
// \n, \t and \\ stand for a line break, a tab and a backslash.
class TableTranslation : public Translation {
  public:
    explicit TableTranslation(std::string folder, const std::string& language = "en");

    std::string Translate(const std::string& term) override;
    std::optional<std::string> Find(const std::string& term) override;
    std::optional<std::string> FindCount(const std::string& term, long long n) override;
    bool SetLanguage(const std::string& code) override;
    const std::string& language() const override { return language_; }

    using Table = std::map<std::string, std::string>;
    static bool LoadTable(const std::string& path, Table* out);
    // The table in `text`; malformed lines are logged (naming `path`) and skipped.
    static void ParseTable(const std::string& text, const std::string& path, Table* out);

  private:
    std::string folder_;
    std::string language_;
    Table current_;
    Table english_;
    std::set<std::string> warned_;
};

}  // namespace rt
