// The web page's form, made from the desktop's form (window/Unit1.ui): the
// same controls under the same ids, in the designed order, with their
// captions and accessible names. What only a browser needs (ARIA roles, the
// glyphs' drawing, the spinner's arrows) is added here per kind of control.
// The designed places go into the styles under each control's `at-` class:
// every control's top edge, the left edge of a page's first control and
// the width of a page's default button; the other left edges follow the
// grids' width, which grows with the window (web/styles.css).

// A Designer file as a tree of { tag, attrs, children, text }: elements,
// attributes and text only, which is all Qt Designer writes.
export function parseXml(xml) {
  const root = { tag: '', attrs: {}, children: [], text: '' };
  const stack = [root];
  const body = xml.replace(/<\?[\s\S]*?\?>|<!--[\s\S]*?-->/g, '');
  const token = /<(\/?)([\w:.-]+)((?:\s+[\w:.-]+="[^"]*")*)\s*(\/?)>|([^<]+)/g;
  for (const [, close, tag, attrText, selfClose, text] of body.matchAll(token)) {
    const top = stack[stack.length - 1];
    if (text !== undefined) top.text += unescapeXml(text);
    else if (close) {
      if (top.tag !== tag) throw new Error(`the form's XML closes <${tag}> inside <${top.tag}>`);
      stack.pop();
    } else {
      const attrs = Object.fromEntries([...attrText.matchAll(/([\w:.-]+)="([^"]*)"/g)].map(([, k, v]) => [k, unescapeXml(v)]));
      const node = { tag, attrs, children: [], text: '' };
      top.children.push(node);
      if (!selfClose) stack.push(node);
    }
  }
  if (stack.length !== 1) throw new Error(`the form's XML leaves <${stack[stack.length - 1].tag}> open`);
  return root;
}

export function unescapeXml(text) {
  return text.replace(/&(lt|gt|quot|apos|amp);/g, (_, e) => ({ lt: '<', gt: '>', quot: '"', apos: "'", amp: '&' })[e]);
}

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

const child = (node, tag) => node.children.find((c) => c.tag === tag);
const all = (node, tag) => node.children.filter((c) => c.tag === tag);

// A widget's property as text: a string, number, bool or enum's content.
export function property(widget, name) {
  const p = all(widget, 'property').find((c) => c.attrs.name === name);
  const value = p?.children[0];
  return value === undefined ? undefined : value.text;
}

// The widgets inside `node`, a layout's items included, in the file's order.
export function widgetsOf(node) {
  return node.children.flatMap((c) => {
    if (c.tag === 'widget') return [c];
    if (c.tag === 'layout' || c.tag === 'item') return widgetsOf(c);
    return [];
  });
}

// The widget of that name in `node`, at any depth.
export function widgetNamed(node, name) {
  for (const w of widgetsOf(node)) {
    const found = w.attrs.name === name ? w : widgetNamed(w, name);
    if (found !== undefined) return found;
  }
  return undefined;
}

// The form read: its main window, its actions by name, its tab order.
export function readForm(xml) {
  const ui = child(parseXml(xml), 'ui');
  const window = ui === undefined ? undefined : child(ui, 'widget');
  if (window === undefined) throw new Error('window/Unit1.ui has no main window');
  const actions = Object.fromEntries(all(window, 'action').map((a) => [a.attrs.name, a]));
  const tabstops = all(child(ui, 'tabstops') ?? { children: [] }, 'tabstop').map((t) => t.text.trim());
  return { window, actions, tabstops };
}

// The button glyphs, drawn over the shared checkerboard.
const glyphs = {
  'tablor::TBitBtn::PlusGlyph': [
    '<path d="M14.5 7.5h6v7h7v6h-7v7h-6v-7h-7v-6h7z" fill="#99ccff"/>',
    '<path d="M12.5 5.5h6v7h7v6h-7v7h-6v-7h-7v-6h7z" fill="url(#checkered)" stroke="#3333cc"/>',
  ],
  'tablor::TBitBtn::MinusGlyph': [
    '<rect x="7.5" y="14.5" width="20" height="6" fill="#99ccff"/>',
    '<rect x="5.5" y="12.5" width="20" height="6" fill="url(#checkered)" stroke="#3333cc"/>',
  ],
  'tablor::TBitBtn::MultiplyGlyph': [
    '<rect x="12.5" y="11.5" width="11" height="12" fill="#3366cc"/>',
    '<rect x="10.5" y="9.5" width="11" height="12" fill="#a0a0a0" stroke="#0000cc"/>',
  ],
};

const at = (name) => `at-${name.toLowerCase()}`;
const indent = (lines, n) => lines.map((l) => (l === '' ? l : `${' '.repeat(n)}${l}`));

function grid(w) {
  return [`<div id="${w.attrs.name}" class="grid ${at(w.attrs.name)}" data-editing="${property(w, 'editing')}"></div>`];
}

function glyphButton(w) {
  const name = w.attrs.name;
  const paths = glyphs[property(w, 'glyph')];
  if (paths === undefined) throw new Error(`the form's ${name} has an unknown glyph`);
  return [
    `<button type="button" id="${name}" class="glyphbutton ${at(name)}" aria-label="${escapeHtml(property(w, 'accessibleName'))}">`,
    '  <svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true" focusable="false" shape-rendering="crispEdges">',
    ...indent(paths, 4),
    '  </svg>',
    '</button>',
  ];
}

// A page's default button: a check mark and its caption.
function computeButton(w) {
  const name = w.attrs.name;
  return [
    `<button type="button" id="${name}" class="compute ${at(name)}" aria-label="${escapeHtml(property(w, 'accessibleName'))}">`,
    '  <svg class="check" viewBox="0 0 18 18" width="18" height="18" aria-hidden="true" focusable="false">',
    '    <path d="M2.5 9.5 7 14 15.5 4" fill="none" stroke="#008000" stroke-width="3" stroke-linecap="square"/>',
    `  </svg><span>${escapeHtml(property(w, 'text'))}</span>`,
    '</button>',
  ];
}

// The equals sign between the operands and the result.
function label(w) {
  return [`<div id="${w.attrs.name}" class="equals ${at(w.attrs.name)}" aria-hidden="true">${escapeHtml(property(w, 'text'))}</div>`];
}

// The answer box: its whole text in the input, the fitted text over it.
function answerBox(w) {
  const text = escapeHtml(property(w, 'text'));
  return [
    `<div class="fitbox boxframe ${at(w.attrs.name)}">`,
    `  <input type="text" id="${w.attrs.name}" class="box" value="${text}"`,
    `         autocomplete="off" spellcheck="false"><span class="shown" aria-hidden="true">${text}</span>`,
    '</div>',
  ];
}

// A read-only order box and the spinner that follows it in the form.
function orderBox(box, spinner) {
  if (spinner?.attrs.class !== 'tablor::TUpDown') throw new Error(`the form's ${box.attrs.name} has no spinner after it`);
  const [min, max, position] = ['min', 'max', 'position'].map((p) => property(spinner, p));
  const n = spinner.attrs.name.replace(/^UpDown/, '');
  return [
    `<div class="order at-order${n}">`,
    `  <div id="${box.attrs.name}" class="orderbox" role="spinbutton" tabindex="0"`,
    `       aria-valuemin="${min}" aria-valuemax="${max}" aria-valuenow="${position}">${escapeHtml(property(box, 'text'))}</div>`,
    `  <div id="${spinner.attrs.name}" class="updown" role="group" aria-label="${escapeHtml(property(spinner, 'accessibleName'))}">`,
    '    <button type="button" class="up" tabindex="-1" aria-label="Увеличить"></button>',
    '    <button type="button" class="down" tabindex="-1" aria-label="Уменьшить"></button>',
    '  </div>',
    '</div>',
  ];
}

function helpText(w) {
  return [`<textarea id="${w.attrs.name}" class="help" aria-label="${escapeHtml(property(w, 'accessibleName'))}" spellcheck="false"></textarea>`];
}

// A tab sheet's controls, in the form's order (the tab order within it).
function controls(widgets) {
  const lines = [];
  for (let i = 0; i < widgets.length; ++i) {
    const w = widgets[i];
    const kind = w.attrs.class;
    if (kind === 'tablor::TStringGrid') lines.push(...grid(w));
    else if (kind === 'tablor::TBitBtn') lines.push(...(property(w, 'glyph') ? glyphButton(w) : computeButton(w)));
    else if (kind === 'QLabel') lines.push(...label(w));
    else if (kind === 'tablor::TEdit' && property(w, 'readOnly') === 'true') lines.push(...orderBox(w, widgets[++i]));
    else if (kind === 'tablor::TEdit') lines.push(...answerBox(w));
    else if (kind === 'QTextEdit') lines.push(...helpText(w));
    else throw new Error(`the web page has no control for the form's ${w.attrs.name} (${kind})`);
  }
  return lines;
}

function tabSheet(sheet, index, current) {
  const n = index + 1;
  const bordered = property(sheet, 'borderWidth') !== '0' ? ' bordered' : '';
  const hidden = index === current ? '' : ' hidden';
  return [
    `<section id="${sheet.attrs.name}" class="page${bordered}" role="tabpanel" aria-labelledby="tab${n}"${hidden}>`,
    ...indent(controls(widgetsOf(sheet)), 2),
    '</section>',
  ];
}

function pageControl(control, caption) {
  const sheets = widgetsOf(control);
  const current = Number(property(control, 'currentIndex') ?? 0);
  const tab = (sheet, i) => `<div role="tab" id="tab${i + 1}" class="tab" aria-controls="${sheet.attrs.name}" ` +
    `aria-selected="${i === current}" tabindex="${i === current ? 0 : -1}">${escapeHtml(property(sheet, 'caption'))}</div>`;
  return [
    `<main id="${control.attrs.name}" class="pagecontrol">`,
    `  <h1 class="visually-hidden">${escapeHtml(caption)}</h1>`,
    '  <div class="tabs" role="tablist" aria-label="Страницы">',
    ...indent(sheets.map(tab), 4),
    '  </div>',
    ...sheets.flatMap((sheet, i) => ['', ...indent(tabSheet(sheet, i, current), 2)]),
    '</main>',
  ];
}

function menuBar(bar, actions) {
  const items = all(bar, 'addaction').map((a) => {
    const action = actions[a.attrs.name];
    if (action === undefined) throw new Error(`the form's menu has no action ${a.attrs.name}`);
    return `<button type="button" id="${a.attrs.name}" class="menuitem">${escapeHtml(property(action, 'text'))}</button>`;
  });
  return ['<nav class="menubar" aria-label="Меню">', ...indent(items, 2), '</nav>'];
}

function statusBar(bar) {
  return [`<footer id="${bar.attrs.name}" class="statusbar"><span id="panel"></span></footer>`];
}

// The window's markup: the menu, the page control, the status bar (the
// caption's placeholders left to the site build).
export function formMarkup(form) {
  const widgets = widgetsOf(form.window);
  const of = (kind) => widgets.filter((w) => w.attrs.class === kind);
  const unknown = widgets.find((w) => !['QMenuBar', 'tablor::TPageControl', 'tablor::TStatusBar'].includes(w.attrs.class));
  if (unknown !== undefined) throw new Error(`the web page has no control for the form's ${unknown.attrs.name}`);
  // A main window's places: the menu at the top, the status bar at the foot.
  const body = [
    ...of('QMenuBar').map((w) => menuBar(w, form.actions)),
    ...of('tablor::TPageControl').map((w) => pageControl(w, property(form.window, 'windowTitle'))),
    ...of('tablor::TStatusBar').map(statusBar),
  ].flatMap((lines, i) => (i === 0 ? lines : ['', ...lines]));
  return [`<div id="${form.window.attrs.name}" class="window">`, ...indent(body, 2), '</div>'].join('\n');
}

// A widget's designed rectangle.
function geometry(w) {
  const p = all(w, 'property').find((c) => c.attrs.name === 'geometry');
  const rect = p === undefined ? undefined : child(p, 'rect');
  if (rect === undefined) return undefined;
  return Object.fromEntries(rect.children.map((c) => [c.tag, Number(c.text)]));
}

// The designed places as style rules, measured from inside the tab
// sheet's border. An order box's place is its frame's, with the spinner.
export function formPlaces(form) {
  const control = widgetsOf(form.window).find((w) => w.attrs.class === 'tablor::TPageControl');
  const rules = [];
  for (const sheet of control === undefined ? [] : widgetsOf(control)) {
    const border = Number(property(sheet, 'borderWidth') ?? 0);
    widgetsOf(sheet).forEach((w, i) => {
      const rect = geometry(w);
      if (rect === undefined || w.attrs.class === 'tablor::TUpDown') return;
      const spinner = w.attrs.class === 'tablor::TEdit' && property(w, 'readOnly') === 'true' ? widgetsOf(sheet)[i + 1] : undefined;
      const name = spinner === undefined ? w.attrs.name.toLowerCase() : `order${spinner.attrs.name.replace(/^UpDown/, '')}`;
      const place = [];
      if (i === 0) place.push(`left: ${rect.x + border}px;`);
      place.push(`top: ${rect.y + border}px;`);
      if (w.attrs.class === 'tablor::TBitBtn' && property(w, 'kind') === 'tablor::TBitBtn::bkOK') place.push(`width: ${rect.width}px;`);
      rules.push(`.at-${name} { ${place.join(' ')} }`);
    });
  }
  return rules.join('\n');
}
