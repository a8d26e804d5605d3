// What start-up begins before the window is parsed: the engine's module
// fetched and compiled, and the decimal separator of the browser's language
// (a language's first number format is slow to make) read while the
// module, the glue and the window's script are on their way. The page's
// head runs it (head.ts) and leaves the result in `tablorBoot`.
export interface Boot {
  // The engine's compiled module; rejected when it could not be had.
  readonly engine: Promise<WebAssembly.Module>;
  readonly separator: string;
}

export function decimalSeparator(language: string): string {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

const file = 'tablor-engine.wasm';

// Compiled while it arrives; a server that sends it as another type than
// application/wasm gets it compiled whole.
function compileEngine(): Promise<WebAssembly.Module> {
  const whole = (): Promise<WebAssembly.Module> => fetch(file, { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes));
  if (typeof WebAssembly.compileStreaming !== 'function') return whole();
  return WebAssembly.compileStreaming(fetch(file, { credentials: 'same-origin' })).catch(whole);
}

export function boot(): Boot {
  const engine = compileEngine();
  engine.catch(() => { /* the window's script reports it */ });
  return { engine, separator: decimalSeparator(navigator.language) };
}

// What the page's head left, or the same begun now.
export function booted(): Boot {
  return (window as { tablorBoot?: Boot }).tablorBoot ?? boot();
}
