// The station's page: live readings pushed by the server, history charts and CSV
// downloads. Every text from the station reaches the page as textContent, never as markup.
"use strict";

const state = { texts: {}, chart: null, frame: null, events: null };

// The graph's types in the order of the Graph dialog's list, by their captions.
const graphTypes = [29, 1320, 4, 7, 8, 18, 25];

function text(id) {
  const t = state.texts[id];
  return t === undefined ? "" : t.replace(/&&/g, "&");
}
function caption(number) { return text("IDS_" + number); }

function element(tag, className, content) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (content !== undefined) e.textContent = content;
  return e;
}

async function api(path) {
  const response = await fetch(path, { credentials: "same-origin", cache: "no-store" });
  if (response.status === 401) {
    showSignIn(document.cookie.includes("calvessa_token="));
    throw new Error("unauthorised");
  }
  if (!response.ok) {
    let reason = response.statusText;
    try { reason = (await response.json()).error || reason; } catch (e) { /* not JSON */ }
    throw new Error(reason);
  }
  return response.json();
}

function applyTexts() {
  for (const e of document.querySelectorAll("[data-text]")) e.textContent = text(e.dataset.text);
  document.documentElement.lang = state.language;
}

// ---- sign-in ----

function showSignIn(wrong) {
  document.getElementById("sign-in").hidden = false;
  document.getElementById("sign-in-wrong").hidden = !wrong;
  document.querySelector("main").hidden = true;
}

async function loadTexts() {
  const t = await (await fetch("/api/texts", { credentials: "same-origin", cache: "no-store" })).json();
  state.texts = t.texts;
  state.language = t.language;
  return t.authorised;
}

function setUpSignIn() {
  document.getElementById("sign-in").addEventListener("submit", async (event) => {
    event.preventDefault();
    const token = document.getElementById("token").value;
    document.cookie = "calvessa_token=" + encodeURIComponent(token) + "; path=/; SameSite=Strict";
    if (!(await loadTexts())) {
      showSignIn(true);
      return;
    }
    document.getElementById("sign-in").hidden = true;
    document.querySelector("main").hidden = false;
    start();
  });
}

// ---- live ----

const readingElements = new Map();

function buildReadings(frame) {
  const box = document.getElementById("readings");
  box.replaceChildren();
  readingElements.clear();
  for (const row of frame.rows) {
    const card = element("div", "card");
    card.dataset.row = row.key;
    card.append(element("h3", null, caption(row.caption)));
    const current = element("p", "value");
    current.dataset.col = "current";
    card.append(current);
    const list = element("dl");
    const cells = { current };
    for (const [col, label] of [["max", 27], ["min", 28]]) {
      if (row[col] === undefined) continue;
      const dd = element("dd");
      dd.dataset.col = col;
      list.append(element("dt", null, caption(label)), dd);
      cells[col] = dd;
    }
    card.append(list);
    box.append(card);
    readingElements.set(row.key, cells);
  }
  const body = document.querySelector("#extremes tbody");
  body.replaceChildren();
  for (const e of frame.extremes) {
    const tr = element("tr");
    tr.dataset.extreme = e.key;
    tr.append(element("th", null, caption(e.caption)));
    for (const col of ["max", "min"]) {
      const value = element("td");
      const time = element("td");
      value.dataset.col = col;
      time.dataset.col = col + "Time";
      tr.append(value, time);
    }
    body.append(tr);
  }
  buildCompass();
}

