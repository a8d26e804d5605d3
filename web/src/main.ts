// Start-up: the engine made from the module the page's head began to
// compile, with the decimal separator it read (read again when the language
// changes), the window, and the service worker that keeps every file for
// offline use.
import createTablorEngine from '../wasm/tablor-engine.js';
import { type Boot, booted, decimalSeparator } from './boot.js';
import { ShowErrorBox } from './display.js';
import { TForm1 } from './form.js';

// The maker's details, filled in by the site build from the desktop's form.
declare const TABLOR_HELP_TEXT: string;
declare const TABLOR_STATUS_TEXT: string;

// The worker fetches every file to keep it: only once the window works and
// its first frame is drawn.
function keepForOffline(): void {
  if (!('serviceWorker' in navigator)) return;
  requestAnimationFrame(() => setTimeout(() => {
    navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
  }, 0));
}

type Receive = (instance: WebAssembly.Instance, module: WebAssembly.Module) => void;

// The glue instantiates the compiled module with its imports; a failure
// rejects what it returns.
function makeEngine(boot: Boot): ReturnType<typeof createTablorEngine> {
  return new Promise((done, fail) => {
    createTablorEngine({
      instantiateWasm(imports: WebAssembly.Imports, receive: Receive) {
        boot.engine
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch(fail);
        return {};
      },
    }).then(done, fail);
  });
}

async function start(): Promise<void> {
  performance.mark('tablor-glue');
  const boot = booted();
  const engine = await makeEngine(boot);
  performance.mark('tablor-engine');
  engine.setSeparator(boot.separator);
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
