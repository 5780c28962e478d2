#pragma once

#include "openapi/value.hpp"

// The text-to-speech enumerations: the examples write them by the wire names
// their schemas list.
namespace developer_api::tts {

enum class VoiceGender { Male, Female, Other };

enum class VoiceLanguage { EnUs, EnGb, JaJp, ZhCn, EsEs, FrFr, HiIn, ItIt, PtBr };

enum class AudioFormat { Mp3, Opus, Flac, Wav, Pcm, Ogg };

void to_json(openapi::Example& out, VoiceGender gender);
void to_json(openapi::Example& out, VoiceLanguage language);
void to_json(openapi::Example& out, AudioFormat format);

} // namespace developer_api::tts
