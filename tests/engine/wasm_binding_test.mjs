// The WebAssembly module's binding under node: the module loads, and each
// call of its TypeScript view (web/wasm/tablor-engine.d.ts) reaches the page
// layer and brings its reply back as plain JS values.
// Usage: node wasm_binding_test.mjs <folder of tablor-engine.js and .wasm>
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

const folder = process.argv[2];
const { default: createTablorEngine } = await import(pathToFileURL(join(folder, 'tablor-engine.js')));
const engine = await createTablorEngine({ wasmBinary: readFileSync(join(folder, 'tablor-engine.wasm')) });

// Rows in the tests' notation: "1 2 / 3 4", "~" an empty cell.
const grid = (rows) => rows.split(' / ').map((row) => row.split(' ').map((w) => (w === '~' ? '' : w)));
// A form whose controls hold `texts` ({ Edit2: '2', A1: grid(...) }); every
// read is logged, and a control it does not hold reads as undefined.
const form = (texts, log = []) => (control, col, row) => {
  log.push(`${control} ${col},${row}`);
  const text = texts[control];
  return Array.isArray(text) ? text[row]?.[col] : text;
};
const reply = (fields) => ({ writes: [], resized: [], answer: '', info: '', error: '', announce: '', ...fields });
// "0" in every cell of n x n grids, column by column or row by row.
const zeros = (grids, n, byRows) => {
  const writes = [];
  for (let i = 0; i < n; ++i) {
    for (let j = 0; j < n; ++j) {
      for (const g of grids) writes.push(byRows ? { grid: g, col: j, row: i, text: '0' } : { grid: g, col: i, row: j, text: '0' });
    }
  }
  return writes;
};
const cell = (g, col, row, text) => ({ grid: g, col, row, text });

test('run: each handler and its reply', () => {
  engine.setSeparator('.');
  const cases = [
    [['BitBtn4Click', { Edit3: '2', O: grid('1 2 / 3 4') }], reply({ answer: '-2', announce: 'Определитель: -2' })],
    [['BitBtn4Click', { Edit3: '3', O: grid('0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9') }],
      reply({ answer: '4.16740210049116E-18', announce: 'Определитель: 4.16740210049116E-18' })],
    [['BitBtn1Click', { Edit2: '2', A1: grid('1 x / 3 4'), A2: grid('1 2 / 3 4') }],
      reply({ writes: [cell('A3', 0, 0, '2'), cell('A3', 0, 1, '6')],
        error: "'x' is not a valid floating point value." })],
    [['BitBtn3Click', { Edit2: '2', A1: grid('1 2 / 3 4'), A2: grid('5 6 / 7 8') }],
      reply({ writes: [cell('A3', 0, 0, '19'), cell('A3', 1, 0, '22'), cell('A3', 0, 1, '43'), cell('A3', 1, 1, '50')],
        announce: 'Результат, строка 1, столбец 1: 19' })],
    [['BitBtn2Click', { Edit2: '2', A1: grid('1e4932 0 / 0 0'), A2: grid('-1e4932 0 / 0 0') }],
      reply({ error: 'Floating point overflow.' })],
    [['BitBtn5Click', { Edit4: '2', M1: grid('1 2 / 2 4') }],
      reply({ info: 'Для данной матрицы обратной не существует', writes: zeros(['M2'], 2, true),
        announce: 'Обратная матрица, строка 1, столбец 1: 0' })],
    [['BitBtn5Click', { Edit4: '2', M1: grid('4 7 / 2 6') }],
      reply({ writes: [cell('M2', 0, 0, '0.6'), cell('M2', 1, 0, '-0.7'), cell('M2', 0, 1, '-0.2'), cell('M2', 1, 1, '0.4')],
        announce: 'Обратная матрица, строка 1, столбец 1: 0.6' })],
    [['UpDown1Click', { Edit2: '3' }],
      reply({ resized: ['A1', 'A2', 'A3'].map((g) => ({ grid: g, order: 3 })), writes: zeros(['A1', 'A2', 'A3'], 3, false),
        announce: 'Первая матрица: 3 на 3, нули' })],
    [['UpDown3Click', { Edit4: '2' }],
      reply({ resized: ['M1', 'M2'].map((g) => ({ grid: g, order: 2 })), writes: zeros(['M1', 'M2'], 2, false),
        announce: 'Матрица для обращения: 2 на 2, нули' })],
    [['BitBtn4Click', { Edit3: '5', O: grid('1 2 / 3 4') }], reply({ error: "'5' is not a valid integer value." })],
    [['BitBtn4Click', { Edit3: '2', O: [['1']] }], reply({ error: "'' is not a valid floating point value." })],
    [['BitBtn4Click', { Edit3: '2', O: grid('ж 1 / 2 3') }], reply({ error: "'ж' is not a valid floating point value." })],
    [['BitBtn4Click', { Edit3: '2', O: [[1, 2], [3, 4]] }], reply({ error: "'' is not a valid floating point value." })],
    [['BitBtn4Click', {}], reply({ error: "'' is not a valid integer value." })],
    [['transpose', {}], reply({ error: "Unknown handler 'transpose'" })],
  ];
  for (const [[handler, texts], expected] of cases) {
    assert.deepEqual(engine.run(handler, form(texts)), expected, `${handler} ${JSON.stringify(texts)}`);
  }
  assert.deepEqual(engine.run('BitBtn4Click', null), reply({ error: "'' is not a valid integer value." }));
});

