// The image inside the "2_image" request example must be a real picture that
// any JPEG reader accepts; libjpeg decodes it here.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jpeglib.h>

#include "developer_api/chat_completion.hpp"

namespace chat_example_image_test {
namespace {

// Standard padded base64; nothing on a malformed text.
std::optional<std::vector<unsigned char>> decode_base64(std::string_view text) {
    // Standard base64 alphabet: the index of a character in this string is its six-bit value.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Padded base64 always comes in groups of four characters, so any other length is rejected
    // before decoding.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned bits = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const bool last_quad = i + 4 == text.size();
            // Accepts '=' only in the last group, at position 2 or 3, and at position 2 only when
            // position 3 is also '='; "T===" and "TW=u" thus fall through to the alphabet lookup
            // and are rejected.
            if (c == '=' && last_quad && j >= 2 && (j == 3 || text[i + 3] == '=')) {
                ++padding;
                // A padding character still shifts in six zero bits, so the 24-bit group keeps its
                // bytes in the same positions.
                bits <<= 6;
                continue;
            }
            const auto value = alphabet.find(c);
            // Rejects a character outside the alphabet, and any data character that would follow
            // padding.
            if (value == std::string_view::npos || padding) return std::nullopt;
            bits = bits << 6 | static_cast<unsigned>(value);
        }
        // Worked case "TWE=": sextets 19, 22 and 4 plus one padding give bits 0x4D6100, so padding
        // 1 yields 'M' and 'a' and drops the third byte.
        bytes.push_back(static_cast<unsigned char>(bits >> 16));
        if (padding < 2) bytes.push_back(static_cast<unsigned char>(bits >> 8));
        if (padding < 1) bytes.push_back(static_cast<unsigned char>(bits));
    }
    return bytes;
}

// The start-of-frame marker of a JPEG stream (0xC0 is baseline), found by
// walking the marker segments that precede it.
std::optional<unsigned char> frame_marker(const std::vector<unsigned char>& bytes) {
    // Without the start-of-image marker FF D8 the bytes are not taken as JPEG at all.
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // Needs at least two bytes left, a marker prefix and its code, to read another segment.
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const unsigned char marker = bytes[at++];
        // Frame headers are codes C0 to CF, except C4 (DHT) and the two other codes in that range
        // that are not frame headers.
        const bool start_of_frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                    marker != 0xCC;
        if (start_of_frame) return marker;
        // These standalone markers have no length field, so scanning resumes right after the code.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (at + 1 >= bytes.size()) return std::nullopt;
        // The big-endian length counts its own two bytes, so adding it to the offset of the length
        // lands on the next marker; e.g. an APP0 length of 4 at offset 4 moves to offset 8.
        at += static_cast<std::size_t>(bytes[at]) << 8 | bytes[at + 1];
    }
    return std::nullopt;
}

// The library's error manager must be the first member: on_error casts info->err back to this
// struct, which only works when both share one address.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces the library's error exit: the message is formatted into the struct and control jumps
// back into decode_jpeg, so a corrupt image becomes a failed result instead of ending the test
// process.
void on_error(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

struct Decoded {
    bool ok = false;
    std::string error;
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    int components = 0;
    int precision = 0;
    bool progressive = false;
    bool arithmetic = false;
    JDIMENSION rows_read = 0;
};

// Plain C data only between setjmp and longjmp, as the C library requires.
Decoded decode_jpeg(const std::vector<unsigned char>& bytes) {
    Decoded result;
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = on_error;
    // Warnings are dropped; only fatal errors reach on_error and mark the result as failed.
    errors.base.emit_message = [](j_common_ptr, int) {};
    std::vector<JSAMPLE> row;
    // Returns nonzero when on_error jumps back; the decompressor is destroyed and the formatted
    // message becomes the result's error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        result.ok = false;
        result.error = errors.message;
        return result;
    }
    jpeg_create_decompress(&info);
    // Reads directly from the vector, so bytes must stay alive and unchanged until decoding ends.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // TRUE demands an image in the stream; a stream that ends before one is reported through
    // on_error.
    jpeg_read_header(&info, TRUE);
    result.precision = info.data_precision;
    result.progressive = info.progressive_mode;
    result.arithmetic = info.arith_code;
    jpeg_start_decompress(&info);
    result.width = info.output_width;
    result.height = info.output_height;
    result.components = info.output_components;
    // One scanline buffer of width times components samples, e.g. 128 × 3 = 384 for the example
    // image.
    row.resize(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(info.output_components));
    // Reads one row per call until the decoder's scanline reaches the height; rows_read adds what
    // each call returns, so a complete decode counts every row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        result.rows_read += jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    result.ok = true;
    return result;
}

TEST(Base64, DecodesPaddedTextAndRejectsMalformed) {
    EXPECT_EQ(decode_base64("TWFu"), (std::vector<unsigned char>{'M', 'a', 'n'}));
    EXPECT_EQ(decode_base64("TWE="), (std::vector<unsigned char>{'M', 'a'}));
    EXPECT_EQ(decode_base64("TQ=="), (std::vector<unsigned char>{'M'}));
    // Each bad input fails a different rule: wrong length, '=' in the middle, too much padding,
    // padding before a further group, and a character outside the alphabet.
    for (std::string_view bad : {"TWE", "TW=u", "T===", "TQ==TWFu", "TW*u"}) EXPECT_FALSE(decode_base64(bad)) << bad;
}

TEST(ChatExampleImage, IsABaseline128By128Jpeg) {
    const auto bytes = decode_base64(developer_api::chat::example_jpeg_base64);
    ASSERT_TRUE(bytes);
    // 2351 bytes is what the 3136-character base64 text gives: 784 groups of three bytes, less the
    // one padding character.
    EXPECT_EQ(bytes->size(), 2351u);

    const Decoded image = decode_jpeg(*bytes);
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, 128u);
    EXPECT_EQ(image.height, 128u);
    EXPECT_EQ(image.components, 3);
    // The decoder flags cannot tell baseline (C0) from extended sequential (C1), since both are
    // neither progressive nor arithmetic, so the marker itself is checked.
    EXPECT_EQ(frame_marker(*bytes), 0xC0);
    EXPECT_EQ(image.precision, 8);
    EXPECT_FALSE(image.progressive);
    EXPECT_FALSE(image.arithmetic);
    EXPECT_EQ(image.rows_read, 128u);
}

TEST(FrameMarker, FindsTheFirstFrameAfterOtherSegments) {
    //                                 SOI         APP0, length 4        SOF2
    const std::vector<unsigned char> progressive = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0xC0, 0xC0, 0xFF, 0xC2};
    // Walks SOI, then APP0 whose length 4 skips to offset 8, where FF C2 is the first frame
    // marker.
    EXPECT_EQ(frame_marker(progressive), 0xC2);
    // DHT (0xC4) is not a frame
    EXPECT_EQ(frame_marker({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x02, 0xFF, 0xC1}), 0xC1);
    // The APP0 length of 0x10 points past the end; the loop ends without finding a frame.
    EXPECT_FALSE(frame_marker({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}));
    EXPECT_FALSE(frame_marker({0x89, 'P', 'N', 'G'}));
}

TEST(ChatExampleImage, DecoderRejectsATruncatedImage) {
    auto bytes = decode_base64(developer_api::chat::example_jpeg_base64).value();
    // Cuts the stream at 200 bytes so the decoder runs out of data before an image; only the error
    // path leaves ok false.
    bytes.resize(200);  // inside the header segments
    EXPECT_FALSE(decode_jpeg(bytes).ok);
}

} // namespace
} // namespace chat_example_image_test
