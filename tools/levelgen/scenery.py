"""The looks of the seasons: sky, light and ground, and the scenery scattered round a course — trees, rocks
and hills in the country (season 0), streets, blocks of buildings, lamps and benches in the City (season 1),
rocks and mesas in the desert of the plain level list. Nothing is placed where it would touch the course."""
import math


def _near_course(samples, x, z, clearance):
    return any(math.hypot(x - p[0], z - p[2]) < clearance for _, p in samples)


def _scatter(rng, samples, box, count, clearance, make):
    """Up to `count` items at random spots of `box` (x0, x1, z0, z1) at least `clearance` from the course."""
    x0, x1, z0, z1 = box
    items = []
    for _ in range(count * 4):
        if len(items) >= count:
            break
        x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
        if _near_course(samples, x, z, clearance):
            continue
        items.append(make(x, z))
    return items


def _ring(rng, centre, count, near, far, make):
    """Items round `centre` between `near` and `far` metres away: the horizon's hills and towers."""
    items = []
    for i in range(count):
        a = 2 * math.pi * (i + rng.uniform(0.1, 0.9)) / count
        d = rng.uniform(near, far)
        items.append(make(centre[0] + math.sin(a) * d, centre[1] + math.cos(a) * d))
    return items


def _item(kind, x, z, ground=0.0, y=None, yaw=0.0, scale=None, size=None, color=None):
    item = {"kind": kind, "position": (x, ground if y is None else y, z), "yaw": round(yaw, 1)}
    if scale is not None:
        item["scale"] = round(scale, 2)
    if size is not None:
        item["size"] = size
    if color is not None:
        item["color"] = color
    return item


def _clouds(rng, box, count, color=None):
    x0, x1, z0, z1 = box
    return [_item("cloud", rng.uniform(x0 - 300, x1 + 300), rng.uniform(z0 - 100, z1 + 400), y=rng.uniform(90, 140),
                  yaw=rng.uniform(0, 360), scale=rng.uniform(2.5, 5.0), color=color) for _ in range(count)]


def meadow(rng, samples, box, centre):
    x0, x1, z0, z1 = box
    near = (x0 - 120, x1 + 120, z0 - 80, z1 + 150)
    greens = ["#3f8f3a", "#4c9a3f", "#357f34", "#5aa347"]
    items = _ring(rng, centre, 12, 420, 720, lambda x, z: _item(
        "hill", x, z, size=(round(rng.uniform(90, 180)), round(rng.uniform(30, 70)), round(rng.uniform(80, 160))),
        color=rng.choice(["#4f8f45", "#5a9a4c", "#467f3d", "#6a9f55"])))
    items += _scatter(rng, samples, near, 40, 14, lambda x, z: _item(
        "patch", x, z, yaw=rng.uniform(0, 180), size=(round(rng.uniform(12, 40)), 1, round(rng.uniform(10, 30))),
        color=rng.choice(["#4a8a3f", "#68a656", "#57953f"])))
    # Woods close by give speed and place; the farther field stays open.
    items += _scatter(rng, samples, (x0 - 60, x1 + 60, z0 - 40, z1 + 60), 120, 9, lambda x, z: _item(
        rng.choice(["tree", "tree", "pine"]), x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.9, 1.7),
        color=rng.choice(greens)))
    items += _scatter(rng, samples, near, 110, 11, lambda x, z: _item(
        rng.choice(["tree", "tree", "pine"]), x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.8, 1.6),
        color=rng.choice(greens)))
    items += _scatter(rng, samples, near, 45, 8, lambda x, z: _item(
        "bush", x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.7, 1.5), color=rng.choice(greens)))
    items += _scatter(rng, samples, near, 35, 8, lambda x, z: _item(
        "rock", x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.6, 2.4)))
    return items + _clouds(rng, box, 14)


