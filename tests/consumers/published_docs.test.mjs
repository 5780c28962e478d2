// The committed files in docs/ are exactly what scripts/publish-docs.sh makes of the generator's
// output today: the document in both forms, and the reference page rendered from it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { before, test } from "node:test";
import { artifactDir, generator, repoRoot } from "./support.mjs";

const hint = "run scripts/publish-docs.sh and commit docs/";
const fresh = artifactDir("published");

before(() => {
  execFileSync(path.join(repoRoot, "scripts/publish-docs.sh"), [fresh], {
    env: { ...process.env, GENERATE_OPENAPI: generator },
    stdio: ["ignore", "ignore", "inherit"],
  });
});

for (const file of ["openapi.json", "openapi.yaml", "index.html"]) {
  test(`docs/${file} is what the generator's output gives`, () => {
    const published = path.join(repoRoot, "docs", file);
    assert.ok(existsSync(published), `docs/${file} is missing: ${hint}`);
    // bytes, and no diff: a diff of two large files would bury the hint
    assert.ok(readFileSync(published).equals(readFileSync(path.join(fresh, file))), `docs/${file} is out of date: ${hint}`);
  });
}