test('run: a handler reads its own order box and grids only', () => {
  engine.setSeparator('.');
  const log = [];
  engine.run('BitBtn4Click', form({ Edit3: '2', O: grid('1 2 / 3 4') }, log));
  assert.deepEqual(log, ['Edit3 0,0', 'O 0,0', 'O 0,1', 'O 1,0', 'O 1,1']);
});

test('startUp, accessibleNames and cellPlace', () => {
  assert.deepEqual(engine.startUp(), reply({ writes: zeros(['A1', 'A2', 'A3', 'M1', 'M2', 'O'], 2, false) }));
  assert.deepEqual(engine.accessibleNames(), {
    A1: 'Первая матрица', A2: 'Вторая матрица', A3: 'Результат', O: 'Матрица для определителя',
    M1: 'Матрица для обращения', M2: 'Обратная матрица', Edit1: 'Определитель', Edit2: 'Порядок матриц',
    Edit3: 'Порядок матрицы для определителя', Edit4: 'Порядок обратной матрицы',
  });
  assert.equal(engine.cellPlace(1, 0), 'строка 2, столбец 1');
});

test('setSeparator: one character, read by every later call', () => {
  const determinant = (rows) => engine.run('BitBtn4Click', form({ Edit3: '2', O: grid(rows) })).answer;
  engine.setSeparator(',');
  assert.equal(determinant('0,5 0 / 0 3'), '1,5');
  for (const ignored of ['', '..', 'ab']) {
    engine.setSeparator(ignored);
    assert.equal(determinant('0,5 0 / 0 3'), '1,5', `'${ignored}'`);
  }
  engine.setSeparator('٫');  // U+066B, two UTF-8 bytes
  assert.equal(determinant('0٫5 0 / 0 3'), '1٫5');
  engine.setSeparator('.');
});

test('block text: split, join, block or one value', () => {
  assert.deepEqual(engine.splitCells('1,5\t2\r\n3\t4\r\n', 4, 4), [['1,5', '2'], ['3', '4']]);
  assert.deepEqual(engine.splitCells('1\t2\t3\n4\t5\t6\n7', 2, 2), [['1', '2'], ['4', '5']]);
  assert.deepEqual(engine.splitCells('', 4, 4), []);
  // The cell limit counts UTF-16 units, as a JS string's length does.
  assert.equal(engine.splitCells('ж'.repeat(40000), 1, 1)[0][0].length, 32767);
  assert.equal(engine.splitCells('😀'.repeat(20000), 1, 1)[0][0].length, 32766);
  assert.equal(engine.joinCells([['1,5', ' 2 '], ['', 'ж']]), '1,5\t 2 \n\tж');
  assert.equal(engine.joinCells([['1'], ['']]), '1\n\n');
  assert.equal(engine.isBlockText('1\t2'), true);
  assert.equal(engine.isBlockText('1,5'), false);
});

test('fitText: the cut form in the unit of the measure', () => {
  const characters = (text) => [...text].length;
  const rows = [
    ['-7,20000000000001E15', 8, '-7,2…E15'],
    ['3,33333333333333E15', 9, '3,333…E15'],
    ['3,33333333333333E16', 9, '3,333…E16'],
    ['0,611111111111111', 6, '6…E-1'],              // a plain decimal: the cut scientific form
    ['-0,0717948717948718', 9, '-7,17…E-2'],
    ['123456790123,457', 8, '1,23…E11'],
    ['1e300', 4, '…'],                               // not even one digit and the power: the mark
    ['abc def', 4, 'abc…'],
    ['0,5', 3, '0,5'],
    ['жжжж', 3, 'жж…'],
    ['😀😀😀', 2, '😀…'],
    ['12345', 0, '…'],
  ];
  for (const [text, room, shown] of rows) assert.equal(engine.fitText(text, room, characters), shown, `${text} in ${room}`);
  // The widths are the page's: here a digit is twice as wide as the rest.
  const wideDigits = (text) => [...text].reduce((w, c) => w + (/[0-9]/.test(c) ? 2 : 1), 0);
  assert.equal(engine.fitText('-1,2345E15', 12, wideDigits), '-1,2…E15');
  // Candidates are few: a cell of 32,767 characters costs a handful of measures.
  let measured = 0;
  const counted = (text) => { ++measured; return characters(text); };
  assert.equal(engine.fitText(`-1,${'2'.repeat(32762)}E15`, 10, counted), '-1,222…E15');
  assert.ok(measured < 40, `${measured} measures`);
  // A measure that gives no number counts as too wide; one that is no function, as no room.
  assert.equal(engine.fitText('12345', 10, () => undefined), '…');
  assert.equal(engine.fitText('12345', 10, null), '…');
});
