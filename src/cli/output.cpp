#include "cli/output.hpp"

#include <unicode/ucasemap.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace cli {
namespace {

class WriteZeroCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "write"; }
    std::string message(int) const override { return "failed to write whole buffer"; }
};

const WriteZeroCategory write_zero_category;

struct CaseMapDeleter {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// Upper-cases one run of valid UTF-8.
std::string upper_valid_run(std::string_view run) {
    UErrorCode status = U_ZERO_ERROR;
    // "" is the root locale: the same result in every process locale.
    std::unique_ptr<UCaseMap, CaseMapDeleter> map(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    if (U_FAILURE(status)) return std::string(run);
    std::string out(run.size() + 16, '\0');
    int32_t length = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = U_ZERO_ERROR;
        length = ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()), run.data(),
                                      static_cast<int32_t>(run.size()), &status);
        if (status != U_BUFFER_OVERFLOW_ERROR) break;
        out.resize(static_cast<std::size_t>(length));  // full case mapping can lengthen a text
    }
    if (U_FAILURE(status)) return std::string(run);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace

std::error_code write_zero_error() { return {1, write_zero_category}; }

std::error_code write_all(std::string_view data, const Writer& write) {
    while (!data.empty()) {
        const ssize_t written = write(data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return {errno, std::generic_category()};
        }
        if (written == 0) return write_zero_error();
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code write_all(int fd, std::string_view data) {
    return write_all(data, [fd](const char* bytes, std::size_t size) { return ::write(fd, bytes, size); });
}

std::string describe(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return error.message() + " (os error " + std::to_string(error.value()) + ")";
    return error.message();
}

std::string to_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t run_start = 0;
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0) continue;
        // an invalid sequence: flush the valid run before it, keep its bytes
        out += upper_valid_run(text.substr(run_start, start - run_start));
        out.append(text.substr(start, i - start));
        run_start = i;
    }
    out += upper_valid_run(text.substr(run_start));
    return out;
}

} // namespace cli
