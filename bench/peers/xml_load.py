"""Ground sheet XML: ElementTree into lists of floats."""
import os
import sys
import xml.etree.ElementTree as ET

from peertiming import report

PATH = os.path.join(sys.argv[1], "ground.gxml")


def load():
    root = ET.parse(PATH).getroot()
    sections = []
    for section in root.iter("Section"):
        paper = [float(section.findtext(tag)) for tag in ("XPositionOnPaper", "YPositionOnPaper", "TopGridElev")]
        points = [[float(p.get("Offset")), float(p.get("Elevation"))] for p in section.iter("Point")]
        sections.append((section.get("Name"), paper, points))
    return sections


report(load)