function buildCompass() {
  const svg = document.getElementById("compass");
  const ns = "http://www.w3.org/2000/svg";
  svg.replaceChildren();
  const ring = document.createElementNS(ns, "circle");
  ring.setAttribute("r", "48");
  ring.setAttribute("class", "ring");
  svg.append(ring);
  for (let d = 0; d < 360; d += 30) {
    const a = (d - 90) * Math.PI / 180;
    const tick = document.createElementNS(ns, "line");
    tick.setAttribute("x1", 44 * Math.cos(a));
    tick.setAttribute("y1", 44 * Math.sin(a));
    tick.setAttribute("x2", 48 * Math.cos(a));
    tick.setAttribute("y2", 48 * Math.sin(a));
    tick.setAttribute("class", "tick");
    svg.append(tick);
  }
  for (const [letter, d] of [["N", 0], ["E", 90], ["S", 180], ["W", 270]]) {
    const a = (d - 90) * Math.PI / 180;
    const t = document.createElementNS(ns, "text");
    t.setAttribute("x", 56 * Math.cos(a));
    t.setAttribute("y", 56 * Math.sin(a));
    t.textContent = letter;
    svg.append(t);
  }
  const arrow = document.createElementNS(ns, "polygon");
  arrow.setAttribute("class", "arrow");
  arrow.setAttribute("points", "0,-42 8,6 0,0 -8,6");
  arrow.id = "wind-arrow";
  svg.append(arrow);
}

// Each chart's scale comes with the frame, as the dashboard works it out; null: no chart
// (a rain unit the dashboard draws none for).
function renderRain(frame) {
  const box = document.getElementById("rain-bars");
  box.replaceChildren();
  const captions = [21, 22, 23, 24];
  frame.rain.totals.forEach((total, k) => {
    const scale = frame.rain.scales[k];
    const column = element("div", "rain");
    column.dataset.rain = String(k);
    column.append(element("span", "scale", scale === null ? "" : String(scale)));
    const track = element("div", "track");
    if (scale !== null) {
      const fill = element("div", "fill");
      fill.style.height = Math.max(0, Math.min(100, total / scale * 100)) + "%";
      track.append(fill);
    }
    column.append(track, element("span", "scale", scale === null ? "" : "0"), element("span", null, caption(captions[k])));
    box.append(column);
  });
}

function render(frame) {
  if (!state.frame || state.frame.rows.length !== frame.rows.length) buildReadings(frame);
  state.frame = frame;
  for (const row of frame.rows) {
    const cells = readingElements.get(row.key);
    for (const col of ["current", "max", "min"]) if (cells[col]) cells[col].textContent = row[col];
  }
  for (const e of frame.extremes) {
    const tr = document.querySelector(`tr[data-extreme="${e.key}"]`);
    for (const col of ["max", "min"]) {
      tr.querySelector(`[data-col="${col}"]`).textContent = e[col] ? e[col].value : "";
      tr.querySelector(`[data-col="${col}Time"]`).textContent = e[col] ? e[col].time : "";
    }
  }
  const arrow = document.getElementById("wind-arrow");
  arrow.style.display = frame.wind.degrees === null ? "none" : "";
  if (frame.wind.degrees !== null) arrow.setAttribute("transform", `rotate(${frame.wind.degrees})`);
  document.getElementById("wind-text").textContent = frame.wind.text;
  renderRain(frame);

  const linkState = document.getElementById("link-state");
  linkState.textContent = text(frame.connected ? "IDC_WEB_CONNECTED" : "IDC_WEB_NOT_CONNECTED");
  linkState.classList.toggle("on", frame.connected);
  const name = frame.console ? (frame.console.name || frame.console.id) : "";
  document.getElementById("console-name").textContent = name;
  document.getElementById("last-sweep").textContent = frame.lastSweep
    ? text("IDC_WEB_LAST_SWEEP").replace("%1", frame.lastSweep) : text("IDC_WEB_NO_SWEEP");
  document.body.dataset.frame = String((Number(document.body.dataset.frame) || 0) + 1);
}

function listen() {
  if (state.events) state.events.close();
  const events = new EventSource("/api/events");
  state.events = events;
  events.addEventListener("live", (e) => {
    document.getElementById("offline").hidden = true;
    render(JSON.parse(e.data));
  });
  events.addEventListener("open", () => { document.getElementById("offline").hidden = true; });
  events.addEventListener("error", () => {
    document.getElementById("offline").hidden = false;
    // A refused token closes the stream for good: ask again.
    if (events.readyState === EventSource.CLOSED) api("/api/live").then(listen, () => {});
  });
}

