// Drives Debian's chromium, headless, through the DevTools protocol against the running
// program: the page loads without console errors, shows the live frame as the server
// made it, follows a new sweep without a reload, draws a year's chart, downloads the
// CSV, and stays usable on a phone and a desktop.
//   node page_check.mjs URL OUT_DIR
// Writes OUT_DIR/download/history.csv and OUT_DIR/range.txt (from, to, console) for the
// caller to compare with --export-csv, and screenshots when CALVESSA_WEB_SHOTS names a
// folder (with CALVESSA_WEB_SHOT_TAG in their names).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [url, outDir] = process.argv.slice(2);
const shots = process.env.CALVESSA_WEB_SHOTS || "";
const tag = process.env.CALVESSA_WEB_SHOT_TAG || "en";
const token = process.env.CALVESSA_WEB_TOKEN || "";
const problems = [];
const fail = (text) => { problems.push(text); console.error("FAIL: " + text); };

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("which", [name], { encoding: "utf8" }).trim(); } catch (e) { /* next */ }
  }
  throw new Error("chromium is not on PATH");
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "calvessa-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  `--user-data-dir=${profile}`];
// The sandbox needs an unprivileged user; as root chromium refuses to start with it.
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromiumOnPath(), args, headless: true, userDataDir: profile });

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

// Every text of the live part as the page shows it, and the frame it rendered.
const shownTexts = () => page.evaluate(() => {
  const rows = {};
  for (const card of document.querySelectorAll("[data-row]")) {
    rows[card.dataset.row] = {};
    for (const cell of card.querySelectorAll("[data-col]")) rows[card.dataset.row][cell.dataset.col] = cell.textContent;
  }
  const extremes = {};
  for (const tr of document.querySelectorAll("[data-extreme]")) {
    extremes[tr.dataset.extreme] = {};
    for (const cell of tr.querySelectorAll("[data-col]")) extremes[tr.dataset.extreme][cell.dataset.col] = cell.textContent;
  }
  // Each rain chart's top label: its scale.
  const rain = [...document.querySelectorAll("[data-rain]")].map((column) => column.querySelector(".scale").textContent);
  return { rows, extremes, rain, wind: document.getElementById("wind-text").textContent,
           sweep: document.getElementById("last-sweep").textContent,
           name: document.getElementById("console-name").textContent,
           frames: Number(document.body.dataset.frame || 0) };
});

function compareWithFrame(shown, frame) {
  for (const row of frame.rows)
    for (const col of ["current", "max", "min"])
      if (row[col] !== undefined && shown.rows[row.key][col] !== row[col])
        fail(`${row.key} ${col}: the page shows "${shown.rows[row.key][col]}", the frame has "${row[col]}"`);
  for (const e of frame.extremes)
    for (const col of ["max", "min"]) {
      if (!e[col]) continue;
      if (shown.extremes[e.key][col] !== e[col].value) fail(`extreme ${e.key} ${col} value differs`);
      if (shown.extremes[e.key][col + "Time"] !== e[col].time) fail(`extreme ${e.key} ${col} time differs`);
    }
  frame.rain.scales.forEach((scale, k) => {
    if (shown.rain[k] !== (scale === null ? "" : String(scale))) fail(`rain chart ${k}: scale "${shown.rain[k]}", the frame has ${scale}`);
  });
  if (shown.wind !== frame.wind.text) fail(`wind direction "${shown.wind}" vs "${frame.wind.text}"`);
}

const page = await browser.newPage();
page.on("console", (msg) => { if (msg.type() === "error") fail("console error: " + msg.text()); });
page.on("pageerror", (error) => fail("page error: " + error.message));
page.on("dialog", async (dialog) => { fail("a script opened a dialog: " + dialog.message()); await dialog.dismiss(); });
page.on("requestfailed", (request) => {
  // A download is handed to the browser's own manager, which the page sees as aborted.
  if (!request.url().includes("/api/csv")) fail("request failed: " + request.url());
});

