// The reference page docs/index.html, opened from the disk in a real headless Chromium that may
// fetch nothing but files and data: URLs, shows what a reader of the document should see: the
// introductory text as HTML, every operation under its tag, a search box that finds operations,
// and no error. Screenshots of the first screen and of one operation are kept with the artifacts.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";
import { artifactDir, finishedOperationCount, operations, repoRoot, requiredProgram, tool } from "./support.mjs";

const chromium = requiredProgram("/usr/bin/chromium", "install it with scripts/install-deps.sh --test");
const docs = path.join(repoRoot, "docs");
const pageFile = requiredProgram(path.join(docs, "index.html"), "run scripts/publish-docs.sh and commit docs/");
const artifacts = artifactDir("reference-page");
// the document the page was made from; published_docs holds it to the generator
const document = JSON.parse(readFileSync(path.join(docs, "openapi.json"), "utf8"));

const title = (operation) => operation.summary ?? operation.operationId;

let context;
let userDataDir;
let tab;
const problems = [];

before(async () => {
  const { chromium: browserType } = await tool("playwright-core");
  userDataDir = await mkdtemp(path.join(tmpdir(), "consumers-chromium-"));
  context = await browserType.launchPersistentContext(userDataDir, {
    executablePath: chromium,
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           // no host name is looked up, should a request get past the routes below
           "--host-resolver-rules=MAP * ~NOTFOUND"],
    viewport: { width: 1280, height: 900 },
  });
  // The page is read from the disk: a request for anything but a file or a data: URL is a fault,
  // and so is a file outside docs/ (a link the renderer meant for a web server). The page's web
  // workers start from blob: URLs of its own memory.
  const local = (url) => url.startsWith("data:") || url.startsWith("blob:null/") ||
    (url.startsWith("file:") && fileURLToPath(url.split("#")[0]).startsWith(docs + path.sep));
  context.on("request", (request) => {
    if (!local(request.url())) problems.push(`request that left the disk: ${request.url()}`);
  });
  await context.route((url) => !local(url.href), (route) => route.abort());
  tab = await context.newPage();
  tab.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  tab.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  tab.on("websocket", (socket) => problems.push(`web socket: ${socket.url()}`));
  await tab.goto(pathToFileURL(pageFile).href);
  await tab.locator("#redoc h1").first().waitFor({ timeout: 20_000 });
  // ready once the search box stops saying it is loading
  await tab.locator('[data-testid="search-trigger"]', { hasText: /search/i }).waitFor({ timeout: 20_000 });
  await tab.screenshot({ path: path.join(artifacts, "first-screen.png") });
});

after(async () => {
  await context?.close();
  if (userDataDir) await rm(userDataDir, { recursive: true, force: true });
});

