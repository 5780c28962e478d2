#pragma once

#include <optional>
#include <string>
#include <vector>

#include "openapi/value.hpp"

// The text-to-speech records in their wire form, as the App reads and writes
// them; the document's examples are built from them.
namespace developer_api::tts {

enum class VoiceGender { Male, Female, Other };

enum class VoiceLanguage { EnUs, EnGb, JaJp, ZhCn, EsEs, FrFr, HiIn, ItIt, PtBr };

enum class AudioFormat { Mp3, Opus, Flac, Wav, Pcm, Ogg };

struct AdvancedVoice {
    std::optional<std::string> instructions{};  // key left out when absent
};

struct SingleTextToSpeechRequest {
    std::string text{};
    std::optional<std::vector<std::string>> voice_ids{};  // null when absent
    bool play_in_app = false;
    double speed = 1.0;
    std::optional<AudioFormat> audio_format{};      // null when absent
    std::optional<VoiceGender> voice_gender{};      // null when absent
    std::optional<VoiceLanguage> voice_language{};  // null when absent
    std::optional<AdvancedVoice> advanced_voice{};  // key left out when absent
};

struct SetVolumeRequest {
    float volume = 0.0f;
};

struct VolumeData {
    float volume = 0.0f;
};

void to_json(openapi::Example& out, VoiceGender gender);
void to_json(openapi::Example& out, VoiceLanguage language);
void to_json(openapi::Example& out, AudioFormat format);
void to_json(openapi::Example& out, const AdvancedVoice& voice);
void to_json(openapi::Example& out, const SingleTextToSpeechRequest& request);
void to_json(openapi::Example& out, const SetVolumeRequest& request);
void to_json(openapi::Example& out, const VolumeData& data);

} // namespace developer_api::tts
