#!/usr/bin/env python3
"""Writes assets/levels/<SceneName>.json: every ramp-mode level (season 0: SS0_LV0..14, season 1 "City":
SS1_LV0..9, the plain level list: LV_0..9), the car jump levels JUMP_LV0..9, the Special City and the
sandbox. Each level comes from its seed and its place on
a difficulty curve, so the files are the same on every run; the game only reads them. Early levels teach
(a straight, one kicker, a gentle gap); later ones combine gaps, narrow beams, banked bends, stairs and
obstacles. Format: docs/levels.md. Run it again after changing it and commit what it writes; --check only
compares and fails when the committed files differ.

    python3 tools/levelgen/levelgen.py [--check] [--out DIR]
"""
import argparse
import json
import math
import pathlib
import sys

from course import Course
from geometry import add, forward, length_of, point_at, right, scale
from modes import JUMP_LEVELS, jump_level, special_city
from scenery import STYLES

# Ramp levels and the sandbox use nothing newer than version 1; the jump levels and the city are version 2.
VERSION = 1
ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


class Rng:
    """splitmix64: small, and the same in every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def uniform(self, low, high):
        return low + (high - low) * (self.next() >> 11) / float(1 << 53)

    def randint(self, low, high):
        return low + self.next() % (high - low + 1)

    def choice(self, items):
        return items[self.next() % len(items)]


# --- What each level is ------------------------------------------------------------------------------------
def plans():
    """(scene name, seed, style, difficulty 0..1, scripted features or None)."""
    out = [("SS0_LV0", 1000, "meadow", 0.0, ["straight"]),
           ("SS0_LV1", 1001, "meadow", 0.05, ["kicker"]),
           ("SS0_LV2", 1002, "meadow", 0.1, ["gentle_gap"])]
    out += [(f"SS0_LV{i}", 1000 + i, "meadow", i / 14, None) for i in range(3, 15)]
    out += [(f"SS1_LV{i}", 2000 + i, "city", 0.3 + 0.7 * i / 9, None) for i in range(10)]
    out += [(f"LV_{i}", 3000 + i, "desert", 0.1 + 0.7 * i / 9, None) for i in range(10)]
    return out


def connector(course, rng, coins=True, length=None):
    length = length or rng.choice([30.0, 35.0, 40.0])
    return course.straight(length, coins=5 if coins else 0)


def jump(course, rng, d, gentle=False):
    speed = 18.0 if gentle else 19.0 + 9.0 * d * rng.uniform(0.7, 1.0)
    angle = 8.0 if gentle else round(9.0 + 4.0 * d, 1)
    start = course.run_up(speed)
    if start["length"] > 45:
        course.nitro_at(start)
    gap = course.jump(speed, angle, landing=round(28.0 + 10.0 * d), drop=round(3.2 + 1.0 * d, 2))
    course.straight(25.0, coins=3)
    return gap


def bend(course, rng, d):
    heading = course.heading_error()
    if heading > 35:
        side = -1
    elif heading < -35:
        side = 1
    else:
        side = rng.choice([-1, 1])
    angle = side * round(rng.uniform(45, 70 + 40 * d))
    radius = round(max(32.0, 70.0 - 35.0 * d + rng.uniform(-8, 8)))
    bank = round(6.0 + 8.0 * d, 1)
    course.straight(15.0)
    course.bend(angle, radius, bank, coins=4)
    course.straight(15.0)


def beam(course, rng, d):
    course.beam(round(20 + 25 * d + rng.uniform(0, 8)), round(4.6 - 1.0 * d, 2), 17.0 - 2.0 * d)


def stairs(course, rng, d):
    course.stairs(4 + round(4 * d), round(0.3 + 0.15 * d, 2), 2.6, 14.0)
    course.straight(20.0, coins=3)


def obstacles(course, rng, d):
    course.obstacles(50.0, 4 + round(4 * d), 20.0)


FEATURES = {"jump": (jump, 0.0), "bend": (bend, 0.0), "obstacles": (obstacles, 0.15), "beam": (beam, 0.35),
            "stairs": (stairs, 0.5)}
# Between the jumps: bends most often, the rest as the difficulty brings them in.
BETWEEN = ["bend", "bend", "obstacles", "beam", "stairs"]


def features_for(rng, d):
    count = 3 + round(5 * d)
    names = [name for name in BETWEEN if d >= FEATURES[name][1]]
    chosen = []
    for i in range(count):
        options = [n for n in names if not chosen or n != chosen[-1]] or names
        chosen.append("jump" if i % 2 == 0 else rng.choice(options))
    return chosen


def scripted(course, rng, name):
    """The teaching levels of season 0."""
    if name == "straight":
        course.straight(60.0, coins=6, nitro=True)
        course.save_point(course.straight(40.0, coins=4))
        course.climb(50.0, 3.0, coins=4)
        course.straight(40.0, coins=4)
        course.drop_ramp(30.0, 3.0)
        course.straight(60.0, coins=6)
    elif name == "kicker":
        course.straight(50.0, coins=5)
        course.save_point(course.straight(20.0))
        jump(course, rng, 0.0, gentle=True)
        course.straight(30.0, coins=4)
        bend(course, rng, 0.0)
        course.straight(40.0, coins=4)
    elif name == "gentle_gap":
        course.straight(40.0, coins=5)
        jump(course, rng, 0.1)
        course.save_point(course.straight(30.0, coins=4))
        bend(course, rng, 0.1)
        jump(course, rng, 0.15)
        course.straight(40.0, coins=4)


def lay_course(name, seed, style, d, script):
    base = STYLES[style]["elevation"]
    for attempt in range(40):
        rng = Rng(seed * 97 + attempt)
        course = Course(rng, base)
        course.start_area()
        connector(course, rng)
        if script:
            scripted(course, rng, script[0])
        else:
            chosen = features_for(rng, d)
            checkpoints = 1 + round(3 * d)
            marks = {round(len(chosen) * (k + 1) / (checkpoints + 1)) for k in range(checkpoints)}
            for i, feature in enumerate(chosen):
                if i in marks:
                    course.save_point(connector(course, rng))
                elif i:
                    connector(course, rng, coins=rng.uniform(0, 1) < 0.6)
                # Keep the course between 5 m below and 8 m above where it started.
                if course.position[1] < base - 3:
                    course.climb(60.0, round(min(8.0, base - course.position[1] + 2), 2), coins=3)
                elif course.position[1] > base + 8:
                    course.drop_ramp(30.0, 3.0)
                FEATURES[feature][0](course, rng, d)
        connector(course, rng)
        course.finish_area()
        if not course.overlaps():
            return course
    raise SystemExit(f"{name}: no course without overlaps in 40 attempts")


def first_big_jump(course):
    for i, piece in enumerate(course.pieces):
        if piece["kind"] == "gap" and piece["length"] > 10:
            return i
    return None


def cinematic(course):
    """A camera beside the first long gap, watching the car from the kicker to the end of the landing."""
    gap = first_big_jump(course)
    if gap is None:
        return []
    kicker, landing = course.pieces[gap - 1], course.pieces[gap + 1]
    middle = point_at(course.pieces[gap], course.pieces[gap]["length"] / 2)
    side = right(kicker["yaw"])
    width = kicker["width"] + 6
    return [{
        "enter": {"center": add(kicker["position"], (0, 3, 0)), "size": (width, 8, 3), "yaw": kicker["yaw"]},
        "exit": {"center": add(point_at(landing, length_of(landing)), (0, 3, 0)), "size": (width, 8, 3),
                 "yaw": landing["yaw"]},
        "position": add(middle, scale(side, 24), (0, 7, 0)),
    }]


def level_file(name, seed, style, d, script):
    course = lay_course(name, seed, style, d, script)
    x0, x1, z0, z1 = course.bounds()
    centre = ((x0 + x1) / 2, (z0 + z1) / 2)
    scenery = STYLES[style]["scenery"](Rng(seed * 131 + 7), course.samples(), (x0, x1, z0, z1), centre)
    environment = json.loads(json.dumps(STYLES[style]["environment"]))
    # The ground reaches past the horizon in every direction from anywhere on the course.
    reach = max(abs(x0), abs(x1), abs(z0), abs(z1))
    environment["ground"]["size"] = math.ceil((2 * reach + 1600) / 100) * 100
    level = {
        "version": VERSION,
        "environment": environment,
        "pieces": course.pieces,
        "props": course.props,
        "pickups": course.pickups,
        "savePoints": course.save_points,
        "finish": course.finish,
        "outOfLevel": [{"center": (centre[0], 1.5, centre[1]), "size": (x1 - x0 + 600, 3, z1 - z0 + 600)}],
        "route": course.route,
        "carSlots": course.car_slots,
        "characterSlots": course.character_slots,
        "characterCamera": course.character_camera,
        "cameras": cinematic(course),
        "scenery": scenery,
    }
    return level


def sandbox():
    """The sandbox: a long run-up on the ground, a kicker, a landing ramp and a row of crates."""
    pieces = [
        {"kind": "straight", "position": (0, 0.04, -95), "yaw": 0, "length": 95, "width": 9},
        {"kind": "kicker", "position": (0, 0.04, 0), "yaw": 0, "length": 10, "width": 7, "angle": 14},
        {"kind": "landing", "position": (0, 4.4, 35), "yaw": 0, "length": 50, "width": 10, "rise": -4.36},
        {"kind": "straight", "position": (0, 0.04, 85), "yaw": 0, "length": 60, "width": 10},
    ]
    crates = [{"kind": "crate", "position": (-4.0 + 1.6 * i, 0.04, 100), "yaw": 0} for i in range(6)]
    rng = Rng(9)
    scenery = [{"kind": rng.choice(["tree", "pine"]), "position": (side * rng.uniform(18, 60), 0, rng.uniform(-120, 180)),
                "yaw": round(rng.uniform(0, 360), 1), "scale": round(rng.uniform(0.8, 1.5), 2)}
               for side in (-1, 1) for _ in range(20)]
    scenery += [{"kind": "hill", "position": (rng.uniform(-600, 600), 0, rng.uniform(300, 700)), "yaw": 0,
                 "size": (round(rng.uniform(90, 180)), round(rng.uniform(30, 60)), round(rng.uniform(80, 160)))}
                for _ in range(6)]
    return {
        "version": VERSION,
        "environment": STYLES["meadow"]["environment"],
        "pieces": pieces,
        "props": crates,
        "route": [{"position": (0, 0, z)} for z in (-75, 0, 35, 85, 125)],
        "carSlots": [{"position": (0, 0.77, -85), "yaw": 0}],
        "scenery": scenery,
    }


# --- Writing -----------------------------------------------------------------------------------------------
def rounded(value):
    if isinstance(value, float):
        r = round(value, 3)
        return 0.0 if r == 0 else r
    if isinstance(value, (list, tuple)):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def dump(level):
    """One top-level field per line and one entry of a list per line, so a change reads as a small diff."""
    lines = ["{"]
    items = list(rounded(level).items())
    for n, (key, value) in enumerate(items):
        comma = "," if n + 1 < len(items) else ""
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(f'  "{key}": [')
            lines += [f"    {json.dumps(v)}" + ("," if i + 1 < len(value) else "") for i, v in enumerate(value)]
            lines.append("  ]" + comma)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}{comma}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "assets" / "levels")
    args = parser.parse_args()
    files = {f"{name}.json": dump(level_file(name, seed, style, d, script)) for name, seed, style, d, script in plans()}
    files["Sandbox.json"] = dump(sandbox())
    for n in range(JUMP_LEVELS):
        files[f"JUMP_LV{n}.json"] = dump(jump_level(n, Rng(4000 + n)))
    files["SpecialCityLevel.json"] = dump(special_city(Rng(5000)))
    if args.check:
        stale = [n for n, text in files.items() if not (args.out / n).exists() or (args.out / n).read_text() != text]
        if stale:
            print("levelgen: out of date: " + ", ".join(sorted(stale)) + " (run tools/levelgen/levelgen.py)")
            return 1
        return 0
    args.out.mkdir(parents=True, exist_ok=True)
    for n, text in files.items():
        (args.out / n).write_text(text)
    print(f"levelgen: wrote {len(files)} levels to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
