"""The text tables: the hand-written ones beside this script, and those of content/map."""
import pathlib
import sys

SOURCES = pathlib.Path(__file__).resolve().parent / "tables"
CONTENT = SOURCES.parents[2] / "content/map"
_DERIVED = "# Derived by tools/map/derive.py; README.md names the sources. Change its tables, not this file."


class Row(dict):
    where = ""

    def fail(self, reason):
        sys.exit(f"{self.where}: {reason}")

    def items_of(self, column):
        return [item.strip() for item in self[column].split(",") if item.strip()]

    def points(self, column):
        return [lat_lon(item) for item in self.items_of(column)]


def lat_lon(text):
    return tuple(float(number) for number in text.split())


def is_lat_lon(text):
    return text[0].isdigit()


def read(path):
    rows, columns = [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|")]
        if columns is None:
            columns = cells
            continue
        rows.append(Row(zip(columns, cells + [""] * len(columns))))
        rows[-1].where = f"{path}:{number}"
    return rows


def source(name):
    return read(SOURCES / name)


def hex_text(hex_):
    return f"{hex_[0]},{hex_[1]}"


def write_lines(name, comment, lines):
    head = [_DERIVED] + [f"# {line}" for line in comment.splitlines()]
    (CONTENT / name).write_text("\n".join(head + lines) + "\n", encoding="utf-8")


def write(name, comment, columns, rows):
    cells = [columns] + [[str(cell) for cell in row] for row in rows]
    widths = [min(24, max(len(row[i]) for row in cells)) for i in range(len(columns))]
    write_lines(name, comment, [" | ".join(map(str.ljust, row, widths)).rstrip(" |") for row in cells])
