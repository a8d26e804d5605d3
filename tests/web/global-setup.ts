// Serves the built site on a free loopback port for the whole run; the
// workers find it in TABLOR_SITE_URL.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
// @ts-expect-error the server is plain JavaScript
import { siteRoot, startServer } from '../../web/serve.mjs';

export default async function globalSetup(): Promise<() => Promise<void>> {
  const root = (process.env.TABLOR_SITE ?? siteRoot) as string;
  if (!existsSync(join(root, 'index.html'))) throw new Error(`no built site in ${root}: run node web/build.mjs`);
  const server = (await startServer({ root })) as { url: string; close: () => Promise<void> };
  process.env.TABLOR_SITE_URL = server.url;
  return server.close;
}
