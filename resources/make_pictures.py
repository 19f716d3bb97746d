#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures: the About window's emblem (about.bmp) and the icon
(kurvato.png and its smaller sizes).

Standard library only; the files are written byte by byte, so running the script
again on the same machine reproduces the checked-in files exactly.

    resources/make_pictures.py [OUTPUT_DIRECTORY]   (default: the script's directory)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

ABOUT_SIZE = (150, 132)
ICON_SIZES = (256, 128, 64, 48)

# Sub-samples per pixel edge: edges are smoothed by averaging a small grid inside each pixel.
SUPERSAMPLING = 4


def clamp_byte(value):
    return max(0, min(255, int(round(value))))


def sample_offsets():
    return [(i + 0.5) / SUPERSAMPLING for i in range(SUPERSAMPLING)]


# --- The About emblem: a blue shaded sphere carrying a wave, on black, with a halo --

SPHERE_CENTRE = (71.0, 63.0)
SPHERE_RADIUS = 52.0
LIGHT = (-0.45, 0.55, 0.70)
SPHERE_BLUE = (18.0, 58.0, 196.0)
WAVE_BLUE = (120.0, 190.0, 255.0)
TILT = math.radians(28.0)
WAVE_AMPLITUDE = 0.38
WAVE_PERIODS = 3
WAVE_HALF_WIDTH = 0.07
# A faint blue halo that fades towards the picture's edges.
GLOW_STRENGTH = 0.22
GLOW_FALL_OFF = 2.2


def normalised(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def sphere_colour(nx, ny, nz):
    """Colour of the sphere where its unit normal is (nx, ny, nz), z towards the viewer."""
    light = normalised(LIGHT)
    diffuse = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
    # Reflection of the light about the normal, seen from straight ahead.
    reflected_z = 2.0 * diffuse * nz - light[2]
    specular = max(0.0, reflected_z) ** 28

    # The sphere is tilted towards the viewer so that the wave around it shows its depth.
    by = ny * math.cos(TILT) - nz * math.sin(TILT)
    bz = ny * math.sin(TILT) + nz * math.cos(TILT)
    latitude = math.asin(max(-1.0, min(1.0, by)))
    longitude = math.atan2(nx, bz)
    on_wave = abs(latitude - WAVE_AMPLITUDE * math.sin(WAVE_PERIODS * longitude)) < WAVE_HALF_WIDTH

    base = WAVE_BLUE if on_wave else SPHERE_BLUE
    shade = 0.12 + 0.88 * diffuse
    return tuple(c * shade + 235.0 * specular for c in base)


def about_pixel(x, y):
    red = green = blue = 0.0
    for oy in sample_offsets():
        for ox in sample_offsets():
            nx = (x + ox - SPHERE_CENTRE[0]) / SPHERE_RADIUS
            ny = (SPHERE_CENTRE[1] - (y + oy)) / SPHERE_RADIUS
            rr = nx * nx + ny * ny
            if rr >= 1.0:
                glow = GLOW_STRENGTH * math.exp(-GLOW_FALL_OFF * (math.sqrt(rr) - 1.0))
                red, green, blue = (red + SPHERE_BLUE[0] * glow, green + SPHERE_BLUE[1] * glow,
                                    blue + SPHERE_BLUE[2] * glow)
                continue
            r, g, b = sphere_colour(nx, ny, math.sqrt(1.0 - rr))
            red, green, blue = red + r, green + g, blue + b
    count = SUPERSAMPLING * SUPERSAMPLING
    return clamp_byte(red / count), clamp_byte(green / count), clamp_byte(blue / count)


def bmp_bytes(width, height, pixel):
    """An uncompressed 24-bit bitmap, rows bottom-up and padded to four bytes."""
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    pixels_per_metre = 3780  # 96 dots per inch
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image),
                       pixels_per_metre, pixels_per_metre, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    return header + info + image


# --- The icon: a small plot on a white tile --------------------------------------------
# Drawn in a unit square (x to the right, y downwards) and scaled to each size.

TILE_MARGIN = 0.03
TILE_CORNER = 0.16
TILE_COLOUR = (250, 250, 250)
BORDER_COLOUR = (150, 160, 175)
BORDER_WIDTH = 0.018
DOT_COLOUR = (110, 150, 255)
DOT_POSITIONS = (0.2, 0.35, 0.5, 0.65, 0.8)
DOT_RADIUS = 0.014
AXIS_COLOUR = (32, 32, 32)
AXIS_HALF_WIDTH = 0.011
AXIS_START, AXIS_END = 0.12, 0.80
ARROW_LENGTH, ARROW_HALF_WIDTH = 0.09, 0.045
ORIGIN = 0.5
CURVE_COLOUR = (28, 79, 216)
CURVE_HALF_WIDTH = 0.024
CURVE_SCALE = 0.36


def rounded_box_distance(x, y):
    """Signed distance to the tile's outline, negative inside."""
    half = 0.5 - TILE_MARGIN - TILE_CORNER
    qx, qy = abs(x - 0.5) - half, abs(y - 0.5) - half
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - TILE_CORNER


def curve_height(u):
    """The drawn function, a cubic with two turning points, on u in [-1, 1]."""
    return 0.7 * (1.6 * u ** 3 - 1.1 * u)


CURVE_STEPS = 400
CURVE_POINTS = [(ORIGIN + CURVE_SCALE * u, ORIGIN - CURVE_SCALE * curve_height(u))
                for u in (2.0 * i / CURVE_STEPS - 1.0 for i in range(CURVE_STEPS + 1))]
CURVE_HEIGHTS = [point[1] for point in CURVE_POINTS]


def segment_distance(x, y, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - a[0] - t * dx, y - a[1] - t * dy)


def on_curve(x, y):
    """Within the stroke around the curve's polyline, with round ends."""
    # Only segments whose x range comes near the point can be close enough.
    reach = CURVE_HALF_WIDTH / (2.0 * CURVE_SCALE) * CURVE_STEPS
    centre = ((x - ORIGIN) / CURVE_SCALE + 1.0) / 2.0 * CURVE_STEPS
    first = max(0, int(centre - reach) - 1)
    last = min(CURVE_STEPS, int(centre + reach) + 2)
    if first > last:
        return False
    heights = CURVE_HEIGHTS[first:last + 1]
    if not min(heights) - CURVE_HALF_WIDTH < y < max(heights) + CURVE_HALF_WIDTH:
        return False
    return any(segment_distance(x, y, CURVE_POINTS[i], CURVE_POINTS[i + 1]) < CURVE_HALF_WIDTH
               for i in range(first, last))


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def on_axes(x, y):
    horizontal = abs(y - ORIGIN) < AXIS_HALF_WIDTH and AXIS_START < x < AXIS_END
    vertical = abs(x - ORIGIN) < AXIS_HALF_WIDTH and 1.0 - AXIS_END < y < 1.0 - AXIS_START
    tip = AXIS_END + ARROW_LENGTH
    right_arrow = in_triangle(x, y, (tip, ORIGIN), (AXIS_END, ORIGIN - ARROW_HALF_WIDTH),
                              (AXIS_END, ORIGIN + ARROW_HALF_WIDTH))
    up_arrow = in_triangle(x, y, (ORIGIN, 1.0 - tip), (ORIGIN - ARROW_HALF_WIDTH, 1.0 - AXIS_END),
                           (ORIGIN + ARROW_HALF_WIDTH, 1.0 - AXIS_END))
    return horizontal or vertical or right_arrow or up_arrow


def on_dot(x, y):
    return any(math.hypot(x - dx, y - dy) < DOT_RADIUS
               for dx in DOT_POSITIONS for dy in DOT_POSITIONS)


def icon_sample(x, y):
    """Colour and opacity (0 or 1) at one point of the unit square."""
    edge = rounded_box_distance(x, y)
    if edge > 0.0:
        return (0, 0, 0), 0.0
    for inside, colour in ((on_curve, CURVE_COLOUR), (on_axes, AXIS_COLOUR),
                           (on_dot, DOT_COLOUR)):
        if inside(x, y):
            return colour, 1.0
    if edge > -BORDER_WIDTH:
        return BORDER_COLOUR, 1.0
    return TILE_COLOUR, 1.0


def icon_pixel(size, x, y):
    red = green = blue = alpha = 0.0
    for oy in sample_offsets():
        for ox in sample_offsets():
            (r, g, b), a = icon_sample((x + ox) / size, (y + oy) / size)
            red, green, blue, alpha = red + r * a, green + g * a, blue + b * a, alpha + a
    if alpha == 0.0:
        return 0, 0, 0, 0
    count = SUPERSAMPLING * SUPERSAMPLING
    # Colour channels are not premultiplied in a PNG.
    return (clamp_byte(red / alpha), clamp_byte(green / alpha), clamp_byte(blue / alpha),
            clamp_byte(255.0 * alpha / count))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(size, pixel):
    """A non-interlaced 8-bit RGBA image, no row filters."""
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            raw += bytes(pixel(size, x, y))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def icon_file_name(size):
    return "kurvato.png" if size == max(ICON_SIZES) else f"kurvato-{size}.png"


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    out.mkdir(parents=True, exist_ok=True)
    (out / "about.bmp").write_bytes(bmp_bytes(*ABOUT_SIZE, about_pixel))
    for size in ICON_SIZES:
        (out / icon_file_name(size)).write_bytes(png_bytes(size, icon_pixel))


if __name__ == "__main__":
    main()
