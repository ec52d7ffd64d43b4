"""The section sheet drawing: the same entities (read once from the sheet our
benchmark wrote) added to a new ezdxf document and saved."""
import os
import sys
import tempfile

import ezdxf

from peertiming import report

SOURCE = ezdxf.readfile(os.path.join(sys.argv[1], "sheet.dxf"))
LAYERS = [(layer.dxf.name, layer.dxf.color) for layer in SOURCE.layers]
ENTITIES = []
for e in SOURCE.modelspace():
    kind = e.dxftype()
    attribs = {"layer": e.dxf.layer, "color": e.dxf.get("color", 256)}
    if kind == "LINE":
        ENTITIES.append((kind, (tuple(e.dxf.start), tuple(e.dxf.end)), attribs))
    elif kind == "TEXT":
        attribs.update(height=e.dxf.height, insert=tuple(e.dxf.insert), rotation=e.dxf.get("rotation", 0.0))
        ENTITIES.append((kind, e.dxf.text, attribs))
    elif kind == "LWPOLYLINE":
        ENTITIES.append((kind, [tuple(p) for p in e.get_points("xy")], attribs))
    elif kind == "HATCH":
        paths = [[tuple(v[:2]) for v in path.vertices] for path in e.paths if hasattr(path, "vertices")]
        ENTITIES.append((kind, paths, attribs))
TARGET = os.path.join(tempfile.mkdtemp(), "sheet.dxf")


def build_and_save():
    doc = ezdxf.new("R2000")
    for name, color in LAYERS:
        if name not in doc.layers:
            doc.layers.add(name, color=color)
    msp = doc.modelspace()
    for kind, data, attribs in ENTITIES:
        if kind == "LINE":
            msp.add_line(data[0], data[1], dxfattribs=attribs)
        elif kind == "TEXT":
            msp.add_text(data, dxfattribs=attribs)
        elif kind == "LWPOLYLINE":
            msp.add_lwpolyline(data, dxfattribs=attribs)
        else:
            hatch = msp.add_hatch(dxfattribs=attribs)
            for path in data:
                hatch.paths.add_polyline_path(path)
    doc.saveas(TARGET)


report(build_and_save)
