"""The levels of the car jump mode (JUMP_LV0..9) and the Special City ("SpecialCityLevel").

A jump level is a deck on pillars: a start area with the cars and the characters, a long run-up with the
start volume near its beginning, a kicker whose lip carries the end volume, and a landing field of ground
volumes below (City ground on the landing strip straight ahead, Terrain ground everywhere else, under the
deck too, so falling off the run-up fails the run). The lip rises from level to level, so later levels fly
further; the distances and the physics behind them are in docs/levels.md.

The city is a grid of streets between solid blocks, with two plazas to drift in, kickers on the streets for
air time, special coins, car slots the city picks one of at random, character slot 0 and out-of-level
volumes round its edges."""
import math

from geometry import kicker_rise

JUMP_LEVELS = 10
# The run-up: long enough for the fastest car to reach its boosted top speed before the lip.
START_LENGTH = 64.0
RUN_UP = 700.0
RUNWAY_WIDTH = 16.0
START_WIDTH = 44.0
# The take-off ramp: its lip's angle and its length (the arc is gentle enough at 65 m/s: about 3 g).
KICKER_ANGLE = 30.0
KICKER_LENGTH = 48.0
# The lip's height above the landing field, level 0 and the rise per level.
LIP_HEIGHT = 22.0
LIP_STEP = 16.0
# How far the field reaches past the lip and to either side, metres.
FIELD_AHEAD = 900.0
FIELD_SIDE = 450.0
STRIP_HALF_WIDTH = 70.0
# Ground volumes reach from below the ground into the body of a car standing on it.
GROUND_TOP = 1.6
GROUND_BOTTOM = -0.5
# The grades' limits (NOT_BAD_DISTANCE, GREAT_DISTANCE): marked on the field.
GRADE_LINES = ((200.0, "#ffffff"), (400.0, "#ffd23f"))

JUMP_ENVIRONMENT = {"skyHorizon": "#9cc7ff", "skyTop": "#2a63c9", "sunDirection": [-0.4, 0.75, -0.5],
                    "sunColor": "#a39578", "ambientSky": "#858ca0", "ambientGround": "#5c5752",
                    "fogStart": 200, "fogEnd": 1400,
                    "ground": {"color": "#6aa24f", "pattern": "grass", "height": 0, "size": 4000}}


def lip_height(level):
    return LIP_HEIGHT + LIP_STEP * level


def _box(x0, x1, y0, y1, z0, z1):
    return {"center": ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), "size": (x1 - x0, y1 - y0, z1 - z0)}


def _ground(kind, x0, x1, z0, z1):
    return {"kind": kind, **_box(x0, x1, GROUND_BOTTOM, GROUND_TOP, z0, z1)}


