// Validates a .glb with the glTF validator and prints one JSON line: the
// validator's counts of errors, warnings, infos and hints, its messages
// (code and pointer), and what the file holds (nodes, nodes with a mesh,
// root nodes of the scene with their children, materials, index sizes).
// Usage: node check_gltf.mjs FILE.glb
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const require = createRequire(join(root, 'package.json'));
const validator = require('gltf-validator');

const file = process.argv[2];
const bytes = new Uint8Array(readFileSync(file));
const report = await validator.validateBytes(bytes, { maxIssues: 100, format: 'glb' });
const jsonLength = new DataView(bytes.buffer).getUint32(12, true);
const gltf = JSON.parse(new TextDecoder().decode(bytes.subarray(20, 20 + jsonLength)));
const nodes = gltf.nodes ?? [];
const roots = (gltf.scenes?.[0]?.nodes ?? []).map((n) => ({
  name: nodes[n].name,
  children: (nodes[n].children ?? []).length,
  mesh: nodes[n].mesh !== undefined,
}));
const indexTypes = [...new Set((gltf.meshes ?? []).map(
  (m) => gltf.accessors[m.primitives[0].indices].componentType))];
console.log(JSON.stringify({
  errors: report.issues.numErrors,
  warnings: report.issues.numWarnings,
  infos: report.issues.numInfos,
  hints: report.issues.numHints,
  messages: report.issues.messages.slice(0, 20).map((m) => `${m.code} ${m.pointer ?? ''}`),
  nodes: nodes.length,
  meshNodes: nodes.filter((n) => n.mesh !== undefined).length,
  logNodes: nodes.filter((n) => n.extras && n.extras.log !== undefined).length,
  roots,
  materials: (gltf.materials ?? []).length,
  indexTypes,
  triangles: report.info?.totalTriangleCount,
}));
