#include "platform/services/translation.h"

#include <cctype>

#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"

namespace rt {
namespace {

// One pass from left to right, so a doubled backslash is used up before the next letter is looked
// at: \\n gives a backslash and an n, not a line break.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char n = s[++i];
        if (n == 'n')
            out += '\n';
        else if (n == 't')
            out += '\t';
        else if (n == '\\')
            out += '\\';
        else
            out += std::string("\\") + n;  // unknown escapes stay as written
    }
    return out;
}

// Language codes become file names: letters, digits, '-' and '_' only.
bool SafeCode(const std::string& code) {
    // With dots and slashes refused below, a code such as ../x cannot lead out of the folder.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

// The output is emptied first, so after a failure it holds nothing of the earlier table.
bool TableTranslation::LoadTable(const std::string& path, Table* out) {
    out->clear();
    std::string error;
    auto text = ReadWholeFile(path, &error);
    if (!text) {
        // A file that does not exist leaves the error empty and is not reported here; SetLanguage
        // and the constructor log that case themselves.
        if (!error.empty()) log::Warning("translations: " + error);
        return false;
    }
    ParseTable(*text, path, out);
    return true;
}

void TableTranslation::ParseTable(const std::string& text, const std::string& path, Table* out) {
    out->clear();
    size_t pos = 0, lineNo = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // The last line may lack a line end; pos then becomes size + 1 and the loop stops.
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(pos, nl - pos);
        pos = nl + 1;
        // Counted before blank lines and comments are skipped, so warnings name the real line of
        // the file.
        ++lineNo;
        // Accepts files with CRLF line ends, whose texts would otherwise end in a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        // Only the first tab separates, so later ones belong to the text. A line starting with a
        // tab has no term. When a term occurs twice, the later line wins.
        if (tab == std::string::npos || tab == 0) {
            log::Warning("translations: " + path + ":" + std::to_string(lineNo) +
                         " is not `term<TAB>text`; skipped");
            continue;
        }
        (*out)[line.substr(0, tab)] = Unescape(line.substr(tab + 1));
    }
}

TableTranslation::TableTranslation(std::string folder, const std::string& language)
    : folder_(std::move(folder)) {
    if (!LoadTable(folder_ + "/en.tsv", &english_))
        log::Warning("translations: no English table in " + folder_ + "; terms show as is");
    SetLanguage(language);
}

bool TableTranslation::SetLanguage(const std::string& code) {
    // Each term may be logged again after a switch, since the new language can lack different
    // ones.
    warned_.clear();
    // English needs no second table; the result tells whether the English one has any entries.
    if (code == "en") {
        language_ = "en";
        current_.clear();
        return !english_.empty();
    }
    if (SafeCode(code) && LoadTable(folder_ + "/" + code + ".tsv", &current_)) {
        language_ = code;
        return true;
    }
    log::Info("translations: no table for language \"" + code + "\"; using English");
    language_ = "en";
    // Needed when the code was refused before LoadTable ran: the previous language's texts would
    // otherwise still be found.
    current_.clear();
    return false;
}

std::optional<std::string> TableTranslation::Find(const std::string& term) {
    // While English is current the first table is empty, so the search goes straight to the
    // second.
    for (const Table* t : {&current_, &english_}) {
        auto it = t->find(term);
        if (it != t->end() && !it->second.empty()) return it->second;
    }
    return std::nullopt;
}

const char* PluralCategory(const std::string& language, long long n) {
    const long long a = n < 0 ? -n : n;
    const long long d = a % 10, dd = a % 100;
    if (language == "pl") {
        if (a == 1) return "one";
        return d >= 2 && d <= 4 && (dd < 12 || dd > 14) ? "few" : "many";
    }
    if (language == "ru") {
        if (d == 1 && dd != 11) return "one";
        return d >= 2 && d <= 4 && (dd < 12 || dd > 14) ? "few" : "many";
    }
    // French and Brazilian Portuguese count 0 with 1.
    if (language == "fr" || language == "pt") return a <= 1 ? "one" : "other";
    // Turkish keeps the noun singular after a number: one form.
    if (language == "tr") return "other";
    return a == 1 ? "one" : "other";
}

std::optional<std::string> TableTranslation::FindCount(const std::string& term, long long n) {
    auto in = [&](const Table& t, const std::string& key) -> const std::string* {
        auto it = t.find(key);
        return it != t.end() && !it->second.empty() ? &it->second : nullptr;
    };
    if (language_ != "en") {
        if (auto* s = in(current_, term + "#" + PluralCategory(language_, n))) return *s;
        if (auto* s = in(current_, term)) return *s;
    }
    if (auto* s = in(english_, term + "#" + PluralCategory("en", n))) return *s;
    if (auto* s = in(english_, term)) return *s;
    return std::nullopt;
}

std::string TableTranslation::Translate(const std::string& term) {
    if (language_ != "en") {
        auto it = current_.find(term);
        if (it != current_.end() && !it->second.empty()) return it->second;
    }
    auto en = english_.find(term);
    if (en != english_.end() && !en->second.empty()) {
        // insert reports true only for a new term, so a text asked for every frame is logged once
        // per language.
        if (language_ != "en" && warned_.insert(term).second)
            log::Warning("translations: no text for \"" + term + "\" in " + language_ +
                         "; using English");
        return en->second;
    }
    if (warned_.insert(term).second)
        log::Warning("translations: no text for \"" + term + "\"; showing the term");
    return term;
}

}  // namespace rt
