// The few actions the cross-engine suite needs, over two drivers: Debian's
// Firefox ESR through puppeteer-core (WebDriver BiDi) and Debian's
// WebKitGTK through its WebKitWebDriver and selenium-webdriver, on a private
// Xvfb display. Neither downloads a browser or a driver.
//
//   const browser = await launch('firefox' | 'webkit', 'ru-RU' | 'en-US');
//   await browser.open(url, { width, height });
//   await browser.click('#BitBtn1'); await browser.type('1,5'); await browser.press('Control+v');
//   await browser.evaluate((a) => ..., a); await browser.screenshot(file); await browser.close();
//
// Selectors are CSS; an element is pointed at in its centre after it was
// scrolled into view, as a user would.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const buildDir = fileURLToPath(new URL('../../build/engines', import.meta.url));

// The browser's language for each locale the suite runs in.
const posixLocale = { 'ru-RU': 'ru_RU', 'en-US': 'en_US' };

export async function launch(engine, locale) {
  if (!(locale in posixLocale)) throw new Error(`no locale ${locale}: ru-RU or en-US`);
  if (engine === 'firefox') return FirefoxBrowser.launch(locale);
  if (engine === 'webkit') return WebKitBrowser.launch(locale);
  throw new Error(`no engine ${engine}: firefox or webkit`);
}

// 'Control+Shift+ArrowRight' as its modifiers and its key.
function splitKeys(combo) {
  const parts = combo.split('+');
  const key = parts.pop();
  for (const m of parts) {
    if (!['Control', 'Shift', 'Alt', 'Meta'].includes(m)) throw new Error(`no modifier ${m} in ${combo}`);
  }
  return { modifiers: parts, key };
}

// Firefox ESR, headless, its language set by its preferences: the page's
// navigator.language is the first of intl.accept_languages.
class FirefoxBrowser {
  static async launch(locale) {
    const { default: puppeteer } = await import('puppeteer-core');
    const language = locale.slice(0, 2);
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TABLOR_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: {
        'intl.accept_languages': `${locale}, ${language}`,
        'intl.locale.requested': locale,
      },
    });
    const [page] = await browser.pages();
    return new FirefoxBrowser(browser, page ?? (await browser.newPage()));
  }

  constructor(browser, page) {
    this.name = 'firefox';
    // Keys sent over WebDriver BiDi reach a focused button (keydown,
    // keypress, keyup, all trusted) but Firefox ESR does not click it on
    // Enter or Space; links and a form's implicit submission do take them.
    this.keysClickButtons = false;
    this.shiftInsertPastes = true;
    this.browser = browser;
    this.page = page;
  }

  async open(url, { width, height }) {
    await this.page.setViewport({ width, height });
    await this.page.goto(url);
  }

  async resize(width, height) { await this.page.setViewport({ width, height }); }

  async centre(selector) {
    const handle = await this.page.waitForSelector(selector, { visible: true, timeout: 5000 });
    await handle.evaluate((e) => e.scrollIntoView({ block: 'nearest', inline: 'nearest' }));
    const box = await handle.boundingBox();
    await handle.dispose();
    if (box === null) throw new Error(`${selector} is not shown`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  async click(selector) {
    const { x, y } = await this.centre(selector);
    await this.page.mouse.click(x, y);
  }

  async hover(selector) {
    const { x, y } = await this.centre(selector);
    await this.page.mouse.move(x, y);
  }

  async type(text) { await this.page.keyboard.type(text); }

  async press(combo) {
    const { modifiers, key } = splitKeys(combo);
    const keyboard = this.page.keyboard;
    for (const m of modifiers) await keyboard.down(m);
    await keyboard.press(key);
    for (const m of modifiers.reverse()) await keyboard.up(m);
  }

  async evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }

  async screenshot(file) { await this.page.screenshot({ path: file }); }

  async close() { await this.browser.close(); }
}

