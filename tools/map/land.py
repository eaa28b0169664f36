"""Coasts, lakes, regions and terrain."""
import collections

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.spatial import cKDTree

import grid
import text_tables

_NATURAL_LAKES_NORTH_OF = 60
_COVER_LETTERS = {"marsh": "s", "rough": "r", "bocage": "b", "sand": "a", "desert": "d", "tundra": "t"}


def fixed_hexes(what):
    """The hex lists of the rows of fixes.txt that say `what`."""
    rows = [row for row in text_tables.source("fixes.txt") if row["what"] == what]
    return [[tuple(map(int, text.split(","))) for text in row["hexes"].split()] for row in rows]


def _encloses(ring, point):
    dot = Image.new("1", (1, 1))
    ImageDraw.Draw(dot).polygon([((lon - point[1]) * 200, (lat - point[0]) * 200) for lat, lon in ring], fill=1)
    return bool(dot.getpixel((0, 0)))


def _fill_from_nearest(layer, known):
    return layer[tuple(ndimage.distance_transform_edt(~known, return_distances=False, return_indices=True))]


class Land:
    """`dry`: the land hexes; `sea`: the row of seas.txt of a water hex, or -1; `country`: today's, by name."""

    def __init__(self, countries, lakes):
        names = [""] + sorted({name for name, _ in countries})
        states = grid.Raster()
        for name, ring in countries:
            states.fill(ring, names.index(name))
        samples = states.samples()
        votes = np.array([(samples == index).sum(axis=0) for index in range(1, len(names))])
        self._country_names, self._country_pixels = names, np.asarray(states.image).T
        self.country = np.array(names)[_fill_from_nearest(votes.argmax(axis=0) + 1, votes.any(axis=0))]

        in_lake = self._lake_raster(lakes).samples() > 0
        self.dry = ((samples > 0) & ~in_lake).mean(axis=0) > 0.45
        may_be_lake = in_lake.any(axis=0)
        for what in ("land", "water", "ferry"):
            for hex_ in sum(fixed_hexes(what), []):
                self.dry[hex_], may_be_lake[hex_] = what == "land", True
        self.sea = self._seas()
        # An inlet that the grid cuts off from its sea is better land than a lake.
        self.dry |= (self.sea < 0) & ~may_be_lake

    @staticmethod
    def _lake_raster(lakes):
        named = [row.points("point")[0] for row in text_tables.source("lakes.txt")]
        raster = grid.Raster()
        for ring in lakes:
            northern = min(lat for lat, _ in ring) > _NATURAL_LAKES_NORTH_OF - 0.3
            if northern or any(_encloses(ring, point) for point in named):
                raster.fill(ring)
        return raster

    def _seas(self):
        sea, queue = np.full(self.dry.shape, -1), collections.deque()
        for index, row in enumerate(text_tables.read(text_tables.CONTENT / "seas.txt")):
            for point in row.points("seeds"):
                hex_ = grid.hex_at(grid.project(*point))
                if not self.dry[hex_]:
                    sea[hex_] = index
                    queue.append(hex_)
        while queue:
            hex_ = queue.popleft()
            for other in grid.neighbours(hex_):
                if not self.dry[other] and sea[other] < 0:
                    sea[other] = sea[hex_]
                    queue.append(other)
        return sea

    def country_at(self, point):
        return self._country_names[self._country_pixels[grid.Raster.pixel(*point)]]

    def on_sea(self, hex_):
        return any(self.sea[other] >= 0 for other in grid.neighbours(hex_))


def _provinces(land, settlements):
    """Today's province of every hex, as "RU.47": that of the nearest settlement of its country."""
    points = np.array([grid.project(town.lat, town.lon) for town in settlements])
    provinces = np.array([town.province for town in settlements])
    tally = collections.defaultdict(collections.Counter)
    for province, point in zip(provinces, points):
        if grid.on_map(hex_ := grid.hex_at(point)):
            tally[province][land.country[hex_]] += 1
    home = np.array([tally[p].most_common(1)[0][0] if tally[p] else "" for p in provinces])
    layer = np.full(land.dry.shape, "", dtype=provinces.dtype)
    for country in set(home) - {""}:
        inside = land.country == country
        _, nearest = cKDTree(points[home == country]).query(np.c_[grid.CENTRE_X[inside], grid.CENTRE_Y[inside]])
        layer[inside] = provinces[home == country][nearest]
    return layer


def regions(land, settlements, rows, province_of):
    """The row of regions.txt of every hex."""
    province = _provinces(land, settlements)
    outlines = {row["name"]: row.points("points") for row in text_tables.source("outlines.txt")}
    layer = np.full(land.dry.shape, -1)
    for index, row in enumerate(rows):
        area = np.zeros(layer.shape, bool)
        for term in row.items_of("area"):
            area |= province == province_of(term[1:], row) if term[0] == "@" else land.country == term
        if row["within"]:
            area &= grid.Raster().fill(outlines[row["within"]]).coverage() > 0.5
        layer[area] = index
    for index, row in enumerate(rows):
        for hex_ in sum(fixed_hexes(f"region {row['name']}"), []):
            layer[hex_] = index
    return _fill_from_nearest(layer, layer >= 0)


def _patches(seed, size):
    """Noise spread evenly from 0 to 1, in patches about `size` hexes across with ragged edges."""
    white = np.random.RandomState(seed).standard_normal((2, grid.COLUMNS, grid.ROWS))
    field = ndimage.gaussian_filter(white[0], size) * size + 0.2 * white[1]
    return field.argsort(axis=None).argsort().reshape(field.shape) / field.size


def _relief_letters(land, height_at):
    heights = np.array([height_at(*grid.unproject(grid.CENTRE_X + 2 * dx, grid.CENTRE_Y + 2 * dy))
                        for dx, dy in grid.SPREAD]).clip(0)
    mean, spread = heights.mean(axis=0), np.ptp(heights, axis=0)
    letters = np.full(land.dry.shape, ".")
    letters[spread + mean / 5 > 290] = "r"
    letters[(spread + mean / 3 > 780) & (mean > 550)] = "M"
    letters[mean > 2750] = "X"
    return letters


def terrain(land, height_at):
    """The letter of terrain.txt of every hex."""
    forest, cover = np.zeros(land.dry.shape), np.full(land.dry.shape, ".")
    patches = _patches(2, 0.9)
    for row in text_tables.source("cover.txt"):
        inside = ndimage.gaussian_filter(grid.Raster().fill(row.points("points")).coverage(), 0.9)
        share = int(row["percent"]) / 100
        if row["cover"] == "forest":
            forest += (share - forest) * inside
        else:
            cover[patches < share * inside - 0.02] = _COVER_LETTERS[row["cover"]]

    letters = _relief_letters(land, height_at)
    lowland, hills = letters == ".", letters == "r"
    growth = _patches(1, 0.8)
    letters[lowland & (growth < 1.12 * forest - 0.01)] = "w"
    letters[(lowland | hills) & (growth < 0.8 * forest ** 2 - 0.02)] = "F"
    letters[lowland & (cover != ".")] = cover[lowland & (cover != ".")]
    letters[~land.dry] = "~"
    for hex_ in sum(fixed_hexes("ferry"), []):
        letters[hex_] = "="
    return letters
