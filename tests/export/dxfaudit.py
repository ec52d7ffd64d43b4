"""Opens a DXF drawing with ezdxf, audits it and prints what it found as JSON."""
import json
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
result = {
    "dxfversion": doc.dxfversion,
    "encoding": doc.encoding,
    "errors": [str(e.message) for e in auditor.errors],
    "fixes": [str(f.message) for f in auditor.fixes],
    "layers": [layer.dxf.name for layer in doc.layers],
    "linetypes": [lt.dxf.name for lt in doc.linetypes],
    "styles": [style.dxf.name for style in doc.styles],
    "entities": [e.dxftype() for e in msp],
    "texts": [e.dxf.text for e in msp if e.dxftype() == "TEXT"],
    "entitylayers": sorted({e.dxf.layer for e in msp}),
    "entitylinetypes": sorted({e.dxf.linetype for e in msp if e.dxf.hasattr("linetype")}),
    "textstyles": sorted({e.dxf.style for e in msp if e.dxftype() == "TEXT"}),
    "hatchpatterns": [e.dxf.pattern_name for e in msp if e.dxftype() == "HATCH"],
}


def box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return [min(xs), min(ys), max(xs), max(ys)]


# Where each section's ground line lies: [xmin, ymin, xmax, ymax] in paper mm.
result["groundboxes"] = [box(e.get_points("xy")) for e in msp
                         if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "GroundLine"]


def points(e):
    if e.dxftype() == "LINE":
        return [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
    return list(e.get_points("xy"))


# Every line and polyline: [type, layer, vertex count, xmin, ymin, xmax, ymax].
result["shapes"] = [[e.dxftype(), e.dxf.layer, len(points(e))] + box(points(e)) for e in msp
                    if e.dxftype() in ("LINE", "LWPOLYLINE") and points(e)]
print(json.dumps(result, ensure_ascii=True))
