#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "openapi/schema.hpp"
#include "openapi/str.hpp"
#include "openapi/value.hpp"

// The object kinds of an OpenAPI 3.1 document other than schemas. Members are
// declared in the order their keys are written; an unset optional, an absent
// text, and an empty map or list where noted, is left out.
namespace openapi {

struct NamedExample {
    Str summary{};      // written when not empty
    Str description{};  // written when not empty
    SharedExample value{};
    Str external_value{};  // written when not empty
};

struct MediaType {
    std::optional<Schema> schema{};
    SharedExample example{};
    std::map<Str, NamedExample> examples{};  // byte order of the name
};

struct Header {
    Schema schema = any_value();
    Str description{};
};

// Response content keeps the order in which media types were added.
using ResponseContent = std::vector<std::pair<Str, MediaType>>;

struct Response {
    Str description{};  // always written, also when empty
    std::map<Str, Header> headers{};
    ResponseContent content{};
};

// Status code text to response, written in byte order of the code.
using Responses = std::map<Str, Response>;

struct RequestBody {
    Str description{};
    std::map<Str, MediaType> content{};  // byte order of the media type
    std::optional<bool> required{};
};

enum class ParameterLocation { Query, Path, Header, Cookie };

enum class ParameterStyle { Matrix, Label, Form, Simple, SpaceDelimited, PipeDelimited, DeepObject };

struct Parameter {
    Str name{};
    ParameterLocation in = ParameterLocation::Query;
    Str description{};
    bool required = false;  // always written
    std::optional<bool> deprecated{};
    std::optional<Schema> schema{};
    std::optional<ParameterStyle> style{};
    std::optional<bool> explode{};
    std::optional<bool> allow_reserved{};
    std::optional<Example> example{};
};

struct Operation {
    std::optional<std::vector<Str>> tags{};
    Str summary{};
    Str description{};
    Str operation_id{};
    std::optional<std::vector<Parameter>> parameters{};
    std::optional<RequestBody> request_body{};
    Responses responses{};  // always written
    std::optional<bool> deprecated{};
};

enum class Method { Get, Put, Post, Delete, Options, Head, Patch, Trace };

// An operation or a component, held made or as the function that makes it.
// A part given as its maker is made each time it is written and freed right
// after: a document of such parts is never in memory all at once, and the
// memory it takes at its peak is that of its largest part.
template <class T>
class Part {
public:
    using Maker = std::function<T()>;

    Part(T made) : made_(std::make_shared<const T>(std::move(made))) {}
    template <class Make>
        requires std::is_invocable_r_v<T, Make&> && (!std::same_as<std::remove_cvref_t<Make>, T>)
    Part(Make make) : make_(std::move(make)) {}

    friend void emit(render::Emitter& out, const Part& part) {
        if (part.make_)
            emit(out, part.make_());
        else
            emit(out, *part.made_);
    }

private:
    Maker make_;
    std::shared_ptr<const T> made_;  // apart, so that a part still to be made stays small
};

// At most one operation per method; written in the fixed method order.
class PathItem {
public:
    // Fills `method` unless it already holds an operation: the first one stays.
    void add(Method method, Part<Operation> operation);

    friend void emit(render::Emitter& out, const PathItem& item);

private:
    // Most paths carry one method: only the methods present are held, in
    // method order.
    std::vector<std::pair<Method, Part<Operation>>> operations_;
};

struct Contact {
    Str name{};
    Str url{};
    Str email{};
};

struct License {
    Str name{};  // always written, also when empty
    Str url{};
    Str identifier{};
};

struct Info {
    Str title{};  // always written
    Str description{};
    Str terms_of_service{};
    std::optional<Contact> contact{};
    std::optional<License> license{};
    Str version{};  // always written
};

struct Server {
    Str url{};  // always written
    Str description{};
};

struct Tag {
    Str name{};  // always written
    Str description{};
};

struct Components {
    std::map<Str, Part<Schema>> schemas{};      // byte order of the name
    std::map<Str, Part<Response>> responses{};  // byte order of the name
};

class Document {
public:
    Info info;
    std::optional<std::vector<Server>> servers;
    std::optional<Components> components;
    std::optional<std::vector<Tag>> tags;

    // Adds to the path item at `path`, made on first use, unless `method`
    // already holds an operation there: the first one stays.
    void add_operation(Method method, Str path, Part<Operation> operation);
    // Registering a name again replaces the earlier component.
    void add_schema(Str name, Part<Schema> schema);
    void add_response(Str name, Part<Response> response);

    friend void emit(render::Emitter& out, const Document& document);

private:
    std::map<Str, PathItem> paths_;  // byte order of the path
};

// Each kind writes itself as one object, keys in its own order.
void emit(render::Emitter& out, const Document& document);
void emit(render::Emitter& out, const PathItem& item);
void emit(render::Emitter& out, const NamedExample& example);
void emit(render::Emitter& out, const MediaType& media_type);
void emit(render::Emitter& out, const Header& header);
void emit(render::Emitter& out, const Response& response);
void emit(render::Emitter& out, const RequestBody& body);
void emit(render::Emitter& out, const Parameter& parameter);
void emit(render::Emitter& out, const Operation& operation);
void emit(render::Emitter& out, const Server& server);
void emit(render::Emitter& out, const Tag& tag);

} // namespace openapi
