/*
 * Describes the model catalogue endpoint as a chain of schema components: a price, a provider that
 * carries a price, a model that carries a price and an optional provider list, and a list envelope
 * over models. Each level refers to the one below it by ref, so each shape is written once. The
 * envelope also yields the response component that list_models builds for its success answer.
 */
#include "developer_api/catalog.hpp"

#include "developer_api/shared_responses.hpp"
#include "openapi/builders.hpp"

using namespace openapi;

namespace developer_api::catalog {

// The kinds and their billing units are named only in these texts; no schema
// declares them as an enum.
const Component<Schema> catalog_price_schema = component<"CatalogPrice">([] {
    // The price is a double rather than an integer because a price can be a fraction of a Joule,
    // as the example of 0.3 per `1k_tokens` shows; `per` names the unit that the `joules` figure
    // applies to.
    return object()
        .description("A price in Joules, per the unit the model's kind is billed in.")
        .required({"joules", "per"})
        .property("joules", double_number()
                                .description("Joules per `per`, before any peak-hour multiplier")
                                .example(0.3))
        .property("per", string()
                             .description("`1k_tokens` (chat, embedding), `1k_characters` (voice), `image`\n"
                                          "(image generation and editing) or `video` (one default clip: 5 s at "
                                          "720p)")
                             .example("1k_tokens"));
});

// A provider's price is a ref to CatalogPrice with a description of its own on top of the
// reference, so a model with a providers list has one price per provider besides its base price.
const Component<Schema> catalog_provider_schema = component<"CatalogProvider">([] {
    return object()
        .description("One upstream provider of a chat model.")
        .required({"id", "name", "price"})
        .property("id", string()
                            .description("What `mervane-suggested-model` takes to suggest the model on this\n"
                                         "provider. The model's own provider has the model's `id`.")
                            .example("deepseek_v3_2__deepinfra"))
        .property("name", string().description("The provider's name").example("DeepInfra (FP4)"))
        .property("price", ref(catalog_price_schema).description("The model's price on this provider"));
});

const Component<Schema> catalog_model_schema = component<"CatalogModel">([] {
    // Seven properties are required. The fields providers, thinking and model_key are left out of
    // that list because each applies to one kind only and is absent otherwise; thinking and
    // model_key are also nullable, so a client must accept both absence and null.
    return object()
        .description("One model of the Mervane catalogue.")
        .required({"id", "object", "kind", "name", "description", "price", "patron_only"})
        .property("id", string()
                            .description("What `mervane-suggested-model` takes to suggest this model")
                            .example("deepseek_v3_2"))
        .property("object", string().description("Always `model`").example("model"))
        .property("kind", string()
                              .description("`llm` (chat), `image_gen`, `image_edit`, `tts` (voice), `embedding` or\n"
                                           "`video`. A model that does image generation and editing is listed under\n"
                                           "both, with the same `id`.")
                              .example("llm"))
        .property("name", string().description("The model's name, as players see it").example("DeepSeek V3.2"))
        .property("description", string().description("A one-line description"))
        .property("price", ref(catalog_price_schema).description("The model's base price"))
        .property("patron_only", boolean().description("Only patrons can use it: suggested to another player, "
                                                       "their default\nmodel serves instead"))
        .property("providers", array(ref(catalog_provider_schema))
                                   .description("Chat only: the providers that serve the model, its own first. "
                                                "Absent when\none provider serves it."))
        .property("thinking", boolean().nullable().description(
                                  "Chat only: the model's default Thinking mode. Absent when the model has\nnone."))
        .property("model_key", string()
                                   .nullable()
                                   .description("Embedding only: the name the `/v1/embeddings` body's `model` takes")
                                   .example("text-embedding-3-small"));
});

// One DescribedBody feeds both the CatalogModels schema and the CatalogModels response below, so
// the two share one shape and one description.
constexpr DescribedBody catalog_models{"The Mervane model catalogue.", [] {
    // The description of data ties its order to the order in which the kind property lists its
    // values, from `llm` to `video`.
    return object()
        .required({"object", "data"})
        .property("object", string().description("Always `list`").example("list"))
        .property("data", array(ref(catalog_model_schema))
                              .description("The models, by kind in the order of the `kind` values"));
}};

const Component<Schema> catalog_models_schema = component<"CatalogModels">([] { return catalog_models.schema(); });

const Component<Response> catalog_models_response = component<"CatalogModels">([] {
    return catalog_models.response();
});

// The kind filter is optional and nullable, its example `llm` is one of the six kind values, and
// leaving it out lists every kind. The codes "400" and "502" are passed to native_responses
// alongside the success response.
Operation list_models() {
    return Operation{
        .summary = "List the Mervane model catalogue",
        .description = "Every model a mod can suggest for a feature with the `mervane-suggested-model`\n"
                       "header, which takes a model's `id` (for chat, a provider's `id` also picks the\n"
                       "provider). The free chat model is not listed: it can't be suggested.\n"
                       "Prices are base prices, in Joules per each kind's unit.",
        .operation_id = "list_catalog_models",
        .parameters = std::vector<Parameter>{
            query_parameter("kind",
                            "Only this kind: `llm` (chat), `image_gen`, `image_edit`, `tts` (voice),\n"
                            "`embedding` or `video`. Every kind when absent.",
                            Presence::Optional, string().nullable(), "llm"),
        },
        .responses = native_responses(catalog_models_response.build(), {"400", "502"}),
    };
}

} // namespace developer_api::catalog
