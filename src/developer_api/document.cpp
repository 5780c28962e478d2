/*
 * Assembles the whole OpenAPI document for the local developer API from the per-area builders.
 * Three static tables drive it. Routes pairs each method and path with a tag and the function that
 * builds its operation. Two compile-time registries list the schema and response components by
 * reference, and declared_tags supplies the top-level tag list with descriptions. build_document
 * fills the info block with a Markdown introduction and registers each route with a callback that
 * runs its builder and appends the route's tag. It then adds every registered component, sets the
 * tags and a single relative server, and returns a fresh Document on each call.
 */
#include "developer_api/document.hpp"

#include <functional>
#include <string>

#include "developer_api/account.hpp"
#include "developer_api/ai_profiles.hpp"
#include "developer_api/catalog.hpp"
#include "developer_api/characters.hpp"
#include "developer_api/chat_completion.hpp"
#include "developer_api/chat_request.hpp"
#include "developer_api/debug_upload.hpp"
#include "developer_api/eleven.hpp"
#include "developer_api/embeddings.hpp"
#include "developer_api/game_data.hpp"
#include "developer_api/health.hpp"
#include "developer_api/images.hpp"
#include "developer_api/model3d.hpp"
#include "developer_api/shared_responses.hpp"
#include "developer_api/speech_to_text.hpp"
#include "developer_api/sprites.hpp"
#include "developer_api/text_to_speech.hpp"
#include "developer_api/video.hpp"
#include "developer_api/whisper.hpp"

using namespace openapi;

