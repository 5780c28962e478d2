// Every example in the document validates against the schema it illustrates (JSON Schema 2020-12,
// `$ref`s resolved inside the document).
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { jsonReading, pointer, tool } from "./support.mjs";

// Examples that cannot validate on purpose: location -> why. Each must still fail, so the list
// cannot outlive its reasons.
const knownInvalidExamples = new Map([]);

const documentId = "https://generated-openapi.invalid/openapi.json";

const schemaMaps = ["properties", "patternProperties", "$defs", "dependentSchemas"];
const schemaLists = ["allOf", "anyOf", "oneOf", "prefixItems"];
const schemaSingles = [
  "items", "additionalProperties", "propertyNames", "not", "if", "then", "else", "contains",
  "unevaluatedItems", "unevaluatedProperties",
];

// Calls visit(schema, tokens) for a schema and every schema nested in it.
function walkSchema(schema, tokens, visit) {
  if (schema === null || typeof schema !== "object") return;
  visit(schema, tokens);
  for (const key of schemaMaps) {
    for (const [name, child] of Object.entries(schema[key] ?? {})) walkSchema(child, [...tokens, key, name], visit);
  }
  for (const key of schemaLists) {
    (schema[key] ?? []).forEach((child, i) => walkSchema(child, [...tokens, key, i], visit));
  }
  for (const key of schemaSingles) {
    if (key in schema) walkSchema(schema[key], [...tokens, key], visit);
  }
}

// Every example of the document with the location of the schema it illustrates.
function exampleSites(document) {
  const sites = [];
  const add = (exampleTokens, value, schemaTokens) => sites.push({ exampleTokens, value, schemaTokens });

  const schemaSite = (schema, tokens) =>
    walkSchema(schema, tokens, (s, at) => {
      if ("example" in s) add([...at, "example"], s.example, at);
      (Array.isArray(s.examples) ? s.examples : []).forEach((v, i) => add([...at, "examples", i], v, at));
    });

  // parameters, headers and media types: `example`, named `examples`, and their own schema
  const exampleHolder = (holder, tokens) => {
    if (!holder || typeof holder !== "object") return;
    if (holder.schema === undefined) return;
    const schemaTokens = [...tokens, "schema"];
    schemaSite(holder.schema, schemaTokens);
    if ("example" in holder) add([...tokens, "example"], holder.example, schemaTokens);
    for (const [name, named] of Object.entries(holder.examples ?? {})) {
      if (named && "value" in named) add([...tokens, "examples", name, "value"], named.value, schemaTokens);
    }
  };
  const contentOf = (owner, tokens) => {
    for (const [type, media] of Object.entries(owner?.content ?? {})) exampleHolder(media, [...tokens, "content", type]);
  };
  const response = (r, tokens) => {
    contentOf(r, tokens);
    for (const [name, header] of Object.entries(r?.headers ?? {})) exampleHolder(header, [...tokens, "headers", name]);
  };
  const parameters = (list, tokens) => (list ?? []).forEach((p, i) => exampleHolder(p, [...tokens, "parameters", i]));

  for (const [route, item] of Object.entries(document.paths ?? {})) {
    parameters(item.parameters, ["paths", route]);
    for (const [method, operation] of Object.entries(item)) {
      if (!operation || typeof operation !== "object" || !("responses" in operation)) continue;
      const at = ["paths", route, method];
      parameters(operation.parameters, at);
      contentOf(operation.requestBody, [...at, "requestBody"]);
      for (const [status, r] of Object.entries(operation.responses)) response(r, [...at, "responses", status]);
    }
  }
  const components = document.components ?? {};
  for (const [name, schema] of Object.entries(components.schemas ?? {})) schemaSite(schema, ["components", "schemas", name]);
  for (const [name, r] of Object.entries(components.responses ?? {})) response(r, ["components", "responses", name]);
  for (const [name, p] of Object.entries(components.parameters ?? {})) exampleHolder(p, ["components", "parameters", name]);
  for (const [name, h] of Object.entries(components.headers ?? {})) exampleHolder(h, ["components", "headers", name]);
  for (const [name, b] of Object.entries(components.requestBodies ?? {})) contentOf(b, ["components", "requestBodies", name]);
  return sites;
}

