/*
 * Renders a walked value tree as YAML text through libyaml. YamlWriter is the Emitter that a Walk
 * drives: each begin, end, key and scalar call becomes one libyaml event, and libyaml's output
 * callback appends the produced bytes to a Text. The constructor already opens the stream and an
 * implicit document, so finish has to come last, after the walk, to close both and hand the Text
 * over. A string is quoted only when, written plain, it would read back as null, a boolean or a
 * number, which resolves_to_non_string decides with the small scanners below. Running out of
 * memory surfaces as std::bad_alloc, and any other emitter failure as std::runtime_error.
 */
#include <unistr.h>
#include <yaml.h>

#include <new>
#include <stdexcept>
#include <string_view>

#include "render/number_text.hpp"
#include "render/render.hpp"

namespace render {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Hex letters are accepted in either case, so "0xAbC" counts as a hex integer.
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
bool is_binary_digit(char c) { return c == '0' || c == '1'; }

// Consumes a run of characters accepted by `accept`; returns how many.
template <class Accept>
std::size_t skip(std::string_view& text, Accept accept) {
    std::size_t count = 0;
    while (count < text.size() && accept(text[count])) ++count;
    text.remove_prefix(count);
    return count;
}

// Drops at most one sign, so "+-1" leaves "-1", which no scanner below then accepts.
bool skip_sign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

// Only a lowercase prefix letter is recognised, and at least one digit of that base must follow
// and end the text: "-0x1F" and "0b10" pass, while "0X1F", "0o8" and "0x1g" do not.
bool is_prefixed_integer(std::string_view text) {
    skip_sign(text);
    // The length check also keeps text[1] in range and rules out a bare "0x" before any digit is
    // looked for.
    if (text.size() < 3 || text[0] != '0') return false;
    const char prefix = text[1];
    text.remove_prefix(2);
    if (prefix == 'x') return skip(text, is_hex_digit) > 0 && text.empty();
    if (prefix == 'o') return skip(text, is_octal_digit) > 0 && text.empty();
    if (prefix == 'b') return skip(text, is_binary_digit) > 0 && text.empty();
    return false;
}

// [+-]? ( .digits | digits ( . digits? )? ) ( [eE] [+-]? digits )?, which
// covers decimal integers too.
bool is_decimal_number(std::string_view text) {
    skip_sign(text);
    std::size_t digits = skip(text, is_digit);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        digits += skip(text, is_digit);
    }
    // Digits are counted on both sides of the point, so ".5" and "5." pass, while "." alone and
    // "e5" fail here.
    if (digits == 0) return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        skip_sign(text);
        // An exponent with no digits ends the match: "1e" and "1e+" are strings.
        if (skip(text, is_digit) == 0) return false;
    }
    return text.empty();
}

// The NaN spellings take no sign but the infinities take one, so "-.inf" is a float while "-.nan"
// stays a string.
bool is_special_float(std::string_view text) {
    if (text == ".nan" || text == ".NaN" || text == ".NAN") return true;
    skip_sign(text);
    return text == ".inf" || text == ".Inf" || text == ".INF";
}

// Keeps libyaml's emitter state and the Text its callback fills; an out-of-memory flag set inside
// the callback carries the cause of a failure across libyaml to emit.
class YamlWriter final : public Emitter {
public:
    YamlWriter() {
        if (!yaml_emitter_initialize(&emitter_)) throw std::bad_alloc();  // its buffers are all it can fail on
        // libyaml stores `this` and hands it back to append on every flush, so the writer has to
        // stay at one address for its whole life.
        yaml_emitter_set_output(&emitter_, &YamlWriter::append, this);
        // Unicode output writes non-ASCII characters as they are instead of escaping them, a width
        // of -1 turns off line folding, and nesting is indented by two spaces.
        yaml_emitter_set_unicode(&emitter_, 1);
        yaml_emitter_set_width(&emitter_, -1);
        yaml_emitter_set_indent(&emitter_, 2);
        yaml_event_t event;
        yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING);
        emit(event);
        // An implicit start writes no "---" line ahead of the content.
        yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, /*implicit=*/1);
        emit(event);
    }
    ~YamlWriter() override { yaml_emitter_delete(&emitter_); }
    // With copying deleted no move is declared either, so the pointer given to libyaml cannot go
    // stale.
    YamlWriter(const YamlWriter&) = delete;
    YamlWriter& operator=(const YamlWriter&) = delete;

    // Callable only on an rvalue, as yaml() does with std::move(writer).finish(); the writer is
    // spent once its text has been moved out.
    Text finish() && {
        yaml_event_t event;
        yaml_document_end_event_initialize(&event, /*implicit=*/1);
        emit(event);
        yaml_stream_end_event_initialize(&event);
        emit(event);
        // After a literal block that keeps its trailing line breaks, libyaml
        // closes the stream with a document end marker even though the end is
        // implicit; the document never ends so.
        constexpr std::string_view marker = "...\n";
        const std::string_view text = text_.view();
        // For "a: |+\n  x\n\n...\n" the text ends in "...\n" preceded by a line feed, so four
        // bytes are dropped. For "a: b...\n" the byte before the marker is 'b', and the scalar's
        // own dots are kept.
        if (text.size() > marker.size() && text.ends_with(marker) && text[text.size() - marker.size() - 1] == '\n')
            text_.truncate(text.size() - marker.size());
        return std::move(text_);
    }

    void begin_object() override {
        yaml_event_t event;
        // The 1 is the implicit flag, so no tag is written and the mapping is laid out in block
        // style, one key per line.
        yaml_mapping_start_event_initialize(&event, nullptr, nullptr, 1, YAML_BLOCK_MAPPING_STYLE);
        emit(event);
    }

    void end_object() override {
        yaml_event_t event;
        yaml_mapping_end_event_initialize(&event);
        emit(event);
    }

    void begin_array() override {
        yaml_event_t event;
        yaml_sequence_start_event_initialize(&event, nullptr, nullptr, 1, YAML_BLOCK_SEQUENCE_STYLE);
        emit(event);
    }

    void end_array() override {
        yaml_event_t event;
        yaml_sequence_end_event_initialize(&event);
        emit(event);
    }

    // Keys go through the same style choice as values, so a key "true" or "1" comes out quoted.
    void key(std::string_view name) override { text(name); }

    // Our only choice is the style of a text; the emitter decides the rest.
    void text(std::string_view value) override {
        yaml_scalar_style_t style = YAML_ANY_SCALAR_STYLE;
        // Text holding a line feed, such as "a\nb", is forced into a literal block. Otherwise a
        // text that would read back as something else, such as "123", "null" or "", is
        // single-quoted ('123'). Everything else is left to the emitter.
        if (value.find('\n') != std::string_view::npos)
            style = YAML_LITERAL_SCALAR_STYLE;
        else if (resolves_to_non_string(value))
            style = YAML_SINGLE_QUOTED_SCALAR_STYLE;
        scalar(value, style);
    }

    void signed_integer(std::int64_t value) override { integer(value); }
    void unsigned_integer(std::uint64_t value) override { integer(value); }

    // Written plain, so these read back as a boolean and a null rather than as strings.
    void boolean(bool value) override { plain(value ? "true" : "false"); }
    void null() override { plain("null"); }