try {
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url, { waitUntil: "load" });
  if (token) {
    // The program asks for a token: a wrong one is refused, the right one opens the page.
    await until("the sign-in form", () => page.evaluate(() => !document.getElementById("sign-in").hidden), 10);
    await page.type("#token", token + "x");
    await page.click("#sign-in button[type=submit]");
    await until("the wrong token's message", () => page.evaluate(() => !document.getElementById("sign-in-wrong").hidden), 10);
    await page.evaluate(() => { document.getElementById("token").value = ""; });
    await page.type("#token", token);
    await page.click("#sign-in button[type=submit]");
    await until("the page after signing in", () => page.evaluate(() => document.getElementById("sign-in").hidden), 10);
    console.log("sign-in: a wrong token refused, the right one taken");
  }
  // The live values, within one sweep: the program has had one already.
  await until("the live values", async () => (await shownTexts()).rows.outdoorTemperature?.current, 20);
  const first = await shownTexts();
  const frame = await page.evaluate(() => state.frame);
  compareWithFrame(first, frame);
  // The page shows the frame the server has now (unless a sweep came in between).
  const served = await (await fetch(url + "api/live",
    { headers: token ? { Authorization: `Bearer ${token}` } : {} })).json();
  if (served.lastSweep === frame.lastSweep) {
    const reshown = await shownTexts();
    compareWithFrame(reshown, served);
  }
  if (!served.connected) fail("the program says no console is connected");
  // The console's name is a script injection: it must show as that text, and nothing else.
  const injected = "<img src=x onerror=alert(1)>";
  if (first.name !== injected) fail(`the console's name shows as "${first.name}"`);
  if (await page.evaluate(() => document.querySelectorAll("img").length)) fail("the console's name became an element");
  console.log(`live: ${first.rows.outdoorTemperature.current}, ${first.sweep}`);
  if (shots) await page.screenshot({ path: path.join(shots, `live-1280-${tag}.png`), fullPage: true });

  // A new sweep reaches the page by itself.
  await until("a new sweep on the page", async () => {
    const now = await shownTexts();
    return now.sweep !== first.sweep && now.frames > first.frames;
  }, 45);
  const second = await shownTexts();
  compareWithFrame(second, await page.evaluate(() => state.frame));
  console.log(`next sweep: ${second.sweep}`);

  // A year's chart.
  await page.click("#show-history");
  await until("the console list", () => page.evaluate(() => document.getElementById("console").options.length > 0), 10);
  if (await page.evaluate(() => document.getElementById("console").options[0].textContent) !== injected)
    fail("the console list does not show the console's name as text");
  // The last day's chart comes first, by itself; then the year's is asked for.
  await until("the first chart", () => page.evaluate(() => Number(document.getElementById("chart").dataset.points) > 0), 30);
  await page.evaluate(() => { document.getElementById("chart").dataset.points = ""; });
  await page.select("#range", "year");
  await page.click("#query button[type=submit]");
  const points = await until("a year's chart", () => page.evaluate(() => {
    const box = document.getElementById("chart");
    return box.querySelector("canvas") && Number(box.dataset.points) > 0 ? Number(box.dataset.points) : 0;
  }), 60);
  const width = await page.evaluate(() => document.getElementById("chart").clientWidth);
  console.log(`year chart: ${points} points at ${width} px`);
  if (points > 4 * 5 * width) fail(`the chart got ${points} points for ${width} px`);
  if (shots) await page.screenshot({ path: path.join(shots, `history-1280-${tag}.png`), fullPage: true });

  // Dragging across the chart zooms in; a double click goes back to the whole range.
  const span = () => page.evaluate(() => [state.chart.scales.x.min, state.chart.scales.x.max]);
  const whole = await span();
  const over = await (await page.$("#chart .u-over")).boundingBox();
  const y = over.y + over.height / 2;
  await page.mouse.move(over.x + over.width * 0.4, y);
  await page.mouse.down();
  await page.mouse.move(over.x + over.width * 0.5, y, { steps: 5 });
  await page.mouse.up();
  const zoomed = await until("the zoomed chart", async () => {
    const now = await span();
    return now[0] > whole[0] && now[1] < whole[1] ? now : null;
  }, 10).catch(() => null);
  if (!zoomed) fail(`a drag did not zoom into ${whole}`);
  await page.mouse.click(over.x + over.width / 2, y, { clickCount: 2 });
  const back = await until("the whole range again", async () => {
    const now = await span();
    return now[0] === whole[0] && now[1] === whole[1] ? now : null;
  }, 5).catch(() => null);
  if (!back) fail("a double click did not go back to the whole range");
  if (zoomed) console.log(`zoom: ${Math.round((zoomed[1] - zoomed[0]) / 86400)} of ${Math.round((whole[1] - whole[0]) / 86400)} days at ${await page.evaluate(() => document.getElementById("chart").dataset.points)} points, and back`);

  // The CSV, through the browser's own download.
  const downloads = path.join(outDir, "download");
  fs.mkdirSync(downloads, { recursive: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  // A range that ends two hours ago, so that no record the link stores meanwhile joins it.
  const href = await page.evaluate(() => {
    const to = new Date(Date.now() - 2 * 3600 * 1000);
    const from = new Date(to);
    from.setFullYear(from.getFullYear() - 1);
    document.getElementById("range").value = "other";
    document.getElementById("range").dispatchEvent(new Event("change"));
    document.getElementById("from").value = minuteText(from);
    document.getElementById("to").value = minuteText(to);
    updateDownload();
    return document.getElementById("download").href;
  });
  await page.click("#download");
  const file = path.join(downloads, "history.csv");
  await until("the CSV download", () => fs.existsSync(file) && !fs.readdirSync(downloads).some((f) => f.endsWith(".crdownload")), 60);
  const params = new URL(href).searchParams;
  fs.writeFileSync(path.join(outDir, "range.txt"), `${params.get("from")}\n${params.get("to")}\n${params.get("console")}\n`);
  console.log(`csv: ${fs.statSync(file).size} bytes, ${params.get("from")} to ${params.get("to")}`);

  // A phone.
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.goto(url, { waitUntil: "load" });
  await until("the live values on a phone", async () => (await shownTexts()).rows.outdoorTemperature?.current, 20);
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  if (overflow > 0) fail(`the phone page is ${overflow} px wider than the screen`);
  if (shots) {
    await page.screenshot({ path: path.join(shots, `live-390-${tag}.png`), fullPage: true });
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
    await page.screenshot({ path: path.join(shots, `live-390-${tag}-dark.png`), fullPage: true });
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  }
  await page.click("#show-history");
  await until("the console list on a phone", () => page.evaluate(() => document.getElementById("console").options.length > 0), 10);
  await until("a chart on a phone", () => page.evaluate(() => !!document.querySelector("#chart canvas")), 30);
  const chartOverflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
  if (chartOverflow > 0) fail(`the phone's chart is ${chartOverflow} px wider than the screen`);
  if (shots) await page.screenshot({ path: path.join(shots, `history-390-${tag}.png`), fullPage: true });
} catch (error) {
  fail(error.message);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
if (problems.length) {
  console.error(`${problems.length} problem(s)`);
  process.exit(1);
}
console.log("browser: all checks passed");
