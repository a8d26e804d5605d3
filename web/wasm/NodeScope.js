// Node loads this file as an ES module, which has no __dirname; the glue
// reads it there. Under node pass `wasmBinary` to the factory: node's fetch
// reads no files.
var __dirname = '';
