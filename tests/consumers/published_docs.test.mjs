// The committed documents in docs/ are exactly what the generator writes today.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { artifactDir, repoRoot, writeGeneratorFile } from "./support.mjs";

const hint = "run scripts/publish-docs.sh and commit docs/";

for (const format of ["json", "yaml"]) {
  const published = path.join(repoRoot, "docs", `openapi.${format}`);

  test(`docs/openapi.${format} is the generator's output`, () => {
    const freshFile = path.join(artifactDir("published"), `openapi.${format}`);
    writeGeneratorFile(format, freshFile);
    assert.ok(existsSync(published), `docs/openapi.${format} is missing: ${hint}`);
    // bytes, and no diff: a diff of two large documents would bury the hint
    assert.ok(readFileSync(published).equals(readFileSync(freshFile)), `docs/openapi.${format} is out of date: ${hint}`);
  });
}
