/*
 * Describes the selected-characters endpoint: a Character schema whose meta points to a one-of
 * over game-specific metadata, and a response whose characters array refers to Character. The
 * schema carries an inline example whose meta object matches the Minecraft branch by holding
 * skin_url together with the shared type tag.
 */
#include "developer_api/characters.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::characters {
namespace {

// The `type` tag of the Minecraft variant: the schema's enum and the example
// share it.
constexpr const char* minecraft_tag = "Minecraft";

} // namespace

const Component<Schema> character_minecraft_meta_schema = component<"CharacterMinecraftMeta">([] {
    return object().required("skin_url").property("skin_url", string());
});

const Component<Schema> character_meta_schema = component<"CharacterMeta">([] {
    // The only branch combines, through allOf, the Minecraft fields with a type property
    // restricted to minecraft_tag, so an object matches it only when it has both skin_url and that
    // tag.
    return one_of({all_of({
        ref(character_minecraft_meta_schema),
        object().required("type").property("type", string().enum_values({minecraft_tag})),
    })});
});

const Component<Schema> character_schema = component<"Character">([] {
    // Properties are added in alphabetical order. In the example, meta puts the Minecraft fields
    // and the type tag into one object, which is the shape the allOf branch describes.
    return object()
        .required({"id", "name", "short_name", "greeting", "description", "voice_ids"})
        .property("description", string())
        .property("greeting", string())
        .property("id", string())
        .property("meta", nullable_ref(character_meta_schema))
        .property("name", string())
        .property("short_name", string())
        .property("voice_ids", array(string()))
        .examples({Example{
            {"id", "01956752-e94b-7a55-b9d9-249858e817dd"},
            {"name", "Chloe Awesome"},
            {"short_name", "Chloe"},
            {"greeting", "Hiya!"},
            {"description", "Chloe is a friendly assistant who loves to help you."},
            {"voice_ids", {"01955d76-ed5b-73e0-a88d-cbeb3c5b499d"}},
            {"meta", {{"skin_url", "https://example.com/skins/chloe.png"}, {"type", minecraft_tag}}},
        }});
});

const Component<Response> characters_response = component<"Characters">([] {
    return json_response("", object().required("characters").property("characters", array(ref(character_schema))));
});

Operation selected() {
    return Operation{
        .summary = "Get selected characters",
        .description = "Returns the list of selected characters that the user has chosen in the Mervane App.",
        .operation_id = "selected_characters",
        .responses = native_responses(characters_response.build(), {"404"}),
    };
}

} // namespace developer_api::characters
