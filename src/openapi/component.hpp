#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "openapi/document.hpp"
#include "openapi/schema.hpp"
#include "openapi/str.hpp"

// Handles of schema and response components. A component is declared once, as
// a handle that holds its name and its builder; references and registry rows
// take the handle, so a misspelled or missing component does not compile and
// a rename is one edit.
namespace openapi {

// A component name given as a template argument, so that the texts made from
// it live in static storage.
template <std::size_t Size>
struct ComponentName {
    char text[Size];
    constexpr ComponentName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
};

template <class T>
struct ComponentSection;
template <>
struct ComponentSection<Schema> {
    static constexpr std::string_view prefix = "#/components/schemas/";
};
template <>
struct ComponentSection<Response> {
    static constexpr std::string_view prefix = "#/components/responses/";
};

// "#/components/<section>/<name>", made while compiling, so that a reference
// can borrow it instead of composing its own.
template <class T, ComponentName Name>
inline constexpr auto component_reference = [] {
    constexpr std::string_view prefix = ComponentSection<T>::prefix;
    std::array<char, prefix.size() + sizeof Name.text> text{};  // ends in the name's NUL
    std::copy(prefix.begin(), prefix.end(), text.begin());
    std::copy_n(Name.text, sizeof Name.text, text.begin() + prefix.size());
    return text;
}();

// A schema and a response component may share a name: the handle is typed by
// what it builds.
template <class T>
struct Component {
    std::string_view reference;  // "#/components/<section>/<name>"
    T (*build)();

    constexpr std::string_view name() const { return reference.substr(ComponentSection<T>::prefix.size()); }
};

// `component<"CatalogPrice">(builder)`; the builder takes no arguments.
// Made while compiling, a handle is ready before any code runs: a table in
// another file may use it whatever the order the files start in.
template <ComponentName Name, class Build>
consteval auto component(Build build) {
    using T = std::invoke_result_t<Build>;
    const auto& text = component_reference<T, Name>;
    return Component<T>{std::string_view(text.data(), text.size() - 1), +build};
}

// A reference borrows the handle's `$ref` text.
inline Schema ref(const Component<Schema>& target) { return ref_to(Str::borrowed(target.reference)); }

inline Schema nullable_ref(const Component<Schema>& target, Str description = {}) {
    return nullable_ref_to(Str::borrowed(target.reference), std::move(description));
}

// Registering a name again replaces the earlier component.
template <class T>
void add_component(Document& document, const Component<T>& component) {
    if constexpr (std::is_same_v<T, Schema>)
        document.add_schema(Str::borrowed(component.name()), component.build);
    else
        document.add_response(Str::borrowed(component.name()), component.build);
}

} // namespace openapi