def city(rng, samples, box, centre):
    x0, x1, z0, z1 = box
    block, street = 72.0, 14.0
    items = []
    gx0, gx1 = math.floor((x0 - 160) / block), math.ceil((x1 + 160) / block)
    gz0, gz1 = math.floor((z0 - 120) / block), math.ceil((z1 + 200) / block)
    walls = ["#c9b79c", "#b5c4d1", "#d9a78c", "#a9b8a0", "#d8cfb8", "#9fa7b9", "#c7a3a0"]
    span_x, span_z = (gx1 - gx0) * block, (gz1 - gz0) * block
    for i in range(gx0, gx1 + 1):
        items.append(_item("street", i * block, (gz0 + gz1) / 2 * block, size=(street, 1, round(span_z + street))))
    for j in range(gz0, gz1 + 1):
        items.append(_item("street", (gx0 + gx1) / 2 * block, j * block, yaw=90, size=(street, 1, round(span_x + street))))
    for i in range(gx0, gx1):
        for j in range(gz0, gz1):
            cx, cz = (i + 0.5) * block, (j + 0.5) * block
            # Only the blocks in sight of the course are built up; the streets run on to the horizon.
            if not _near_course(samples, cx, cz, 220):
                continue
            if rng.uniform(0, 1) < 0.15:
                items.append(_item("patch", cx, cz, size=(block - street - 6, 1, block - street - 6), color="#5d8f4a"))
                for _ in range(4):
                    bx, bz = cx + rng.uniform(-20, 20), cz + rng.uniform(-20, 20)
                    if not _near_course(samples, bx, bz, 8):
                        items.append(_item("tree", bx, bz, scale=rng.uniform(0.8, 1.2), color="#4c8f3f"))
                continue
            for _ in range(rng.randint(1, 4)):
                w, d = rng.uniform(12, 26), rng.uniform(12, 26)
                bx = cx + rng.uniform(-(block - street - w) / 2, (block - street - w) / 2)
                bz = cz + rng.uniform(-(block - street - d) / 2, (block - street - d) / 2)
                if _near_course(samples, bx, bz, max(w, d) / 2 + 8):
                    continue
                items.append(_item("building", bx, bz, size=(round(w, 1), round(rng.uniform(10, 46), 1), round(d, 1)),
                                   color=rng.choice(walls)))
            lx, lz = cx - (block - street) / 2 + 1, cz - (block - street) / 2 + 1
            if not _near_course(samples, lx, lz, 6):
                items.append(_item("lamp", lx, lz, yaw=45))
            if rng.uniform(0, 1) < 0.5:
                bx, bz = cx + (block - street) / 2 - 1.5, cz + rng.uniform(-20, 20)
                if not _near_course(samples, bx, bz, 6):
                    items.append(_item("bench", bx, bz, yaw=-90))
    items += _ring(rng, centre, 16, 480, 760, lambda x, z: _item(
        "tower", x, z, size=(round(rng.uniform(16, 30)), round(rng.uniform(60, 130)), round(rng.uniform(16, 30))),
        color=rng.choice(walls)))
    return items + _clouds(rng, box, 9, "#ffd9c6")


def desert(rng, samples, box, centre):
    x0, x1, z0, z1 = box
    near = (x0 - 120, x1 + 120, z0 - 80, z1 + 150)
    reds = ["#b8703f", "#c98a55", "#a85d3a", "#bf7a4a"]
    items = _ring(rng, centre, 11, 380, 700, lambda x, z: _item(
        "hill", x, z, size=(round(rng.uniform(80, 170)), round(rng.uniform(35, 60)), round(rng.uniform(80, 170))),
        color=rng.choice(reds)))
    items += _scatter(rng, samples, near, 45, 12, lambda x, z: _item(
        "patch", x, z, yaw=rng.uniform(0, 180), size=(round(rng.uniform(14, 45)), 1, round(rng.uniform(10, 30))),
        color=rng.choice(["#c49a62", "#e0c08a", "#b98c58"])))
    items += _scatter(rng, samples, near, 80, 9, lambda x, z: _item(
        "rock", x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.8, 3.5), color=rng.choice(reds)))
    items += _scatter(rng, samples, near, 55, 7, lambda x, z: _item(
        "bush", x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.5, 1.1), color=rng.choice(["#8a8f4a", "#7b8a45"])))
    items += _scatter(rng, samples, near, 14, 11, lambda x, z: _item(
        "pine", x, z, yaw=rng.uniform(0, 360), scale=rng.uniform(0.7, 1.1), color="#5f7f3a"))
    return items + _clouds(rng, box, 6)


STYLES = {
    "meadow": {
        "environment": {"skyHorizon": "#7fb2ff", "skyTop": "#2f6fd6", "sunDirection": [-0.45, 0.8, -0.4],
                        "sunColor": "#9e917a", "ambientSky": "#80879a", "ambientGround": "#5c5752",
                        "fogStart": 90, "fogEnd": 650, "ground": {"color": "#5b9e4a", "pattern": "grass"}},
        "scenery": meadow, "elevation": 12.0,
    },
    "city": {
        "environment": {"skyHorizon": "#ffb48c", "skyTop": "#34407f", "sunDirection": [-0.8, 0.33, -0.5],
                        "sunColor": "#c48a5c", "ambientSky": "#6b6f96", "ambientGround": "#4f4650",
                        "fogStart": 80, "fogEnd": 620, "ground": {"color": "#8c8e94", "pattern": "pavement"}},
        "scenery": city, "elevation": 16.0,
    },
    "desert": {
        "environment": {"skyHorizon": "#ffdcb0", "skyTop": "#3a7ccc", "sunDirection": [0.55, 0.6, -0.58],
                        "sunColor": "#a8906c", "ambientSky": "#8a8a99", "ambientGround": "#6a5a4c",
                        "fogStart": 100, "fogEnd": 700, "ground": {"color": "#d8b47a", "pattern": "sand"}},
        "scenery": desert, "elevation": 11.0,
    },
}