// Validates every example; answers the sites, and one line per example that fails.
async function checkExamples(document) {
  const { default: Ajv2020 } = await tool("ajv/dist/2020.js");
  const { default: addFormats } = await tool("ajv-formats");
  const ajv = new Ajv2020({ allErrors: true, strict: true, strictTypes: false, validateSchema: false });
  addFormats(ajv);
  // OpenAPI's own schema keywords carry no validation
  ajv.addVocabulary(["example", "xml", "externalDocs", "discriminator"]);
  // nor do the document's own keys, which ajv sees on the way to a schema inside it
  ajv.addVocabulary(["openapi", "info", "jsonSchemaDialect", "servers", "paths", "webhooks", "components",
                     "security", "tags"]);
  // The whole document is one schema resource, so "#/components/schemas/X" and every inline schema
  // are reachable by JSON pointer from the same base.
  ajv.addSchema({ ...structuredClone(document), $id: documentId });

  const sites = exampleSites(document);
  const failures = [];
  for (const site of sites) {
    const location = pointer(...site.exampleTokens);
    let validate;
    try {
      validate = ajv.getSchema(documentId + pointer(...site.schemaTokens));
    } catch (error) {
      failures.push(`${location}: its schema does not compile: ${error.message}`);
      continue;
    }
    if (!validate(site.value)) {
      failures.push(`${location}: ${ajv.errorsText(validate.errors, { dataVar: "example" })}`);
    }
  }
  return { sites, failures };
}

describe("examples validate against their schemas", () => {
  test("every example of the generated document", async (t) => {
    const { sites, failures } = await checkExamples(jsonReading());
    t.diagnostic(`${sites.length} examples checked`);
    const unexpected = failures.filter((line) => !knownInvalidExamples.has(line.split(": ")[0]));
    assert.deepEqual(unexpected, []);
    for (const [location, why] of knownInvalidExamples) {
      assert.ok(failures.some((line) => line.startsWith(`${location}: `)), `${location} validates now (${why})`);
    }
  });

  test("an invalid example is reported at its location, in every place examples live", async () => {
    const document = jsonReading();
    document.components ??= {};
    document.components.schemas ??= {};
    document.components.schemas.ExampleCheck = {
      type: "object",
      required: ["count"],
      properties: { count: { type: "integer", format: "int32", example: 2 ** 40 } },
      examples: [{ count: 1 }, { count: "one" }],
    };
    const media = { schema: { $ref: "#/components/schemas/ExampleCheck" } };
    document.paths["/example-check/{id}"] = {
      post: {
        parameters: [{ name: "id", in: "path", required: true, schema: { type: "integer" }, example: "x" }],
        requestBody: { content: { "application/json": { ...media, examples: { first: { value: {} } } } } },
        responses: { 200: { description: "", content: { "application/json": { ...media, example: { count: 1.5 } } } } },
      },
    };
    const { failures } = await checkExamples(document);
    const locations = failures.map((line) => line.split(": ")[0]);
    assert.deepEqual(locations.sort(), [
      "#/components/schemas/ExampleCheck/examples/1",
      "#/components/schemas/ExampleCheck/properties/count/example",
      "#/paths/~1example-check~1{id}/post/parameters/0/example",
      "#/paths/~1example-check~1{id}/post/requestBody/content/application~1json/examples/first/value",
      "#/paths/~1example-check~1{id}/post/responses/200/content/application~1json/example",
    ]);
    assert.match(failures.find((l) => l.includes("examples/first")), /must have required property 'count'/);
    for (const line of failures) assert.match(line, /: example(\/count)? must /);
  });
});
