// The WebAssembly module's binding under node: the module loads, and each
// call of its TypeScript view (web/wasm/tablor-engine.d.ts) reaches the page
// logic and brings its reply back as plain JS values.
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
const reply = (fields) => ({ writes: [], answer: '', info: '', error: '', order: 2, ...fields });
// "0" in every cell of an n x n grid, column by column or row by row.
const zeros = (n, byRows) => {
  const writes = [];
  for (let i = 0; i < n; ++i) {
    for (let j = 0; j < n; ++j) writes.push(byRows ? { col: j, row: i, text: '0' } : { col: i, row: j, text: '0' });
  }
  return writes;
};

test('run: each action and its reply', () => {
  engine.setSeparator('.');
  const cases = [
    [['determinant', '2', grid('1 2 / 3 4'), []], reply({ answer: '-2' })],
    [['determinant', '3', grid('0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9'), []],
      reply({ answer: '4.16740210049116E-18', order: 3 })],
    [['add', '2', grid('1 x / 3 4'), grid('1 2 / 3 4')],
      reply({ writes: [{ col: 0, row: 0, text: '2' }, { col: 0, row: 1, text: '6' }],
        error: "'x' is not a valid floating point value." })],
    [['multiply', '2', grid('1 2 / 3 4'), grid('5 6 / 7 8')],
      reply({ writes: [{ col: 0, row: 0, text: '19' }, { col: 1, row: 0, text: '22' },
        { col: 0, row: 1, text: '43' }, { col: 1, row: 1, text: '50' }] })],
    [['subtract', '2', grid('1e4932 0 / 0 0'), grid('-1e4932 0 / 0 0')], reply({ error: 'Floating point overflow.' })],
    [['inverse', '2', grid('1 2 / 2 4'), []],
      reply({ info: 'Для данной матрицы обратной не существует', writes: zeros(2, true) })],
    [['inverse', '2', grid('4 7 / 2 6'), []],
      reply({ writes: [{ col: 0, row: 0, text: '0.6' }, { col: 1, row: 0, text: '-0.7' },
        { col: 0, row: 1, text: '-0.2' }, { col: 1, row: 1, text: '0.4' }] })],
    [['reset', '3', [], []], reply({ writes: zeros(3, false), order: 3 })],
    [['determinant', '5', grid('1 2 / 3 4'), []], reply({ error: "'5' is not a valid integer value.", order: 0 })],
    [['determinant', '2', [['1']], []], reply({ error: "'' is not a valid floating point value." })],
    [['determinant', '2', grid('ж 1 / 2 3'), []], reply({ error: "'ж' is not a valid floating point value." })],
    [['transpose', '2', [], []], reply({ error: "Unknown page action 'transpose'", order: 0 })],
  ];
  for (const [args, expected] of cases) assert.deepEqual(engine.run(...args), expected, args.join(' | '));
});

test('setSeparator: one character, read by every later call', () => {
  engine.setSeparator(',');
  assert.equal(engine.run('determinant', '2', grid('0,5 0 / 0 3'), []).answer, '1,5');
  for (const ignored of ['', '..', 'ab']) {
    engine.setSeparator(ignored);
    assert.equal(engine.run('determinant', '2', grid('0,5 0 / 0 3'), []).answer, '1,5', `'${ignored}'`);
  }
  engine.setSeparator('٫');  // U+066B, two UTF-8 bytes
  assert.equal(engine.run('determinant', '2', grid('0٫5 0 / 0 3'), []).answer, '1٫5');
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
