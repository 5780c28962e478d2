#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "openapi/str.hpp"
#include "openapi/value.hpp"
#include "render/emitter.hpp"

// How a key of an object kind is written: each only when present. Example
// values and constraint numbers pass through their own rules; there is no
// catch-all overload that could write one without them.
namespace openapi::keys {

inline void put(render::Emitter& out, std::string_view key, std::string_view text) {
    out.key(key);
    out.text(text);
}

inline void put(render::Emitter& out, std::string_view key, const char* text) {
    put(out, key, std::string_view(text));
}

inline void put(render::Emitter& out, std::string_view key, const Str& text) {
    if (text.present()) put(out, key, text.view());
}

inline void put_unless_empty(render::Emitter& out, std::string_view key, const Str& text) {
    if (!text.empty()) put(out, key, text.view());
}

inline void put(render::Emitter& out, std::string_view key, bool flag) {
    out.key(key);
    out.boolean(flag);
}

inline void put(render::Emitter& out, std::string_view key, const std::optional<bool>& flag) {
    if (flag) put(out, key, *flag);
}

inline void put(render::Emitter& out, std::string_view key, const std::optional<std::uint64_t>& count) {
    if (!count) return;
    out.key(key);
    out.unsigned_integer(*count);
}

// An optional part written by its own rules (a schema, an example value, a
// constraint number).
template <class T>
void put(render::Emitter& out, std::string_view key, const std::optional<T>& part) {
    if (!part) return;
    out.key(key);
    emit(out, *part);
}

inline void put(render::Emitter& out, std::string_view key, const SharedExample& example) {
    if (!example) return;
    out.key(key);
    emit(out, *example);
}

// A map whose entries are already in the order they are written.
template <class Map>
void put_map(render::Emitter& out, std::string_view key, const Map& map) {
    out.key(key);
    out.begin_object();
    for (const auto& [name, entry] : map) {
        out.key(name);
        emit(out, entry);
    }
    out.end_object();
}

inline void put_texts(render::Emitter& out, std::string_view key, const std::vector<Str>& texts) {
    out.key(key);
    out.begin_array();
    for (const Str& text : texts) out.text(text);
    out.end_array();
}

template <class List>
void put_list(render::Emitter& out, std::string_view key, const List& list) {
    out.key(key);
    out.begin_array();
    for (const auto& entry : list) emit(out, entry);
    out.end_array();
}

} // namespace openapi::keys
