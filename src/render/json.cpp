#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <unistr.h>

#include "render/number_text.hpp"
#include "render/render.hpp"

namespace render {
namespace {

// Whether eight bytes from `bytes` on are all plain ASCII that JSON writes as
// they are: no control byte, no '"', no '\\', no byte of a multibyte
// character. Nearly every text of the document is such runs, which this
// passes over a word at a time.
bool plain_word(const char* bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    // exact for bytes below 0x80; any other byte fails the word by its high bit anyway
    const auto below = [word](std::uint64_t limit) { return (word - ones * limit) & ~word & highs; };
    const auto equal = [word](std::uint64_t byte) {
        const std::uint64_t apart = word ^ (ones * byte);
        return (apart - ones) & ~apart & highs;
    };
    return ((word & highs) | below(0x20) | equal('"') | equal('\\')) == 0;
}

class JsonWriter final : public Emitter {
public:
    Text finish() && { return std::move(text_); }

    void begin_object() override { open('{'); }
    void end_object() override { close('}'); }
    void begin_array() override { open('['); }
    void end_array() override { close(']'); }

    void key(std::string_view name) override {
        next_member();
        string(name);
        text_ += ": ";
        after_key_ = true;
    }

    void text(std::string_view value) override {
        before_value();
        string(value);
    }

    void signed_integer(std::int64_t value) override { number(value); }
    void unsigned_integer(std::uint64_t value) override { number(value); }

    void boolean(bool value) override {
        before_value();
        text_ += value ? "true" : "false";
    }

    void null() override {
        before_value();
        text_ += "null";
    }

protected:
    void finite_floating(double value) override {
        char buffer[32];
        before_value();
        text_ += float_text(value, buffer);
    }

private:
    // A member of an object starts with its key; an element of an array
    // starts with its value.
    void before_value() {
        if (after_key_)
            after_key_ = false;
        else if (!has_members_.empty())
            next_member();
    }

    void next_member() {
        text_ += has_members_.back() ? ",\n" : "\n";
        has_members_.back() = true;
        indent(has_members_.size());
    }

    void indent(std::size_t level) { text_.append(2 * level, ' '); }

    void open(char bracket) {
        before_value();
        text_ += bracket;
        has_members_.push_back(false);
    }

    // An empty object or array closes on the line it opened: "{}", "[]".
    void close(char bracket) {
        const bool had_members = has_members_.back();
        has_members_.pop_back();
        if (had_members) {
            text_ += '\n';
            indent(has_members_.size());
        }
        text_ += bracket;
    }

    template <class Integer>
    void number(Integer value) {
        before_value();
        char buffer[24];
        text_ += integer_text(value, buffer);
    }

    // Copies runs of bytes that need no escape at once; validates UTF-8 as
    // it goes, so a rendering never holds a broken text.
    void string(std::string_view value) {
        text_ += '"';
        std::size_t run = 0;
        std::size_t at = 0;
        while (at < value.size()) {
            if (value.size() - at >= 8 && plain_word(value.data() + at)) {
                at += 8;
                continue;
            }
            const auto byte = static_cast<unsigned char>(value[at]);
            if (byte >= 0x80) {
                // Strict: overlong forms, surrogates and values above U+10FFFF are refused.
                ucs4_t character;
                const int length = u8_mbtoucr(&character, reinterpret_cast<const uint8_t*>(value.data()) + at,
                                              value.size() - at);
                if (length < 0) invalid_utf8(value, at);
                at += static_cast<std::size_t>(length);
                continue;
            }
            if (byte >= 0x20 && byte != '"' && byte != '\\') {
                ++at;
                continue;
            }
            text_.append(value.substr(run, at - run));
            escape(byte);
            run = ++at;
        }
        text_.append(value.substr(run));
        text_ += '"';
    }

    void escape(unsigned char byte) {
        switch (byte) {
        case '"': text_ += "\\\""; return;
        case '\\': text_ += "\\\\"; return;
        case '\b': text_ += "\\b"; return;
        case '\f': text_ += "\\f"; return;
        case '\n': text_ += "\\n"; return;
        case '\r': text_ += "\\r"; return;
        case '\t': text_ += "\\t"; return;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            text_.append({escaped, sizeof escaped});
        }
        }
    }

    [[noreturn]] static void invalid_utf8(std::string_view value, std::size_t at) {
        char message[64];
        std::snprintf(message, sizeof message, "invalid UTF-8 byte at index %zu: 0x%02X", at,
                      static_cast<unsigned>(static_cast<unsigned char>(value[at])));
        throw std::runtime_error(message);
    }

    Text text_;
    std::vector<bool> has_members_;  // one entry per open object or array
    bool after_key_ = false;
};

} // namespace

Text json(const Walk& walk) {
    JsonWriter writer;
    walk(writer);
    return std::move(writer).finish();
}

} // namespace render
