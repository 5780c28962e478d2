#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "openapi/value.hpp"
#include "render/render.hpp"

// The emitted tree held as a value, so that tests can look into it, and the
// way back from such a value to events.
namespace test {

using Tree = nlohmann::ordered_json;

// Builds the tree that a walk emits.
class TreeBuilder final : public render::Emitter {
public:
    Tree take() && { return std::move(root_); }

    void begin_object() override { open_.push_back(&place(Tree::object())); }
    void end_object() override { open_.pop_back(); }
    void begin_array() override { open_.push_back(&place(Tree::array())); }
    void end_array() override { open_.pop_back(); }
    void key(std::string_view name) override { key_ = name; }
    void text(std::string_view value) override { place(std::string(value)); }
    void signed_integer(std::int64_t value) override { place(value); }
    void unsigned_integer(std::uint64_t value) override { place(value); }
    void boolean(bool value) override { place(value); }
    void null() override { place(nullptr); }

protected:
    void finite_floating(double value) override { place(value); }

private:
    Tree& place(Tree value) {
        if (open_.empty()) return root_ = std::move(value);
        Tree& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[key_] = std::move(value);
    }

    Tree root_;
    std::vector<Tree*> open_;  // the open objects and arrays, innermost last
    std::string key_;
};

// The tree of anything that the model can emit.
template <class Model>
Tree tree(const Model& model) {
    using openapi::emit;  // example values are nlohmann's type: no lookup by argument finds theirs
    TreeBuilder builder;
    emit(builder, model);
    return std::move(builder).take();
}

// Emits a tree as the model would.
inline void emit_tree(render::Emitter& out, const Tree& value) {
    switch (value.type()) {
    case Tree::value_t::object:
        out.begin_object();
        for (const auto& [key, member] : value.items()) {
            out.key(key);
            emit_tree(out, member);
        }
        return out.end_object();
    case Tree::value_t::array:
        out.begin_array();
        for (const auto& element : value) emit_tree(out, element);
        return out.end_array();
    case Tree::value_t::string: return out.text(value.get_ref<const std::string&>());
    case Tree::value_t::number_integer: return out.signed_integer(value.get<std::int64_t>());
    case Tree::value_t::number_unsigned: return out.unsigned_integer(value.get<std::uint64_t>());
    case Tree::value_t::number_float: return out.floating(value.get<double>());
    case Tree::value_t::boolean: return out.boolean(value.get<bool>());
    case Tree::value_t::null:
    case Tree::value_t::binary:
    case Tree::value_t::discarded: return out.null();
    }
}

inline render::Walk walk(const Tree& value) {
    return [&value](render::Emitter& out) { emit_tree(out, value); };
}

// The renderings of a tree, as the writers give them for a document.
inline std::string json(const Tree& value) { return std::string(render::json(walk(value)).view()); }
inline std::string yaml(const Tree& value) { return std::string(render::yaml(walk(value)).view()); }

// The keys of an object, in the order they are written.
inline std::vector<std::string> keys(const Tree& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
}

} // namespace test
