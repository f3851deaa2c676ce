"""Line icons, each within 64 units around (0, 0)."""

from .palette import WHITE
from .shapes import line, polar


def _round(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


def _rays(inner, outer, count):
    return "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(0, 0, inner, i * 360 / count),
                                                         *polar(0, 0, outer, i * 360 / count)) for i in range(count))


_CLOUD = "M-16 17a12 12 0 0 1-2-24 17 17 0 0 1 33-2 13 13 0 0 1 1 26z"
_BUBBLE = "M-22-21h44q4 0 4 4v26q0 4-4 4H-2l-13 12V13h-7q-4 0-4-4v-26q0-4 4-4z"
_SPEAKER = "M-26-8h10l14-13v42L-16 8h-10z"

GLYPHS = {
    "status": "M-27 17a27 29 0 1 1 54 0zM0 15l11-19M-15-2l-2-2M-1-10v-2",
    "bag": "M-26-11h52v34h-52zM-11-11v-11h22v11M-26 3h52M0 0v8",
    "map": "M-27-17l18-6 18 6 18-6v40L9 23l-18-6-18 6zM-9-23v40M9-17v40",
    "log": _BUBBLE + "M-14-9h28M-14 1H4",
    "talk": _BUBBLE + "M-12-4h.1M0-4h.1M12-4h.1",
    "menu": "M-24-17h48M-24 0h48M-24 17h48",
    "options": _round(0, 0, 19) + _round(0, 0, 7) + _rays(20, 27, 8),
    "achievements": "M-15-24h30v17a15 15 0 0 1-30 0zM-15-18h-11q0 16 12 16M15-18h11q0 16-12 16M0 8v15M-13 24h26",
    "save": "M-25 6v18h50V6M0-25v36M-13-2 0 11 13-2",
    "load": "M-25 6v18h50V6M0 11v-36M-13-12 0-25l13 13",
    "cloud": _CLOUD,
    "help": _round(0, 0, 27) + "M-9-8a9 9 0 1 1 14 8q-5 3-5 6M0 16v.1",
    "info": _round(0, 0, 27) + "M0-2v16M0-13v.1",
    "warning": "M0-25 28 23h-56zM0-6V6M0 15v.1",
    "credits": _round(-8, -12, 11) + "M-27 24a19 17 0 0 1 38 0M13-21a10 10 0 0 1 0 19M19 9q8 5 8 15",
    "link": "M-8 8 8-8M-3-14l7-7a12 12 0 0 1 17 17l-7 7M3 14l-7 7A12 12 0 0 1-21 4l7-7",
    "privacy": "M0-27q10 8 22 8Q24 16 0 27-24 16-22-19q12 0 22-8zM-9 0l7 7L10-7",
    "home": "M-28 0 0-25 28 0M-20-6v30h40V-6M-6 24V8H6v16",
    "play": "M-14-22 22 0-14 22z",
    "stop": "M-18-18h36v36h-36z",
    "skip": "M-22-19 8 0-22 19zM20-19v38",
    "plus": "M-20 0h40M0-20v40",
    "minus": "M-20 0h40",
    "trash": "M-23-15h46M-8-15v-10H8v10M-17-15l3 40h28l3-40M-5-4v18M5-4v18",
    "copy": "M-9-11h32v37H-9zM-22 13v-38H9",
    "close": "M-17-17l34 34M17-17l-34 34",
    "check": "M-21 1l14 15 28-31",
    "next": "M-9-20 11 0-9 20",
    "previous": "M9-20-11 0 9 20",
    "up": "M-20 9 0-11 20 9",
    "down": "M-20-9 0 11 20-9",
    "back": "M-10-23-24-10-10 3M-23-10H8a16 16 0 0 1 0 32H-10",
    "refresh": "M22 8A23 23 0 1 1 19-13M22-26v15H7",
    "swap": "M-23-11h45M11-23l12 12L11 1M23 13h-45M-11 1l-12 12 12 12",
    "lock": "M-19-4h38v29h-38zM-12-4v-9a12 12 0 0 1 24 0v9M0 7v7",
    "key": _round(-14, 0, 12) + "M-2 0h29v11M15 0v8",
    "sound": _SPEAKER + "M8-9q7 9 0 18M17-19q15 19 0 38",
    "music": _round(-17, 17, 7) + _round(14, 12, 7) + "M-10 17v-35l31-7v37M-10-7l31-7",
    "language": _round(0, 0, 26) + "M-26 0h52M0-26q-22 26 0 52 22-26 0-52",
    "gamepad": "M-15-16h30q11 0 14 28 0 12-17-2h-24q-17 14-17 2 3-28 14-28zM-18-3h10M-13-8V2M10-1h.1M17-6h.1",
    "screen": "M-27-21h54v35h-54zM-12 24h24M0 14v10",
    "quit": "M0-27v25M-14-17a23 23 0 1 0 28 0",
    "letter": "M-27-19h54v38h-54zM-26-17 0 5l26-22",
    "stamp": "M-21-25q7 7 14 0 7 7 14 0 7 7 14 0-7 8 0 17-7 8 0 16-7 9 0 17-7-7-14 0-7-7-14 0-7-7-14 0 7-8 0-17 7-8"
             " 0-16 7-9 0-17z" + _round(0, 0, 6),
    "clock": _round(0, 0, 26) + "M0-15V0l11 8",
    "heart": "M0 23C-44-6-16-36 0-12 16-36 44-6 0 23z",
    "star": "M0-26l8 18 19 2L13 7l4 19L0 16l-17 10 4-19-14-13 19-2z",
    "gas": "M0-27C8-14 19-5 19 8A19 19 0 0 1-19 8C-19-5-8-14 0-27zM-9 8q0 8 8 9",
    "shop": "M-27-7h54L20 22h-40zM-15-7l9-17M15-7 6-24M-8 3v9M8 3v9",
    "wrench": "M-24 17-3-4q-5-22 17-21L6-14l8 8 11-8Q26 8 4 3l-21 21z",
    "rest": "M5-25A25 25 0 1 0 25 8 20 20 0 0 1 5-25z",
    "look": _round(-5, -5, 18) + "M9 9l16 16",
    "use": "M-9 6v-27a5 5 0 0 1 11 0v15l17 4q8 4 1 28H-5L-22 6q2-9 13 3",
    "pickup": "M-26 8q6 17 26 17T26 8M0 10v-35M-12-13 0-25l12 12",
    "fish": "M-14 0Q8-30 28 0 8 30-14 0l-13-13v26zM14-3h.1",
    "trap": "M-25 23V2a25 20 0 0 1 50 0v21zM-9 23v-39M9 23v-39M-25 5h50M0-18v-8",
    "feed": "M-26 0h52q-2 18-16 23h-20Q-24 18-26 0zM-9-10q-6-6 0-14M8-10q-6-6 0-14",
    "movie": "M-27-21h54v42h-54zM-16-21v42M16-21v42M-27-7h11M-27 7h11M16-7h11M16 7h11",
    "ship": "M-27 7h54L17 23h-36zM-14 7V-8h26V7M2-8v-15",
}


def glyph(name, colour=WHITE, width=5):
    return line(GLYPHS[name], colour, width)
