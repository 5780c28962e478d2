// The document in both forms is a valid OpenAPI 3.1 document for two independent validators, and
// the two forms read back as the same tree.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";
import { jsonReading, tool, yamlReading } from "./support.mjs";

const schemaBase = "https://spec.openapis.org/oas/3.1/schema-base";

let seriousmeValidator;

// Each validator answers with a list of readable problems; an empty list means valid.
const validators = {
  // The OpenAPI 3.1 schema, with `$ref` resolution across the document.
  async seriousme(document) {
    const { Validator } = await tool("@seriousme/openapi-schema-validator");
    seriousmeValidator ??= new Validator();
    const result = await seriousmeValidator.validate(structuredClone(document));
    if (result.valid) return [];
    if (!Array.isArray(result.errors)) return [String(result.errors)];
    return result.errors.map((e) => `${e.instancePath || "/"}: ${e.message} ${JSON.stringify(e.params)}`);
  },
  // The schema-base variant checks every Schema Object against the OpenAPI dialect as well. The
  // meta-schemas are registered by the package itself, so nothing is fetched.
  async hyperjump(document) {
    const { validate } = await tool("@hyperjump/json-schema/openapi-3-1");
    const { BASIC } = await tool("@hyperjump/json-schema/experimental");
    const output = await validate(schemaBase, structuredClone(document), BASIC);
    if (output.valid) return [];
    return output.errors.map((e) => `${e.instanceLocation}: ${e.keyword} (${e.absoluteKeywordLocation})`);
  },
};

let json;
let yaml;

before(async () => {
  json = jsonReading();
  yaml = await yamlReading();
});

describe("both forms read back as one tree", () => {
  test("every YAML mapping key is text", () => {
    assert.deepEqual(yaml.nonStringKeys, [], "YAML keys that a core-schema reader takes for another type");
  });

  test("YAML and JSON readings are deeply equal, keys in the same order", () => {
    assert.deepStrictEqual(yaml.document, json);
    assert.equal(JSON.stringify(yaml.document), JSON.stringify(json), "same keys, different order");
  });
});

describe("valid OpenAPI 3.1", () => {
  for (const [name, validator] of Object.entries(validators)) {
    for (const form of ["json", "yaml"]) {
      test(`${name} accepts the ${form} output`, async () => {
        const document = form === "json" ? json : yaml.document;
        assert.deepEqual(await validator(document), []);
      });
    }
  }
});

function addSchemaComponent(d, name, schema) {
  d.components ??= {};
  d.components.schemas ??= {};
  d.components.schemas[name] = schema;
}

// Broken copies of the real document, each with the validators expected to reject it: a validator
// that accepts everything would pass the tests above.
const breakages = [
  {
    what: "a response without its description",
    rejectedBy: ["seriousme", "hyperjump"],
    breakCopy(d) {
      const [operation] = Object.values(Object.values(d.paths)[0]);
      delete Object.values(operation.responses)[0].description;
    },
  },
  {
    what: "a document without info",
    rejectedBy: ["seriousme", "hyperjump"],
    breakCopy(d) {
      delete d.info;
    },
  },
  {
    what: "a parameter in the request body, the OpenAPI 2 way",
    rejectedBy: ["seriousme", "hyperjump"],
    breakCopy(d) {
      const [operation] = Object.values(Object.values(d.paths)[0]);
      operation.parameters = [{ name: "body", in: "body", required: true, schema: { type: "object" } }];
    },
  },
  {
    what: "a schema whose type is not a JSON Schema type",
    rejectedBy: ["hyperjump"],
    breakCopy(d) {
      addSchemaComponent(d, "Broken", { type: "objekt" });
    },
  },
  {
    what: "a reference to a schema component that does not exist",
    rejectedBy: ["seriousme"],
    breakCopy(d) {
      addSchemaComponent(d, "Broken", { $ref: "#/components/schemas/NoSuchComponent" });
    },
  },
];

describe("each validator rejects a broken copy", () => {
  for (const { what, rejectedBy, breakCopy } of breakages) {
    for (const name of rejectedBy) {
      test(`${name} rejects ${what}`, async (t) => {
        const copy = structuredClone(json);
        breakCopy(copy);
        const problems = await validators[name](copy);
        assert.ok(problems.length > 0, `${name} accepted ${what}`);
        t.diagnostic(problems[0]);
      });
    }
  }
});
