// What every consumer check shares: the generator's real output in both forms, the operations it
// declares, a folder for artifacts, and loud failures when a tool is not installed.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(import.meta.url);

const installHint = "run `npm ci` at the repository root (scripts/test.sh does it)";

function requiredEnv(name) {
  const value = process.env[name];
  assert.ok(value, `${name} is not set: run this check through ctest (ctest --preset release -L consumers)`);
  return value;
}

// The binary under test; CMake passes its path.
export const generator = requiredEnv("GENERATE_OPENAPI");

export const finishedOperationCount = 50;

// Files a reader may want to look at after a run (screenshots, lint reports).
export function artifactDir(name) {
  const base = process.env.CONSUMER_ARTIFACTS ?? mkdtempSync(path.join(tmpdir(), "consumers-"));
  const dir = path.join(base, name);
  mkdirSync(dir, { recursive: true });
  return dir;
}

// Imports an npm package, or fails with the command that installs it.
export async function tool(specifier) {
  try {
    return await import(specifier);
  } catch (error) {
    if (error?.code === "ERR_MODULE_NOT_FOUND" || error?.code === "MODULE_NOT_FOUND") {
      throw new Error(`${specifier} is not installed: ${installHint}`, { cause: error });
    }
    throw error;
  }
}

// The file of an npm package, or a failure with the command that installs it.
export function toolFile(specifier) {
  try {
    return require.resolve(specifier);
  } catch (error) {
    throw new Error(`${specifier} is not installed: ${installHint}`, { cause: error });
  }
}

export function requiredProgram(file, installedBy) {
  assert.ok(existsSync(file), `${file} is missing: ${installedBy}`);
  return file;
}

// Standard output of the generator, without the line feed it adds after the document.
export function generatorText(format) {
  const text = execFileSync(generator, [format], { encoding: "utf8", maxBuffer: 64 << 20 });
  assert.ok(text.endsWith("\n"), `${format} output on stdout must end with a line feed`);
  return text.slice(0, -1);
}

// The generator's file form: `generate_openapi FORMAT PATH`.
export function writeGeneratorFile(format, file) {
  execFileSync(generator, [format, file], { encoding: "utf8" });
  return readFileSync(file, "utf8");
}

export function jsonReading() {
  return JSON.parse(generatorText("json"));
}

// The YAML text read under the YAML 1.2 core schema. Mappings are read as real maps so that a key
// the renderer failed to quote ('200' written as 200) shows up as a non-string key instead of being
// turned back into text by the object model.
export async function yamlReading(text = generatorText("yaml")) {
  const yaml = await tool("js-yaml");
  const tree = yaml.load(text, { schema: yaml.CORE_SCHEMA.withTags(yaml.realMapTag) });
  const nonStringKeys = [];
  const toPlain = (node, where) => {
    if (node instanceof Map) {
      const object = {};
      for (const [key, value] of node) {
        if (typeof key !== "string") nonStringKeys.push(`${where}/${String(key)} (${typeof key})`);
        object[String(key)] = toPlain(value, `${where}/${pointerToken(String(key))}`);
      }
      return object;
    }
    if (Array.isArray(node)) return node.map((item, i) => toPlain(item, `${where}/${i}`));
    return node;
  };
  const document = toPlain(tree, "#");
  return { document, nonStringKeys };
}

export function pointerToken(key) {
  return String(key).replaceAll("~", "~0").replaceAll("/", "~1");
}

export function pointer(...tokens) {
  return "#" + tokens.map((token) => "/" + pointerToken(token)).join("");
}

const methods = ["get", "put", "post", "delete", "options", "head", "patch", "trace"];

// Every operation of the document, in document order.
export function operations(document) {
  const list = [];
  for (const [route, item] of Object.entries(document.paths ?? {})) {
    for (const method of methods) {
      if (item[method]) list.push({ path: route, method, operation: item[method] });
    }
  }
  return list;
}

// The examples of an operation's request body, per media type: named examples and single ones.
export function requestExamples(operation) {
  const found = [];
  for (const [mediaType, media] of Object.entries(operation.requestBody?.content ?? {})) {
    for (const [name, example] of Object.entries(media.examples ?? {})) {
      found.push({ mediaType, name, value: example.value });
    }
    if ("example" in media) found.push({ mediaType, name: null, value: media.example });
  }
  return found;
}
