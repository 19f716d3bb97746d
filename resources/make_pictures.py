#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures: the About window's emblem (about.bmp) and the icon
(kurvato.png, its smaller sizes and kurvato.svg, the scalable one).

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
ICON_SIZES = (256, 128, 64, 48, 32, 24, 22, 16)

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
# Drawn in a unit square (x to the right, y downwards) and scaled to each size. Below
# SMALL_ICON_LIMIT pixels the full picture turns to mush (half-pixel axes, dots smaller
# than a pixel), so the small sizes get a design of their own laid out in whole pixels:
# tile, border, crisp one-pixel axes and a bold curve, nothing else.

TILE_COLOUR = (250, 250, 250)
BORDER_COLOUR = (150, 160, 175)
DOT_COLOUR = (110, 150, 255)
AXIS_COLOUR = (32, 32, 32)
CURVE_COLOUR = (28, 79, 216)
SMALL_ICON_LIMIT = 32


class IconDesign:
    """Where the icon's parts lie, in the unit square."""

    def __init__(self, margin, corner, border, dots, dot_radius, axis_half_width, origin,
                 axis_start, axis_end, arrow_length, arrow_half_width, curve_half_width,
                 curve_scale, curve_rise=None):
        self.margin, self.corner, self.border = margin, corner, border
        self.dots, self.dot_radius = dots, dot_radius
        self.axis_half_width, self.origin = axis_half_width, origin
        self.axis_start, self.axis_end = axis_start, axis_end
        self.arrow_length, self.arrow_half_width = arrow_length, arrow_half_width
        self.curve_half_width, self.curve_scale = curve_half_width, curve_scale
        # The curve's vertical scale: the same as its horizontal one unless given.
        rise = curve_scale if curve_rise is None else curve_rise
        self.curve_points = [(origin[0] + curve_scale * u, origin[1] - rise * curve_height(u))
                             for u in (2.0 * i / CURVE_STEPS - 1.0 for i in range(CURVE_STEPS + 1))]
        self.curve_heights = [point[1] for point in self.curve_points]


def curve_height(u):
    """The drawn function, a cubic with two turning points, on u in [-1, 1]."""
    return 0.7 * (1.6 * u ** 3 - 1.1 * u)


CURVE_STEPS = 400

LARGE_DESIGN = IconDesign(margin=0.03, corner=0.16, border=0.018,
                          dots=(0.2, 0.35, 0.5, 0.65, 0.8), dot_radius=0.014,
                          axis_half_width=0.011, origin=(0.5, 0.5), axis_start=0.12,
                          axis_end=0.80, arrow_length=0.09, arrow_half_width=0.045,
                          curve_half_width=0.024, curve_scale=0.36)


