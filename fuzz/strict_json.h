#pragma once
// A strict JSON reader for the fuzz targets: it refuses what a conforming reader would (raw
// control characters, bad escapes, lone surrogates, invalid UTF-8, trailing bytes), so a file
// it reads is one any tool reads. Numbers keep their text so that 64-bit values compare exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzjson {

struct Value {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    std::string text;               // a number's digits, or a string's decoded bytes
    std::vector<Value> items;       // an array's values, or an object's in file order
    std::vector<std::string> keys;  // an object's keys, beside its items
};

class Reader {
  public:
    explicit Reader(std::string_view t) : t_(t) {}

    std::optional<Value> Document() {
        Value v;
        if (!ReadValue(v, 0)) return std::nullopt;
        Ws();
        if (p_ != t_.size()) return std::nullopt;
        return v;
    }

  private:
    static constexpr int kMaxDepth = 64;

    bool More() const { return p_ < t_.size(); }
    unsigned char Peek() const { return static_cast<unsigned char>(t_[p_]); }
    void Ws() {
        while (More() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++p_;
    }
    bool Literal(std::string_view word) {
        if (t_.substr(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }
    static void PutUtf8(uint32_t cp, std::string& out) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(uint32_t& cp) {
        if (p_ + 4 > t_.size()) return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = t_[p_++];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return false;
            cp = cp * 16 + uint32_t(d);
        }
        return true;
    }
    // One raw UTF-8 sequence starting at p_, shortest form, no surrogates, at most U+10FFFF.
    bool RawUtf8(std::string& out) {
        const unsigned char c = Peek();
        int len = c < 0x80             ? 1
                  : (c & 0xE0) == 0xC0 ? 2
                  : (c & 0xF0) == 0xE0 ? 3
                  : (c & 0xF8) == 0xF0 ? 4
                                       : 0;
        if (len == 0 || p_ + len > t_.size()) return false;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (int i = 1; i < len; ++i) {
            const unsigned char k = static_cast<unsigned char>(t_[p_ + i]);
            if ((k & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (k & 0x3F);
        }
        static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.append(t_.substr(p_, len));
        p_ += len;
        return true;
    }
    bool ReadString(std::string& out) {
        if (!More() || Peek() != '"') return false;
        ++p_;
        while (More()) {
            const unsigned char c = Peek();
            if (c == '"') return ++p_, true;
            if (c < 0x20) return false;
            if (c != '\\') {
                if (!RawUtf8(out)) return false;
                continue;
            }
            ++p_;
            if (!More()) return false;
            const char e = t_[p_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low;
                        if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                            return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    PutUtf8(cp, out);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }
    bool Digits() {
        const size_t start = p_;
        while (More() && Peek() >= '0' && Peek() <= '9') ++p_;
        return p_ > start;
    }
    bool ReadNumber(std::string& out) {
        const size_t start = p_;
        if (More() && Peek() == '-') ++p_;
        if (!More()) return false;
        if (Peek() == '0')
            ++p_;
        else if (!Digits())
            return false;
        if (More() && Peek() == '.' && (++p_, !Digits())) return false;
        if (More() && (Peek() == 'e' || Peek() == 'E')) {
            ++p_;
            if (More() && (Peek() == '+' || Peek() == '-')) ++p_;
            if (!Digits()) return false;
        }
        out = std::string(t_.substr(start, p_ - start));
        return true;
    }
    bool ReadValue(Value& v, int depth) {
        if (depth > kMaxDepth) return false;
        Ws();
        if (!More()) return false;
        const char c = t_[p_];
        if (c == '{' || c == '[') {
            ++p_;
            const char close = c == '{' ? '}' : ']';
            v.kind = c == '{' ? Value::Object : Value::Array;
            Ws();
            if (More() && t_[p_] == close) return ++p_, true;
            for (;;) {
                Value item;
                if (v.kind == Value::Object) {
                    std::string key;
                    Ws();
                    if (!ReadString(key)) return false;
                    Ws();
                    if (!More() || t_[p_++] != ':') return false;
                    if (!ReadValue(item, depth + 1)) return false;
                    v.keys.push_back(std::move(key));
                    v.items.push_back(std::move(item));
                } else {
                    if (!ReadValue(item, depth + 1)) return false;
                    v.items.push_back(std::move(item));
                }
                Ws();
                if (!More()) return false;
                const char n = t_[p_++];
                if (n == close) return true;
                if (n != ',') return false;
            }
        }
        if (c == '"') return v.kind = Value::String, ReadString(v.text);
        if (Literal("true")) return v.kind = Value::Bool, v.b = true, true;
        if (Literal("false")) return v.kind = Value::Bool, v.b = false, true;
        if (Literal("null")) return v.kind = Value::Null, true;
        return v.kind = Value::Number, ReadNumber(v.text);
    }

    std::string_view t_;
    size_t p_ = 0;
};

// Whether `s` is valid UTF-8 by the same rules as the reader's strings.
inline bool ValidUtf8(std::string_view s) {
    std::string quoted = "\"";
    for (char c : s) {
        // Only the encoding is in question here: escape what a JSON string may not hold raw.
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            quoted += ' ';
        else
            quoted += c;
    }
    quoted += '"';
    return Reader(quoted).Document().has_value();
}

}  // namespace fuzzjson
