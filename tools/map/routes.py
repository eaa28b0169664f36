"""Railways and roads, laid from hex to hex."""
import collections

import numpy as np
from scipy.spatial import Delaunay

import grid
import text_tables

Route = collections.namedtuple("Route", "name kind path")

_TERRAIN_COST = {"M": 2.5, "X": 6, "r": 0.4, "s": 0.5, "F": 0.05}
_CROSSING_COST = {None: 0, "minor": 0.4, "major": 1.5, "impassable": 3}
_SHARED_COST = 0.75  # of a step along a route that is there already
_BRANCH_FROM_THOUSANDS, _LONGEST_BRANCH = 18, 12
_LONGEST_LOCAL_LINK = 8.5


class Network:
    def __init__(self, terrain, rivers, side):
        self.terrain, self.rivers, self.side = terrain, rivers, side
        self.routes, self.links, self.hexes = [], set(), set()

    def _steps(self, hex_):
        for direction in range(6):
            other = grid.neighbour(hex_, direction)
            if not grid.on_map(other) or self.terrain[other] in "~=":
                continue
            if frozenset((hex_, other)) in self.links:
                yield other, _SHARED_COST
                continue
            crossing = _CROSSING_COST[self.rivers.kind_of.get(grid.hexside(hex_, direction))]
            frontier = 3 * (self.side[hex_] != self.side[other])
            yield other, 1 + _TERRAIN_COST.get(self.terrain[other], 0) + crossing + frontier

    def _path(self, start, goal):
        (ax, ay), (bx, by) = grid.centre(start), grid.centre(goal)
        length = max(1, np.hypot(bx - ax, by - ay))

        def steps(hex_):  # among the equally short ways, the one that hugs the straight line
            for other, cost in self._steps(hex_):
                x, y = grid.centre(other)
                yield other, cost + 0.04 * abs((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length

        return grid.cheapest_path(start, goal.__eq__, steps,
                                  lambda h: _SHARED_COST * grid.apart(grid.centre(h), (bx, by)))

    def _add(self, name, kind, path):
        self.routes.append(Route(name, kind, path))
        self.links.update(map(frozenset, zip(path, path[1:])))
        self.hexes.update(path)

    def add_listed(self, file, column, locate):
        for row in text_tables.source(file):
            towns = row.items_of("towns")
            stops = [locate(town, row) for town in towns]
            path = stops[:1]
            for town, stop in zip(towns[1:], stops[1:]):
                path += (self._path(path[-1], stop) or row.fail(f"there is no way by land to {town}"))[1:]
            self._add(f"{towns[0]} - {towns[-1]}", row[column], path)

    def add_branches(self, towns):
        for town in sorted(towns, key=lambda town: -town.thousands):
            if (town.thousands >= _BRANCH_FROM_THOUSANDS or town.port) and town.hex not in self.hexes:
                path = grid.cheapest_path(town.hex, self.hexes.__contains__, self._steps)
                if path and len(path) <= _LONGEST_BRANCH:
                    self._add(town.name, "secondary", path)

    def join_neighbours(self, towns, kind_at):
        for a, b in _neighbouring(towns):
            path = self._path(a.hex, b.hex)
            is_direct = path and len(path) <= 1.4 * grid.apart(grid.centre(a.hex), grid.centre(b.hex)) + 2
            if is_direct and not self._joins(a.hex, b.hex, 1.5 * len(path)):
                self._add(f"{a.name} - {b.name}", kind_at(a.hex), path)

    def _joins(self, a, b, most_steps):
        reached = edge = {a}
        for _ in range(int(most_steps)):
            edge = {n for h in edge for n in grid.neighbours(h) if frozenset((h, n)) in self.links} - reached
            reached = reached | edge
        return b in reached

    def drop_what_is_cut_off_from(self, root):
        reached, edge = {root}, {root}
        while edge:
            edge = {n for h in edge for n in grid.neighbours(h) if frozenset((h, n)) in self.links} - reached
            reached |= edge
        kept = [route for route in self.routes if route.path[0] in reached]
        self.routes, self.links, self.hexes = [], set(), set()
        for route in kept:
            self._add(*route)


def _neighbouring(towns):
    """The pairs of towns near each other, the nearest first."""
    points = np.array([grid.centre(town.hex) for town in towns]) * (1, grid.ROW_HEIGHT)
    pairs = {tuple(sorted((t[i], t[i - 1]))) for t in Delaunay(points).simplices for i in range(3)}
    by_length = sorted((np.hypot(*(points[a] - points[b])), a, b) for a, b in pairs)
    return [(towns[a], towns[b]) for length, a, b in by_length if length <= _LONGEST_LOCAL_LINK]
