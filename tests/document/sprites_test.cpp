/*
 * Checks the sprite part of the finished API document: each operation's id, tag, response
 * statuses, parameters and request body, the line breaks in its descriptions, the request examples
 * and property shapes, and the response components that wrap each schema together with a
 * media-level example. Each test reads a subtree through the shared test helpers. Most tests
 * compare a compacted JSON string of that subtree with a literal, so key order and number
 * formatting count as much as the values. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "finished_document.hpp"

namespace sprites_test {
namespace {

using Value = test::Tree;

using test::keys;

// The sprite operations declare their own responses: no common error entries,
// and every error entry is a bare description.
TEST(Sprites, IdsAndResponseSets) {
    // One case per operation. It holds the success status, the exact compacted success entry, and
    // the error statuses with their descriptions. The errors are kept as ordered pairs so the same
    // list can feed both the status set and the per-status checks.
    const struct {
        const char* path;
        const char* method;
        const char* id;
        const char* success_status;
        const char* success;
        std::vector<std::pair<std::string, std::string>> errors;
    } cases[] = {
        {"/sprite/generate", "post", "sprite_generate", "200",
         R"({"description":"Job created successfully","content":{"application/json":{"schema":{"$ref":"#/components/schemas/SpriteGenerateJobCreated"}}}})",
         {{"401", "Unauthenticated"}, {"402", "Insufficient credits"}, {"500", "Internal server error"}}},
        {"/sprite/animate", "post", "sprite_animate", "202",
         R"({"description":"Job enqueued or idempotent existing job returned","content":{"application/json":{"schema":{"$ref":"#/components/schemas/SpriteAnimateJobAccepted"}}}})",
         {{"400", "Invalid request or missing Idempotency-Key"},
          {"401", "Unauthenticated"},
          {"402", "Insufficient credits"},
          {"409", "Conflict — different job already exists for this idempotency key"},
          {"500", "Internal server error"}}},
        {"/sprite/job/{job_id}", "get", "sprite_get_job", "200",
         R"({"description":"Job status retrieved","content":{"application/json":{"schema":{"$ref":"#/components/schemas/SpriteJobData"}}}})",
         {{"401", "Unauthenticated"}, {"404", "Job not found"}, {"500", "Internal server error"}}},
    };
    // The same checks run for all three operations, so a change to how the document builds one
    // operation's responses usually shows up in all three traces.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto& operation = test::operation(c.path, c.method);
        EXPECT_EQ(operation["operationId"], c.id);
        EXPECT_EQ(test::compact(operation["tags"]), R"(["Sprite"])");
        const auto& responses = operation["responses"];
        // The expected status set is the success status plus every error status, sorted as
        // strings. For sprite_animate this gives 202, 400, 401, 402, 409, 500, so keys() of the
        // responses must come out in that sorted order.
        std::vector<std::string> statuses{c.success_status};
        for (const auto& [status, description] : c.errors) statuses.push_back(status);
        std::sort(statuses.begin(), statuses.end());
        EXPECT_EQ(keys(responses), statuses);
        // The success entry must match as a whole, including its description, content type and
        // schema reference, not just the presence of the status.
        EXPECT_EQ(test::compact(responses[c.success_status]), c.success);
        for (const auto& [status, description] : c.errors) {
            SCOPED_TRACE(status);
            // Dumping a one-key tree builds the expected text without escaping the description by
            // hand. Any key besides description in the document entry, such as content, makes the
            // strings differ.
            EXPECT_EQ(test::compact(responses[status]), Value({{"description", description}}).dump());
        }
    }
}

// Only animate takes a parameter. The other two operations are checked for having no parameters or
// no request body, so adding either one breaks this test.
TEST(Sprites, ParametersAndRequestBodies) {
    const auto& generate = test::operation("/sprite/generate", "post");
    EXPECT_FALSE(generate.contains("parameters"));
    EXPECT_EQ(test::compact(generate["requestBody"]),
              R"({"content":{"application/json":{"schema":{"$ref":"#/components/schemas/SpriteGenerateRequest"}}},"required":true})");

    const auto& animate = test::operation("/sprite/animate", "post");
    // The raw string needs the json delimiter because the description contains a closing
    // parenthesis followed by a quote, which would end a plain R"( literal.
    EXPECT_EQ(test::compact(animate["parameters"]),
              R"json([{"name":"Idempotency-Key","in":"header","description":"Unique key to prevent duplicate jobs (e.g. a UUID)","required":true,"schema":{"type":"string"}}])json");
    EXPECT_EQ(test::compact(animate["requestBody"]),
              R"({"content":{"application/json":{"schema":{"$ref":"#/components/schemas/SpriteAnimateRequest"}}},"required":true})");

    const auto& get_job = test::operation("/sprite/job/{job_id}", "get");
    EXPECT_EQ(test::compact(get_job["parameters"]),
              R"([{"name":"job_id","in":"path","description":"The job ID returned by POST /v1/sprite/generate or POST /v1/sprite/animate","required":true,"schema":{"type":"string"}}])");
    EXPECT_FALSE(get_job.contains("requestBody"));
}

// The cases hold references into the document. The newline counts are exact, so reflowing any of
// these six texts changes the expected numbers.
TEST(Sprites, DescriptionLineBreaks) {
    const struct {
        const Value& text;
        long line_breaks;
    } cases[] = {
        {test::operation("/sprite/generate", "post")["description"], 3},
        {test::operation("/sprite/animate", "post")["description"], 5},
        {test::operation("/sprite/job/{job_id}", "get")["description"], 1},
        {test::schema_component("SpriteGenerateRequest")["description"], 5},
        {test::schema_component("SpriteAnimateRequest")["description"], 4},
        {test::schema_component("SpriteJobData")["properties"]["result"]["description"], 1},
    };
    for (const auto& c : cases) {
        const auto text = c.text.get<std::string>();
        SCOPED_TRACE(text);
        // std::count returns a signed count, so line_breaks is declared long to compare with it
        // directly.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.line_breaks);
    }
    // find only requires the substring somewhere: a blank line, the Examples heading, and a bold
    // list item starting on the next line.
    for (const char* name : {"SpriteGenerateRequest", "SpriteAnimateRequest"}) {
        EXPECT_NE(test::schema_component(name)["description"].get<std::string>().find("\n\n# Examples\n- **"),
                  std::string::npos);
    }
}

TEST(Sprites, RequestExamples) {
    // The compacted examples list their keys alphabetically, so both literals must keep that
    // order.
    EXPECT_EQ(test::compact(test::schema_component("SpriteGenerateRequest")["example"]),
              R"({"height":256,"prompt":"A pixel art warrior character facing right, game sprite style","width":256})");
    EXPECT_EQ(test::compact(test::schema_component("SpriteAnimateRequest")["example"]),
              R"({"asset_id":"a1b2c3d4-e5f6-7890-abcd-ef1234567890","frames":8,"loop":true,"motion_prompt":"walking cycle animation"})");
}

TEST(Sprites, RequestSchemaFacts) {
    const auto& generate = test::schema_component("SpriteGenerateRequest");
    const auto& animate = test::schema_component("SpriteAnimateRequest");
    // Each request requires exactly one field. Every other property must therefore be nullable,
    // which the type lists below confirm.
    EXPECT_EQ(test::compact(generate["required"]), R"(["prompt"])");
    EXPECT_EQ(test::compact(animate["required"]), R"(["asset_id"])");
    EXPECT_FALSE(generate.contains("default"));
    // Width and height are the only properties with bounds. Their bounds follow the description,
    // and the maximum precedes the minimum in the compacted text.
    EXPECT_EQ(test::compact(generate["properties"]["width"]),
              R"json({"type":["integer","null"],"format":"int32","description":"Image width in pixels (128–1024, default 512)","maximum":1024,"minimum":128})json");
    EXPECT_EQ(test::compact(generate["properties"]["height"]),
              R"json({"type":["integer","null"],"format":"int32","description":"Image height in pixels (128–1024, default 512)","maximum":1024,"minimum":128})json");

    // Every other property: its type and format, then its description and nothing after it
    // (no enum, example or bounds).
    const struct {
        const Value& schema;
        const char* property;
        const char* type_and_format;
    } cases[] = {
        {generate, "description", R"("type":["string","null"])"},
        {generate, "name", R"("type":["string","null"])"},
        {generate, "project_id", R"("type":["string","null"])"},
        {generate, "prompt", R"("type":"string")"},
        {animate, "asset_id", R"("type":"string")"},
        {animate, "duration", R"("type":["number","null"],"format":"float")"},
        {animate, "frames", R"("type":["integer","null"],"format":"int32")"},
        {animate, "loop", R"("type":["boolean","null"])"},
        {animate, "model", R"("type":["string","null"])"},
        {animate, "motion_prompt", R"("type":["string","null"])"},
        {animate, "project_id", R"("type":["string","null"])"},
    };
    // The cases plus width and height must cover every property: 4 generate and 7 animate cases
    // plus 2 gives 13. A property added to either schema without a case here fails this count.
    EXPECT_EQ(generate["properties"].size() + animate["properties"].size(), std::size(cases) + 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // at() rather than operator[], so a missing property raises an error instead of quietly
        // comparing against an absent value.
        const auto& property = c.schema["properties"].at(c.property);
        // The description must be the last key, which rules out an enum, example or bound after
        // it.
        EXPECT_EQ(keys(property).back(), "description");
        // The prefix pins every key before the description. For duration the text must begin with
        // {"type":["number","null"],"format":"float","description":.
        EXPECT_TRUE(test::compact(property).starts_with(std::string("{") + c.type_and_format + ",\"description\":"));
    }
}

// Both job-start schemas are compared whole, including the escaped quotes around status names
// inside their descriptions.
TEST(Sprites, JobSchemas) {
    EXPECT_EQ(test::compact(test::schema_component("SpriteGenerateJobCreated")),
              R"({"type":"object","description":"Sprite generation job created response","required":["job_id"],"properties":{"job_id":{"type":"string","description":"Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\""}}})");
    EXPECT_EQ(test::compact(test::schema_component("SpriteAnimateJobAccepted")),
              R"json({"type":"object","description":"Sprite animation job accepted response (202)","required":["job_id","status"],"properties":{"job_id":{"type":"string","description":"Job ID — poll GET /v1/sprite/job/{job_id} until status is \"completed\""},"status":{"type":"string","description":"Current job status: \"pending\", \"processing\", \"completed\", or \"failed\""}}})json");

    const auto& job = test::schema_component("SpriteJobData");
    // The required list keeps its declaration order, while the property keys below are expected in
    // alphabetical order.
    EXPECT_EQ(test::compact(job["required"]), R"(["id","status","created_at"])");
    EXPECT_EQ(keys(job["properties"]), (std::vector<std::string>{"created_at", "error", "finished_at", "id", "progress",
                                                                 "result", "started_at", "status"}));
    // Values of any kind: no `type`, so no null marker either.
    for (const char* name : {"error", "progress", "result"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(keys(job["properties"][name]), std::vector<std::string>{"description"});
    }
    // The timestamps are nullable strings with no date-time format key.
    for (const char* name : {"started_at", "finished_at"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::compact(job["properties"][name]["type"]), R"(["string","null"])");
        EXPECT_FALSE(job["properties"][name].contains("format"));
    }
}

// Each response component must wrap an inline copy of the schema of the same name and add an
// example beside it.
TEST(Sprites, ResponseComponentsCopyTheSchemaAndAddAnExample) {
    const struct {
        const char* name;
        const char* example;
    } cases[] = {
        {"SpriteGenerateJobCreated", R"({"job_id":"a1b2c3d4-e5f6-7890-abcd-ef1234567890"})"},
        {"SpriteAnimateJobAccepted", R"({"job_id":"a1b2c3d4-e5f6-7890-abcd-ef1234567890","status":"pending"})"},
        {"SpriteJobData", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& response = test::response_component(c.name);
        const auto& schema = test::schema_component(c.name);
        // The response has exactly description and content, in that order, and its description
        // repeats the schema's.
        EXPECT_EQ(keys(response), (std::vector<std::string>{"description", "content"}));
        EXPECT_EQ(response["description"], schema["description"]);
        EXPECT_EQ(keys(response["content"]), std::vector<std::string>{"application/json"});
        const auto& media = response["content"]["application/json"];
        EXPECT_EQ(keys(media), (std::vector<std::string>{"schema", "example"}));
        // Equal compacted text means the media schema is the whole component copied inline. A $ref
        // here would not match.
        EXPECT_EQ(test::compact(media["schema"]), test::compact(schema));
        // SpriteJobData passes a null example because its example is checked field by field below.
        // The key check above still requires the example to exist.
        if (c.example) {
            EXPECT_EQ(test::compact(media["example"]), c.example);
        }
    }
}

TEST(Sprites, CompletedJobExample) {
    const auto& example = test::response_component("SpriteJobData")["content"]["application/json"]["example"];
    // The completed example lists only the required fields plus result. Unset optional fields such
    // as error or finished_at are left out, not written as null.
    EXPECT_EQ(keys(example), (std::vector<std::string>{"created_at", "id", "result", "status"}));
    EXPECT_EQ(example["created_at"], "2026-02-18T12:00:00Z");
    EXPECT_EQ(example["id"], "a1b2c3d4-e5f6-7890-abcd-ef1234567890");
    EXPECT_EQ(example["status"], "completed");
    EXPECT_EQ(keys(example["result"]), (std::vector<std::string>{"gif_url", "spritesheet_url"}));
    const struct {
        const char* key;
        const char* extension;
    } urls[] = {{"gif_url", ".gif?token="}, {"spritesheet_url", ".png?token="}};
    for (const auto& c : urls) {
        const auto url = example["result"][c.key].get<std::string>();
        SCOPED_TRACE(url);
        // Each URL must start with the fixed storage prefix, and its extension must come directly
        // before the token query.
        EXPECT_TRUE(url.starts_with("https://storage.example.com/"));
        const auto query = url.find(c.extension);
        // ASSERT ends the whole test on a miss, so npos never reaches the arithmetic below.
        ASSERT_NE(query, std::string::npos);
        // For a URL ending in .gif?token=abc, query points at the dot. Adding the 11 bytes of
        // ".gif?token=" leaves 3 more bytes, so the size check passes.
        EXPECT_GT(url.size(), query + std::string(c.extension).size());  // a token value follows
    }
}

} // namespace
} // namespace sprites_test
