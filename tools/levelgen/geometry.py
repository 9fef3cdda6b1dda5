"""The shape of track pieces as the game builds them (scenes/levels/TrackSections.cpp): where a piece
ends, and points along its road, so a course can be chained piece after piece and things placed on it.
Yaw is in degrees about +Y, 0 heading +Z, positive turning towards +X."""
import math

SECTIONS_PER_METRE = 0.5
CURVE_BLEND = 0.25


def forward(yaw):
    a = math.radians(yaw)
    return (math.sin(a), 0.0, math.cos(a))


def right(yaw):
    a = math.radians(yaw)
    return (math.cos(a), 0.0, -math.sin(a))


def add(*vectors):
    return tuple(sum(v[i] for v in vectors) for i in range(3))


def scale(v, s):
    return (v[0] * s, v[1] * s, v[2] * s)


def smoothstep(t):
    return t * t * (3 - 2 * t)


def kicker_rise(length, angle):
    """A kicker's top is a circular arc tangent to the road: its lip turns by twice its chord's slope."""
    return length * math.tan(math.radians(angle) / 2)


def curve_length(radius, angle):
    return radius * abs(math.radians(angle))


def length_of(piece):
    if piece["kind"] == "curve":
        return curve_length(piece["radius"], piece["angle"])
    if piece["kind"] == "kicker":
        # Along the arc, as the game measures it.
        lip = math.radians(piece["angle"])
        return piece["length"] / math.sin(lip) * lip
    return piece["length"]


def rise_of(piece):
    if piece["kind"] == "kicker":
        return kicker_rise(piece["length"], piece["angle"])
    return piece.get("rise", 0.0)


def local_point(piece, s):
    """The middle of the road `s` metres along the piece, in its own frame: (x, y, z, heading change)."""
    kind = piece["kind"]
    if kind == "kicker":
        lip = math.radians(piece["angle"])
        radius = piece["length"] / math.sin(lip)
        a = min(s / radius, lip)
        return (0.0, radius * (1 - math.cos(a)), radius * math.sin(a), 0.0)
    if kind == "curve":
        turn = math.radians(piece["angle"])
        side = 1.0 if turn > 0 else -1.0
        length = curve_length(piece["radius"], piece["angle"])
        t = min(max(s / length, 0.0), 1.0)
        a = abs(turn) * t
        r = piece["radius"]
        return (side * r * (1 - math.cos(a)), piece.get("rise", 0.0) * smoothstep(t), r * math.sin(a),
                side * math.degrees(a))
    length = piece["length"]
    t = min(max(s / length, 0.0), 1.0)
    rise = piece.get("rise", 0.0)
    if kind == "landing":
        y = rise * t * (2 - t)
    elif kind == "stairs":
        steps = piece["steps"]
        y = rise / steps * min(math.floor(t * steps), steps - 1) if t < 1 else rise
    else:
        y = rise * smoothstep(t)
    return (0.0, y, t * length, 0.0)


def point_at(piece, s, offset=0.0, lift=0.0):
    """A world point `s` metres along `piece`, `offset` right of its middle and `lift` above the road."""
    x, y, z, turn = local_point(piece, s)
    yaw = piece["yaw"]
    base = add(piece["position"], scale(right(yaw), x), (0.0, y + lift, 0.0), scale(forward(yaw), z))
    return add(base, scale(right(yaw + turn), offset))


def end_of(piece):
    """Where the next piece starts and its heading (TrackSections.cpp EndOf)."""
    yaw = piece["yaw"]
    if piece["kind"] == "curve":
        a = math.radians(piece["angle"])
        side = 1.0 if a > 0 else -1.0
        r = piece["radius"]
        local = (side * r * (1 - math.cos(a)), piece.get("rise", 0.0), r * math.sin(abs(a)))
        turn = piece["angle"]
    else:
        local = (0.0, rise_of(piece), piece["length"])
        turn = 0.0
    position = add(piece["position"], scale(right(yaw), local[0]), (0.0, local[1], 0.0), scale(forward(yaw), local[2]))
    return position, yaw + turn


def ballistic_height(x, speed, angle):
    """Height above the lip of a car that left it at `speed` m/s and `angle` degrees, `x` metres on."""
    a = math.radians(angle)
    return x * math.tan(a) - 9.81 * x * x / (2 * speed * speed * math.cos(a) ** 2)


def ballistic_reach(drop, speed, angle):
    """How far from the lip (horizontally) the car is when it has come down to `drop` below the lip."""
    a = math.radians(angle)
    k = 9.81 / (2 * speed * speed * math.cos(a) ** 2)
    # k x^2 - tan(a) x - drop = 0, the far root.
    return (math.tan(a) + math.sqrt(math.tan(a) ** 2 + 4 * k * drop)) / (2 * k)
