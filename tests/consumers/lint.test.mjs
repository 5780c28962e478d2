// Redocly CLI lints the generator's files with its `spec` ruleset: zero problems.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { promisify } from "node:util";
import { artifactDir, jsonReading, repoRoot, toolFile, writeGeneratorFile } from "./support.mjs";

const cli = toolFile("@redocly/cli/bin/cli.js");
const config = path.join(repoRoot, "tests/consumers/redocly.yaml");
const work = artifactDir("lint");

// Lints one file; the report is kept beside it.
async function lint(file) {
  const { stdout } = await promisify(execFile)(
    process.execPath,
    [cli, "lint", "--config", config, "--format", "json", "--max-problems", "1000", file],
    {
      cwd: work,
      env: {
        ...process.env,
        REDOCLY_TELEMETRY: "off",
        REDOCLY_SUPPRESS_UPDATE_NOTICE: "true",
        REDOCLY_SUPPRESS_NOTIFICATIONS: "true",
      },
      maxBuffer: 64 << 20,
    },
  ).catch((error) => {
    // lint exits non-zero when it finds errors; the JSON report is still on stdout
    if (error.stdout?.trim().startsWith("{")) return error;
    throw error;
  });
  writeFileSync(`${file}.lint.json`, stdout);
  const report = JSON.parse(stdout);
  return report.problems.map(
    (p) => `${p.ruleId} ${p.severity} at ${p.location?.[0]?.pointer ?? "?"}: ${p.message}`,
  );
}

describe("redocly lint, spec ruleset", { concurrency: true }, () => {
  for (const format of ["json", "yaml"]) {
    test(`the ${format} file has no problems`, async () => {
      const file = path.join(work, `openapi.${format}`);
      writeGeneratorFile(format, file);
      assert.deepEqual(await lint(file), []);
    });
  }

  test("a copy with an undeclared path parameter and a repeated operation id fails", async () => {
    const copy = jsonReading();
    const [first] = Object.values(Object.values(copy.paths)[0]);
    const second = structuredClone(first);
    copy.paths["/lint-check/{undeclared}"] = { get: second };
    const file = path.join(work, "broken.json");
    writeFileSync(file, JSON.stringify(copy, null, 2));
    const rules = (await lint(file)).map((line) => line.split(" ")[0]);
    assert.ok(rules.includes("path-parameters-defined"), rules.join(", "));
    assert.ok(rules.includes("operation-operationId-unique"), rules.join(", "));
  });
});
