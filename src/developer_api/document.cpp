#include "developer_api/document.hpp"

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

// Every operation of the API, in the order the document lists them: where it
// lives and under which tag.
const Route routes[] = {
    {Method::Get, "/ai_profiles", "Profiles", list_ai_profiles},
    {Method::Get, "/catalog/models", "Catalog", list_catalog_models},
    {Method::Post, "/chat/completions", "Chat", chat_completion},
    {Method::Post, "/embeddings", "Embeddings", embeddings},
    {Method::Get, "/games/{game_id}/data/global", "Game Data", get_global_game_data},
    {Method::Put, "/games/{game_id}/data/global", "Game Data", set_global_game_data},
    {Method::Delete, "/games/{game_id}/data/global", "Game Data", delete_global_game_data},
    {Method::Post, "/games/{game_id}/data/global/batch", "Game Data", batch_global_game_data},
    {Method::Get, "/games/{game_id}/data/user", "Game Data", get_user_game_data},
    {Method::Put, "/games/{game_id}/data/user", "Game Data", set_user_game_data},
    {Method::Delete, "/games/{game_id}/data/user", "Game Data", delete_user_game_data},
    {Method::Post, "/games/{game_id}/data/user/batch", "Game Data", batch_user_game_data},
    {Method::Get, "/health", "System", health},
    {Method::Post, "/image/edit", "Image", image_edit},
    {Method::Post, "/image/generate", "Image", image_generate},
    {Method::Get, "/joules", "System", get_joules},
    {Method::Post, "/login/web/{game_client_id}", "System", login_to_web},
    {Method::Post, "/logs/upload", "Debug", ingest_upload},
    {Method::Post, "/model3d/generate_from_image", "3D Model", model3d_generate_from_image},
    {Method::Get, "/model3d/job/{job_id}", "3D Model", model3d_get_job},
    {Method::Get, "/selected_characters", "System", selected_characters},
    {Method::Post, "/sprite/animate", "Sprite", sprite_animate},
    {Method::Post, "/sprite/generate", "Sprite", sprite_generate},
    {Method::Get, "/sprite/job/{job_id}", "Sprite", sprite_get_job},
    {Method::Get, "/stt/language", "STT", get_language},
    {Method::Post, "/stt/language", "STT", set_language},
    {Method::Get, "/stt/languages", "STT", list_languages},
    {Method::Post, "/stt/start", "STT", start_speech_to_text},
    {Method::Post, "/stt/stop", "STT", stop_speech_to_text},
    {Method::Post, "/stt/whisper/audio/transcriptions", "Alternative API format", audio_transcriptions},
    {Method::Post, "/stt/whisper/audio/translations", "Alternative API format", audio_translations},
    {Method::Get, "/stt/whisper/models", "Alternative API format", get_whisper_models},
    {Method::Get, "/stt/whisper/models/{model}", "Alternative API format", get_model_by_id},
    {Method::Get, "/tts/eleven/models", "Alternative API format", get_models},
    {Method::Post, "/tts/eleven/text-to-speech/{voice_id}", "Alternative API format", text_to_speech},
    {Method::Post, "/tts/eleven/text-to-speech/{voice_id}/stream", "Alternative API format", text_to_speech_stream},
    {Method::Get, "/tts/eleven/user", "Alternative API format", get_user},
    {Method::Get, "/tts/eleven/user/subscription", "Alternative API format", get_user_subscription},
    {Method::Get, "/tts/eleven/voices", "Alternative API format", get_voices},
    {Method::Get, "/tts/eleven/voices/settings/default", "Alternative API format", get_voices_settings_default},
    {Method::Get, "/tts/eleven/voices/{voice_id}", "Alternative API format", get_voice_by_id},
    {Method::Get, "/tts/eleven/voices/{voice_id}/settings", "Alternative API format", get_voice_settings},
    {Method::Post, "/tts/speak", "TTS", speaks},
    {Method::Post, "/tts/stop", "TTS", stop_speaking},
    {Method::Get, "/tts/voices", "TTS", list_voices},
    {Method::Get, "/tts/volume", "TTS", get_volume},
    {Method::Post, "/tts/volume", "TTS", set_volume},
    {Method::Post, "/video/generate", "Video", video_generate},
    {Method::Post, "/video/generate_from_image", "Video", video_generate_from_image},
    {Method::Get, "/video/job/{job_id}", "Video", video_get_job},
};

struct SchemaComponent {
    const char* name;
    Schema (*build)();
};

