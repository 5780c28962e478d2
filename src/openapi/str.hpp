#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace openapi {

// A text of the document. Nearly every one is a literal of the program: it
// is borrowed, never copied. A text made at run time is owned: copied once,
// into an allocation of its own that a Str two words long can hold.
// A default Str is absent, which is not the same as empty: a key whose text
// is absent is not written.
class Str {
public:
    constexpr Str() noexcept = default;

    // A pointer given by a constant expression (a literal, a constexpr
    // name for one): its text has static storage.
    template <std::same_as<const char*> Pointer>
    consteval Str(Pointer literal) : data_(literal), size_(checked_size(length(literal))) {}
    // A string literal as it passes through a forwarding template
    // (`map.emplace("200", ...)`), where it is no longer a constant
    // expression. An array that is not const is refused.
    template <std::size_t Size>
    constexpr Str(const char (&literal)[Size]) : data_(literal), size_(checked_size(length(literal))) {}
    template <std::size_t Size>
    Str(char (&)[Size]) = delete;

    Str(std::string&& text);
    // An owned text made of two, in one allocation.
    static Str joined(std::string_view head, std::string_view tail);

    // Static text given as a view (a name table, a text put together at
    // compile time): borrowed, so it must live as long as the program.
    static constexpr Str borrowed(std::string_view static_text) {
        Str text;
        text.data_ = static_text.data();
        text.size_ = checked_size(static_text.size());
        return text;
    }

    Str(const Str& other);
    constexpr Str(Str&& other) noexcept : data_(other.data_), size_(other.size_), owned_(other.owned_) {
        other.owned_ = false;
    }
    Str& operator=(const Str& other);
    Str& operator=(Str&& other) noexcept;
    constexpr ~Str() {
        if (owned_) release();
    }

    constexpr std::string_view view() const noexcept { return {data_ ? data_ : "", size_}; }
    constexpr operator std::string_view() const noexcept { return view(); }
    constexpr bool present() const noexcept { return data_ != nullptr; }
    constexpr bool empty() const noexcept { return size_ == 0; }

    friend constexpr bool operator==(const Str& a, const Str& b) noexcept { return a.view() == b.view(); }
    friend constexpr std::strong_ordering operator<=>(const Str& a, const Str& b) noexcept {
        return a.view() <=> b.view();
    }

private:
    static constexpr std::size_t length(const char* text) {
        std::size_t size = 0;
        while (text[size] != '\0') ++size;
        return size;
    }
    // Sizes are held in 32 bits, which keeps a Str two words long.
    static constexpr std::uint32_t checked_size(std::size_t size) {
        if (size > UINT32_MAX) too_long();
        return static_cast<std::uint32_t>(size);
    }
    [[noreturn]] static void too_long();
    void release() noexcept;

    const char* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

} // namespace openapi
