"""The interface's skin: stamps for buttons, airmail for messages, brass for instruments."""

from kit import *

WELL = mix(NIGHT, IRON, 0.35)
SHADED_PAPER = mix(PAPER, BRASS, 0.2)
# Those that only marks, signs and round buttons show.
STAGE_GLYPHS = {"feed", "lock", "look", "minus", "pickup", "previous", "rest", "ship", "shop", "stop", "swap", "use", "warning"}


def skin(name, width, height, *parts, **more):
    """Saves a sprite whose parts are functions of its size, or finished drawings."""
    sprite(name, width, height, *(part(width, height) if callable(part) else part for part in parts), **more)


def filled(fill, radius=0, inset=0, **more):
    return lambda width, height: plate(width, height, fill, radius, inset, **more)


def edged(colour, thickness, radius=0, inset=None, **more):
    return lambda width, height: outline(width, height, colour, thickness, radius, inset or thickness / 2, **more)


def rivets(width, height):
    return "".join(star(x * (width / 2 - 25), y * (height / 2 - 25), 6, BRASS, 4) for x in (-1, 1) for y in (-1, 1))


def panels():
    skin("side_panel", 240, 1080, filled(INK), filled(fade(mix(NIGHT, PLUM, 0.15), NIGHT), 14, 10),
         edged(BRASS, 2.5, 14, 10), rivets, border=40)
    skin("panel_night", 160, 160, filled(NIGHT, 20), edged(BRASS, 2.5, 13, 9), rivets, border=40)
    skin("panel_paper", 160, 160, filled(PAPER, 16), edged(BRASS, 2.5, 9, 9), rivets, border=40)
    skin("panel_plain", 96, 96, filled(PAPER, 12), border=24)
    skin("panel_inset", 96, 96, filled(INK, 12), edged(WELL, 2, 11), border=24)
    skin("message", 1344, 240, airmail, border=24)
    skin("airmail", 1008, 624, airmail, border=24)
    skin("caption", 192, 72, lambda w, h: path("M-96-36H96L80 0l16 36H-96L-80 0z", RED),
         line("M-76-28H76M-76 28H76", LAMP, 2, "butt"), border=(32, 0, 32, 0))
    skin("shadow", 160, 160, *(filled(INK, 48 - inset, inset, opacity=0.06) for inset in range(0, 36, 3)), border=56)
    skin("divider", 480, 16, line("M-238 0H-18M18 0H238", BRASS, 2), star(0, 0, 8, BRASS, 4))
    skin("postmark", 210, 130, postmark(-46, 8, 50, WHITE, 1))


def buttons():
    for name, width, height, paper, ink in (("button", 176, 112, PAPER, BRASS), ("button_square", 112, 112, PAPER, BRASS),
                                            ("button_wide", 400, 96, PAPER, BRASS), ("button_wide_red", 400, 96, RED, PAPER),
                                            ("button_wide_teal", 400, 96, TEAL, PAPER)):
        skin(name, width, height, perforated(width, height, paper), edged(ink, 1.5, 2, 11, opacity=0.55), border=16)
    skin("button_round", 96, 96, round_stamp())
    for name in ("close", "next", "previous", "back", "up", "down", "plus", "minus"):
        skin(name, 96, 96, round_stamp(place(0, 0, glyph(name, RED, 9), scale=0.74)))
    for name, fill, edge in (("tab", WELL, IRON), ("tab_selected", PAPER, BRASS)):
        skin(name, 128, 88, rect(-63, -43, 126, 120, fill, 16, stroke=edge, stroke_width=2), border=24)
    for name, fill, edge in (("row", WELL, IRON), ("row_paper", SHADED_PAPER, pale(BRASS))):
        skin(name, 128, 96, filled(fill, 10), edged(edge, 2, 9), border=20)
    skin("slot", 176, 176, filled(WELL, 14), edged(IRON, 3, 13), edged(IRON, 1.5, 7, 10, opacity=0.5), border=24)


def controls():
    skin("slider_track", 96, 24, filled(INK, 12), edged(BRASS, 2, 11), border=(12, 0, 12, 0))
    skin("slider_fill", 96, 24, filled(TEAL, 9, 3), border=(12, 0, 12, 0))
    skin("slider_knob", 72, 72, lifted(circle(0, 0, 29, BRASS), height=2), circle(0, 0, 24, PAPER),
         circle(0, 0, 9, RED))
    skin("toggle_box", 64, 64, filled(PAPER, 10), edged(BRASS, 4, 9))
    skin("toggle_tick", 64, 64, place(0, 0, glyph("check", RED, 10), scale=0.82))
    skin("scrollbar_track", 20, 96, filled(INK, 10, opacity=0.55), border=(0, 10, 0, 10))
    skin("scrollbar_handle", 20, 96, filled(BRASS, 8, 2), border=(0, 10, 0, 10))
    skin("input_field", 128, 88, filled(mix(PAPER, WHITE), 10), edged(BRASS, 3, 9), border=20)
    skin("page_marker", 44, 36, path("M-17-13h34L0 13z", RED, stroke=RED, stroke_width=5, stroke_linejoin="round"))
    skin("cursor", 64, 72, path("M3 3v50l13-11 10 22 11-5-10-21h18z", PAPER, stroke=INK, stroke_width=4,
                                stroke_linejoin="round"), path("M9 17v23l8-7h11z", RED), pivot=(0, 1))
    skin("spinner", 112, 112, *(circle(*polar(0, 0, 42, i * 30), 4 + i * 0.45, LAMP, opacity=(i + 1) / 12)
                                for i in range(12)))


def instruments():
    skin("gauge_back", 64, 578, filled(INK, 10), border=12)
    skin("gauge_frame", 64, 578, edged(BRASS, 4, 9), border=12)
    skin("gauge_ticks", 56, 570, *(line([(28, y), (6 if i == 4 else 14, y)], BRASS, 2)
                                   for i, y in enumerate(spread(-228, 228, 9))))
    skin("gauge_bar", 56, 48, filled(fade("#e4e4e4", WHITE, "#dedede", "#bcbcbc", offsets=(0, 0.2, 0.45, 1),
                                          across=True), 5), border=(0, 6, 0, 6))
    skin("gauge_cover", 56, 48, filled(WELL, 5), border=(0, 6, 0, 6))
    skin("clock_face", 180, 180, clock_face(0, 0, 89, PAPER, hands=()))
    skin("clock_hand", 180, 180, path("M-5 16-2-64h4L5 16z", RED), circle(0, 0, 9, INK), circle(0, 0, 3, BRASS))
    skin("counter_frame", 176, 60, filled(INK, 9), edged(BRASS, 2.5, 8), border=14)


def tintable():
    skin("rounded", 64, 64, filled(WHITE, 14), border=16)
    skin("disc", 128, 128, circle(0, 0, 63, WHITE))
    skin("glow", 256, 256, glow(0, 0, 128, WHITE, 1))
    skin("fade", 16, 256, filled(fade((WHITE, 0), WHITE)))
    for name in GLYPHS.keys() - STAGE_GLYPHS:
        skin("icon_" + name, 64, 64, glyph(name))


panels()
buttons()
controls()
instruments()
tintable()
