// What start-up begins before the window is parsed: the engine's module
// fetched, then compiled in the background, and the decimal separator of
// the browser's language read meanwhile (a language's first number format
// is slow to make). The page's head runs it (head.ts) and leaves it in
// `tablorBoot`. The separator is read once the module's bytes are in, so
// that the main thread is free to take them as they arrive.
export interface Boot {
  // The engine's compiled module; rejected when it could not be had.
  readonly engine: Promise<WebAssembly.Module>;
  // The separator, read at the latest now.
  separator(): string;
}

export function decimalSeparator(language: string): string {
  const parts = new Intl.NumberFormat(language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

const file = 'tablor-engine.wasm';

export function boot(): Boot {
  let read: string | undefined;
  const separator = (): string => (read ??= decimalSeparator(navigator.language));
  const engine = fetch(file, { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    })
    .then((bytes) => {
      const compiled = WebAssembly.compile(bytes);
      separator();
      return compiled;
    });
  engine.catch(() => { /* the window's script reports it */ });
  return { engine, separator };
}

// What the page's head left, or the same begun now.
export function booted(): Boot {
  return (window as { tablorBoot?: Boot }).tablorBoot ?? boot();
}
