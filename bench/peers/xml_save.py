"""Ground sheet XML: the same sections built into an ElementTree and written out."""
import os
import sys
import xml.etree.ElementTree as ET

from peertiming import report, scratch

SOURCE = os.path.join(sys.argv[1], "ground.gxml")
ORIGINAL = ET.parse(SOURCE).getroot()
SECTIONS = [(s.get("Name"), [float(s.findtext(t)) for t in ("XPositionOnPaper", "YPositionOnPaper", "TopGridElev")],
             [[float(p.get("Offset")), float(p.get("Elevation"))] for p in s.iter("Point")])
            for s in ORIGINAL.iter("Section")]
TARGET = scratch("ground.gxml")


def save():
    root = ET.Element("root", version="1.0")
    for child in ORIGINAL:
        if child.tag != "Sections":
            root.append(child)
    sections = ET.SubElement(root, "Sections")
    ET.SubElement(sections, "NumSections").text = str(len(SECTIONS))
    for name, paper, points in SECTIONS:
        section = ET.SubElement(sections, "Section", Name=name)
        for tag, value in zip(("XPositionOnPaper", "YPositionOnPaper", "TopGridElev"), paper):
            ET.SubElement(section, tag).text = repr(value)
        ET.SubElement(section, "NumPoints").text = str(len(points))
        holder = ET.SubElement(section, "Points")
        for offset, elevation in points:
            ET.SubElement(holder, "Point", Offset=repr(offset), Elevation=repr(elevation))
    ET.indent(root)
    ET.ElementTree(root).write(TARGET, encoding="utf-8", xml_declaration=True)


report(save)
