#include "render/render.hpp"

#include <stdexcept>

namespace render {

std::string json(const Tree& tree) {
    std::string text;
    text.reserve(128);
    try {
        nlohmann::detail::serializer<Tree> serializer(nlohmann::detail::output_adapter<char>(text), ' ',
                                                      nlohmann::detail::error_handler_t::strict);
        serializer.dump(tree, /*pretty_print=*/true, /*ensure_ascii=*/false, /*indent_step=*/2);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(error.what());
    }
    return text;
}

} // namespace render