// Markdown headings and tables of a text, with what the page should make of them.
function markdownStructure(text) {
  const lines = text.split("\n");
  const headings = lines.flatMap((line) => {
    const match = /^(#{1,6})\s+(.*?)\s*$/.exec(line);
    return match ? [{ level: match[1].length, text: match[2] }] : [];
  });
  const cells = (line) => line.trim().replace(/^\||\|$/g, "").split("|").map((cell) => cell.trim());
  const tables = [];
  lines.forEach((line, i) => {
    if (!/^\s*\|?\s*:?-{3,}/.test(lines[i + 1] ?? "") || !line.includes("|")) return;
    let rows = 0;
    while ((lines[i + 2 + rows] ?? "").includes("|")) rows += 1;
    tables.push({ header: cells(line), rows });
  });
  return { headings, tables };
}

// Follows a link of the sidebar; answers the id of the section it shows, the path of its route.
async function open(link) {
  const before = tab.url();
  await link.click();
  await tab.waitForURL((url) => url.href !== before);
  return decodeURIComponent(new URL(tab.url()).hash.replace(/^#\//, ""));
}

// The heading of a section, once it is shown.
async function headingOf(sectionId) {
  const heading = tab.locator(`[id="${sectionId}"] h2`).filter({ hasText: /\S/ }).first();
  await heading.waitFor();
  return (await heading.textContent()).trim();
}

describe("the reference page, opened from the disk", () => {
  test("shows the title, and the introductory text's headings and tables as HTML", async () => {
    assert.ok((await tab.locator("#redoc h1").first().innerText()).includes(document.info.title));
    // the text before its first heading, and a section per heading
    const introduction = tab.locator('#redoc main :is([data-section-id="/"], [data-section-id^="/section/"])');

    const { headings, tables } = markdownStructure(document.info.description);
    assert.ok(headings.length > 0 && tables.length > 0, "the introductory text has headings and tables to check");
    const shownHeadings = await introduction.locator(":is(h1, h2, h3, h4, h5, h6)").evaluateAll((elements) =>
      elements.map((h) => ({ level: Number(h.tagName[1]), text: h.textContent.trim() })));
    for (const heading of headings) {
      assert.ok(shownHeadings.some((shown) => shown.level === heading.level && shown.text === heading.text),
                `no <h${heading.level}> "${heading.text}" among ${JSON.stringify(shownHeadings)}`);
    }
    const shownTables = await introduction.locator("table").evaluateAll((elements) =>
      elements.map((table) => ({
        header: [...table.querySelectorAll("thead th")].map((cell) => cell.textContent.trim()),
        rows: table.querySelectorAll("tbody tr").length,
      })));
    assert.deepEqual(shownTables, tables);
    // nothing of the Markdown is left as text
    const text = (await introduction.allInnerTexts()).join("\n");
    assert.doesNotMatch(text, /^#{1,6} |\|\s*-{3,}/m);
  });

  test("shows every operation under its tag", async () => {
    const expected = new Map();
    for (const { operation } of operations(document)) {
      for (const tag of operation.tags ?? []) {
        if (!expected.has(tag)) expected.set(tag, []);
        expected.get(tag).push(title(operation));
      }
    }

    // Each tag with operations is a group of the sidebar: opening it shows the tag's section and
    // lists the tag's operations, whose sections lie inside the tag's. Each operation's section
    // is rendered in turn (through its route, which is quicker than a click).
    const shown = new Map();
    const groups = tab.locator('[data-component-name="Menu/MenuItem"].menu-item-type-group');
    for (let g = 0; g < await groups.count(); g += 1) {
      const group = groups.nth(g);
      const tag = (await group.locator(":scope > a").innerText()).trim();
      const tagId = await open(group.locator(":scope > a"));
      assert.equal(await headingOf(tagId), tag, `section of ${tag}`);
      const items = group.locator('[data-component-name="Menu/MenuItem"] > a');
      await items.first().waitFor();
      const titles = [];
      for (const route of await items.evaluateAll((links) => links.map((a) => a.getAttribute("href")))) {
        await tab.evaluate((hash) => { window.location.hash = hash; }, route);
        const sectionId = decodeURIComponent(route.replace(/^#\//, ""));
        assert.ok(sectionId.startsWith(`${tagId}/`), `${sectionId} is not inside the section of ${tag}`);
        titles.push(await headingOf(sectionId));
        if (sectionId.endsWith("/chat_completion")) {
          await tab.screenshot({ path: path.join(artifacts, "operation-chat_completion.png") });
        }
      }
      shown.set(tag, titles);
    }
    const sorted = (map) => new Map([...map].map(([tag, list]) => [tag, [...list].sort()]).sort());
    assert.deepEqual(sorted(shown), sorted(expected));
    assert.equal([...shown.values()].flat().length, finishedOperationCount, "operations of the finished document");
    assert.ok(existsSync(path.join(artifacts, "operation-chat_completion.png")), "chat_completion was not shown");
  });

  test("the search box finds an operation by a word of its summary, and nothing by a word of none", async () => {
    const withSummary = operations(document).filter(({ operation }) => operation.summary);
    const words = (text) => text.toLowerCase().match(/[a-z]{4,}/g) ?? [];
    // the operations whose summary has a word of its own, and that word
    const distinct = withSummary.flatMap(({ path: route, method, operation }) => {
      const word = words(operation.summary).find((w) =>
        withSummary.every((other) => other.operation === operation || !words(other.operation.summary).includes(w)));
      return word ? [{ word, found: `${method.toUpperCase()} ${route} ${operation.summary}` }] : [];
    });
    assert.ok(distinct.length >= 3, "summaries with words of their own");
    // a few across the document, and a word of no summary
    const cases = [0, Math.floor(distinct.length / 2), distinct.length - 1].map((i) => distinct[i]);
    cases.push({ word: "zzyzxquorble", found: null });

    for (const { word, found } of cases) {
      await tab.keyboard.press("Escape");
      await tab.locator('[data-testid="search-trigger"]').click();
      const input = tab.getByPlaceholder(/search/i);
      await input.fill(word);
      const results = tab.locator('[data-component-name="Search/SearchItem"]');
      if (found === null) {
        await tab.waitForTimeout(500);
        assert.equal(await results.count(), 0, `results for "${word}"`);
        continue;
      }
      await results.first().waitFor();
      const texts = (await results.allInnerTexts()).map((t) => t.split(/\s+/).join(" "));
      assert.ok(texts.some((t) => t.startsWith(found)), `"${word}" did not find ${found}:\n${texts.join("\n")}`);
    }
    await tab.keyboard.press("Escape");
  });

  test("names nothing on the network for a browser to load, in its markup, styles or modules", () => {
    // links for the reader to follow are fine; scripts, styles, fonts, pictures and modules are not
    const remote = String.raw`(?:https?:)?\/\/[^"'\x60\s>);]*`;
    const loads = [
      String.raw`\b(?:src|srcset|poster|data|action|formaction)\s*=\s*\\?["'\x60]?\s*` + remote,
      String.raw`<link\b[^>]*\bhref\s*=\s*\\?["'\x60]?` + remote,
      String.raw`@import\s+(?:url\()?\s*["'\x60]?` + remote,
      String.raw`url\(\s*["'\x60]?` + remote,
      String.raw`\bimport\s*(?:\(|[^;]*?\bfrom)\s*["'\x60]` + remote,
    ];
    const html = readFileSync(pageFile, "utf8");
    assert.deepEqual(loads.flatMap((pattern) => html.match(new RegExp(pattern, "gi")) ?? []), []);
  });

  test("its download links are the documents beside it", async () => {
    const targets = await tab.locator("a[download]").evaluateAll((links) => links.map((a) => a.href));
    const files = [...new Set(targets)].map((href) => fileURLToPath(href));
    assert.deepEqual(files.sort(), [path.join(docs, "openapi.json"), path.join(docs, "openapi.yaml")]);
  });

  test("it raised no error and fetched nothing from elsewhere, to its last moment", async () => {
    // what a page reports when it is left goes out then
    await tab.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(problems, []);
  });
});
