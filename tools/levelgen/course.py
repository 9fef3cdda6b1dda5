"""A course laid piece after piece from a start area to a finish area, with what goes on it: the racing line
and its speeds, save points, coins, nitro and props. The speeds are what the autopilot (and a careful
player) can reach: a car gains about ACCEL m/s every second on full throttle up to TOP."""
import math

from geometry import (add, ballistic_height, ballistic_reach, end_of, forward, kicker_rise, length_of, point_at,
                      right, scale)

ACCEL = 5.0
TOP = 36.0
G = 9.81
# Sideways grip the autopilot may lean on in a bend, m/s^2 (a bank adds gravity's share).
GRIP = 5.0
KMH = 3.6
# Where a respawned car stands: save points sit this far above the road.
CAR_HEIGHT = 0.8
# A coin is collected by a car's body: this high above the road.
COIN_HEIGHT = 1.0
# A car leaves a kicker at about this share of its lip's angle (its wheelbase rounds the lip off).
TAKE_OFF = 0.9
# Where along a landing ramp a jump is made to come down: enough of it before that point for a car a
# little slower than planned, and after it for one a little faster.
TOUCH = 0.15


def kmh(speed):
    return round(speed * KMH, 1)


def _in_line(a, b, c):
    """Whether b lies on the segment from a to c, within a centimetre."""
    ac = [c[i] - a[i] for i in range(3)]
    ab = [b[i] - a[i] for i in range(3)]
    length2 = sum(v * v for v in ac)
    if length2 == 0:
        return False
    t = sum(ab[i] * ac[i] for i in range(3)) / length2
    if not 0 < t < 1:
        return False
    return math.dist(b, [a[i] + ac[i] * t for i in range(3)]) < 0.01


