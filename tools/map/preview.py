#!/usr/bin/python3
"""preview.py PICTURE [WEST NORTH EAST SOUTH]

Draws the layers in content/map, or the hexes between those columns and rows, for checking by eye.
"""
import sys

from PIL import Image, ImageDraw, ImageFont

import grid
import text_tables

_WIDTH = 1900
_TERRAIN = {".": "#e4e0b8", "~": "#9cc4dc", "r": "#c9b283", "M": "#96805f", "s": "#8fbfb0", "w": "#b5cc8e",
            "F": "#7fa869", "t": "#d5d8d0", "b": "#c4d49a", "a": "#efdca4", "d": "#f2d590", "=": "#6f9fd0",
            "X": "#f8f8f8"}
_LINES = {"roads.txt": {"poor": ("#c9a27a", 0.04), "average": ("#d9822b", 0.07), "good": ("#d9482b", 0.1)},
          "railways.txt": {"secondary": ("#444444", 0.06), "main": ("#000000", 0.13)},
          "rivers.txt": {"minor": ("#3f86c8", 0.08), "major": ("#2468b8", 0.2), "impassable": ("#123f8f", 0.3)}}
_PLACE_RADIUS = {"airfield": 0.12, "town": 0.14, "city": 0.26, "urban": 0.36, "heavy urban": 0.46}


def table(name):
    return text_tables.read(text_tables.CONTENT / name)


def parse_hex(text):
    return tuple(map(int, text.split(",")))


def points_of(row):
    if "steps" in row:
        path = [parse_hex(row["from"])]
        for step in row["steps"]:
            path.append(grid.neighbour(path[-1], int(step)))
        return [grid.centre(h) for h in path]
    course = [(*parse_hex(row["from"]), row["tip"])]
    for step in row["course"]:
        course.append(next(c for letter, c, _ in grid.corner_steps(course[-1]) if letter == step))
    return [grid.corner_point(c) for c in course]


def nations():
    nation_of = {row["name"]: row["nation"] for row in table("regions.txt")}
    found = {}
    for row in table("region_hexes.txt"):
        for span in row["hexes"].split() if row["region"] in nation_of else ():
            y, first, last = map(int, span.replace("-", ":").split(":"))
            found.update({(x, y): nation_of[row["region"]] for x in range(first, last + 1)})
    return found


def main(picture, west=1, north=0, east=grid.COLUMNS, south=grid.ROWS):
    pitch = _WIDTH / (east - west)
    image = Image.new("RGB", (_WIDTH, int((south - north) * pitch)))
    draw, font = ImageDraw.Draw(image), ImageFont.truetype("DejaVuSans.ttf", 11)

    def at(point):
        return (point[0] - west) * pitch, (point[1] - north) * pitch

    def line(points, colour, width):
        draw.line([at(point) for point in points], colour, max(1, round(width * pitch)), "curve")

    lines = (text_tables.CONTENT / "terrain.txt").read_text().splitlines()
    for y, letters in enumerate(text for text in lines if text[0] != "#"):
        for x, letter in enumerate(letters):
            draw.polygon([at(grid.corner_point(grid.corner((x, y), i))) for i in range(6)], _TERRAIN[letter])
            if pitch > 60:
                draw.text(at((grid.centre((x, y))[0], y + 0.35)), f"{x},{y}", "#777777", font, "mm")
    nation = nations()
    for hex_, own in nation.items():
        for d in range(3):
            if nation.get(grid.neighbour(hex_, d), own) != own:
                line([grid.corner_point(grid.corner(hex_, d + i)) for i in range(2)], "#d02090", 0.3)
    for file, styles in _LINES.items():
        for row in table(file) if pitch > 10 or file != "roads.txt" else ():
            line(points_of(row), *styles[row["class"]])
    for row in table("places.txt"):
        (x, y), radius = at(grid.centre(parse_hex(row["hex"]))), _PLACE_RADIUS[row["kind"]] * pitch
        colour = "white" if row["kind"] == "airfield" else "#a02020"
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), colour)
        if int(row["thousands"] or 0) > 6000 / pitch ** 2 - 10 and row["thousands"]:
            draw.text((x, y - radius), row["name"], "black", font, "mb")
    image.save(picture)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 6):
        sys.exit(__doc__)
    main(sys.argv[1], *map(int, sys.argv[2:]))
