#!/usr/bin/python3
"""derive.py GEODATA

Derives the layers in content/map from the tables beside this script and the data that fetch-geodata put in GEODATA.
"""
import itertools
import math
import pathlib
import sys

import numpy as np

import geodata
import grid
import land as land_layers
import text_tables
from places import Places
from rivers import lay_rivers
from routes import Network
from text_tables import hex_text, write

_SPANS_A_LINE = 9
_RIVER_LABEL_EVERY = 60  # hexsides


def write_terrain(terrain):
    text_tables.write_lines("terrain.txt", "A line for each row and a letter for each column; README.md has the key.",
                            ["".join(row) for row in terrain.T])


def write_region_hexes(names):
    spans = {}
    for y in range(grid.ROWS):
        for name, run in itertools.groupby(range(1, grid.COLUMNS), key=lambda x, y=y: names[x, y]):
            columns = list(run)
            spans.setdefault(name, []).append(f"{y}:{columns[0]}-{columns[-1]}")
    rows = [(name, " ".join(found[i:i + _SPANS_A_LINE]))
            for name, found in sorted(spans.items()) if name for i in range(0, len(found), _SPANS_A_LINE)]
    write("region_hexes.txt", "The hexes of each region and sea, as row:first column-last column.",
          ["region", "hexes"], rows)


def write_rivers(rivers):
    def letters(course):
        return "".join(next(letter for letter, c, _ in grid.corner_steps(a) if c == b)
                       for a, b in zip(course, course[1:]))

    write("rivers.txt",
          "A river starts at the north or south tip of a hex and runs from corner to corner: straight north\n"
          "or south, or slantwise to the east or west.", ["name", "class", "from", "tip", "course"],
          [(r.name, r.kind, hex_text(r.course[0]), r.course[0][2], letters(r.course)) for r in rivers.rivers])


def write_routes(file, network):
    write(file, "Each step is the direction to the next hex: 0 east, and on clockwise.",
          ["name", "class", "from", "steps"],
          [(r.name, r.kind, hex_text(r.path[0]),
            "".join(str(grid.direction_to(a, b)) for a, b in zip(r.path, r.path[1:])))
           for r in network.routes if len(r.path) > 1])


def write_places(places):
    write("places.txt", "Thousands of inhabitants about 1940, and the sizes of port and rail yard.",
          ["name", "hex", "kind", "thousands", "port", "railyard"],
          [(p.name, hex_text(p.hex), p.kind, p.thousands or "", p.port or "", p.railyard or "")
           for p in sorted(places.by_name.values(), key=lambda p: (p.kind == "airfield", p.name))])


def river_labels(river, places):
    """Labels at even intervals, each moved on downstream until it is clear of the towns."""
    count = max(1, len(river.course) // _RIVER_LABEL_EVERY) if river.name and len(river.course) > 10 else 0
    for part in range(count):
        for at in range(int((part + 0.4) * len(river.course) / count), len(river.course) - 3):
            hex_ = river.course[at][:2]
            if not any(h in places.by_hex for h in grid.within(hex_, 1)):
                (ax, ay), (bx, by) = (grid.corner_point(river.course[at + i]) for i in (-3, 3))
                angle = (math.degrees(math.atan2(by - ay, bx - ax)) + 90) % 180 - 90
                yield river.name, "Water", hex_text(hex_), round(angle)
                break


def write_labels(rivers, places):
    rows = [(row["text"], row["style"], hex_text(grid.hex_at(grid.project(*row.points("point")[0]))), row["angle"])
            for row in text_tables.source("labels.txt")]
    rows += [label for river in rivers.rivers for label in river_labels(river, places)]
    write("labels.txt", "Each is centred on its hex; the angle is in degrees, clockwise.",
          ["text", "style", "hex", "angle"], rows)


def airfield_spacing(hex_, region):
    """Close together where the air fleets of 1941 gathered, and thinning out towards the rear."""
    if region["side"] == "Neutral" or region["box"]:
        return 0
    _, lon = grid.unproject(*grid.centre(hex_))
    return 2 if 19 < lon < 33 else 3 if 12 < lon < 47 else 6


def main(folder):
    settlements, lakes = geodata.settlements(folder), geodata.lakes(folder)
    land = land_layers.Land(geodata.countries(folder), lakes)
    places = Places(land, settlements)
    region_rows = text_tables.read(text_tables.CONTENT / "regions.txt")
    region = land_layers.regions(land, settlements, region_rows, places.province_of)
    name, nation, side, usual_road = (np.array([row[column] for row in region_rows])[region]
                                      for column in ("name", "nation", "side", "roads"))
    places.fill_gaps(nation)
    terrain = land_layers.terrain(land, geodata.relief(folder))
    for hex_ in places.by_hex:
        terrain[hex_] = {"X": "r", "M": "r", "s": "w", "F": "w"}.get(terrain[hex_], terrain[hex_])
    rivers = lay_rivers(land, nation, geodata.rivers(folder), lakes, places.locate)

    towns = [town for town in places.by_name.values() if side[town.hex] != "Neutral"]
    rail = Network(terrain, rivers, side)
    rail.add_listed("railways.txt", "line", places.locate)
    rail.join_neighbours([town for town in towns if side[town.hex] == "Axis" and town.thousands >= 8],
                         lambda _: "secondary")
    rail.add_branches(towns)
    rail.drop_what_is_cut_off_from(places.by_name["Berlin"].hex)
    roads = Network(terrain, rivers, side)
    roads.add_listed("roads.txt", "road", places.locate)
    roads.join_neighbours([town for town in towns if town.thousands >= 6], usual_road.__getitem__)
    places.size_railyards(rail.links)
    places.add_airfields(terrain, nation, lambda h: airfield_spacing(h, region_rows[region[h]]), rail.hexes)

    seas = np.array([row["name"] for row in text_tables.read(text_tables.CONTENT / "seas.txt")] + [""])
    write_terrain(terrain)
    write_region_hexes(np.where(land.dry, name, seas[land.sea]))
    write_rivers(rivers)
    write_routes("railways.txt", rail)
    write_routes("roads.txt", roads)
    write_places(places)
    write_labels(rivers, places)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(pathlib.Path(sys.argv[1]))
