// Hostile clients against the running program's page server: a thousand connections at
// once, two hundred clients that send their headers a byte at a time, oversized and
// malformed requests and paths that try to leave the page. The program must stay up,
// hold a bounded number of descriptors, and go on serving downloads.
//   node hostile_clients.mjs PORT PID
import fs from "node:fs";
import net from "node:net";

const [port, pid] = [Number(process.argv[2]), process.argv[3]];
const host = "127.0.0.1";
const problems = [];
const fail = (text) => { problems.push(text); console.error("FAIL: " + text); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const descriptors = () => fs.readdirSync(`/proc/${pid}/fd`).length;
const alive = () => fs.existsSync(`/proc/${pid}`);

// Sends `request` and collects what comes back until the server closes or `ms` pass.
function exchange(request, ms = 8000) {
  return new Promise((resolve) => {
    const socket = net.connect(port, host);
    const chunks = [];
    let settled = false;
    const finish = (how) => {
      if (settled) return;
      settled = true;
      socket.destroy();
      resolve({ how, text: Buffer.concat(chunks).toString("latin1") });
    };
    socket.on("connect", () => socket.write(request));
    socket.on("data", (d) => chunks.push(d));
    socket.on("end", () => finish("closed"));
    socket.on("error", () => finish("error"));
    socket.setTimeout(ms, () => finish("timeout"));
  });
}
const status = (reply) => Number((/^HTTP\/1\.[01] (\d{3})/.exec(reply.text) || [])[1] || 0);

let peak = 0;
const watch = setInterval(() => { if (alive()) peak = Math.max(peak, descriptors()); }, 50);
const baseline = descriptors();
console.log(`descriptors at the start: ${baseline}`);
// The limit of connections, and a margin for the link's own sockets and the database.
const bound = baseline + 64 + 16;

// A thousand at once.
{
  const replies = await Promise.all(Array.from({ length: 1000 }, () =>
    exchange("GET /api/live HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")));
  const counts = {};
  for (const r of replies) counts[status(r) || r.how] = (counts[status(r) || r.how] || 0) + 1;
  console.log(`1000 at once: ${JSON.stringify(counts)}, peak descriptors ${peak}`);
  if (!counts[200]) fail("no connection of the thousand was served");
  if (!alive()) fail("the program ended under a thousand connections");
}

// Two hundred slow-header clients, and a download beside them.
{
  const slow = [];
  let cut = 0;
  for (let i = 0; i < 200; ++i) {
    const socket = net.connect(port, host);
    socket.on("error", () => {});
    socket.on("close", () => { ++cut; });
    socket.on("connect", () => socket.write("GET /api/live HTTP/1.1\r\nX-Slow: "));
    slow.push(socket);
  }
  const drip = setInterval(() => { for (const s of slow) if (!s.destroyed) s.write("a"); }, 1000);
  await sleep(2000);
  const during = await exchange("GET /api/live HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  console.log(`a request during the slow clients: ${status(during) || during.how}`);
  // The head timeout cuts every slow client.
  await sleep(8000);
  clearInterval(drip);
  console.log(`slow clients cut by the server: ${cut} of 200, peak descriptors ${peak}`);
  if (cut < 200) fail(`${200 - cut} slow clients still hold a connection after the head timeout`);
  for (const s of slow) s.destroy();
  if (!alive()) fail("the program ended under slow clients");
}

// Oversized, malformed and traversal requests.
const kHostile = [
  ["a 9 KiB header", `GET / HTTP/1.1\r\nHost: x\r\nX-Big: ${"a".repeat(9 * 1024)}\r\n\r\n`, [431]],
  ["a 20 KiB request line", `GET /${"a".repeat(20 * 1024)} HTTP/1.1\r\nHost: x\r\n\r\n`, [414, 431, 400, 0]],
  ["garbage", "GARBAGE\r\n\r\n", [400, 0]],
  ["a binary line", "\x00\x01\x02\xff\r\n\r\n", [400, 0]],
  ["a body", "POST /api/live HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", [405, 413]],
  ["a GET with a body", "GET /api/live HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello", [413]],
  ["dot segments", "GET /../../../../etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["encoded dots", "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["encoded slashes", "GET /..%2f..%2f..%2fetc%2fpasswd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["an absolute path", "GET //etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["an absolute URL", "GET http://x/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["a NUL in the path", "GET /index.html%00.png HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["a backslash path", "GET /..\\..\\etc\\passwd HTTP/1.1\r\nHost: x\r\n\r\n", [404, 400]],
  ["an unknown method", "BREW /api/live HTTP/1.1\r\nHost: x\r\n\r\n", [405, 400]],
];
for (const [name, request, allowed] of kHostile) {
  const reply = await exchange(request, 8000);
  const code = status(reply);
  if (!allowed.includes(code)) fail(`${name}: answered ${code || reply.how}`);
  if (reply.text.includes("root:")) fail(`${name}: a file of the system came back`);
  console.log(`${name}: ${code || reply.how}`);
}

// The downloads go on, and the descriptors come back down.
await sleep(1000);
const csv = await exchange("GET /api/csv?console=x&from=2026-01-01T00:00&to=2026-01-02T00:00 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
if (status(csv) !== 200) fail(`a download after the attacks: ${status(csv) || csv.how}`);
const live = await exchange("GET /api/live HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
if (status(live) !== 200) fail(`the live frame after the attacks: ${status(live) || live.how}`);
clearInterval(watch);
const end = descriptors();
console.log(`descriptors: ${baseline} at the start, ${peak} at the peak, ${end} at the end`);
if (peak > bound) fail(`${peak} descriptors at the peak, above ${bound}`);
if (end > baseline + 8) fail(`${end} descriptors left open after the attacks`);
if (!alive()) fail("the program ended");
if (problems.length) { console.error(`${problems.length} problem(s)`); process.exit(1); }
console.log("hostile clients: the program stayed up and bounded");
