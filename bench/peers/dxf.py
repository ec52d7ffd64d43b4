"""The section sheet drawing: the same entities (read once from the sheet our
benchmark wrote) added to a new ezdxf document and saved."""
import hashlib
import os
import pickle
import sys

import ezdxf

from peertiming import report, scratch


def read_source(path):
    """Layers and entities of the sheet, as plain values."""
    source = ezdxf.readfile(path)
    layers = [(layer.dxf.name, layer.dxf.color) for layer in source.layers]
    entities = []
    for e in source.modelspace():
        kind = e.dxftype()
        attribs = {"layer": e.dxf.layer, "color": e.dxf.get("color", 256)}
        if kind == "LINE":
            entities.append((kind, (tuple(e.dxf.start), tuple(e.dxf.end)), attribs))
        elif kind == "TEXT":
            attribs.update(height=e.dxf.height, insert=tuple(e.dxf.insert), rotation=e.dxf.get("rotation", 0.0))
            entities.append((kind, e.dxf.text, attribs))
        elif kind == "LWPOLYLINE":
            entities.append((kind, [tuple(p) for p in e.get_points("xy")], attribs))
        elif kind == "HATCH":
            paths = [[tuple(v[:2]) for v in path.vertices] for path in e.paths if hasattr(path, "vertices")]
            entities.append((kind, paths, attribs))
    return layers, entities


def load_source():
    """Reading the sheet takes seconds and is not timed: the first peer process keeps
    what it read beside the sheet, and later ones read that while the sheet's bytes
    are the same (our benchmark writes the sheet again in every round)."""
    path = os.path.join(sys.argv[1], "sheet.dxf")
    cache = os.path.join(sys.argv[1], "sheet.dxf.pickle")
    with open(path, "rb") as f:
        key = hashlib.sha256(f.read()).hexdigest()
    try:
        with open(cache, "rb") as f:
            kept_key, data = pickle.load(f)
        if kept_key == key:
            return data
    except (OSError, pickle.UnpicklingError, EOFError, ValueError):
        pass
    data = read_source(path)
    with open(cache + ".new", "wb") as f:
        pickle.dump((key, data), f)
    os.replace(cache + ".new", cache)
    return data


LAYERS, ENTITIES = load_source()
TARGET = scratch("sheet.dxf")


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