// WebKitGTK's MiniBrowser, which needs a display: a private Xvfb for each
// browser, so that two of them share no clipboard. WebKitGTK takes the
// page's language from the process locale (LANG, LC_ALL, LANGUAGE); the
// locales are compiled into build/engines/locales when the system lacks
// them, and found there through LOCPATH.
class WebKitBrowser {
  static async launch(locale) {
    const { Builder, Key } = await import('selenium-webdriver');
    const display = await startXvfb();
    const port = await freePort();
    const posix = `${posixLocale[locale]}.UTF-8`;
    const env = {
      ...process.env, DISPLAY: display.name, LANG: posix, LC_ALL: posix,
      LANGUAGE: `${posixLocale[locale]}:${locale.slice(0, 2)}`,
      // No accessibility bus or session services in a test run.
      NO_AT_BRIDGE: '1', GTK_A11Y: 'none',
    };
    const locales = localesFor(posixLocale[locale]);
    if (locales !== null) env.LOCPATH = locales;
    const driverProcess = spawn(process.env.TABLOR_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver',
      [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    endWithThisProcess(driverProcess);
    let driverErrors = '';
    driverProcess.stderr.on('data', (d) => { driverErrors = (driverErrors + d).slice(-4000); });
    try {
      await waitForPort(port, driverProcess);
      const driver = await new Builder()
        .usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': {
            binary: process.env.TABLOR_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation'],
          },
        })
        .build();
      return new WebKitBrowser(driver, Key, driverProcess, display);
    } catch (error) {
      driverProcess.kill();
      display.process.kill();
      throw new Error(`${error.message}\n${driverErrors}`);
    }
  }

  constructor(driver, Key, driverProcess, display) {
    this.name = 'webkit';
    this.keysClickButtons = true;
    // WebKitGTK does not paste on Shift+Insert (no paste event), and a page
    // cannot read the clipboard without asking.
    this.shiftInsertPastes = false;
    this.driver = driver;
    this.Key = Key;
    this.driverProcess = driverProcess;
    this.display = display;
  }

  // The window sized so that its viewport is width x height: the window's
  // frame is measured and added. Resolves to the viewport it got, which is
  // wider where the window cannot be as narrow.
  async resize(width, height) {
    const inner = () => this.driver.executeScript('return [innerWidth, innerHeight]');
    const rect = await this.driver.manage().window().getRect();
    const [w, h] = await inner();
    await this.driver.manage().window().setRect({ width: width + rect.width - w, height: height + rect.height - h, x: 0, y: 0 });
    let got = await inner();
    for (let i = 0; i < 50 && (got[0] !== width || got[1] !== height); ++i) {
      await new Promise((done) => setTimeout(done, 20));
      got = await inner();
    }
    return got;
  }

  // MiniBrowser's window is at least 447 px wide: a narrower viewport is a
  // frame of that size holding the page (same origin), and the suite acts
  // inside it.
  async open(url, { width, height }) {
    await this.driver.switchTo().defaultContent();
    this.framed = false;
    await this.driver.get(url);
    const [w, h] = await this.resize(width, height);
    if (w === width && h === height) return;
    if (w < width || h < height) throw new Error(`the viewport is ${w} x ${h}, not ${width} x ${height}`);
    // Built through the DOM: the page's content policy allows no inline style.
    await this.driver.executeScript(`const frame = document.createElement('iframe');
      frame.id = 'phone';
      frame.style.cssText = 'position: fixed; left: 0; top: 0; border: 0; width: ${width}px; height: ${height}px';
      frame.src = arguments[0];
      document.body.replaceChildren(frame);`, url);
    const { By } = await import('selenium-webdriver');
    await this.driver.switchTo().frame(await this.driver.findElement(By.css('#phone')));
    this.framed = true;
  }


  async element(selector) {
    const { By, until } = await import('selenium-webdriver');
    const element = await this.driver.wait(until.elementLocated(By.css(selector)), 5000, `no ${selector}`);
    await this.driver.wait(until.elementIsVisible(element), 5000, `${selector} is not shown`);
    await this.driver.executeScript('arguments[0].scrollIntoView({ block: "nearest", inline: "nearest" })', element);
    return element;
  }

  // WebKit counts two clicks on one spot within its double-click time as a
  // double click, whatever came between: a second click on the same
  // control waits that time out, as a user's next click would come.
  async click(selector) {
    const element = await this.element(selector);
    const since = Date.now() - (this.lastClick?.selector === selector ? this.lastClick.at : 0);
    if (since < 600) await new Promise((done) => setTimeout(done, 600 - since));
    await this.driver.actions().move({ origin: element }).press().release().perform();
    this.lastClick = { selector, at: Date.now() };
  }

  async hover(selector) {
    const element = await this.element(selector);
    await this.driver.actions().move({ origin: element }).perform();
  }

  async type(text) { await this.driver.actions().sendKeys(text).perform(); }

  keyOf(name) {
    const k = this.Key;
    const named = {
      Control: k.CONTROL, Shift: k.SHIFT, Alt: k.ALT, Meta: k.META, Enter: k.ENTER, Escape: k.ESCAPE,
      Tab: k.TAB, Backspace: k.BACK_SPACE, Delete: k.DELETE, Insert: k.INSERT, Home: k.HOME, End: k.END,
      PageUp: k.PAGE_UP, PageDown: k.PAGE_DOWN, ArrowLeft: k.ARROW_LEFT, ArrowRight: k.ARROW_RIGHT,
      ArrowUp: k.ARROW_UP, ArrowDown: k.ARROW_DOWN, F2: k.F2, F10: k.F10,
    };
    if (name in named) return named[name];
    if ([...name].length === 1) return name;
    throw new Error(`no key ${name}`);
  }

  async press(combo) {
    const { modifiers, key } = splitKeys(combo);
    let actions = this.driver.actions();
    for (const m of modifiers) actions = actions.keyDown(this.keyOf(m));
    actions = actions.keyDown(this.keyOf(key)).keyUp(this.keyOf(key));
    for (const m of [...modifiers].reverse()) actions = actions.keyUp(this.keyOf(m));
    await actions.perform();
  }

  // The function runs in the page with its arguments, as in puppeteer;
  // a promise it returns is awaited.
  async evaluate(fn, ...args) {
    return this.driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn.toString()})(...JSON.parse(arguments[0])))
         .then((v) => done({ value: v === undefined ? null : v }), (e) => done({ error: String(e && e.stack || e) }));`,
      JSON.stringify(args),
    ).then((r) => {
      if (r.error !== undefined) throw new Error(r.error);
      return r.value;
    });
  }

  // The viewport's picture; of the frame where the page is framed.
  async screenshot(file) {
    let shot;
    if (this.framed) {
      const { By } = await import('selenium-webdriver');
      await this.driver.switchTo().defaultContent();
      shot = await this.driver.findElement(By.css('#phone')).takeScreenshot();
      await this.driver.switchTo().frame(await this.driver.findElement(By.css('#phone')));
    } else {
      shot = await this.driver.takeScreenshot();
    }
    writeFileSync(file, Buffer.from(shot, 'base64'));
  }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.driverProcess.kill();
      this.display.process.kill();
    }
  }
}

// A free display of its own: Xvfb picks the number and writes it on fd 3.
function startXvfb() {
  return new Promise((done, fail) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    endWithThisProcess(xvfb);
    let errors = '';
    xvfb.stderr.on('data', (d) => { errors = (errors + d).slice(-2000); });
    xvfb.once('error', fail);
    xvfb.once('exit', (code) => fail(new Error(`Xvfb ended (${code}): ${errors}`)));
    let number = '';
    xvfb.stdio[3].on('data', (d) => {
      number += d;
      if (number.includes('\n')) done({ name: `:${number.trim()}`, process: xvfb });
    });
  });
}

// A child left over by a run that was stopped ends with it.
const children = new Set();
function endWithThisProcess(child) {
  children.add(child);
  child.once('exit', () => children.delete(child));
}
process.once('exit', () => { for (const child of children) child.kill(); });
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    for (const child of children) child.kill();
    process.exit(128 + (signal === 'SIGINT' ? 2 : 15));
  });
}

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

async function waitForPort(port, child) {
  for (let i = 0; i < 200; ++i) {
    if (child.exitCode !== null) throw new Error(`the WebDriver ended (${child.exitCode})`);
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch { /* not listening yet */ }
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`the WebDriver does not answer on port ${port}`);
}

// The folder for LOCPATH with the locale compiled, unless the system has it.
function localesFor(name) {
  const installed = spawnSync('locale', ['-a'], { encoding: 'utf8' }).stdout ?? '';
  if (installed.split('\n').some((l) => l.toLowerCase() === `${name.toLowerCase()}.utf8`)) return null;
  const folder = join(buildDir, 'locales');
  const target = join(folder, `${name}.UTF-8`);
  if (!existsSync(join(target, 'LC_CTYPE'))) {
    mkdirSync(folder, { recursive: true });
    const made = spawnSync('localedef', ['-i', name, '-f', 'UTF-8', target], { encoding: 'utf8' });
    // localedef warns (exit 1) on harmless points of the sources; a missing result is the failure.
    if (!existsSync(join(target, 'LC_CTYPE'))) throw new Error(`localedef ${name}: ${made.stderr}`);
  }
  return folder;
}
