"""The hex grid and its projection.

A point is (px, py) in hex pitches: the centre of hex (x, y) is (x + 0.5 on odd rows, y). A corner is (x, y, tip), the
north or the south tip of a hex; a hexside is (hex, direction) with a direction from 0 to 2.
"""
import heapq
import math

import numpy as np
from PIL import Image, ImageDraw

COLUMNS, ROWS = 379, 355
DIRECTIONS = ["E", "SE", "SW", "W", "NW", "NE"]
ROW_HEIGHT = 1 / 1.1448  # in column widths, on the ground
SAMPLES = 6  # raster pixels to a hex pitch

_CONE, _RADIUS, _MERIDIAN, _APEX_X, _APEX_Y = 0.78715, 710.0, 9.81, 123.8, -175.5


def project(lat, lon):
    r = _RADIUS * np.tan(np.radians(45 - np.asarray(lat) / 2)) ** _CONE
    t = np.radians(_CONE * (np.asarray(lon) - _MERIDIAN))
    return _APEX_X + r * np.sin(t), _APEX_Y + r * np.cos(t) / ROW_HEIGHT


def unproject(px, py):
    dx, dy = px - _APEX_X, (py - _APEX_Y) * ROW_HEIGHT
    lat = 90 - 2 * np.degrees(np.arctan((np.hypot(dx, dy) / _RADIUS) ** (1 / _CONE)))
    return lat, _MERIDIAN + np.degrees(np.arctan2(dx, dy)) / _CONE


def centre(hex_):
    return hex_[0] + 0.5 * (hex_[1] & 1), hex_[1]


def hex_at(point):
    y = round(float(point[1]))
    return round(float(point[0]) - 0.5 * (y & 1)), y


def on_map(hex_):
    return 1 <= hex_[0] < COLUMNS and 0 <= hex_[1] < ROWS


def apart(a, b):
    """The ground distance between two points, in column widths."""
    return math.hypot(a[0] - b[0], (a[1] - b[1]) * ROW_HEIGHT)


def neighbour(hex_, direction):
    x, y = hex_
    odd = y & 1
    dx, dy = ((1, 0), (odd, 1), (odd - 1, 1), (-1, 0), (odd - 1, -1), (odd, -1))[direction]
    return x + dx, y + dy


def neighbours(hex_):
    return [n for n in (neighbour(hex_, d) for d in range(6)) if on_map(n)]


def within(hex_, steps):
    found = {hex_}
    for _ in range(steps):
        found |= {n for h in found for n in neighbours(h)}
    return sorted(found)


def direction_to(a, b):
    return next(d for d in range(6) if neighbour(a, d) == b)


def hexside(hex_, direction):
    return (hex_, direction) if direction < 3 else (neighbour(hex_, direction), direction - 3)


def corner(hex_, index):
    """The corner at which hexside `index` begins, going clockwise."""
    direction, tip = ((5, "S"), (1, "N"), (None, "S"), (2, "N"), (4, "S"), (None, "N"))[index % 6]
    return (*(hex_ if direction is None else neighbour(hex_, direction)), tip)


def corner_point(c):
    px, py = centre(c)
    return px, py + (2 / 3 if c[2] == "S" else -2 / 3)


def corner_near(point):
    return min((corner(hex_at(point), i) for i in range(6)), key=lambda c: apart(corner_point(c), point))


def corner_steps(c):
    """The three ways on from a corner: (letter, next corner, hexside between)."""
    h = c[:2]
    if c[2] == "N":
        left = neighbour(h, 4)
        return [("e", corner(h, 0), hexside(h, 5)), ("w", corner(h, 4), hexside(h, 4)),
                ("n", corner(left, 0), (left, 0))]
    left = neighbour(h, 2)
    return [("e", corner(h, 1), (h, 1)), ("w", corner(h, 3), (h, 2)), ("s", corner(left, 1), (left, 0))]


def cheapest_path(start, is_goal, steps, estimate=lambda node: 0):
    """A* search; `steps(node)` gives (next node, cost). None when there is no way."""
    best, came_from, frontier = {start: 0}, {start: None}, [(0, 0, start)]
    while frontier:
        _, cost, node = heapq.heappop(frontier)
        if is_goal(node):
            path = []
            while node is not None:
                path.append(node)
                node = came_from[node]
            return path[::-1]
        if cost > best[node]:
            continue
        for following, price in steps(node):
            if cost + price < best.get(following, math.inf):
                best[following], came_from[following] = cost + price, node
                heapq.heappush(frontier, (cost + price + estimate(following), cost + price, following))
    return None


# Layers are arrays indexed by hex, [x, y].
_X, _Y = np.meshgrid(np.arange(COLUMNS), np.arange(ROWS), indexing="ij")
CENTRE_X, CENTRE_Y = _X + 0.5 * (_Y & 1), _Y.astype(float)
SPREAD = [(dx, dy) for dx in (-1 / 3, 0, 1 / 3) for dy in (-1 / 3, 0, 1 / 3)]  # sample points within a hex


def hexes_of(mask):
    return [(int(x), int(y)) for x, y in np.argwhere(mask)]


class Raster:
    """A picture of the map, finer than the hexes, on which outlines in degrees are drawn."""

    def __init__(self):
        self.image = Image.new("L", ((COLUMNS + 2) * SAMPLES, (ROWS + 2) * SAMPLES))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def pixel(px, py):
        return np.rint((px + 1) * SAMPLES).astype(int), np.rint((py + 1) * SAMPLES).astype(int)

    def _pixels(self, lat_lon):
        points = np.asarray(lat_lon)
        xs, ys = self.pixel(*project(points[:, 0], points[:, 1]))
        return list(zip(xs.tolist(), ys.tolist()))

    def fill(self, ring, value=1):
        self.draw.polygon(self._pixels(ring), fill=value)
        return self

    def stroke(self, line):
        self.draw.line(self._pixels(line), fill=1)

    def samples(self):
        """The values at nine points of every hex, [point, x, y]."""
        pixels = np.asarray(self.image).T
        return np.array([pixels[self.pixel(CENTRE_X + dx, CENTRE_Y + dy)] for dx, dy in SPREAD])

    def coverage(self):
        return (self.samples() > 0).mean(axis=0)
