"""Towns and airfields."""
import collections
import dataclasses

import grid
import land as land_layers
import text_tables

# Countries whose gaps the gazetteer may fill, since their names have mostly held: (least inhabitants today, hexes
# to keep clear round a town).
_FILLERS = {"RU": (4000, 2), "LT": (3000, 2), "LV": (2000, 2), "EE": (2500, 2), "RO": (9000, 2), "HU": (14000, 2),
            "SK": (10000, 2), "DE": (20000, 3), "AT": (8000, 3), "BG": (12000, 3), "FI": (15000, 6), "SE": (30000, 6)}
_EASTERN_FILLERS, _FAR_EAST_OF, _FAR_NORTH_OF = (15000, 4), 47, 60.5
_KINDS = [(800, "heavy urban"), (250, "urban"), (50, "city"), (0, "town")]
_COMPASS = ["East", "Southeast", "Southwest", "West", "Northwest", "Northeast"]


@dataclasses.dataclass
class Place:
    name: str
    hex: tuple
    thousands: int = 0  # none for an airfield
    port: int = 0
    railyard: int = 0

    @property
    def kind(self):
        return next(kind for least, kind in _KINDS if self.thousands >= least) if self.thousands else "airfield"


def _thousands_in_1941(settlement):
    return max(2, min(25, round(settlement.population * 0.0004)))


class Places:
    def __init__(self, land, settlements):
        self.land, self.settlements = land, settlements
        self.by_name, self.by_hex, self._gazetteer, self._listed = {}, {}, {}, {}
        for town in settlements:
            if grid.on_map(grid.hex_at(grid.project(town.lat, town.lon))):
                self._gazetteer.setdefault(town.name, town)
                self._gazetteer.setdefault(f"{town.name}/{town.country}", town)
        rows = text_tables.source("towns.txt")
        pinned = {row["name"]: hexes[0][0] for row in rows if (hexes := land_layers.fixed_hexes(row["name"]))}
        for row in sorted(rows, key=lambda row: row["name"] not in pinned):
            self._add_listed(row, pinned.get(row["name"]))

    def _add(self, place):
        self.by_name[place.name] = self.by_hex[place.hex] = place

    def _settlement(self, name, row):
        return self._gazetteer.get(name) or row.fail(f"there is no town '{name}'")

    def _add_listed(self, row, hex_):
        if row["name"] in self.by_name:
            row.fail("the name is taken")
        today, port = row["today"] or row["name"], int(row["port"] or 0)
        town = None if text_tables.is_lat_lon(today) else self._settlement(today, row)
        self._listed[row["name"]] = town
        point = grid.project(*((town.lat, town.lon) if town else text_tables.lat_lon(today)))
        hex_ = hex_ or self._site(point, port) or row.fail("there is no site for it")
        self._add(Place(row["name"], hex_, int(row["thousands"] or (_thousands_in_1941(town) if town else 5)), port))

    def _site(self, point, on_sea):
        free = [h for h in grid.within(grid.hex_at(point), 3)
                if self.land.dry[h] and h not in self.by_hex and (not on_sea or self.land.on_sea(h))]
        country = self.land.country_at(point)  # a frontier town must stay on its own side
        return min(free, default=None,
                   key=lambda h: grid.apart(grid.centre(h), point) + (self.land.country[h] != country))

    def province_of(self, name, row):
        return (self._listed.get(name) or self._settlement(name, row)).province

    def locate(self, name, row):
        """The hex of a town of ours, or failing that of one in the gazetteer."""
        if name in self.by_name:
            return self.by_name[name].hex
        town = self._settlement(name, row)
        return grid.hex_at(grid.project(town.lat, town.lon))

    def fill_gaps(self, nation):
        later = {row["name"] for row in text_tables.source("later_towns.txt")}
        listed = set(self._listed.values())
        for town in self.settlements:
            if town.country not in _FILLERS or town in listed or town.name in later or town.name in self.by_name:
                continue
            remote = town.country == "RU" and (town.lon > _FAR_EAST_OF or town.lat > _FAR_NORTH_OF)
            least, clear = _EASTERN_FILLERS if remote else _FILLERS[town.country]
            hex_ = grid.hex_at(grid.project(town.lat, town.lon))
            if town.population < least or not grid.on_map(hex_) or not self.land.dry[hex_]:
                continue
            renamed = town.country in ("RU", "LT") and nation[hex_] == "Germany"
            if not renamed and not any(h in self.by_hex for h in grid.within(hex_, clear)):
                self._add(Place(town.name, hex_, _thousands_in_1941(town)))

    def add_airfields(self, terrain, nation, spacing_at, rail_hexes):
        """One beside every town, the largest first, that has none within `spacing_at(hex)`; 0 there means none."""
        fields = set()
        for town in sorted(self.by_name.values(), key=lambda town: -town.thousands):
            spacing = spacing_at(town.hex)
            if not spacing or fields.intersection(grid.within(town.hex, spacing)):
                continue
            sites = [(terrain[h] != ".", h not in rail_hexes, (d + town.hex[0]) % 6, d, h)
                     for d in range(6) for h in [grid.neighbour(town.hex, d)]
                     if grid.on_map(h) and terrain[h] in ".w" and h not in self.by_hex
                     and nation[h] == nation[town.hex]]
            if sites:
                *_, direction, hex_ = min(sites)
                self._add(Place(f"{town.name} {_COMPASS[direction]}", hex_))
                fields.add(hex_)

    def size_railyards(self, links):
        """A yard grows with its town and with the lines that meet there."""
        lines = collections.Counter(hex_ for link in links for hex_ in link)
        for town in self.by_name.values():
            if town.thousands and lines[town.hex]:
                town.railyard = min(30, max(1, lines[town.hex] - 1) + round(town.thousands ** 0.5 / 3.5))
