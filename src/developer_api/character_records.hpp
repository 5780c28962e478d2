#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "openapi/value.hpp"

// A character the player selected in the App, in its wire form; the
// document's example is built from one.
namespace developer_api::characters {

struct CharacterMinecraftMeta {
    std::string skin_url{};
};

// Game-specific data, written as the variant's object with a `type` tag.
struct CharacterMeta {
    std::variant<CharacterMinecraftMeta> game{};
};

struct Character {
    std::string id{};
    std::string name{};
    std::string short_name{};
    std::string greeting{};
    std::string description{};
    std::vector<std::string> voice_ids{};
    std::optional<CharacterMeta> meta{};  // null when absent, never left out
};

void to_json(openapi::Example& out, const CharacterMinecraftMeta& meta);
void to_json(openapi::Example& out, const CharacterMeta& meta);
void to_json(openapi::Example& out, const Character& character);

} // namespace developer_api::characters