def jump_level(level, rng):
    lip_y = lip_height(level)
    deck = lip_y - kicker_rise(KICKER_LENGTH, KICKER_ANGLE)
    run_z = START_LENGTH
    kicker_z = run_z + RUN_UP
    lip_z = kicker_z + KICKER_LENGTH
    pieces = [
        {"kind": "platform", "position": (0, deck, 0), "yaw": 0, "width": START_WIDTH, "length": START_LENGTH},
        {"kind": "straight", "position": (0, deck, run_z), "yaw": 0, "width": RUNWAY_WIDTH, "length": RUN_UP},
        {"kind": "kicker", "position": (0, deck, kicker_z), "yaw": 0, "width": RUNWAY_WIDTH,
         "length": KICKER_LENGTH, "angle": KICKER_ANGLE},
    ]
    # Two rows of five on the start area, owned cars from slot 0 in the middle of the front row, in line
    # with the run-up; the characters stand behind them.
    columns = (0, -8, 8, -16, 16)
    car_slots = [{"position": (columns[i % 5], deck + 0.8, 30 - 11 * (i // 5)), "yaw": 0} for i in range(10)]
    character_slots = [{"position": (-9 + 3 * i, deck, 4), "yaw": 0} for i in range(7)]
    end_z = lip_z + 1
    field_far = lip_z + FIELD_AHEAD
    grounds = [
        _ground("city", -STRIP_HALF_WIDTH, STRIP_HALF_WIDTH, lip_z, field_far),
        _ground("terrain", -FIELD_SIDE, FIELD_SIDE, -FIELD_SIDE, lip_z),
        _ground("terrain", -FIELD_SIDE, -STRIP_HALF_WIDTH, lip_z, field_far),
        _ground("terrain", STRIP_HALF_WIDTH, FIELD_SIDE, lip_z, field_far),
        _ground("terrain", -FIELD_SIDE, FIELD_SIDE, field_far, field_far + FIELD_SIDE),
    ]
    # The racing line runs on past the lip at its height, so the autopilot never slows for an end.
    route = [{"position": (0, deck, run_z)}, {"position": (0, deck, kicker_z)},
             {"position": (0, lip_y, lip_z)}, {"position": (0, lip_y, lip_z + 1500)}]
    return {
        "version": 2,
        "mode": "jump",
        "environment": JUMP_ENVIRONMENT,
        "pieces": pieces,
        "pickups": [{"kind": "coin", "position": (0, deck + 1, run_z + 40 + 60 * i)} for i in range(8)],
        "route": route,
        "carSlots": car_slots,
        "characterSlots": character_slots,
        "characterCamera": {"position": (0, deck + 2.4, 12), "yaw": 180},
        "cameras": [{"enter": _box(-12, 12, deck, deck + 10, kicker_z - 60, kicker_z - 57),
                     "exit": _box(-STRIP_HALF_WIDTH, STRIP_HALF_WIDTH, -1, 3, lip_z + 40, field_far),
                     "position": (40, lip_y + 14, lip_z + 30)}],
        "scenery": _jump_scenery(rng, lip_y, lip_z, field_far),
        "jump": {"start": _box(-RUNWAY_WIDTH / 2 - 1, RUNWAY_WIDTH / 2 + 1, deck, deck + 6, run_z + 18, run_z + 20),
                 "end": _box(-RUNWAY_WIDTH / 2 - 2, RUNWAY_WIDTH / 2 + 2, lip_y - 1, lip_y + 9, end_z - 1, end_z + 1)},
        "grounds": grounds,
    }


def _jump_scenery(rng, lip_y, lip_z, field_far):
    items = []
    # The landing strip: streets along it, and lines across it where the grades change (measured from the
    # end volume, which is about as high above the strip as the lip).
    for x in (-35.0, 0.0, 35.0):
        items.append({"kind": "street", "position": (x, 0, (lip_z + field_far) / 2), "yaw": 0,
                      "size": (16, 1, round(field_far - lip_z))})
    for distance, colour in GRADE_LINES:
        ahead = math.sqrt(max(distance * distance - lip_y * lip_y, 0.0))
        items.append({"kind": "street", "position": (0, 0.02, lip_z + ahead), "yaw": 90,
                      "size": (6, 1, 2 * STRIP_HALF_WIDTH), "color": colour})
    for _ in range(40):
        side = rng.choice([-1, 1])
        items.append({"kind": rng.choice(["tree", "pine", "bush"]),
                      "position": (side * rng.uniform(STRIP_HALF_WIDTH + 10, 300), 0, rng.uniform(-200, field_far)),
                      "yaw": round(rng.uniform(0, 360), 1), "scale": round(rng.uniform(0.9, 1.8), 2)})
    for i in range(14):
        side = -1 if i % 2 else 1
        items.append({"kind": "building", "position": (side * rng.uniform(90, 160), 0, lip_z + 60 * i + 30),
                      "yaw": 0, "size": (round(rng.uniform(14, 26)), round(rng.uniform(8, 30)), round(rng.uniform(14, 26))),
                      "color": rng.choice(["#c9b79c", "#b5c4d1", "#d9a78c", "#d8cfb8"])})
    items += [{"kind": "cloud", "position": (rng.uniform(-600, 600), rng.uniform(180, 260), rng.uniform(0, field_far)),
               "yaw": round(rng.uniform(0, 360), 1), "scale": round(rng.uniform(3, 6), 2)} for _ in range(10)]
    return items


# --- The city ----------------------------------------------------------------------------------------------
BLOCK = 44.0
STREET = 18.0
CELLS = 6
# The cells left open: two squares round the crossings of street lines 1 and 5, to drift in.
PLAZAS = ((0, 0), (0, 1), (1, 0), (1, 1), (4, 4), (4, 5), (5, 4), (5, 5))
KICKER = {"length": 14.0, "angle": 24.0, "width": 10.0}
CITY_ENVIRONMENT = {"skyHorizon": "#ffb48c", "skyTop": "#34407f", "sunDirection": [-0.8, 0.45, -0.5],
                    "sunColor": "#c48a5c", "ambientSky": "#6b6f96", "ambientGround": "#4f4650",
                    "fogStart": 120, "fogEnd": 700,
                    "ground": {"color": "#8c8e94", "pattern": "pavement", "height": 0, "size": 2400}}


def _street(i):
    """The middle of street line `i` (0..CELLS): streets run between the cells."""
    return -CELLS * (BLOCK + STREET) / 2 + i * (BLOCK + STREET)


def _cell_centre(i, j):
    return _street(i) + (BLOCK + STREET) / 2, _street(j) + (BLOCK + STREET) / 2


def special_city(rng):
    walls = ["#c9b79c", "#b5c4d1", "#d9a78c", "#a9b8a0", "#d8cfb8", "#9fa7b9", "#c7a3a0"]
    blocks, scenery = [], []
    for i in range(CELLS):
        for j in range(CELLS):
            cx, cz = _cell_centre(i, j)
            if (i, j) in PLAZAS:
                scenery.append({"kind": "patch", "position": (cx, 0, cz), "yaw": 0,
                                "size": (BLOCK + STREET - 4, 1, BLOCK + STREET - 4), "color": "#b9aa8f"})
                continue
            height = round(rng.uniform(10, 42), 1)
            blocks.append({"center": (cx, height / 2, cz), "size": (BLOCK, height, BLOCK), "yaw": 0,
                           "color": rng.choice(walls)})
            scenery.append({"kind": "lamp", "position": (cx - BLOCK / 2 - 1.5, 0, cz - BLOCK / 2 - 1.5), "yaw": 45})
    edge = _street(CELLS)
    for i in range(CELLS + 1):
        scenery.append({"kind": "street", "position": (_street(i), 0, 0), "yaw": 0,
                        "size": (STREET - 4, 1, round(2 * edge + STREET))})
        scenery.append({"kind": "street", "position": (0, 0, _street(i)), "yaw": 90,
                        "size": (STREET - 4, 1, round(2 * edge + STREET))})
    scenery += [{"kind": "tower", "position": (math.sin(a) * 520, 0, math.cos(a) * 520), "yaw": 0,
                 "size": (round(rng.uniform(18, 30)), round(rng.uniform(60, 140)), round(rng.uniform(18, 30))),
                 "color": rng.choice(walls)} for a in (k * math.pi / 7 for k in range(14))]

    # The lap the autopilot drives: round the city on street lines 1 and 5, over a kicker on each long
    # side, drifting in each square it crosses.
    lo, hi = _street(1), _street(CELLS - 1)
    kickers = [(hi, 60.0, 0), (lo, -60.0, 180)]
    pieces = [{"kind": "kicker", "position": (x, 0.04, z), "yaw": yaw, **KICKER} for x, z, yaw in kickers]
    lap = [{"position": (hi, 0, lo)}, {"position": (hi, 0, hi), "drift": 6}, {"position": (lo, 0, hi)},
           {"position": (lo, 0, lo), "drift": 6}]
    # Each slot just past a corner, heading round the lap. The line starts at the first slot, on a straight,
    # so that wherever the car stands the first point it heads for lies ahead of it.
    slots = ((20.0, lo, 90), (hi, 20.0, 0), (-20.0, hi, 270), (lo, -20.0, 180))
    car_slots = [{"position": (x, 0.8, z), "yaw": yaw} for x, z, yaw in slots]
    route = [{"position": (slots[0][0], 0, slots[0][1])}] + lap * 4
    specials = [(lo + 30, lo + 30), (hi - 30, hi - 30), (_street(3), _street(3)), (_street(0), _street(3))]
    coins = [(_street(3), z) for z in (-100.0, -70.0, 70.0, 100.0)] + [(x, _street(3)) for x in (-100.0, 100.0)]
    out = edge + STREET / 2 + 2
    wall = [((0, out + 20), (2 * out + 80, 40)), ((0, -out - 20), (2 * out + 80, 40)),
            ((out + 20, 0), (40, 2 * out + 80)), ((-out - 20, 0), (40, 2 * out + 80))]
    return {
        "version": 2,
        "mode": "city",
        "environment": CITY_ENVIRONMENT,
        "pieces": pieces,
        "pickups": [{"kind": "special", "position": (x, 1.6, z)} for x, z in specials] +
                   [{"kind": "coin", "position": (x, 1.0, z)} for x, z in coins],
        "outOfLevel": [{"center": (x, 5, z), "size": (sx, 10, sz)} for (x, z), (sx, sz) in wall],
        "route": route,
        "carSlots": car_slots,
        "characterSlots": [{"position": (lo - 6, 0, -20.0), "yaw": 180}],
        "scenery": scenery,
        "blocks": blocks,
    }
