// Swagger UI, in a real headless Chromium, shows what a reader of the generated document should
// see: the title and version, every operation under its tag, request examples, and no error.
import assert from "node:assert/strict";
import { readFile, rm, mkdtemp } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import {
  artifactDir, finishedOperationCount, generatorText, jsonReading, operations,
  requestExamples, requiredProgram, tool, toolFile,
} from "./support.mjs";

const chromium = requiredProgram("/usr/bin/chromium", "install it with scripts/install-deps.sh --test");
const swaggerDir = path.dirname(toolFile("swagger-ui-dist/package.json"));
const artifacts = artifactDir("swagger-ui");

const page = (documentUrl) => `<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="UTF-8">
  <title>Swagger UI</title>
  <link rel="stylesheet" href="/swagger-ui/swagger-ui.css">
</head>
<body>
  <div id="swagger-ui"></div>
  <script src="/swagger-ui/swagger-ui-bundle.js"></script>
  <script>
    window.ui = SwaggerUIBundle({
      url: ${JSON.stringify(documentUrl)},
      dom_id: "#swagger-ui",
      presets: [SwaggerUIBundle.presets.apis],
      layout: "BaseLayout",
      validatorUrl: null,
      displayOperationId: true,
    });
  </script>
</body>
</html>`;

const contentTypes = { ".js": "text/javascript", ".css": "text/css", ".png": "image/png", ".map": "application/json" };

// Swagger UI and the generator's output in both forms, on a loopback port.
function serve(documents) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const send = (status, type, body) => response.writeHead(status, { "content-type": type }).end(body);
    if (url.pathname === "/") return send(200, "text/html; charset=utf-8", page(url.searchParams.get("doc")));
    if (documents[url.pathname]) return send(200, documents[url.pathname].type, documents[url.pathname].text);
    const file = url.pathname.startsWith("/swagger-ui/") && path.basename(url.pathname);
    if (file) {
      try {
        return send(200, contentTypes[path.extname(file)] ?? "application/octet-stream",
                    await readFile(path.join(swaggerDir, file)));
      } catch {}
    }
    send(404, "text/plain", "not found");
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

let server;
let origin;
let context;
let userDataDir;
const document = jsonReading();

before(async () => {
  server = await serve({
    "/openapi.json": { type: "application/json; charset=utf-8", text: generatorText("json") },
    "/openapi.yaml": { type: "application/yaml; charset=utf-8", text: generatorText("yaml") },
  });
  origin = `http://127.0.0.1:${server.address().port}`;
  const { chromium: browserType } = await tool("playwright-core");
  userDataDir = await mkdtemp(path.join(tmpdir(), "consumers-chromium-"));
  context = await browserType.launchPersistentContext(userDataDir, {
    executablePath: chromium,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
           "--disable-component-update", "--no-first-run",
           // nothing but the loopback test server is ever looked up
           "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"],
    viewport: { width: 1280, height: 900 },
  });
});

after(async () => {
  await context?.close();
  server?.close();
  if (userDataDir) await rm(userDataDir, { recursive: true, force: true });
});

// Opens the page for one document and waits until Swagger UI has rendered it or failed.
async function open(documentPath) {
  const tab = await context.newPage();
  const problems = [];
  tab.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  tab.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  // Everything the page needs is on the loopback server; anything else is a fault.
  await tab.route((url) => url.origin !== origin, (route) => {
    problems.push(`request outside the test server: ${route.request().url()}`);
    return route.abort();
  });
  await tab.goto(`${origin}/?doc=${encodeURIComponent(documentPath)}`);
  await tab.waitForSelector(".information-container .info .title, .errors-wrapper, .loading-container .info",
                            { timeout: 20_000 });
  return { tab, problems };
}

// What the page shows: tag sections with their operation blocks.
async function shownSections(tab) {
  return tab.$$eval(".opblock-tag-section", (sections) =>
    sections.map((section) => ({
      tag: section.querySelector(".opblock-tag")?.getAttribute("data-tag"),
      operations: [...section.querySelectorAll(".opblock")].map((block) => ({
        method: block.querySelector(".opblock-summary-method")?.textContent.trim().toLowerCase(),
        path: block.querySelector(".opblock-summary-path")?.getAttribute("data-path"),
        operationId: block.querySelector(".opblock-summary-operation-id")?.textContent.trim() ?? "",
      })),
    })),
  );
}

