"""Reads a DXF file with ezdxf's strict reader and prints what it found as
JSON: the entity counts by type, the vertex count, colours, layers, texts,
the extents of all coordinates and the reader's audit errors. The writer tests
compare these with the display lists the picture output."""
import json
import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    counts = {}
    vertices = 0
    colours = set()
    layers = set()
    texts = []
    low = [float("inf")] * 3
    high = [float("-inf")] * 3

    def widen(p):
        for k in range(3):
            low[k] = min(low[k], p[k])
            high[k] = max(high[k], p[k])

    for e in doc.modelspace():
        kind = e.dxftype()
        counts[kind] = counts.get(kind, 0) + 1
        colours.add(e.dxf.color)
        layers.add(e.dxf.layer)
        if kind == "POINT":
            widen(e.dxf.location)
        elif kind == "LINE":
            widen(e.dxf.start)
            widen(e.dxf.end)
        elif kind == "POLYLINE":
            for v in e.vertices:
                vertices += 1
                layers.add(v.dxf.layer)
                widen(v.dxf.location)
        elif kind == "TEXT":
            widen(e.dxf.insert)
            # "decoded": the text with its DXF Unicode escapes (\U+XXXX)
            # decoded by ezdxf, as CAD readers show it.
            texts.append({"text": e.dxf.text, "height": e.dxf.height,
                          "rotation": e.dxf.rotation,
                          "decoded": ezdxf.decode_dxf_unicode(e.dxf.text)})
    auditor = doc.audit()
    print(json.dumps({
        "encoding": doc.encoding,
        "counts": counts,
        "vertices": vertices,
        "colours": sorted(colours),
        "layers": sorted(layers),
        "texts": texts,
        "low": low if vertices or counts else [],
        "high": high if vertices or counts else [],
        "auditErrors": [str(err.message) for err in auditor.errors],
    }, ensure_ascii=True))


if __name__ == "__main__":
    main()
