"""Rivers, laid along the hexsides. A course is a list of corners."""
import collections

import numpy as np
from scipy import ndimage

import grid
import land as land_layers
import text_tables

River = collections.namedtuple("River", "name kind course")

_SHORTEST_UNNAMED = 9  # hexsides


def _hexes_of(side):
    return side[0], grid.neighbour(*side)


class Rivers:
    def __init__(self, land, nation, lines, lakes):
        self.land, self.nation = land, nation
        self.rivers, self.corners, self.kind_of = [], set(), {}
        raster = grid.Raster()
        for _, line in lines:
            raster.stroke(line)
        for ring in lakes:  # a reservoir has drowned the course, which lay somewhere inside it
            raster.fill(ring)
        self._astray = ndimage.distance_transform_edt(np.asarray(raster.image).T == 0) / grid.SAMPLES

    def _is_ashore(self, side):
        return all(grid.on_map(h) and self.land.dry[h] for h in _hexes_of(side))

    def _at_water(self, corner):
        return not all(self._is_ashore(side) for _, _, side in grid.corner_steps(corner))

    def _steps(self, corner):
        for _, following, side in grid.corner_steps(corner):
            a, b = _hexes_of(side)
            if grid.on_map(a) and grid.on_map(b):
                astray = self._astray[grid.Raster.pixel(*grid.corner_point(following))]
                # A river that is the frontier on the ground must be the frontier on the grid.
                on_frontier = self.nation[a] != self.nation[b] and astray < 1.2
                yield following, 0.4 if on_frontier else 1 + 5 * min(astray, 1.2)

    def _add(self, name, kind, course):
        """Keeps the stretches that run between two land hexes."""
        stretch = course[:1]
        for a, b in zip(course, course[1:] + [None]):
            side = next((side for _, following, side in grid.corner_steps(a) if following == b), None)
            if side and self._is_ashore(side) and side not in self.kind_of:
                self.kind_of[side] = kind
                stretch.append(b)
                continue
            if len(stretch) > 1:
                self.rivers.append(River(name, kind, stretch))
            stretch = [b]
        self.corners.update(course)

    def _waypoint_corners(self, text, previous, locate, row):
        if text_tables.is_lat_lon(text):
            return [self._best_corner(grid.hex_at(grid.project(*text_tables.lat_lon(text))))]
        name, _, side = text.partition(":")
        hex_ = locate(name, row)
        if not side:
            return [self._best_corner(hex_)]
        ends = [grid.corner(hex_, grid.DIRECTIONS.index(side) + i) for i in range(2)]
        return sorted(ends, key=lambda c: grid.apart(grid.corner_point(c), grid.corner_point(previous or c)))

    def _best_corner(self, hex_):
        corners = [grid.corner(hex_, i) for i in range(6)]
        return min(corners, key=lambda c: self._astray[grid.Raster.pixel(*grid.corner_point(c))])

    def add_named(self, row, locate):
        course, ends = [], {"sea": self._at_water, "river": self.corners.__contains__}
        for text in row.items_of("course"):
            if text in ends:
                course += grid.cheapest_path(course[-1], ends[text], self._steps)[1:]
                continue
            for goal in self._waypoint_corners(text, course[-1] if course else None, locate, row):
                course += grid.cheapest_path(course[-1], goal.__eq__, self._steps)[1:] if course else [goal]
        self._add(row["name"], row["class"], _without_loops(course))

    def add_unnamed(self, line):
        """Adds the stretches of a line of the geodata that keep clear of the rivers so far, and joins them on."""
        course = _snapped(line)
        crowded = [not self.corners.isdisjoint(_corners_within_two(c)) for c in course]
        stretch = []
        for corner, is_crowded in zip(course + [None], crowded + [True]):
            if not is_crowded:
                stretch.append(corner)
                continue
            if len(stretch) > _SHORTEST_UNNAMED:
                self._add("", "minor", self._joined_on(stretch))
            stretch = []

    def _joined_on(self, stretch):
        def outlet(end):
            path = grid.cheapest_path(end, lambda c: c in self.corners or self._at_water(c), self._steps)
            return path if path and len(path) <= 6 else None

        ways = [(path, way) for way in (stretch, stretch[::-1]) if (path := outlet(way[-1]))]
        if not ways:
            return stretch
        path, way = min(ways, key=lambda found: len(found[0]))
        return _without_loops(way + path[1:])

    def add_straits(self):
        for a, b in land_layers.fixed_hexes("strait"):
            direction = grid.direction_to(a, b)
            self._add("", "impassable", [grid.corner(a, direction), grid.corner(a, direction + 1)])


def _corners_within_two(corner):
    return {far for _, near, _ in grid.corner_steps(corner) for _, far, _ in grid.corner_steps(near)} | {
        near for _, near, _ in grid.corner_steps(corner)}


def _without_loops(course):
    kept = []
    for corner in course:
        if corner in kept:
            del kept[kept.index(corner):]
        kept.append(corner)
    return kept


def _snapped(line):
    points = [point for point in zip(*grid.project(*np.array(line).T))
              if 3 < point[0] < grid.COLUMNS - 3 and 3 < point[1] < grid.ROWS - 3]
    course = []
    for goal in map(grid.corner_near, points):
        def steps(corner, goal=goal):
            return [(c, 1 + grid.apart(grid.corner_point(c), grid.corner_point(goal)) / 100)
                    for _, c, _ in grid.corner_steps(corner)]
        course += grid.cheapest_path(course[-1], goal.__eq__, steps)[1:] if course else [goal]
    return _without_loops(course)


def lay_rivers(land, nation, lines, lakes, locate):
    rivers = Rivers(land, nation, lines, lakes)
    rivers.add_straits()
    for row in text_tables.source("rivers.txt"):
        rivers.add_named(row, locate)
    for rank, line in sorted(lines, key=lambda entry: (entry[0], -len(entry[1]))):
        if rank > 0:
            rivers.add_unnamed(line)
    return rivers
