#include "developer_api/document.hpp"

#include <string>

#include "developer_api/health.hpp"
#include "developer_api/shared_responses.hpp"
// speech and voice

// chat
#include "developer_api/chat_completion.hpp"
#include "developer_api/chat_request.hpp"

// account and generation

// embeddings and video

// game services

// compatibility endpoints

using namespace openapi;

namespace developer_api {
namespace {

// The product's web pages, each named once.
constexpr const char* website_url = "https://mervane.com";
constexpr const char* terms_of_service_url = "https://mervane.com/developers/terms";
constexpr const char* developer_dashboard_url = "https://mervane.com/developers/dashboard";
constexpr const char* web_api_reference_url = "https://mervane.com/developers/web-api";
constexpr const char* community_chat_url = "https://discord.gg/mervane";

std::string introduction() {
    std::string text;
    text += "\nThe **Mervane API** gives AI tools to developers for building their own AI powered games/mods\n"
            "or players for powering AI games that supports local AI models.\n\n";
    text += "## Prerequisites\n\n";
    text += "* Download and run the latest version of the Mervane App at ";
    text += website_url;
    text += ".\n\n";
    text += "## Calling the API\n\n";
    text += "The Mervane API is hosted at `http://127.0.0.1:<port>` while the App is running. The default\n"
            "port is **4315**, but if that port is already in use by another application, the API will\n"
            "automatically bind to an available port instead.\n\n";
    text += "To discover the actual port, read the `api.port` file from the app config directory:\n\n";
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
    return text;
}

struct Route {
    Method method;
    const char* path;
    const char* tag;
    Operation (*build)();
};

// Every operation of the API: where it lives and under which tag.
const Route routes[] = {
    {Method::Get, "/health", "System", health},
    // speech and voice

    // chat
    {Method::Post, "/chat/completions", "Chat", chat_completion},

    // account and generation

    // embeddings and video

    // game services

    // compatibility endpoints
};

struct SchemaComponent {
    const char* name;
    Schema (*build)();
};

const SchemaComponent schema_components[] = {
    {"RequestError", request_error_schema},
    // speech and voice

    // chat
    {"Chunk", chunk_schema},
    {"ChatCompletionRequest", chat_completion_request_schema},
    {"Function", function_schema},
    {"Parameters", parameters_schema},
    {"Property", property_schema},
    {"Tool", tool_schema},
    {"FunctionCall", function_call_schema},
    {"ToolCall", tool_call_schema},
    {"ChatCompletion", chat_completion_schema},
    {"Usage", usage_schema},
    {"Choice", choice_schema},
    {"AssistantMessage", assistant_message_schema},
    {"SseStream", sse_stream_schema},
    {"MessageContent", message_content_schema},
    {"ContentBlock", content_block_schema},
    {"TextContent", text_content_schema},
    {"ImageUrlContent", image_url_content_schema},
    {"ImageUrl", image_url_schema},
    {"Message", message_schema},
    {"Role", role_schema},

    // account and generation

    // embeddings and video

    // game services

    // compatibility endpoints
};

struct ResponseComponent {
    const char* name;
    Response (*build)();
};

const ResponseComponent response_components[] = {
    {"Health", health_response},
    {"RequestError", request_error_response},
    {"EmptyResponse", empty_response},
    // speech and voice

    // chat
    {"ChatCompletion", chat_completion_response},
    {"ChatCompletionSuccessResponse", chat_completion_success_response_response},

    // account and generation

    // embeddings and video

    // game services

    // compatibility endpoints
};

const Tag declared_tags[] = {
    {"System", "Health, web API authentication, and system information"},
    {"Chat", "Chat completions with AI models"},
    {"Catalog", "The Mervane models a mod can suggest with mervane-suggested-model"},
    {"STT", "Speech to text"},
    {"TTS", "Text to speech"},
    {"NPC", "NPC conversation management"},
    {"Image", "AI image generation and editing"},
    {"3D Model", "3D model generation from images"},
    {"Video", "AI video generation"},
    {"Sprite", "Sprite generation and animation"},
    {"Game Data", "User and global game data storage"},
    {"Debug", "Debug log upload"},
    {"Alternative API format",
     "Whisper STT and ElevenLabs TTS compatible endpoints. These use the same models selected in the Mervane App."},
};

} // namespace

Document build_document() {
    Document document;
    document.info = Info{
        .title = "Mervane Developer API",
        .description = introduction(),
        .terms_of_service = terms_of_service_url,
        .contact = Contact{.name = "varnel ai"},
        .license = License{.name = ""},
        .version = "0.1.0",
    };
    for (const auto& route : routes) {
        Operation operation = route.build();
        if (!operation.tags) operation.tags.emplace();
        operation.tags->push_back(route.tag);
        PathItem item;
        item.add(route.method, std::move(operation));
        document.add_path(route.path, std::move(item));
    }
    for (const auto& component : schema_components) document.add_schema(component.name, component.build());
    for (const auto& component : response_components) document.add_response(component.name, component.build());
    document.tags.emplace(std::begin(declared_tags), std::end(declared_tags));
    document.servers.emplace({Server{.url = "/v1"}});
    return document;
}

} // namespace developer_api
