// Start-up: the engine's module, the decimal separator of the browser's
// language (read again when the language changes), the window, and the
// service worker that keeps every file for offline use.
import createTablorEngine from '../wasm/tablor-engine.js';
import { ShowErrorBox } from './display.js';
import { TForm1 } from './Unit1.js';

// The maker's details, filled in by the site build from the desktop's form.
declare const TABLOR_HELP_TEXT: string;
declare const TABLOR_STATUS_TEXT: string;

export function decimalSeparator(language: string): string {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// The worker fetches every file to keep it: only once the window works.
function keepForOffline(): void {
  if (!('serviceWorker' in navigator)) return;
  setTimeout(() => {
    navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
  }, 0);
}

async function start(): Promise<void> {
  // The glue is a module beside this one, loaded with it (the site build
  // keeps it apart). The module compiles in the background while the
  // language's number format, slow to read the first time, is read here.
  performance.mark('tablor-glue');
  const made = createTablorEngine();
  const separator = decimalSeparator(navigator.language);
  const engine = await made;
  performance.mark('tablor-engine');
  engine.setSeparator(separator);
  window.addEventListener('languagechange', () => engine.setSeparator(decimalSeparator(navigator.language)));
  const form = new TForm1(engine, TABLOR_HELP_TEXT, TABLOR_STATUS_TEXT);
  (window as unknown as { Form1: TForm1 }).Form1 = form;
  document.documentElement.dataset.ready = 'true';
  performance.mark('tablor-ready');
  keepForOffline();
}

start().catch((error: unknown) => {
  void ShowErrorBox(error instanceof Error ? error.message : String(error));
  keepForOffline();
});