def small_design(size):
    """The design for a small size, its axes on pixel centres and its strokes whole pixels;
    the curve rises steeper, so that its turns stay visible at 16 pixels."""
    pixel = 1.0 / size
    centre = (size // 2 - 0.5) * pixel
    return IconDesign(margin=0.0, corner=max(3.0, size / 8.0) * pixel, border=pixel,
                      dots=(), dot_radius=0.0, axis_half_width=0.5 * pixel,
                      origin=(centre, 1.0 - centre), axis_start=2.0 * pixel,
                      axis_end=1.0 - 2.0 * pixel, arrow_length=0.0, arrow_half_width=0.0,
                      curve_half_width=max(0.9, size / 28.0) * pixel, curve_scale=0.36,
                      curve_rise=0.55)


def icon_design(size):
    return small_design(size) if size <= SMALL_ICON_LIMIT else LARGE_DESIGN


def rounded_box_distance(design, x, y):
    """Signed distance to the tile's outline, negative inside."""
    half = 0.5 - design.margin - design.corner
    qx, qy = abs(x - 0.5) - half, abs(y - 0.5) - half
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - design.corner


def segment_distance(x, y, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - a[0] - t * dx, y - a[1] - t * dy)


def on_curve(design, x, y):
    """Within the stroke around the curve's polyline, with round ends."""
    # Only segments whose x range comes near the point can be close enough.
    reach = design.curve_half_width / (2.0 * design.curve_scale) * CURVE_STEPS
    centre = ((x - design.origin[0]) / design.curve_scale + 1.0) / 2.0 * CURVE_STEPS
    first = max(0, int(centre - reach) - 1)
    last = min(CURVE_STEPS, int(centre + reach) + 2)
    if first > last:
        return False
    heights = design.curve_heights[first:last + 1]
    if not min(heights) - design.curve_half_width < y < max(heights) + design.curve_half_width:
        return False
    points = design.curve_points
    return any(segment_distance(x, y, points[i], points[i + 1]) < design.curve_half_width
               for i in range(first, last))


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def arrows(design):
    """The two arrow heads as triangles, none where the design has no arrows."""
    if design.arrow_length == 0.0:
        return ()
    ox, oy = design.origin
    end, tip, half = design.axis_end, design.axis_end + design.arrow_length, design.arrow_half_width
    return (((tip, oy), (end, oy - half), (end, oy + half)),
            ((ox, 1.0 - tip), (ox - half, 1.0 - end), (ox + half, 1.0 - end)))


def on_axes(design, x, y):
    ox, oy = design.origin
    horizontal = abs(y - oy) < design.axis_half_width and design.axis_start < x < design.axis_end
    vertical = (abs(x - ox) < design.axis_half_width
                and 1.0 - design.axis_end < y < 1.0 - design.axis_start)
    return horizontal or vertical or any(in_triangle(x, y, *arrow) for arrow in arrows(design))


def on_dot(design, x, y):
    return any(math.hypot(x - dx, y - dy) < design.dot_radius
               for dx in design.dots for dy in design.dots)


def icon_sample(design, x, y):
    """Colour and opacity (0 or 1) at one point of the unit square."""
    edge = rounded_box_distance(design, x, y)
    if edge > 0.0:
        return (0, 0, 0), 0.0
    for inside, colour in ((on_curve, CURVE_COLOUR), (on_axes, AXIS_COLOUR),
                           (on_dot, DOT_COLOUR)):
        if inside(design, x, y):
            return colour, 1.0
    if edge > -design.border:
        return BORDER_COLOUR, 1.0
    return TILE_COLOUR, 1.0


def icon_pixel(size, x, y):
    design = icon_design(size)
    red = green = blue = alpha = 0.0
    for oy in sample_offsets():
        for ox in sample_offsets():
            (r, g, b), a = icon_sample(design, (x + ox) / size, (y + oy) / size)
            red, green, blue, alpha = red + r * a, green + g * a, blue + b * a, alpha + a
    if alpha == 0.0:
        return 0, 0, 0, 0
    count = SUPERSAMPLING * SUPERSAMPLING
    # Colour channels are not premultiplied in a PNG.
    return (clamp_byte(red / alpha), clamp_byte(green / alpha), clamp_byte(blue / alpha),
            clamp_byte(255.0 * alpha / count))


def svg_colour(colour):
    return "#%02x%02x%02x" % colour


def svg_number(value):
    """A coordinate on the SVG's 256 grid, to a hundredth of a unit."""
    return f"{value * 256.0:.2f}".rstrip("0").rstrip(".")


def svg_text():
    """The large design as a scalable picture: the same parts, as shapes."""
    d = LARGE_DESIGN
    n = svg_number
    side = 1.0 - 2.0 * d.margin
    inner = side - 2.0 * d.border
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             f'  <rect x="{n(d.margin)}" y="{n(d.margin)}" width="{n(side)}" height="{n(side)}"'
             f' rx="{n(d.corner)}" fill="{svg_colour(BORDER_COLOUR)}"/>',
             f'  <rect x="{n(d.margin + d.border)}" y="{n(d.margin + d.border)}" width="{n(inner)}"'
             f' height="{n(inner)}" rx="{n(d.corner - d.border)}" fill="{svg_colour(TILE_COLOUR)}"/>',
             f'  <g fill="{svg_colour(DOT_COLOUR)}">']
    lines += [f'    <circle cx="{n(dx)}" cy="{n(dy)}" r="{n(d.dot_radius)}"/>'
              for dy in d.dots for dx in d.dots]
    ox, oy = d.origin
    width = 2.0 * d.axis_half_width
    lines += ['  </g>',
              f'  <g fill="{svg_colour(AXIS_COLOUR)}">',
              f'    <rect x="{n(d.axis_start)}" y="{n(oy - d.axis_half_width)}"'
              f' width="{n(d.axis_end - d.axis_start)}" height="{n(width)}"/>',
              f'    <rect x="{n(ox - d.axis_half_width)}" y="{n(1.0 - d.axis_end)}"'
              f' width="{n(width)}" height="{n(d.axis_end - d.axis_start)}"/>']
    lines += ['    <polygon points="' + " ".join(f"{n(px)},{n(py)}" for px, py in arrow) + '"/>'
              for arrow in arrows(d)]
    # Every eighth point of the sampled curve is close enough at any size.
    curve = d.curve_points[::8]
    lines += ['  </g>',
              '  <polyline points="' + " ".join(f"{n(px)},{n(py)}" for px, py in curve) + '"'
              f' fill="none" stroke="{svg_colour(CURVE_COLOUR)}"'
              f' stroke-width="{n(2.0 * d.curve_half_width)}" stroke-linecap="round"'
              ' stroke-linejoin="round"/>',
              '</svg>', '']
    return "\n".join(lines)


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
    (out / "kurvato.svg").write_text(svg_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
