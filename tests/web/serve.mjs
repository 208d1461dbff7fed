// Serves a folder on 127.0.0.1 for the browser tests: with chainkeep-server --web, or with this small server,
// which answers as a plain static host does (no compression, no backend).
import { spawn } from 'node:child_process';
import { createReadStream, promises as fs } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { createInterface } from 'node:readline';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.ogg': 'audio/ogg', '.json': 'application/json',
  '.css': 'text/css; charset=utf-8', '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

/// Serves `folder`. The files named in `slow` are sent at that many bytes a second, as over a poor network.
/// `routes` answers other paths: each is called with (request, response, body as text).
/// Resolves to { url, close() }.
export async function ServeFolder(folder, { slow = {}, routes = {} } = {}) {
  const root = await fs.realpath(folder);
  const server = createServer(async (request, response) => {
    try {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (routes[name]) {
        let body = '';
        for await (const chunk of request) body += chunk;
        routes[name](request, response, body);
        return;
      }
      const relative = name.endsWith('/') ? `${name}index.html` : name;
      const type = TYPES[path.extname(relative)] ?? 'application/octet-stream';
      const file = await fs.realpath(path.join(root, relative));
      if (!file.startsWith(root + path.sep)) throw new Error('outside');
      const { size } = await fs.stat(file);
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': size, 'Cache-Control': 'no-cache' });
      if (!slow[relative]) {
        createReadStream(file).pipe(response);
        return;
      }
      const bytes = await fs.readFile(file), chunk = Math.ceil(slow[relative] / 10);
      for (let at = 0; at < bytes.length; at += chunk) {
        response.write(bytes.subarray(at, at + chunk));
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      response.end();
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('Not found\n');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

/// Runs `program` (chainkeep-server) with --web `folder` on a database of its own in `dataFolder`.
export async function ServeWithBackend(program, folder, dataFolder) {
  const child = spawn(program, ['--listen', '127.0.0.1:0', '--db', path.join(dataFolder, 'backend.db'),
    '--web', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${program} ended with ${code}`)));
    createInterface({ input: child.stdout }).once('line', resolve);
  });
  const address = /^Listening on (.+)$/.exec(line)?.[1];
  if (!address) throw new Error(`${program} said: ${line}`);
  return {
    url: `http://${address}/`,
    close: () => new Promise((resolve) => {
      child.removeAllListeners('exit');
      child.once('exit', resolve);
      child.kill('SIGTERM');
    }),
  };
}
