/*
 * Parses a JSON text into a tree of values by recursive descent. One position moves forward
 * through the text, and each nested array or object is read by a recursive call that leaves the
 * position just past what it consumed. Bad input ends in an exception, so a test reading a damaged
 * file fails instead of seeing half a tree.
 */
#pragma once
// Just enough JSON to read back the files the game writes: objects keep their key order.
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testjson {

struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;
    // Scans in file order, so with a duplicate key the first one wins. The reference lives only as
    // long as this object.
    const Json& at(const std::string& key) const {
        for (auto& [k, v] : members)
            if (k == key) return v;
        throw std::runtime_error("no key " + key);
    }
};

class Parser {
  public:
    // Keeps a reference, not a copy: the string must outlive the parser.
    explicit Parser(const std::string& t) : t_(t) {}
    Json Document() {
        Json j = Value();
        Ws();
        if (p_ != t_.size()) throw std::runtime_error("trailing bytes");
        return j;
    }

  private:
    void Ws() {
        while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
    }
    char Next() {
        if (p_ >= t_.size()) throw std::runtime_error("unexpected end");
        return t_[p_++];
    }
    void Expect(char c) {
        Ws();
        if (Next() != c) throw std::runtime_error(std::string("expected ") + c);
    }
    std::string Str() {
        Expect('"');
        std::string out;
        for (char c; (c = Next()) != '"';) {
            // The cast keeps UTF-8 bytes above 0x7F from counting as negative, so they pass
            // through unchanged.
            if (static_cast<unsigned char>(c) < 0x20) throw std::runtime_error("raw control");
            if (c != '\\') {
                out += c;
                continue;
            }
            char e = Next();
            const std::string simple = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
            // The two strings match by index: 'n' is at 5 in the first, and the newline is at 5 in
            // the second.
            if (auto k = simple.find(e); k != std::string::npos)
                out += meant[k];
            else if (e == 'u') {
                const unsigned cp = std::stoul(t_.substr(p_, 4), nullptr, 16);
                p_ += 4;
                out += cp < 0x80 ? static_cast<char>(cp) : '?';  // the tests look at ASCII only
            } else
                throw std::runtime_error("bad escape");
        }
        return out;
    }
    Json Value() {
        Ws();
        Json j;
        const char c = t_.at(p_);
        if (c == '{' || c == '[') {
            ++p_;
            const char close = c == '{' ? '}' : ']';
            j.kind = c == '{' ? Json::Object : Json::Array;
            Ws();
            // The loop below demands an element first, so an empty container must return here.
            if (t_.at(p_) == close) return ++p_, j;
            for (;;) {
                if (j.kind == Json::Object) {
                    std::string k = Str();
                    Expect(':');
                    j.members.emplace_back(k, Value());
                } else {
                    j.items.push_back(Value());
                }
                Ws();
                if (Next() == close) return j;
                // Steps back so that Expect reads the character again and insists on a comma: in
                // "[1 2]" the 2 is refused.
                --p_;
                Expect(',');
            }
        }
        if (c == '"') return j.kind = Json::String, j.s = Str(), j;
        if (t_.compare(p_, 4, "true") == 0) return p_ += 4, j.kind = Json::Bool, j.b = true, j;
        if (t_.compare(p_, 5, "false") == 0) return p_ += 5, j.kind = Json::Bool, j;
        if (t_.compare(p_, 4, "null") == 0) return p_ += 4, j;
        size_t used = 0;
        // Whatever is left must be a number. For "12,3" stod stops at the comma with used at 2;
        // with no digits it throws.
        j.n = std::stod(t_.substr(p_), &used);
        p_ += used;
        j.kind = Json::Number;
        return j;
    }
    const std::string& t_;
    size_t p_ = 0;
};

}  // namespace testjson
