#pragma once

// Image data that the examples of several areas carry.
namespace developer_api {

// A one-pixel PNG image, base64 encoded: the smallest image an example can
// send or receive.
inline constexpr const char* one_pixel_png =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

} // namespace developer_api