// ---- history ----

function pad(n) { return String(n).padStart(2, "0"); }
function minuteText(d) {
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:${pad(d.getMinutes())}`;
}

function chosenRange() {
  const choice = document.getElementById("range").value;
  if (choice === "other") {
    return { from: document.getElementById("from").value, to: document.getElementById("to").value };
  }
  const to = new Date();
  const from = new Date(to);
  if (choice === "day") from.setDate(from.getDate() - 1);
  if (choice === "week") from.setDate(from.getDate() - 7);
  if (choice === "month") from.setMonth(from.getMonth() - 1);
  if (choice === "year") from.setFullYear(from.getFullYear() - 1);
  return { from: minuteText(from), to: minuteText(to) };
}

function query(extra) {
  const range = chosenRange();
  const params = new URLSearchParams({ console: document.getElementById("console").value, from: range.from, to: range.to });
  for (const [k, v] of Object.entries(extra || {})) params.set(k, v);
  return params.toString();
}

function updateDownload() {
  document.getElementById("download").href = "/api/csv?" + query();
}

async function loadConsoles() {
  const list = await api("/api/consoles");
  const select = document.getElementById("console");
  const chosen = select.value || list.linked;
  select.replaceChildren();
  for (const c of list.consoles) {
    const option = element("option", null, c.name || c.id);
    option.value = c.id;
    select.append(option);
  }
  if (chosen) select.value = chosen;
  updateDownload();
}

// A time of the chart, in seconds of the console's clock read as UTC.
function consoleTime(ts) {
  return new Date(ts * 1000).toISOString().slice(0, 16).replace("T", " ");
}

// The time axis's labels, 24-hour and in year-month-day order whatever the language:
// the times of a day, the days of a few months, the months of longer spans.
function timeLabels(splits) {
  const span = splits.length > 1 ? splits[splits.length - 1] - splits[0] : 0;
  const [from, to] = span <= 2 * 86400 ? [11, 16] : span <= 120 * 86400 ? [5, 10] : [0, 7];
  return splits.map((ts) => new Date(ts * 1000).toISOString().slice(from, to));
}

function chartColours() {
  const style = getComputedStyle(document.documentElement);
  return { fg: style.getPropertyValue("--fg").trim(), line: style.getPropertyValue("--line").trim() };
}

// A chart time back as a query's minute, "YYYY-MM-DDThh:mm".
function queryMinute(ts) { return new Date(ts * 1000).toISOString().slice(0, 16); }

// A drag asks the server for the chosen span, decimated to the chart's width again, so a
// week of a year's chart shows a week's detail; a double click goes back to the whole.
async function zoomTo(u, from, to) {
  if (to - from < 120) return;
  let graph;
  try {
    graph = await api("/api/history?" + query({ type: document.getElementById("type").value,
      width: String(Math.max(1, Math.min(8000, Math.floor(u.width)))), from: queryMinute(from), to: queryMinute(to) }));
  } catch (e) {
    return;
  }
  if (state.chart !== u || !graph.plotted || graph.y.length !== state.whole.length - 1) return;
  u.setData([graph.x].concat(graph.y), true);
  document.getElementById("chart").dataset.points = String(graph.x.length);
}

async function drawChart() {
  const box = document.getElementById("chart");
  const message = document.getElementById("chart-message");
  const width = Math.max(1, Math.min(8000, Math.floor(box.clientWidth)));
  const height = Math.max(260, Math.min(480, Math.floor(window.innerHeight * 0.5)));
  let graph;
  try {
    graph = await api("/api/history?" + query({ type: document.getElementById("type").value, width: String(width) }));
  } catch (e) {
    message.textContent = text("IDC_WEB_FAILED");
    message.hidden = false;
    return;
  }
  if (state.chart) { state.chart.destroy(); state.chart = null; }
  box.replaceChildren();
  message.hidden = graph.plotted;
  message.textContent = graph.plotted ? "" : text("IDC_WEB_NO_RECORDS");
  if (!graph.plotted) { box.dataset.points = "0"; return; }
  const colours = chartColours();
  const axis = { stroke: colours.fg, grid: { stroke: colours.line }, ticks: { stroke: colours.line } };
  const yScale = { auto: true };
  if (graph.leftAxis.range && !graph.leftAxis.autoScale) {
    yScale.auto = false;
    yScale.range = graph.leftAxis.range;
  }
  const options = {
    title: caption(graph.title),
    width, height,
    // The times are the console's own clock: shown as they stand, in no zone.
    tzDate: (ts) => uPlot.tzDate(new Date(ts * 1000), "Etc/UTC"),
    scales: { x: { time: true }, y: yScale },
    axes: [Object.assign({ values: (u, splits) => timeLabels(splits) }, axis),
           Object.assign({ label: graph.leftAxis.title || "" }, axis)],
    series: [{ label: caption(1331), value: (u, ts) => (ts === null ? "--" : consoleTime(ts)) }].concat(graph.series.map((s) => ({ label: caption(s.title), stroke: s.colour, width: 1.5, spanGaps: true }))),
    cursor: {
      drag: { x: true, y: false, setScale: false },
      bind: {
        dblclick: (u) => () => {
          u.setData(state.whole, true);
          document.getElementById("chart").dataset.points = String(state.whole[0].length);
          return null;
        },
      },
    },
    hooks: {
      setSelect: [(u) => {
        if (u.select.width <= 0) return;
        const from = u.posToVal(u.select.left, "x");
        const to = u.posToVal(u.select.left + u.select.width, "x");
        u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
        zoomTo(u, from, to);
      }],
    },
  };
  state.whole = [graph.x].concat(graph.y);
  state.chart = new uPlot(options, state.whole, box);
  box.dataset.points = String(graph.x.length);
}

function setUpHistory() {
  const type = document.getElementById("type");
  type.replaceChildren();
  graphTypes.forEach((number, i) => {
    const option = element("option", null, caption(number));
    option.value = String(i);
    type.append(option);
  });
  const range = document.getElementById("range");
  const now = new Date();
  const dayAgo = new Date(now);
  dayAgo.setDate(dayAgo.getDate() - 1);
  document.getElementById("from").value = minuteText(dayAgo);
  document.getElementById("to").value = minuteText(now);
  range.addEventListener("change", () => {
    for (const e of document.querySelectorAll(".other-range")) e.hidden = range.value !== "other";
    updateDownload();
  });
  for (const id of ["console", "from", "to", "type"]) document.getElementById(id).addEventListener("change", updateDownload);
  document.getElementById("query").addEventListener("submit", (event) => {
    event.preventDefault();
    drawChart();
  });
  document.getElementById("download").addEventListener("click", updateDownload);
}

function showPart(name) {
  document.getElementById("live").hidden = name !== "live";
  document.getElementById("history").hidden = name !== "history";
  document.getElementById("show-live").setAttribute("aria-pressed", String(name === "live"));
  document.getElementById("show-history").setAttribute("aria-pressed", String(name === "history"));
  if (name === "history") loadConsoles().then(drawChart, () => {});
}

async function start() {
  try {
    render(await api("/api/live"));
  } catch (e) {
    return;
  }
  listen();
}

async function main() {
  const authorised = await loadTexts();
  applyTexts();
  setUpSignIn();
  setUpHistory();
  document.getElementById("show-live").addEventListener("click", () => showPart("live"));
  document.getElementById("show-history").addEventListener("click", () => showPart("history"));
  if (authorised) start();
  else showSignIn(false);
}

document.addEventListener("DOMContentLoaded", main);
