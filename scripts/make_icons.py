#!/usr/bin/env python3
"""Draws the pictures of the built-in content (faces, emotion faces and emotion
movements) and the icons of the application's own controls as SVG and renders
them to ui/images/*.png with rsvg-convert (Debian package librsvg2-bin, see
install-deps.sh).

The PNGs are kept in the repository, so building never needs the renderer;
run this only after changing a picture: python3 scripts/make_icons.py
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGE_DIR = os.path.join(ROOT, "ui", "images")
SIZE = 128

# Feature positions on the 128 x 128 canvas.
EYE_Y = 56
EYE_XS = (44, 84)
MOUTH_Y = 86


class Style:
    def __init__(self, stroke, fill, outline, ink, blush, backdrop=None, screen=False):
        self.stroke = stroke      # width of the feature lines
        self.fill = fill          # face colour
        self.outline = outline    # face border colour
        self.ink = ink            # feature colour
        self.blush = blush
        self.backdrop = backdrop  # rounded badge behind the face, or None
        self.screen = screen      # rounded screen instead of a round face


TECH = Style(6, "#16283b", "#3fc8f4", "#5fe0ff", "#ff7aa8", screen=True)
LOVELY = Style(5, "#ffd66b", "#e3a43a", "#5a3a1e", "#ff9bb0")
EMOTION = Style(5, "#ffd66b", "#e3a43a", "#5a3a1e", "#ff9bb0", backdrop="#dcefff")


def line(points, s, width=None, color=None):
    d = "M" + " L".join("%g,%g" % p for p in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, color or s.ink, width or s.stroke))


def curve(x0, y0, cx, cy, x1, y1, s, width=None, color=None):
    return ('<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round"/>' % (x0, y0, cx, cy, x1, y1, color or s.ink, width or s.stroke))


def circle(x, y, r, color, stroke=None, width=0):
    extra = ' stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (x, y, r, color, extra)


def heart(x, y, r, color):
    return ('<path d="M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z" fill="%s"/>'
            % (x, y + r, x - 2.2 * r, y - 0.4 * r, x - 0.9 * r, y - 1.9 * r, x, y - 0.6 * r,
               x + 0.9 * r, y - 1.9 * r, x + 2.2 * r, y - 0.4 * r, x, y + r, color))


def drop(x, y, r, color):
    return ('<path d="M%g,%g Q%g,%g %g,%g A%g,%g 0 1 1 %g,%g Q%g,%g %g,%g Z" fill="%s"/>'
            % (x, y - 2 * r, x + r, y - 0.6 * r, x + r, y, r, r, x - r, y, x - r, y - 0.6 * r,
               x, y - 2 * r, color))


# Eyes: each draws one eye centred at (x, y); side is -1 for the left eye, 1 for the right.
def eye_dot(x, y, s, side):
    return circle(x, y, 7, s.ink)


def eye_open(x, y, s, side):
    return circle(x, y, 9, s.ink) + circle(x + 3, y - 3, 3, "#ffffff")


def eye_happy(x, y, s, side):
    return curve(x - 10, y + 4, x, y - 12, x + 10, y + 4, s)


def eye_closed(x, y, s, side):
    return line([(x - 10, y), (x + 10, y)], s)


def eye_down(x, y, s, side):
    return curve(x - 10, y - 3, x, y + 11, x + 10, y - 3, s)


def eye_sad(x, y, s, side):
    return circle(x, y + 2, 6, s.ink) + line([(x - 10 * side, y - 14), (x + 8 * side, y - 8)], s, 4)


def eye_wide(x, y, s, side):
    return circle(x, y, 12, "none", s.ink, s.stroke - 1) + circle(x, y, 4, s.ink)


def eye_heart(x, y, s, side):
    return heart(x, y, 8, "#ff4f7b")


def eye_squint(x, y, s, side):
    return line([(x - 8 * side, y - 8), (x + 6 * side, y), (x - 8 * side, y + 8)], s)


def eye_x(x, y, s, side):
    return line([(x - 8, y - 8), (x + 8, y + 8)], s) + line([(x - 8, y + 8), (x + 8, y - 8)], s)


def eye_half(x, y, s, side):
    return line([(x - 10, y - 2), (x + 10, y - 2)], s) + \
        '<path d="M%g,%g A9,9 0 0 0 %g,%g Z" fill="%s"/>' % (x - 9, y - 2, x + 9, y - 2, s.ink)


def eye_wink(x, y, s, side):
    return eye_happy(x, y, s, side) if side < 0 else eye_dot(x, y, s, side)


def eye_box(x, y, s, side):
    return ('<rect x="%g" y="%g" width="20" height="14" rx="3" fill="none" stroke="%s" '
            'stroke-width="%g"/>' % (x - 10, y - 7, s.ink, s.stroke - 2)) + circle(x, y, 3, s.ink)


def eye_raised(x, y, s, side):
    brow = line([(x - 9, y - 16), (x + 9, y - 20)], s, 4) if side > 0 else ""
    return circle(x, y, 7, s.ink) + brow


def eye_proud(x, y, s, side):
    return eye_happy(x, y, s, side) + line([(x - 9, y - 19), (x + 9, y - 19)], s, 4)


EYES = {name[4:]: fn for name, fn in globals().items() if name.startswith("eye_")}


# Mouths, centred at (64, MOUTH_Y).
def mouth_smile(s):
    return curve(50, MOUTH_Y - 4, 64, MOUTH_Y + 10, 78, MOUTH_Y - 4, s)


def mouth_small(s):
    return curve(56, MOUTH_Y - 2, 64, MOUTH_Y + 5, 72, MOUTH_Y - 2, s)


def mouth_big(s):
    return ('<path d="M46,%g Q64,%g 82,%g Z" fill="%s" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>' % (MOUTH_Y - 6, MOUTH_Y + 22, MOUTH_Y - 6, s.ink, s.ink))


def mouth_grin(s):
    return ('<rect x="44" y="%g" width="40" height="16" rx="6" fill="#ffffff" stroke="%s" '
            'stroke-width="4"/>' % (MOUTH_Y - 8, s.ink)) + line([(44, MOUTH_Y), (84, MOUTH_Y)], s, 3)


def mouth_frown(s):
    return curve(52, MOUTH_Y + 6, 64, MOUTH_Y - 6, 76, MOUTH_Y + 6, s)


def mouth_flat(s):
    return line([(54, MOUTH_Y), (74, MOUTH_Y)], s)


def mouth_o(s):
    return circle(64, MOUTH_Y + 2, 8, s.ink)


def mouth_wavy(s):
    return line([(48, MOUTH_Y + 2), (56, MOUTH_Y - 4), (64, MOUTH_Y + 2), (72, MOUTH_Y - 4),
                 (80, MOUTH_Y + 2)], s, 4)


def mouth_tongue(s):
    return mouth_smile(s) + \
        '<path d="M62,%g q0,12 8,12 q8,0 8,-12 Z" fill="#ff6f8e"/>' % (MOUTH_Y + 2)


def mouth_speak(s):
    return '<ellipse cx="64" cy="%g" rx="10" ry="7" fill="%s"/>' % (MOUTH_Y + 1, s.ink)


def mouth_dots(s):
    return "".join(circle(x, MOUTH_Y, 3.5, s.ink) for x in (52, 64, 76))


MOUTHS = {name[6:]: fn for name, fn in globals().items() if name.startswith("mouth_")}


# Extras drawn above the face.
def extra_blush(s):
    return ('<ellipse cx="32" cy="74" rx="9" ry="5" fill="%s" opacity="0.8"/>'
            '<ellipse cx="96" cy="74" rx="9" ry="5" fill="%s" opacity="0.8"/>' % (s.blush, s.blush))


def extra_tear(s):
    return drop(86, 76, 5, "#5aa9ff")


def extra_sweat(s):
    return drop(100, 36, 5, "#5aa9ff")


def extra_question(s):
    return ('<text x="102" y="40" font-family="sans-serif" font-weight="bold" font-size="26" '
            'fill="%s" text-anchor="middle">?</text>' % s.ink)


def extra_notes(s):
    note = ('<path d="M{x},{y} v-18 l10,-4 v18" fill="none" stroke="{c}" stroke-width="3"/>'
            '<circle cx="{x0}" cy="{y}" r="4" fill="{c}"/><circle cx="{x1}" cy="{y1}" r="4" fill="{c}"/>')
    return note.format(x=98, y=36, x0=95, x1=105, y1=32, c=s.ink)


def extra_hearts(s):
    return heart(102, 30, 6, "#ff4f7b")


def extra_zzz(s):
    return ('<text x="100" y="36" font-family="sans-serif" font-weight="bold" font-size="18" '
            'fill="%s" text-anchor="middle">z</text>' % s.ink)


def extra_sparkle(s):
    return line([(102, 20), (102, 36)], s, 3) + line([(94, 28), (110, 28)], s, 3)


def extra_waves(s):
    return curve(92, 80, 98, 86, 92, 92, s, 3) + curve(99, 76, 108, 86, 99, 96, s, 3)


def extra_transfer(s):
    return line([(96, 40), (96, 22), (90, 28)], s, 3) + line([(106, 22), (106, 40), (112, 34)], s, 3)


def extra_scan(s):
    return line([(24, 70), (104, 70)], s, 2, "#2f8fb0")


def extra_glitch(s):
    return line([(22, 44), (36, 44)], s, 3, "#ff5a5a") + line([(94, 98), (108, 98)], s, 3, "#ff5a5a")


def extra_swirl(s):
    return ('<path d="M100,30 a4,4 0 1 1 4,4 a8,8 0 1 1 -8,-8" fill="none" stroke="%s" '
            'stroke-width="3" stroke-linecap="round"/>' % s.ink)


EXTRAS = {name[6:]: fn for name, fn in globals().items() if name.startswith("extra_")}

# expression: (eyes, mouth, extras)
EXPRESSIONS = {
    "default": ("dot", "small", []),
    "standby": ("closed", "flat", ["zzz"]),
    "monitor": ("box", "flat", ["scan"]),
    "data": ("dot", "dots", ["transfer"]),
    "doubt": ("raised", "wavy", ["question"]),
    "proud": ("proud", "smile", ["sparkle"]),
    "wronged": ("sad", "frown", ["tear"]),
    "grin": ("squint", "grin", []),
    "naughty": ("wink", "tongue", []),
    "amazing": ("wide", "o", ["sparkle"]),
    "upset": ("x", "wavy", ["glitch"]),
    "speak": ("dot", "speak", ["waves"]),
    "music": ("happy", "small", ["notes"]),
    "shy": ("down", "small", ["blush"]),
    "love": ("heart", "smile", []),
    "happy": ("happy", "big", []),
    "smile": ("open", "smile", []),
    "daze": ("half", "flat", ["swirl"]),
    "surprise": ("wide", "o", []),
    "crievance": ("sad", "frown", ["sweat"]),
}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (SIZE, SIZE, SIZE, SIZE, body))


def face(expression, s):
    eyes, mouth, extras = EXPRESSIONS[expression]
    body = ""
    if s.backdrop:
        body += '<rect x="2" y="2" width="124" height="124" rx="26" fill="%s"/>' % s.backdrop
    if s.screen:
        body += ('<rect x="10" y="18" width="108" height="92" rx="22" fill="%s" stroke="%s" '
                 'stroke-width="4"/>' % (s.fill, s.outline))
    else:
        radius = 50 if s.backdrop else 58
        body += circle(64, 64, radius, s.fill, s.outline, 4)
    body += "".join(EYES[eyes](x, EYE_Y, s, side) for x, side in zip(EYE_XS, (-1, 1)))
    body += MOUTHS[mouth](s)
    body += "".join(EXTRAS[e](s) for e in extras)
    return svg(body)


# Movements: a small robot, its arms given as (shoulder, elbow, hand) per side,
# and a sign of the emotion beside it.
ROBOT_INK = "#2d3e50"
ARM_POSES = {
    "down": ([(46, 74), (40, 88), (38, 100)], [(82, 74), (88, 88), (90, 100)]),
    "salute": ([(46, 74), (40, 88), (38, 100)], [(82, 74), (98, 62), (84, 40)]),
    "forward": ([(46, 74), (40, 88), (38, 100)], [(82, 74), (98, 82), (114, 80)]),
    "up": ([(46, 74), (34, 58), (30, 40)], [(82, 74), (94, 58), (98, 40)]),
    "shrug": ([(46, 74), (30, 80), (24, 66)], [(82, 74), (98, 80), (104, 66)]),
    "open": ([(46, 74), (28, 70), (14, 60)], [(82, 74), (100, 70), (114, 60)]),
    "wave": ([(46, 74), (40, 88), (38, 100)], [(82, 74), (100, 62), (104, 40)]),
}


def sign_none():
    return ""


def sign_star():
    pts = []
    for i in range(10):
        r = 9 if i % 2 == 0 else 4
        a = math.pi / 2 + i * math.pi / 5
        pts.append((22 + r * math.cos(a), 26 - r * math.sin(a)))
    return '<path d="M%s Z" fill="#ffb400"/>' % " L".join("%.1f,%.1f" % p for p in pts)


def sign_check():
    return ('<path d="M12,26 L20,34 L34,16" fill="none" stroke="#2fb56a" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def sign_cross():
    return ('<path d="M14,16 L30,32 M30,16 L14,32" fill="none" stroke="#e5484d" stroke-width="6" '
            'stroke-linecap="round"/>')


def sign_heart():
    return heart(22, 24, 8, "#ff4f7b")


def sign_drop():
    return drop(22, 28, 6, "#5aa9ff")


def sign_blush():
    return '<ellipse cx="22" cy="24" rx="10" ry="6" fill="#ff9bb0"/>'


def sign_waves():
    return ('<path d="M112,30 q6,8 0,16 M118,24 q10,14 0,28" fill="none" stroke="#3fa1e6" '
            'stroke-width="4" stroke-linecap="round"/>')


def sign_hello():
    return ('<text x="22" y="32" font-family="sans-serif" font-weight="bold" font-size="20" '
            'fill="#3fa1e6" text-anchor="middle">Hi</text>')


def sign_shield():
    return ('<path d="M22,12 L34,16 Q34,32 22,38 Q10,32 10,16 Z" fill="#2fb56a"/>'
            '<path d="M22,18 v14 M15,25 h14" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')


def robot(pose, sign):
    left, right = ARM_POSES[pose]
    body = '<circle cx="64" cy="64" r="62" fill="#e6f2ff"/>'
    body += line(left, None, 9, ROBOT_INK) + line(right, None, 9, ROBOT_INK)
    body += '<rect x="44" y="66" width="40" height="42" rx="10" fill="#ffffff" stroke="%s" stroke-width="4"/>' % ROBOT_INK
    body += '<rect x="38" y="24" width="52" height="40" rx="14" fill="#ffffff" stroke="%s" stroke-width="4"/>' % ROBOT_INK
    body += '<rect x="45" y="31" width="38" height="26" rx="9" fill="%s"/>' % ROBOT_INK
    body += circle(56, 44, 4, "#5fe0ff") + circle(72, 44, 4, "#5fe0ff")
    body += line([(64, 24), (64, 14)], None, 4, ROBOT_INK) + circle(64, 12, 4, "#ff7a45")
    body += circle(64, 84, 5, "#5fe0ff")
    body += SIGNS[sign]()
    return svg(body)


SIGNS = {name[5:]: fn for name, fn in globals().items() if name.startswith("sign_")}

# emotion movement picture: (arm pose, sign)
ACTIONS = {
    "proud": ("salute", "star"),
    "greet": ("forward", "hello"),
    "shy": ("up", "blush"),
    "crievance": ("shrug", "drop"),
    "agree": ("down", "check"),
    "disagree": ("shrug", "cross"),
    "like": ("open", "heart"),
    "goodbye": ("wave", "waves"),
    "default": ("down", "none"),
    "guard": ("open", "shield"),
}

TECH_FACES = ["default", "standby", "monitor", "data", "doubt", "proud", "wronged", "grin", "naughty",
              "amazing", "upset", "speak", "music", "shy", "love", "happy", "smile", "daze"]
LOVELY_FACES = ["default", "smile", "proud", "wronged", "grin", "naughty", "amazing", "upset", "speak",
                "music", "shy", "love", "happy", "daze"]
EMOTION_FACES = ["proud", "naughty", "shy", "crievance", "love", "smile", "surprise", "daze"]


# Icons of the application's controls. Each is drawn on a canvas of its own
# size and rendered at twice that size, so it stays sharp on high-DPI screens.
UI_INK = "#3b4a5c"
UI_ACCENT = "#2f80ed"
UI_OK = "#27ae60"
UI_WARN = "#f2994a"
UI_FAIL = "#eb5757"


def ui_svg(size, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (size, size, size, size, body))


def stroke(d, color=UI_INK, width=2):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, color, width))


def badge(color, mark):
    return circle(16, 16, 14, color) + stroke(mark, "#ffffff", 3.5)


def ring_arc(size, r, width, color, sweep_deg):
    c = size / 2
    a = math.radians(sweep_deg)
    x1, y1 = c + r * math.sin(a), c - r * math.cos(a)
    large = 1 if sweep_deg > 180 else 0
    return ('<path d="M%g,%g A%g,%g 0 %d 1 %.2f,%.2f" fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round"/>' % (c, c - r, r, r, large, x1, y1, color, width))


def qr_like():
    # A decorative code pattern: three finder squares and a fixed scatter of modules.
    cells = 25
    unit = 4
    body = '<rect width="100" height="100" fill="#ffffff"/>'
    finders = [(0, 0), (18, 0), (0, 18)]
    for fx, fy in finders:
        body += ('<rect x="%d" y="%d" width="28" height="28" fill="%s"/>'
                 '<rect x="%d" y="%d" width="20" height="20" fill="#ffffff"/>'
                 '<rect x="%d" y="%d" width="12" height="12" fill="%s"/>'
                 % (fx * unit, fy * unit, UI_INK, fx * unit + 4, fy * unit + 4,
                    fx * unit + 8, fy * unit + 8, UI_INK))
    seed = 7
    for y in range(cells):
        for x in range(cells):
            if any(fx - 1 <= x <= fx + 7 and fy - 1 <= y <= fy + 7 for fx, fy in finders):
                continue
            seed = (seed * 1103515245 + 12345) % 2147483648
            if seed >> 16 & 1:
                body += '<rect x="%d" y="%d" width="4" height="4" fill="%s"/>' % (x * unit, y * unit, UI_INK)
    return body


# name: (canvas size, body)
UI_ICONS = {
    "bg_avator": (48, circle(24, 24, 24, "#dbe7f7") + circle(24, 19, 8, "#8aa4c4")
                  + '<path d="M9,41 Q24,22 39,41 Z" fill="#8aa4c4"/>'),
    "icon_logo": (40, '<rect x="4" y="8" width="32" height="26" rx="9" fill="%s"/>' % UI_ACCENT
                  + '<rect x="9" y="13" width="22" height="14" rx="5" fill="#16283b"/>'
                  + circle(15, 20, 2.5, "#5fe0ff") + circle(25, 20, 2.5, "#5fe0ff")
                  + stroke("M20,8 V3", UI_ACCENT, 2.5) + circle(20, 3, 2.5, "#ff7a45")),
    "icon_toast_success": (32, badge(UI_OK, "M9,16 L14,21 L23,11")),
    "icon_toast_warn": (32, circle(16, 16, 14, UI_WARN) + stroke("M16,8 V18", "#ffffff", 3.5)
                        + circle(16, 23.5, 2, "#ffffff")),
    "icon_toast_error": (32, badge(UI_FAIL, "M11,11 L21,21 M21,11 L11,21")),
    "icon_busy": (48, circle(24, 24, 18, "none", "#e3e8ef", 5) + ring_arc(48, 18, 5, UI_ACCENT, 100)),
    "icon_verifying": (64, '<rect x="16" y="14" width="32" height="38" rx="3" fill="#dbe7f7" '
                           'stroke="%s" stroke-width="2.5"/>' % UI_INK
                       + "".join('<rect x="%d" y="%d" width="6" height="6" fill="%s"/>' % (x, y, UI_ACCENT)
                                 for x in (22, 36) for y in (20, 30))
                       + '<rect x="28" y="40" width="8" height="12" fill="%s"/>' % UI_INK),
    "icon_verifying_ring": (64, ring_arc(64, 29, 4, UI_ACCENT, 270)),
    "icon_mac_close": (14, circle(7, 7, 6, "#ff5f57", "#e0443e", 1)),
    "icon_mac_min": (14, circle(7, 7, 6, "#febc2e", "#dea123", 1)),
    "icon_mac_full": (14, circle(7, 7, 6, "#28c840", "#1aab29", 1)),
    "icon_mac_disabled": (14, circle(7, 7, 6, "#d0d3d8", "#b8bcc2", 1)),
    "icon_edit": (16, stroke("M3,13 L4,9.5 L11,2.5 L13.5,5 L6.5,12 Z M9.5,4 L12,6.5", UI_ACCENT, 1.5)),
    "icon_checkbox_on": (18, '<rect x="1" y="1" width="16" height="16" rx="3" fill="%s"/>' % UI_ACCENT
                         + stroke("M5,9 L8,12 L13,6", "#ffffff", 2)),
    "icon_checkbox_off": (18, '<rect x="1.5" y="1.5" width="15" height="15" rx="3" fill="#ffffff" '
                              'stroke="#aab4c0" stroke-width="1.5"/>'),
    "icon_camera": (48, '<rect x="6" y="14" width="28" height="22" rx="4" fill="%s"/>' % UI_INK
                    + '<path d="M34,21 L44,15 V35 L34,29 Z" fill="%s"/>' % UI_INK
                    + circle(20, 25, 6, "#5fe0ff")),
    "icon_speed": (24, stroke("M4,17 A8.5,8.5 0 1 1 20,17") + stroke("M12,15 L16,9", UI_ACCENT, 2.5)
                   + circle(12, 15, 2, UI_INK)),
    "icon_volume": (24, '<path d="M4,9 H8 L13,5 V19 L8,15 H4 Z" fill="%s"/>' % UI_INK
                    + stroke("M16,9 Q18.5,12 16,15 M18.5,6.5 Q23,12 18.5,17.5")),
    "icon_clear": (14, circle(7, 7, 6.5, "#aab4c0") + stroke("M4.5,4.5 L9.5,9.5 M9.5,4.5 L4.5,9.5", "#ffffff", 1.5)),
    "icon_delete": (16, stroke("M3,4.5 H13 M6,4.5 V3 H10 V4.5 M4.5,4.5 L5.3,14 H10.7 L11.5,4.5", "#ffffff", 1.5)),
    "icon_preview_close": (16, stroke("M4,4 L12,12 M12,4 L4,12", "#ffffff", 2)),
    "icon_selected_mark": (12, circle(6, 6, 6, UI_ACCENT) + stroke("M3,6 L5.2,8.2 L9,4", "#ffffff", 1.5)),
    "icon_arrow_down": (12, stroke("M2.5,4.5 L6,8 L9.5,4.5", UI_INK, 1.5)),
    "icon_qrcode": (100, qr_like()),
}

# Location markers of the map editor, heading up; one picture each, so that a
# map with a thousand of them draws quickly.
def map_mark(color, bolt):
    mark = '<path d="M12,0.5 L15.5,5.5 H8.5 Z" fill="#1f2d3d"/>' + circle(12, 14, 8.5, color, "#ffffff", 2)
    if bolt:
        mark += '<path d="M13,8.5 L9,15 H12 L11,19.5 L15,13 H12 Z" fill="#ffffff"/>'
    return mark


# The map editor's sync button: pushing the map to robots while editing,
# asking the robots again while viewing.
UI_ICONS["icon_sync"] = (20, stroke("M10,13 V3 M6,7 L10,3 L14,7", UI_ACCENT)
                         + stroke("M3,12 V16 Q3,17.5 4.5,17.5 H15.5 Q17,17.5 17,16 V12", UI_INK))
UI_ICONS["icon_refresh"] = (20, stroke("M16.5,10 A6.5,6.5 0 1 1 14.6,5.4", UI_INK)
                            + stroke("M15.5,1.8 L15,5.8 L11,5.3", UI_ACCENT))

UI_ICONS["icon_mark_ordinary"] = (24, map_mark(UI_ACCENT, False))
UI_ICONS["icon_mark_charging"] = (24, map_mark(UI_OK, True))
UI_ICONS["icon_mark_charging_locked"] = (24, map_mark(UI_FAIL, True))

# Actions of the robot control bar: white marks drawn onto its round buttons.
W = "#ffffff"
CTRL_ICONS = {
    "connect": stroke("M9,6 A8,8 0 1 0 15,6 M12,3 V11", W),
    "remote": '<rect x="3" y="8" width="18" height="10" rx="5" fill="none" stroke="%s" stroke-width="2"/>' % W
              + stroke("M8,11 V15 M6,13 H10", W) + circle(15, 12, 1.3, W) + circle(17.5, 14.5, 1.3, W),
    "call": stroke("M6,3.5 L9,3.5 L10.5,8 L8.5,9.5 Q10,13.5 14.5,15.5 L16,13.5 L20.5,15 L20.5,18 "
                   "Q20.5,20.5 18,20.5 Q5,19.5 3.5,6 Q3.5,3.5 6,3.5 Z", W),
    "location": stroke("M12,21 Q5,13.5 5,9.5 A7,7 0 0 1 19,9.5 Q19,13.5 12,21 Z", W) + circle(12, 9.5, 2.5, W),
    "motion": circle(12, 12, 3, "none", W, 2)
              + stroke(" ".join("M%.1f,%.1f L%.1f,%.1f" % (12 + 5.5 * math.cos(a), 12 + 5.5 * math.sin(a),
                                                           12 + 8.5 * math.cos(a), 12 + 8.5 * math.sin(a))
                                for a in (i * math.pi / 4 for i in range(8))), W, 2.5),
    "charge": '<path d="M13.5,2.5 L5.5,13.5 H11 L10,21.5 L18.5,10 H13 Z" fill="%s"/>' % W,
    "power": stroke("M7.5,7 A7,7 0 1 0 16.5,7 M12,3 V12", W, 2.5),
}
for action, body in CTRL_ICONS.items():
    UI_ICONS["icon_ctrl_" + action] = (24, body)


def window_buttons(ink):
    return {
        "close": (16, stroke("M4,4 L12,12 M12,4 L4,12", ink)),
        "min": (16, stroke("M3,8 H13", ink)),
        "max": (16, '<rect x="3" y="3" width="10" height="10" fill="none" stroke="%s" stroke-width="2"/>' % ink),
        "restore": (16, '<rect x="3" y="6" width="7" height="7" fill="none" stroke="%s" stroke-width="2"/>' % ink
                    + stroke("M6,3 H13 V10", ink)),
    }


# Window buttons: dark ones for light bars, light ones for the dark title bar.
for suffix, ink in (("", UI_INK), ("_light", "#ffffff")):
    for button, icon in window_buttons(ink).items():
        UI_ICONS["icon_%s%s" % (button, suffix)] = icon


# Tools of the dark bars of central control: light marks.
L = "#ffffff"
UI_ICONS["icon_speed_light"] = (24, stroke("M4,17 A8.5,8.5 0 1 1 20,17", L) + stroke("M12,15 L16,9", UI_ACCENT, 2.5)
                                + circle(12, 15, 2, L))
UI_ICONS["icon_volume_light"] = (24, '<path d="M4,9 H8 L13,5 V19 L8,15 H4 Z" fill="%s"/>' % L
                                 + stroke("M16,9 Q18.5,12 16,15 M18.5,6.5 Q23,12 18.5,17.5", L))
MONITOR = ('<rect x="3" y="4" width="18" height="12" rx="2" fill="none" stroke="%s" stroke-width="2"/>' % L
           + stroke("M9,20 H15 M12,16 V20", L) + circle(12, 10, 2.5, L))
UI_ICONS["icon_monitor_show_light"] = (24, MONITOR)
UI_ICONS["icon_monitor_hide_light"] = (24, MONITOR + stroke("M3,3 L21,19", UI_FAIL, 2.5))
UI_ICONS["icon_play_mode_light"] = (24, stroke("M4,10 V8 Q4,6 6,6 H18 M15,3 L18,6 L15,9", L)
                                    + stroke("M20,14 V16 Q20,18 18,18 H6 M9,15 L6,18 L9,21", L))
UI_ICONS["icon_play_light"] = (16, '<path d="M4,2.5 L13.5,8 L4,13.5 Z" fill="%s"/>' % L)
UI_ICONS["icon_pause_light"] = (16, '<rect x="3.5" y="2.5" width="3" height="11" fill="%s"/>' % L
                                + '<rect x="9.5" y="2.5" width="3" height="11" fill="%s"/>' % L)


def pictures():
    for name in TECH_FACES:
        yield "icon_tech_face_%s.png" % name, face(name, TECH), SIZE
    for name in LOVELY_FACES:
        yield "icon_lovely_face_%s.png" % name, face(name, LOVELY), SIZE
    for name in EMOTION_FACES:
        yield "icon_monitor_emotion_%s.png" % name, face(name, EMOTION), SIZE
    for name, (pose, sign) in ACTIONS.items():
        yield "icon_monitor_action_%s.png" % name, robot(pose, sign), SIZE
    for name, (size, body) in UI_ICONS.items():
        yield name + ".png", ui_svg(size, body), 2 * size


def main():
    renderer = shutil.which("rsvg-convert")
    if not renderer:
        sys.exit("make_icons.py: rsvg-convert not found (Debian package librsvg2-bin)")
    os.makedirs(IMAGE_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for file_name, text, size in pictures():
            source = os.path.join(work, file_name[:-4] + ".svg")
            with open(source, "w", encoding="utf-8") as out:
                out.write(text)
            subprocess.run([renderer, "-w", str(size), "-h", str(size), "-o",
                            os.path.join(IMAGE_DIR, file_name), source], check=True)


if __name__ == "__main__":
    main()