namespace developer_api {
namespace {

// The product's web pages, each named once.
constexpr const char* website_url = "https://mervane.com";
// Goes into the info block's terms-of-service field, not into the introduction text.
constexpr const char* terms_of_service_url = "https://mervane.com/developers/terms";
// Spliced in twice, in the game-creation and authentication sections, so both links always agree.
constexpr const char* developer_dashboard_url = "https://mervane.com/developers/dashboard";
// Used only in the introduction's Web API section.
constexpr const char* web_api_reference_url = "https://mervane.com/developers/web-api";
// Used only in the introduction's help section.
constexpr const char* community_chat_url = "https://discord.gg/mervane";

// Builds the info description as Markdown. Each section is a heading followed by paragraphs,
// bullet lists or a table, appended piece by piece to one string. Adjacent string literals join at
// compile time, so a multi-line paragraph costs one append. The link constants are pointers rather
// than literals, so they are appended as separate pieces between the literal parts.
std::string introduction() {
    std::string text;
    // The leading newline puts a blank line before the description's first sentence.
    text += "\nThe **Mervane API** gives AI tools to developers for building their own AI powered games/mods\n"
            "or players for powering AI games that supports local AI models.\n\n";
    // Each heading literal ends in a blank line, so the following paragraph starts a new Markdown
    // block.
    text += "## Prerequisites\n\n";
    text += "* Download and run the latest version of the Mervane App at ";
    text += website_url;
    text += ".\n\n";
    text += "## Calling the API\n\n";
    // The port given here is only a default; the port file described next is how a client finds
    // the one actually bound.
    text += "The Mervane API is hosted at `http://127.0.0.1:<port>` while the App is running. The default\n"
            "port is **4315**, but if that port is already in use by another application, the API will\n"
            "automatically bind to an available port instead.\n\n";
    text += "To discover the actual port, read the `api.port` file from the app config directory:\n\n";
    // A Markdown table: a header row, a separator row of dashes, then one row per platform.
    text += "| Platform | Path |\n|----------|------|\n"
            "| macOS | `~/Library/Application Support/game.mervane.client/api.port` |\n"
            "| Windows | `%APPDATA%/game.mervane.client/api.port` |\n"
            "| Linux | `~/.config/game.mervane.client/api.port` |\n\n";
    text += "The file contains the port number as plain text. It is created when the API starts and\n"
            "**removed when the app exits cleanly**, so its presence also indicates the app is running.\n\n";
    text += "Because `http://localhost` doesn't work due to IPv6 conflicts, always use `http://127.0.0.1:<port>` "
            "directly.\n\n";
    text += "You can also access the API via the Swagger UI at `http://127.0.0.1:<port>/docs` where you\n"
            "can interact with the API directly.\n\n";
    text += "## Creating a game [For Game Developers Only]\n\n";
    text += "Before you start using the API create your game in the [Developer Dashboard](";
    text += developer_dashboard_url;
    text += "). And make\nnote of the Game Client Id - no need to publish the game yet.\n\n";
    text += "## Authentication [For Game Developers Only]\n\n";
    text += "Users must be authenticated in the Mervane App for the API to work.\n\n";
    text += "Put your Game Client Id in a `mervane-game-key` header of all your requests. Your Game Client Id\n"
            "can be found in the [Developer Dashboard](";
    text += developer_dashboard_url;
    text += ") under your game.\n\n";
    text += "We also highly recommend `pinging the health end point every 60s`, this allows us to calculate your "
            "game's `time-spent`\n"
            "and time-spent is used to calculate your game's revenue share in our reward program partly.\n\n";
    // The resource-key format listed here (lowercase letters, digits and hyphens, at most 64
    // characters) is only stated in text; nothing in this file checks it.
    text += "## Mod resources [For Game Developers Only]\n\n";
    text += "If your mod uses AI for several features, name the feature each call is for in a `mervane-resource`\n"
            "header, for example `mervane-resource: planning-tasks`. Players can then pick a different model for\n"
            "each feature in the Mervane App (chat model, provider and thinking, plus image, voice, embedding and\n"
            "video models where the feature uses them). Without a choice, the call uses your suggestion (see\n"
            "below) or the player's default.\n\n";
    text += "* A key is lowercase letters, digits and hyphens, starting with a letter or digit, at most 64\n"
            "  characters. The App trims and lowercases the value; a key that is still invalid is ignored and\n"
            "  logged once.\n"
            "* Keep sending `mervane-game-key`: features are looked up within your game. Ask us to register your\n"
            "  game's features and their keys; once your mod ships a key, keep it unchanged.\n"
            "* The header works on every endpoint, including the NPC API. Calls through an AI config profile\n"
            "  (`/<profile>/v1/...`) ignore it, since the profile decides the models.\n"
            "* A call is never refused because of the header. An unknown key is served as if it were absent.\n\n";
    // A three-hash heading, so it nests as a subsection under the mod resources section.
    text += "### Suggesting a model\n\n";
    text += "Next to `mervane-resource`, send `mervane-suggested-model` with the model you recommend for that\n"
            "call, for example `mervane-suggested-model: deepseek_v3_2`. The value is an `id` from\n"
            "`GET /v1/catalog/models` (`?kind=llm|image_gen|image_edit|tts|embedding|video`); for chat it may be\n"
            "a provider's `id`, which also picks the provider. A player who turns your mod on in the App runs each\n"
            "feature on your suggestion unless they choose their own model for it.\n\n";
    text += "* Send it per call, with a model of that call's kind (a chat model on chat calls, an embedding\n"
            "  model on embedding calls). Don't set it as a default header on every request.\n"
            "* It only works on a feature we registered for that kind; ask us to add a kind to a feature.\n"
            "* The free chat model can't be suggested. A patron-only model suggested to a player who is not a\n"
            "  patron, or an unknown or retired one, is not used: the player's default serves instead.\n"
            "* Embedding is stricter, since another model would write vectors your store can't read: a known\n"
            "  embedding model that can't be used fails the call (400 for a retired one, 402 for a patron-only\n"
            "  one) instead of falling back. Keep your embedding suggestion stable across versions.\n\n";
    text += "## Getting Help\n\n";
    // The help and Web API sections each splice one link constant between two literal pieces. The
    // literal after it closes the Markdown link with a parenthesis.
    text += "If you have any questions or need help, please join our [Discord server](";
    text += community_chat_url;
    text += ").\n\n";
    text += "## Web API\n\n";
    text += "If your game does not allow access to localhost (127.0.0.1) or it is a multiplayer game, you can use "
            "our [Web API](";
    text += web_api_reference_url;
    text += ") instead.\n\n";
    text += "## Alternative API format\n\n";
    text += "The **Alternative API format** section provides compatibility endpoints for applications that use "
            "**Whisper STT** (OpenAI-compatible speech-to-text) or **ElevenLabs TTS** (text-to-speech) API "
            "formats.\n\n";
    text += "These endpoints use the **same underlying models** selected by the user in the Mervane App - they "
            "simply provide a familiar API format for easier integration with existing applications.\n\n";
    text += "<b>NOTE:</b> By using this API you agree to our\n";
    // Returned by value; build_document calls this once for each document it builds.
    return text;
}

// The groups the operations are listed under, each named once. The last two
// group operations without being declared in the document's tag list.
namespace tag {
// These strings are the tag names written into the document. Routes and declared_tags both use
// these constants, so renaming a tag here changes it in both places at once.
constexpr const char* system = "System";
constexpr const char* chat = "Chat";
constexpr const char* catalog = "Catalog";
constexpr const char* stt = "STT";
constexpr const char* tts = "TTS";
constexpr const char* npc = "NPC";
constexpr const char* image = "Image";
// Tag names may contain spaces; this one and alternative_format are written out exactly as
// spelled.
constexpr const char* model3d = "3D Model";
constexpr const char* video = "Video";
constexpr const char* sprite = "Sprite";
constexpr const char* game_data = "Game Data";
constexpr const char* debug = "Debug";
// Both compatibility areas, speech-to-text and text-to-speech, share this single tag in the routes
// table.
constexpr const char* alternative_format = "Alternative API format";
constexpr const char* embeddings = "Embeddings";
constexpr const char* profiles = "Profiles";
} // namespace tag

// One row of the operation table: the HTTP method, the path relative to the server URL, the tag
// name and a plain function pointer to the builder. It holds no state, so each row is a simple
// brace initializer.
struct Route {
    Method method;
    const char* path;
    const char* tag;
    // A captureless function that returns a new Operation on each call; build_document invokes it
    // from inside the callback it registers.
    Operation (*build)();
};

using enum Method;

// Every operation of the API: where it lives and under which tag. The document
// writes paths in byte order and a path's methods in a fixed order, whatever
// the order of the rows; the rows follow that order so that the table reads
// as the document does. A builder is named for its operation id less the
// words its area's namespace already says (`video::generate` builds
// `video_generate`); an id that is only the area's name stays whole.
const Route routes[] = {
    {Get, "/ai_profiles", tag::profiles, ai_profiles::list},
    {Get, "/catalog/models", tag::catalog, catalog::list_models},
    {Post, "/chat/completions", tag::chat, chat::completion},
    {Post, "/embeddings", tag::embeddings, embeddings::embeddings},
    {Get, "/games/{game_id}/data/global", tag::game_data, game_data::get_global},
    {Put, "/games/{game_id}/data/global", tag::game_data, game_data::set_global},
    {Delete, "/games/{game_id}/data/global", tag::game_data, game_data::delete_global},
    {Post, "/games/{game_id}/data/global/batch", tag::game_data, game_data::batch_global},
    {Get, "/games/{game_id}/data/user", tag::game_data, game_data::get_user},
    {Put, "/games/{game_id}/data/user", tag::game_data, game_data::set_user},
    {Delete, "/games/{game_id}/data/user", tag::game_data, game_data::delete_user},
    {Post, "/games/{game_id}/data/user/batch", tag::game_data, game_data::batch_user},
    {Get, "/health", tag::system, health::health},
    {Post, "/image/edit", tag::image, images::edit},
    {Post, "/image/generate", tag::image, images::generate},
    {Get, "/joules", tag::system, account::get_joules},
    {Post, "/login/web/{game_client_id}", tag::system, account::login_to_web},
    {Post, "/logs/upload", tag::debug, debug_upload::ingest},
    {Post, "/model3d/generate_from_image", tag::model3d, model3d::generate_from_image},
    {Get, "/model3d/job/{job_id}", tag::model3d, model3d::get_job},
    {Get, "/selected_characters", tag::system, characters::selected},
    {Post, "/sprite/animate", tag::sprite, sprites::animate},
    {Post, "/sprite/generate", tag::sprite, sprites::generate},
    {Get, "/sprite/job/{job_id}", tag::sprite, sprites::get_job},
    {Get, "/stt/language", tag::stt, stt::get_language},
    {Post, "/stt/language", tag::stt, stt::set_language},
    {Get, "/stt/languages", tag::stt, stt::list_languages},
    {Post, "/stt/start", tag::stt, stt::start},
    {Post, "/stt/stop", tag::stt, stt::stop},
    {Post, "/stt/whisper/audio/transcriptions", tag::alternative_format, whisper::audio_transcriptions},
    {Post, "/stt/whisper/audio/translations", tag::alternative_format, whisper::audio_translations},
    {Get, "/stt/whisper/models", tag::alternative_format, whisper::get_models},
    {Get, "/stt/whisper/models/{model}", tag::alternative_format, whisper::get_model_by_id},
    {Get, "/tts/eleven/models", tag::alternative_format, eleven::get_models},
    {Post, "/tts/eleven/text-to-speech/{voice_id}", tag::alternative_format, eleven::text_to_speech},
    {Post, "/tts/eleven/text-to-speech/{voice_id}/stream", tag::alternative_format, eleven::text_to_speech_stream},
    {Get, "/tts/eleven/user", tag::alternative_format, eleven::get_user},
    {Get, "/tts/eleven/user/subscription", tag::alternative_format, eleven::get_user_subscription},
    {Get, "/tts/eleven/voices", tag::alternative_format, eleven::get_voices},
    {Get, "/tts/eleven/voices/settings/default", tag::alternative_format, eleven::get_voices_settings_default},
    {Get, "/tts/eleven/voices/{voice_id}", tag::alternative_format, eleven::get_voice_by_id},
    {Get, "/tts/eleven/voices/{voice_id}/settings", tag::alternative_format, eleven::get_voice_settings},
    {Post, "/tts/speak", tag::tts, tts::speaks},
    {Post, "/tts/stop", tag::tts, tts::stop_speaking},
    {Get, "/tts/voices", tag::tts, tts::list_voices},
    {Get, "/tts/volume", tag::tts, tts::get_volume},
    {Post, "/tts/volume", tag::tts, tts::set_volume},
    {Post, "/video/generate", tag::video, video::generate},
    {Post, "/video/generate_from_image", tag::video, video::generate_from_image},
    {Get, "/video/job/{job_id}", tag::video, video::get_job},
};

// The handles each area declares, referred to rather than copied, so that the
// registries too are made while compiling. A handle is named for its
// component in snake case followed by `_schema` or `_response`, unless the
// name already ends in that word (`GameDataBatchResponse`:
// `game_data_batch_response_schema` and `game_data_batch_response`).
template <class T>
using RegistryRow = std::reference_wrapper<const Component<T>>;

// Schema handles, grouped by area. The grouping comments are only for readers, since
// build_document walks the array front to back. Each element binds a reference to an extern const
// object defined in another file. That is allowed in a constant expression because those objects
// have static storage. A component that is defined but not listed here is not added by the loop in
// build_document.
constexpr RegistryRow<Schema> schema_components[] = {
    // shared
    request_error_schema,
    // speech and voice
    tts::voice_schema,
    tts::voice_gender_schema,
    tts::voice_language_schema,
    tts::audio_format_schema,
    tts::advanced_voice_schema,
    tts::single_text_to_speech_request_schema,
    tts::single_text_to_speech_data_schema,
    characters::character_minecraft_meta_schema,
    characters::character_meta_schema,
    characters::character_schema,
    stt::start_speech_to_text_request_schema,
    tts::set_volume_request_schema,
    stt::language_info_schema,
    stt::set_language_request_schema,
    // chat
    chat::chunk_schema,
    chat::chat_completion_request_schema,
    chat::function_schema,
    chat::parameters_schema,
    chat::property_schema,
    chat::tool_schema,
    chat::function_call_schema,
    chat::tool_call_schema,
    chat::chat_completion_schema,
    chat::usage_schema,
    chat::choice_schema,
    chat::assistant_message_schema,
    chat::sse_stream_schema,
    chat::message_content_schema,
    chat::content_block_schema,
    chat::text_content_schema,
    chat::image_url_content_schema,
    chat::image_url_schema,
    chat::message_schema,
    chat::role_schema,
    // account and generation
    account::joules_schema,
    catalog::catalog_price_schema,
    catalog::catalog_provider_schema,
    catalog::catalog_model_schema,
    catalog::catalog_models_schema,
    images::image_generate_request_schema,
    images::image_generate_data_schema,
    images::image_edit_request_schema,
    images::image_edit_data_schema,
    // embeddings and video
    embeddings::embedding_input_schema,
    embeddings::embedding_encoding_format_schema,
    embeddings::embedding_model_schema,
    embeddings::embedding_request_schema,
    embeddings::embedding_vector_schema,
    embeddings::embedding_item_schema,
    embeddings::embedding_usage_schema,
    embeddings::embedding_data_schema,
    video::video_generate_from_image_request_schema,
    video::video_generate_from_image_data_schema,
    video::video_generate_request_schema,
    video::video_generate_data_schema,
    video::video_job_data_schema,
    // game services
    debug_upload::ingest_upload_response_schema,
    ai_profiles::ai_profile_list_entry_schema,
    game_data::game_data_key_value_schema,
    game_data::game_data_set_request_schema,
    game_data::game_data_success_schema,
    game_data::game_data_quota_error_schema,
    game_data::game_data_batch_request_schema,
    game_data::game_data_batch_response_schema,
    sprites::sprite_generate_request_schema,
    sprites::sprite_generate_job_created_schema,
    sprites::sprite_animate_request_schema,
    sprites::sprite_animate_job_accepted_schema,
    sprites::sprite_job_data_schema,
    // compatibility endpoints
    eleven::eleven_labs_voice_settings_schema,
    eleven::eleven_labs_voice_schema,
    eleven::voices_response_schema,
    eleven::model_language_schema,
    eleven::eleven_labs_model_schema,
    eleven::user_subscription_schema,
    eleven::user_info_response_schema,
    eleven::subscription_response_schema,
    eleven::eleven_labs_tts_request_schema,
    eleven::eleven_labs_error_schema,
    eleven::eleven_labs_error_detail_schema,
    whisper::whisper_transcription_response_schema,
    whisper::whisper_verbose_response_schema,
    whisper::whisper_segment_schema,
    whisper::whisper_word_schema,
    whisper::open_ai_model_list_schema,
    whisper::open_ai_model_schema,
    whisper::open_ai_error_schema,
    whisper::open_ai_error_detail_schema,
};

// Response handles, registered after all schemas. The first two are shared; the rest each belong
// to one area. Areas whose operations build their responses inline, such as the debug upload and
// the text-to-speech compatibility endpoints, have no row here.
constexpr RegistryRow<Response> response_components[] = {
    // shared
    request_error_response,
    empty_response,
    // health
    health::health_response,
    // speech and voice
    tts::list_voices_response,
    tts::single_text_to_speech_data_response,
    characters::characters_response,
    stt::stop_speech_to_text_data_response,
    tts::volume_data_response,
    stt::languages_response,
    stt::language_response,
    // chat
    chat::chat_completion_response,
    chat::chat_completion_success_response,
    // account and generation
    account::joules_response,
    account::web_api_token_response,
    catalog::catalog_models_response,
    images::image_generate_data_response,
    images::image_edit_data_response,
    // embeddings and video
    embeddings::embedding_data_response,
    video::video_generate_from_image_data_response,
    video::video_generate_data_response,
    video::video_job_data_response,
    // game services
    game_data::game_data_key_value_response,
    game_data::game_data_success_response,
    game_data::game_data_quota_error_response,
    game_data::game_data_batch_response,
    sprites::sprite_generate_job_created_response,
    sprites::sprite_animate_job_accepted_response,
    sprites::sprite_job_data_response,
};

// A tag as written in the document's top-level tag list, with its description; unlike Route it has
// no builder.
struct DeclaredTag {
    const char* name;
    const char* description;
};

// The top-level tag list, written in this order. A route may use a tag missing from it, as
// embeddings and profiles do, and that tag then appears only on its operations.
const DeclaredTag declared_tags[] = {
    {tag::system, "Health, web API authentication, and system information"},
    {tag::chat, "Chat completions with AI models"},
    {tag::catalog, "The Mervane models a mod can suggest with mervane-suggested-model"},
    {tag::stt, "Speech to text"},
    {tag::tts, "Text to speech"},
    {tag::npc, "NPC conversation management"},
    {tag::image, "AI image generation and editing"},
    {tag::model3d, "3D model generation from images"},
    {tag::video, "AI video generation"},
    {tag::sprite, "Sprite generation and animation"},
    {tag::game_data, "User and global game data storage"},
    {tag::debug, "Debug log upload"},
    {tag::alternative_format,
     "Whisper STT and ElevenLabs TTS compatible endpoints. These use the same models selected in the Mervane App."},
};

} // namespace

// Order of work: info first, then operations in routes order, then schema components, then
// response components, then the declared tags and finally the server list.
Document build_document() {
    Document document;
    // The description is the Markdown from introduction(), rebuilt for each document.
    document.info = Info{
        .title = "Mervane Developer API",
        .description = introduction(),
        .terms_of_service = terms_of_service_url,
        .contact = Contact{.name = "varnel ai"},
        .license = License{.name = ""},
        .version = "0.1.0",
    };
    // Operations and components are made as they are written, one at a time.
    for (const auto& route : routes) {
        // The callback captures a reference to the row itself, an element of the namespace-scope
        // routes array. That reference stays valid for the program's lifetime, however late the
        // callback runs. The path is a string literal with static storage.
        document.add_operation(route.method, Str::borrowed(route.path), [&route] {
            Operation operation = route.build();
            // An operation built without tags has an empty optional, and emplacing an empty list
            // first lets the push below work either way. For example, ingest sets no tags and ends
            // with the single tag Debug. A builder that sets its own tags keeps them and gets the
            // route's tag last.
            if (!operation.tags) operation.tags.emplace();
            operation.tags->push_back(Str::borrowed(route.tag));
            return operation;
        });
    }
    // get() unwraps the reference_wrapper to the Component itself. Schemas are added in registry
    // order before any response.
    for (const auto& component : schema_components) add_component(document, component.get());
    for (const auto& component : response_components) add_component(document, component.get());
    // emplace replaces whatever the optional held with a fresh empty list, and the declared tags
    // are then appended in table order.
    auto& tags = document.tags.emplace();
    for (const auto& tag : declared_tags)
        tags.push_back(Tag{.name = Str::borrowed(tag.name), .description = Str::borrowed(tag.description)});
    // A single server with the relative URL /v1, so every path in routes is resolved under it
    // against the serving host. For example, /health is reached as /v1/health.
    document.servers.emplace({Server{.url = "/v1"}});
    return document;
}

} // namespace developer_api
