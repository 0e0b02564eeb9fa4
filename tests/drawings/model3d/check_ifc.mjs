// Opens an IFC file with web-ifc and prints one JSON line: the number of
// walls, members, beams, openings, dowels (mechanical fasteners of type
// DOWEL), voids and aggregations; and for every member and beam its Tag (the
// log's number), its name, its triangle count and the extent of its mesh
// along the element's own X axis (the log's direction), in metres.
// Usage: node check_ifc.mjs FILE.ifc
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const require = createRequire(join(root, 'package.json'));
const WebIFC = require('web-ifc');

const api = new WebIFC.IfcAPI();
await api.Init();
const model = api.OpenModel(new Uint8Array(readFileSync(process.argv[2])));
const ids = (type) => {
  const vector = api.GetLineIDsWithType(model, type);
  const list = [];
  for (let k = 0; k < vector.size(); ++k) list.push(vector.get(k));
  return list;
};
const count = (type) => ids(type).length;

// The element's X axis in world coordinates: the first column of the
// placement's matrix, which web-ifc gives with each placed geometry.
const elements = [];
for (const type of [WebIFC.IFCMEMBER, WebIFC.IFCBEAM]) {
  for (const id of ids(type)) {
    const line = api.GetLine(model, id);
    const mesh = api.GetFlatMesh(model, id);
    let triangles = 0;
    let low = Infinity;
    let high = -Infinity;
    for (let g = 0; g < mesh.geometries.size(); ++g) {
      const placed = mesh.geometries.get(g);
      const geometry = api.GetGeometry(model, placed.geometryExpressID);
      const vertices = api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
      const indices = api.GetIndexArray(geometry.GetIndexData(), geometry.GetIndexDataSize());
      triangles += indices.length / 3;
      const m = placed.flatTransformation;
      const axis = [m[0], m[1], m[2]];
      const length = Math.hypot(...axis);
      for (let k = 0; k < vertices.length; k += 6) {
        const x = m[0] * vertices[k] + m[4] * vertices[k + 1] + m[8] * vertices[k + 2] + m[12];
        const y = m[1] * vertices[k] + m[5] * vertices[k + 1] + m[9] * vertices[k + 2] + m[13];
        const z = m[2] * vertices[k] + m[6] * vertices[k + 1] + m[10] * vertices[k + 2] + m[14];
        const along = (x * axis[0] + y * axis[1] + z * axis[2]) / length;
        low = Math.min(low, along);
        high = Math.max(high, along);
      }
      geometry.delete();
    }
    elements.push({
      tag: line.Tag?.value ?? null,
      name: line.Name?.value ?? null,
      beam: type === WebIFC.IFCBEAM,
      triangles,
      extent: triangles > 0 ? high - low : 0,
    });
  }
}
const dowels = ids(WebIFC.IFCMECHANICALFASTENER)
  .filter((id) => api.GetLine(model, id).PredefinedType?.value === 'DOWEL').length;
console.log(JSON.stringify({
  schema: api.GetModelSchema(model),
  walls: count(WebIFC.IFCWALL),
  members: count(WebIFC.IFCMEMBER),
  beams: count(WebIFC.IFCBEAM),
  openings: count(WebIFC.IFCOPENINGELEMENT),
  voids: count(WebIFC.IFCRELVOIDSELEMENT),
  fasteners: count(WebIFC.IFCMECHANICALFASTENER),
  dowels,
  aggregates: count(WebIFC.IFCRELAGGREGATES),
  materials: count(WebIFC.IFCMATERIAL),
  elements,
}));
api.CloseModel(model);