for (const form of ["json", "yaml"]) {
  describe(`Swagger UI with the ${form} document`, () => {
    let tab;
    let problems;

    before(async () => {
      ({ tab, problems } = await open(`/openapi.${form}`));
    });

    after(async () => {
      await tab?.screenshot({ path: path.join(artifacts, `swagger-ui-${form}.png`), fullPage: true });
      await tab?.close();
    });

    test("shows the title and version, and no error", async () => {
      const errors = tab.locator(".errors-wrapper, .loading-container .info");
      assert.equal(await errors.count(), 0, (await errors.allInnerTexts()).join("\n"));
      const title = tab.locator(".information-container .info .title");
      assert.ok((await title.innerText()).includes(document.info.title), await title.innerText());
      assert.equal((await title.locator("small:not(.version-stamp) .version").innerText()).trim(), document.info.version);
      assert.equal((await title.locator(".version-stamp .version").innerText()).trim(), "OAS 3.1");
    });

    test("shows one block per operation, under the tags the operations carry", async () => {
      const expected = new Map();
      for (const { path: route, method, operation } of operations(document)) {
        for (const tag of operation.tags?.length ? operation.tags : ["default"]) {
          if (!expected.has(tag)) expected.set(tag, []);
          expected.get(tag).push(`${method} ${route} ${operation.operationId ?? ""}`.trim());
        }
      }
      const declared = new Set((document.tags ?? []).map((tag) => tag.name));
      const shown = new Map();
      let blocks = 0;
      for (const section of await shownSections(tab)) {
        blocks += section.operations.length;
        if (section.operations.length === 0) {
          // a declared tag that no operation carries is shown empty
          assert.ok(declared.has(section.tag), `empty section for undeclared tag ${section.tag}`);
          continue;
        }
        shown.set(section.tag, section.operations.map((o) => `${o.method} ${o.path} ${o.operationId}`.trim()));
      }
      const sorted = (map) => new Map([...map].map(([tag, list]) => [tag, [...list].sort()]).sort());
      assert.deepEqual(sorted(shown), sorted(expected));
      const expectedBlocks = [...expected.values()].reduce((n, list) => n + list.length, 0);
      assert.equal(blocks, expectedBlocks);
      assert.equal(blocks, finishedOperationCount, "operation blocks of the finished document");
    });

    test("an operation with request examples shows them when expanded", async (t) => {
      const withExamples = operations(document).filter(({ operation }) => shownExamples(operation).length > 0);
      const isChat = ({ operation }) => operation.operationId === "chat_completion";
      assert.ok(withExamples.some(isChat), "chat_completion has no request examples");
      t.diagnostic(`${withExamples.length} operations with request examples`);
      for (const { path: route, method, operation } of withExamples) {
        const what = `${method.toUpperCase()} ${route}`;
        const block = tab.locator(".opblock").filter({
          has: tab.locator(`.opblock-summary-path[data-path="${route}"]`),
        }).filter({ has: tab.locator(`.opblock-summary-method`, { hasText: new RegExp(`^${method}$`, "i") }) });
        assert.equal(await block.count(), 1, `one block for ${what}`);
        await block.locator(".opblock-summary-control").click();
        const body = block.locator(".opblock-section-request-body");
        await body.waitFor({ timeout: 10_000 });

        for (const mediaType of new Set(shownExamples(operation).map((e) => e.mediaType))) {
          await showMediaType(body, operation, mediaType);
          const examples = shownExamples(operation).filter((e) => e.mediaType === mediaType);
          const named = examples.filter((e) => e.name !== null);
          if (named.length > 0) {
            const labels = await body.locator(".examples-select select option").allInnerTexts();
            const media = operation.requestBody.content[mediaType];
            assert.deepEqual(labels.map((l) => l.trim()), named.map((e) => media.examples[e.name].summary ?? e.name),
                             `${what} ${mediaType}: example names`);
          }
          // the first example is the one on show
          const code = await body.locator(".highlight-code").first().innerText();
          assert.deepStrictEqual(JSON.parse(code), examples[0].value, `${what} ${mediaType}: shown example`);
        }
      }
    });

    test("the page raised no error and fetched nothing from elsewhere", () => {
      assert.deepEqual(problems, []);
    });
  });
}

// Request examples that Swagger UI shows as example values: those of JSON media types.
function shownExamples(operation) {
  return requestExamples(operation).filter((e) => /[/+]json$/.test(e.mediaType));
}

// Makes the request body show one media type: Swagger UI offers a choice when there are several.
async function showMediaType(body, operation, mediaType) {
  const select = body.locator("select.content-type");
  if (await select.count()) {
    await select.selectOption(mediaType);
  } else {
    assert.deepEqual(Object.keys(operation.requestBody.content), [mediaType], "no media type choice shown");
  }
}