class Course:
    def __init__(self, rng, elevation, width=9.0):
        self.rng = rng
        self.position = (0.0, elevation, 0.0)
        self.yaw = 0.0
        self.width = width
        self.pieces = []
        self.route = []
        self.save_points = []
        self.finish = None
        self.pickups = []
        self.props = []
        self.car_slots = []
        self.character_slots = []
        self.character_camera = None
        self.cameras = []
        # The autopilot's speed where the course has got to, m/s.
        self.speed = 0.0

    # --- Laying pieces -------------------------------------------------------------------------------
    def lay(self, kind, **fields):
        piece = {"kind": kind, "position": self.position, "yaw": self.yaw, "width": self.width, **fields}
        self.pieces.append(piece)
        self.position, self.yaw = end_of(piece)
        return piece

    def waypoint(self, point, limit=0.0):
        """The racing line passes `point`; from it to the next waypoint the autopilot keeps under `limit` m/s."""
        entry = {"position": point, "speed": kmh(limit) if limit else 0}
        if self.route and self.route[-1]["position"] == point:
            # Where one piece ends the next begins: one waypoint, the stricter limit.
            speeds = [v for v in (self.route[-1]["speed"], entry["speed"]) if v]
            self.route[-1]["speed"] = min(speeds) if speeds else 0
            return
        if len(self.route) >= 2 and self.route[-2]["speed"] == self.route[-1]["speed"] and \
                _in_line(self.route[-2]["position"], self.route[-1]["position"], point):
            # The middle of three points in a line at one speed says nothing the other two do not.
            self.route.pop()
        self.route.append(entry)

    def accelerate(self, distance, limit=TOP):
        self.speed = min(limit, TOP, math.sqrt(self.speed ** 2 + 2 * ACCEL * distance))

    def heading_error(self):
        """How far (degrees) the course heads away from +Z; bends are chosen to bring it back."""
        return (self.yaw + 180) % 360 - 180

    # --- Things on the road --------------------------------------------------------------------------
    def coins_along(self, piece, count, start=0.2, end=0.8, offset=0.0):
        length = length_of(piece)
        for i in range(count):
            s = length * (start + (end - start) * i / max(1, count - 1))
            self.pickups.append({"kind": "coin", "position": point_at(piece, s, offset, COIN_HEIGHT)})

    def nitro_at(self, piece, share=0.15):
        self.pickups.append({"kind": "nitro", "position": point_at(piece, length_of(piece) * share, 0, COIN_HEIGHT)})

    def save_point(self, piece, share=0.2):
        point = point_at(piece, length_of(piece) * share, 0, CAR_HEIGHT)
        self.save_points.append({"position": point, "yaw": piece["yaw"], "width": piece["width"] + 2})

    # --- Features ------------------------------------------------------------------------------------
    def straight(self, length, limit=TOP, rise=0.0, coins=0, nitro=False, surface=None):
        fields = {"length": length}
        if rise:
            fields["rise"] = rise
        if surface:
            fields["surface"] = surface
        piece = self.lay("straight", **fields)
        self.waypoint(piece["position"], limit if limit < TOP else 0)
        self.accelerate(length, limit)
        if coins:
            self.coins_along(piece, coins)
        if nitro:
            self.nitro_at(piece)
        return piece

    def run_up(self, speed, least=20.0):
        """A straight long enough to reach `speed` from a standstill (a save point may stand at its start);
        the autopilot holds `speed` over its last 25 metres."""
        length = max(least, speed * speed / (2 * ACCEL) * 1.15 + 25)
        length = math.ceil(length / 5) * 5
        piece = self.lay("straight", length=length - 25)
        self.waypoint(piece["position"])
        self.accelerate(length - 25)
        hold = self.lay("straight", length=25)
        self.waypoint(hold["position"], speed)
        self.speed = speed
        return piece

    def jump(self, speed, angle, landing, drop, lip_drop=0.3, coins=4):
        """A kicker whose lip is left at `speed` m/s, a gap, and a landing ramp falling `drop` over `landing`
        metres that the car comes down on TOUCH of the way along. Answers the gap's length."""
        kicker_length = max(6.0, min(12.0, speed * 0.45))
        kicker = self.lay("kicker", length=round(kicker_length, 2), angle=angle)
        # The kicker is taken at the speed held before it.
        self.waypoint(kicker["position"], speed)
        lip, lip_yaw = self.position, self.yaw
        flight = angle * TAKE_OFF
        reach = ballistic_reach(lip_drop + drop * TOUCH * (2 - TOUCH), speed, flight)
        gap = reach - TOUCH * landing
        self.waypoint(lip)
        self.lay("gap", length=round(gap, 2), rise=-lip_drop)
        ramp = self.lay("landing", length=landing, rise=-drop)
        for i in range(coins):
            x = reach * (0.25 + 0.5 * i / max(1, coins - 1))
            y = ballistic_height(x, speed, flight)
            self.pickups.append({"kind": "coin", "position": add(lip, scale(forward(lip_yaw), x), (0, y + COIN_HEIGHT, 0))})
        self.waypoint(point_at(ramp, landing * TOUCH))
        self.waypoint(self.position)
        return gap

    def bend(self, angle, radius, bank, coins=0):
        """A banked curve taken at what its grip and bank allow, with waypoints every 15 degrees."""
        grip = GRIP + G * math.sin(math.radians(abs(bank))) * 0.8
        limit = math.sqrt(grip * radius)
        piece = self.lay("curve", radius=radius, angle=angle, bank=bank)
        steps = max(2, math.ceil(abs(angle) / 15))
        length = length_of(piece)
        for i in range(steps):
            self.waypoint(point_at(piece, length * i / steps), limit)
        self.speed = min(self.speed, limit)
        if coins:
            self.coins_along(piece, coins)
        return piece

    def beam(self, length, width, speed):
        lead = self.lay("straight", length=20)
        self.waypoint(lead["position"], speed)
        piece = self.lay("beam", length=length, width=width)
        self.waypoint(piece["position"], speed)
        out = self.lay("straight", length=15)
        self.waypoint(out["position"])
        self.speed = speed
        self.coins_along(piece, 3, 0.25, 0.75)
        return piece

    def stairs(self, steps, step_height, run, speed):
        lead = self.lay("straight", length=15)
        self.waypoint(lead["position"], speed)
        piece = self.lay("stairs", length=round(steps * run, 2), rise=round(-steps * step_height, 3), steps=steps)
        self.waypoint(piece["position"], speed)
        self.speed = speed
        return piece

    def climb(self, length, rise, coins=0):
        return self.straight(length, rise=rise, coins=coins)

    def drop_ramp(self, length, drop):
        piece = self.lay("landing", length=length, rise=-drop)
        self.waypoint(piece["position"])
        self.accelerate(length)
        return piece

    def obstacles(self, length, props, speed):
        """A straight with knockable props: cones on the racing line, crates and barrels beside it."""
        piece = self.lay("straight", length=length)
        self.waypoint(piece["position"], speed)
        self.speed = min(self.speed, speed)
        half = piece["width"] / 2
        for i in range(props):
            s = length * (0.2 + 0.6 * i / max(1, props - 1))
            kind = ["cone", "crate", "barrel"][i % 3]
            offset = 0.0 if kind == "cone" else self.rng.choice([-1, 1]) * self.rng.uniform(1.2, half - 1.0)
            at = point_at(piece, s, offset)
            self.props.append({"kind": kind, "position": at, "yaw": round(self.rng.uniform(0, 90), 1)})
        return piece

    # --- Start and finish ----------------------------------------------------------------------------
    def start_area(self):
        """A wide platform: ten car slots in a row (0 in the middle, then alternately left and right),
        seven characters behind them, the character-choice camera between the rows."""
        platform = self.lay("platform", length=36.0, width=38.0)
        base = platform["position"]
        for i in range(10):
            x = ((i + 1) // 2) * 3.4 * (-1 if i % 2 else 1)
            self.car_slots.append({"position": add(base, (x, CAR_HEIGHT, 14.0)), "yaw": 0.0})
        for i in range(7):
            x = ((i + 1) // 2) * 1.7 * (-1 if i % 2 else 1)
            self.character_slots.append({"position": add(base, (x, 0.0, 5.0)), "yaw": 0.0})
        self.character_camera = {"position": add(base, (0.0, 2.4, 10.5)), "yaw": 180.0}
        self.waypoint(add(base, (0.0, 0.0, 24.0)))
        start = self.lay("straight", length=40.0)
        self.waypoint(start["position"])
        self.save_point(start, 0.3)
        self.accelerate(40.0)
        return start

    def finish_area(self):
        road = self.lay("straight", length=30.0)
        self.waypoint(road["position"])
        finish = point_at(road, 15.0)
        self.finish = {"position": finish, "yaw": road["yaw"], "width": road["width"] + 2}
        platform = self.lay("platform", length=50.0, width=24.0)
        self.waypoint(platform["position"])
        self.waypoint(point_at(platform, 45.0))
        return platform

    # --- Checks --------------------------------------------------------------------------------------
    def samples(self):
        """Points along every piece, each with how far along the course it lies."""
        out, travelled = [], 0.0
        for piece in self.pieces:
            length = length_of(piece)
            steps = max(1, int(length / 6))
            for k in range(steps + 1):
                out.append((travelled + length * k / steps, point_at(piece, length * k / steps)))
            travelled += length
        return out

    def overlaps(self):
        """Whether the course runs through itself: two stretches far apart along it but closer than a road's
        width side by side and a car's height one above the other."""
        points = self.samples()
        for i, (a, p) in enumerate(points):
            for b, q in points[i + 1:]:
                if b - a < 60:
                    continue
                if math.hypot(p[0] - q[0], p[2] - q[2]) < 16 and abs(p[1] - q[1]) < 9:
                    return True
        return False

    def bounds(self):
        xs = [p[0] for _, p in self.samples()]
        zs = [p[2] for _, p in self.samples()]
        return min(xs), max(xs), min(zs), max(zs)