protected:
    void finite_floating(double value) override {
        char buffer[32];
        plain(float_text(value, buffer));
    }

private:
    // The output handler libyaml calls with each buffer of produced bytes. It returns 1 for
    // success and 0 for failure, and a failure makes the pending yaml_emitter_emit call fail.
    static int append(void* data, unsigned char* buffer, size_t size) {
        auto& writer = *static_cast<YamlWriter*>(data);
        try {
            writer.text_.append({reinterpret_cast<const char*>(buffer), size});
        } catch (const std::bad_alloc&) {
            // The flag is what lets emit tell this case apart from libyaml's own failures.
            writer.out_of_memory_ = true;  // libyaml must not see an exception
            return 0;
        }
        return 1;
    }

    // libyaml reports memory running out, its own or the text's, as any other failure.
    void emit(yaml_event_t& event) {
        if (yaml_emitter_emit(&emitter_, &event)) return;
        // The flag is checked first, because a failing output handler is not reported as a memory
        // error by libyaml itself.
        if (out_of_memory_ || emitter_.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
        // problem can be null, hence the fallback message.
        throw std::runtime_error(emitter_.problem ? emitter_.problem : "the YAML emitter failed");
    }

    template <class Integer>
    void integer(Integer value) {
        // 24 bytes hold the longest values, "-9223372036854775808" and "18446744073709551615", 20
        // characters each.
        char buffer[24];
        plain(integer_text(value, buffer));
    }

    void plain(std::string_view value) { scalar(value, YAML_PLAIN_SCALAR_STYLE); }

    void scalar(std::string_view value, yaml_scalar_style_t style) {
        yaml_event_t event;
        const auto* bytes = reinterpret_cast<const yaml_char_t*>(value.data());
        // The two 1s mark the scalar as implicit both plain and quoted, so no tag is written
        // whichever style the emitter picks.
        if (!yaml_scalar_event_initialize(&event, nullptr, nullptr, bytes, static_cast<int>(value.size()), 1, 1,
                                          style)) {
            // It refuses invalid UTF-8, or could not copy the text.
            if (u8_check(bytes, value.size()) != nullptr) throw std::runtime_error("a text is not valid UTF-8");
            throw std::bad_alloc();
        }
        emit(event);
    }

    yaml_emitter_t emitter_{};
    Text text_;
    bool out_of_memory_ = false;
};

} // namespace

// The scanners below are tried only after these exact words; a mixed spelling such as "tRUE" stays
// a string, and so does "1_000", since no scanner accepts an underscore.
bool resolves_to_non_string(std::string_view text) {
    if (text.empty() || text == "~") return true;
    for (std::string_view word : {"null", "Null", "NULL", "true", "True", "TRUE", "false", "False", "FALSE"})
        if (text == word) return true;
    return is_decimal_number(text) || is_prefixed_integer(text) || is_special_float(text);
}

Text yaml(const Walk& walk) {
    // If the walk throws, the writer's destructor still releases the emitter, and the partial text
    // is dropped with it.
    YamlWriter writer;
    walk(writer);
    return std::move(writer).finish();
}

} // namespace render
