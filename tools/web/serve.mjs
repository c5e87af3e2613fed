// A static file server for the browser build, on 127.0.0.1 only.
//   node tools/web/serve.mjs <site folder> [--port N] [--host ADDRESS] [--isolated]
// It listens on 127.0.0.1 unless --host names another address (0.0.0.0 for a phone on the same
// network). --isolated adds the cross-origin isolation headers a threaded build would need.
// Also used by the smoke test through serveSite().
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

export function serveSite(root, { port = 0, host = "127.0.0.1", isolated = false } = {}) {
  const base = path.resolve(root);
  const server = createServer(async (req, res) => {
    const headers = { "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff" };
    if (isolated) {
      headers["Cross-Origin-Opener-Policy"] = "same-origin";
      headers["Cross-Origin-Embedder-Policy"] = "require-corp";
    }
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, headers).end();
      return;
    }
    let relative;
    try {
      relative = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    } catch {
      res.writeHead(400, headers).end();
      return;
    }
    if (relative.endsWith("/")) relative += "index.html";
    const file = path.resolve(base, "." + relative);
    // Only files inside the site, never a way out of it.
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403, headers).end();
      return;
    }
    let stat;
    try {
      stat = await fs.stat(file);
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      res.writeHead(404, { ...headers, "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    headers["Content-Type"] = kTypes[path.extname(file)] || "application/octet-stream";
    headers["Content-Length"] = stat.size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") {
      res.end();
      return;
    }
    createReadStream(file).on("error", () => res.destroy()).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const { port: actual } = server.address();
      resolve({ server, url: `http://${host}:${actual}/` });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  const valueOf = (flag) => (args.indexOf(flag) >= 0 ? args[args.indexOf(flag) + 1] : undefined);
  const root = args.find((a, i) => !a.startsWith("--") && !["--port", "--host"].includes(args[i - 1])) ||
    "build/web/site";
  const port = Number(valueOf("--port") ?? process.env.WEB_PORT ?? 8080);
  const host = valueOf("--host") ?? "127.0.0.1";
  const isolated = args.includes("--isolated");
  try {
    await fs.access(path.join(root, "index.html"));
  } catch {
    console.error(`serve: no index.html in ${root}; build it with make web`);
    process.exit(1);
  }
  const { url } = await serveSite(root, { port, host, isolated });
  console.log(`Spawnfield is served at ${url} (Ctrl+C stops it)`);
}