const SchemaComponent schema_components[] = {
    // shared
    {"RequestError", request_error_schema},
    // speech and voice
    {"Voice", voice_schema},
    {"VoiceGender", voice_gender_schema},
    {"VoiceLanguage", voice_language_schema},
    {"AudioFormat", audio_format_schema},
    {"AdvancedVoice", advanced_voice_schema},
    {"SingleTextToSpeechRequest", single_text_to_speech_request_schema},
    {"SingleTextToSpeechData", single_text_to_speech_data_schema},
    {"CharacterMinecraftMeta", character_minecraft_meta_schema},
    {"CharacterMeta", character_meta_schema},
    {"Character", character_schema},
    {"StartSpeechToTextRequest", start_speech_to_text_request_schema},
    {"SetVolumeRequest", set_volume_request_schema},
    {"LanguageInfo", language_info_schema},
    {"SetLanguageRequest", set_language_request_schema},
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
    {"Joules", joules_schema},
    {"CatalogPrice", catalog_price_schema},
    {"CatalogProvider", catalog_provider_schema},
    {"CatalogModel", catalog_model_schema},
    {"CatalogModels", catalog_models_schema},
    {"ImageGenerateRequest", image_generate_request_schema},
    {"ImageGenerateData", image_generate_data_schema},
    {"ImageEditRequest", image_edit_request_schema},
    {"ImageEditData", image_edit_data_schema},
    // embeddings and video
    {"EmbeddingInput", embedding_input_schema},
    {"EmbeddingEncodingFormat", embedding_encoding_format_schema},
    {"EmbeddingModel", embedding_model_schema},
    {"EmbeddingRequest", embedding_request_schema},
    {"EmbeddingVector", embedding_vector_schema},
    {"EmbeddingItem", embedding_item_schema},
    {"EmbeddingUsage", embedding_usage_schema},
    {"EmbeddingData", embedding_data_schema},
    {"VideoGenerateFromImageRequest", video_generate_from_image_request_schema},
    {"VideoGenerateFromImageData", video_generate_from_image_data_schema},
    {"VideoGenerateRequest", video_generate_request_schema},
    {"VideoGenerateData", video_generate_data_schema},
    {"VideoJobData", video_job_data_schema},
    // game services
    {"IngestUploadResponse", ingest_upload_response_schema},
    {"AiProfileListEntry", ai_profile_list_entry_schema},
    {"GameDataKeyValue", game_data_key_value_schema},
    {"GameDataSetRequest", game_data_set_request_schema},
    {"GameDataSuccess", game_data_success_schema},
    {"GameDataQuotaError", game_data_quota_error_schema},
    {"GameDataBatchRequest", game_data_batch_request_schema},
    {"GameDataBatchResponse", game_data_batch_response_schema},
    {"SpriteGenerateRequest", sprite_generate_request_schema},
    {"SpriteGenerateJobCreated", sprite_generate_job_created_schema},
    {"SpriteAnimateRequest", sprite_animate_request_schema},
    {"SpriteAnimateJobAccepted", sprite_animate_job_accepted_schema},
    {"SpriteJobData", sprite_job_data_schema},
    // compatibility endpoints
    {"ElevenLabsVoiceSettings", eleven_labs_voice_settings_schema},
    {"ElevenLabsVoice", eleven_labs_voice_schema},
    {"VoicesResponse", voices_response_schema},
    {"ModelLanguage", model_language_schema},
    {"ElevenLabsModel", eleven_labs_model_schema},
    {"UserSubscription", user_subscription_schema},
    {"UserInfoResponse", user_info_response_schema},
    {"SubscriptionResponse", subscription_response_schema},
    {"ElevenLabsTtsRequest", eleven_labs_tts_request_schema},
    {"ElevenLabsError", eleven_labs_error_schema},
    {"ElevenLabsErrorDetail", eleven_labs_error_detail_schema},
    {"WhisperTranscriptionResponse", whisper_transcription_response_schema},
    {"WhisperVerboseResponse", whisper_verbose_response_schema},
    {"WhisperSegment", whisper_segment_schema},
    {"WhisperWord", whisper_word_schema},
    {"OpenAiModelList", open_ai_model_list_schema},
    {"OpenAiModel", open_ai_model_schema},
    {"OpenAiError", open_ai_error_schema},
    {"OpenAiErrorDetail", open_ai_error_detail_schema},
};

struct ResponseComponent {
    const char* name;
    Response (*build)();
};

const ResponseComponent response_components[] = {
    // shared
    {"RequestError", request_error_response},
    {"EmptyResponse", empty_response},
    // health
    {"Health", health_response},
    // speech and voice
    {"ListVoices", list_voices_response},
    {"SingleTextToSpeechData", single_text_to_speech_data_response},
    {"Characters", characters_response},
    {"StopSpeechToTextData", stop_speech_to_text_data_response},
    {"VolumeData", volume_data_response},
    {"Languages", languages_response},
    {"Language", language_response},
    // chat
    {"ChatCompletion", chat_completion_response},
    {"ChatCompletionSuccessResponse", chat_completion_success_response_response},
    // account and generation
    {"Joules", joules_response},
    {"WebApiToken", web_api_token_response},
    {"CatalogModels", catalog_models_response},
    {"ImageGenerateData", image_generate_data_response},
    {"ImageEditData", image_edit_data_response},
    // embeddings and video
    {"EmbeddingData", embedding_data_response},
    {"VideoGenerateFromImageData", video_generate_from_image_data_response},
    {"VideoGenerateData", video_generate_data_response},
    {"VideoJobData", video_job_data_response},
    // game services
    {"GameDataKeyValue", game_data_key_value_response},
    {"GameDataSuccess", game_data_success_response},
    {"GameDataQuotaError", game_data_quota_error_response},
    {"GameDataBatchResponse", game_data_batch_response_response},
    {"SpriteGenerateJobCreated", sprite_generate_job_created_response},
    {"SpriteAnimateJobAccepted", sprite_animate_job_accepted_response},
    {"SpriteJobData", sprite_job_data_response},
};

struct DeclaredTag {
    const char* name;
    const char* description;
};

const DeclaredTag declared_tags[] = {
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
    auto& tags = document.tags.emplace();
    for (const auto& tag : declared_tags) tags.push_back(Tag{.name = tag.name, .description = tag.description});
    document.servers.emplace({Server{.url = "/v1"}});
    return document;
}

} // namespace developer_api
