// Debian's Chromium for the browser tools: where it is and how it starts headless.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";

/// CHROMIUM, else /usr/bin/chromium, else chromium on PATH.
export function findChromium() {
  for (const c of [process.env.CHROMIUM, "/usr/bin/chromium"].filter(Boolean))
    if (existsSync(c)) return c;
  try {
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], {
      encoding: "utf8",
    }).trim();
  } catch {
    throw new Error("no Chromium found: install Debian's chromium or set CHROMIUM to its path");
  }
}

/// WebGL 2 in software (no GPU here), and none of the background connections that a closed
/// network refuses.
export function chromiumArgs() {
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync",
  ];
  // Chromium will not start as root inside its sandbox; users never run it so.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}
